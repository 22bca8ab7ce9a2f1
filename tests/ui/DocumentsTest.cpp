// The screen document's rules: a change of the display mode and its colours, done,
// undone and redone, says each time that every cell looks different; a designer command
// that changes nothing is no step and leaves the screen saved.
#include "Forms.h"
#include "TestFiles.h"
#include "core/formats/ScreenFile.h"
#include "document/ScreenDocument.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray ScreenFileBytes()
{
    const std::vector<std::uint8_t> bytes = screen::BuildScreenFile(CurrentScreen().Data());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    void aDisplayChangeRedrawsEveryCell()
    {
        ScreenDocument screen;
        QSignalSpy everyCell(&screen, &ScreenDocument::backgroundChanged);
        screen::ScreenData after = screen.Data();
        after.Display = {.Mode = screen::DisplayMode::Multicolour,
                         .Multicolour1 = 1,
                         .Multicolour2 = 2,
                         .Background3 = 3,
                         .Border = 4};
        screen.Change("Multicolour", after);
        screen.History().undo();
        screen.History().redo();
        QCOMPARE(everyCell.count(), 3);
    }

    void aDesignerCommandThatChangesNothingIsNoStepAndLeavesTheScreenSaved_data()
    {
        QTest::addColumn<QString>("control");
        // The code of every cell of the screen opened first.
        QTest::addColumn<int>("code");
        // The palette colour the control's picker is answered with, -1 to cancel it;
        // clearing asks to be sure instead.
        QTest::addColumn<int>("pick");
        QTest::newRow("Clear screen [0] on a screen of zeros") << "ClearWithZerosButton" << 0 << 0;
        QTest::newRow("Clear screen [32] on a screen of spaces") << "ClearWithSpacesButton" << 32 << 0;
        QTest::newRow("the background it has") << "BackColorPanel" << 65 << 50;
        QTest::newRow("a colour of the Mode menu, cancelled") << "BorderAction" << 65 << -1;
    }

    void aDesignerCommandThatChangesNothingIsNoStepAndLeavesTheScreenSaved()
    {
        QFETCH(QString, control);
        QFETCH(int, code);
        QFETCH(int, pick);
        FormsFixture forms;
        QTemporaryDir folder;
        // Background 50, shown in its colour once opened, then colours, then codes.
        const QByteArray file = QByteArray(1, char(50)) + QByteArray(1000, char(3)) + QByteArray(1000, char(code));
        QVERIFY(WriteWholeFile(folder.filePath("start.scr"), file));
        OpenDesigner();
        forms.dialogs.fileAnswers = {folder.filePath("start.scr")};
        ActionOf(DesignerForm(), "OpenAction")->trigger();
        QVERIFY(!TheProject().Screen().IsModified());
        const QByteArray before = ScreenFileBytes();
        const TColor shownBefore = Find<ColorPanel>(DesignerForm(), "BackColorPanel")->Color();

        const bool picks = !control.startsWith("Clear");
        if (picks)
            forms.dialogs.paletteAnswers = {pick < 0 ? std::nullopt : std::optional<int>(pick)};
        else
            forms.dialogs.confirmAnswers = {true};
        if (auto* item = DesignerForm()->findChild<QAction*>(control))
            item->trigger();
        else
            QTest::mouseClick(Find(DesignerForm(), qPrintable(control)), Qt::LeftButton);
        QCOMPARE(forms.dialogs.paletteDialogStarts.size() + forms.dialogs.confirmations.size(), 1);
        QVERIFY(forms.dialogs.paletteAnswers.empty() && forms.dialogs.confirmAnswers.empty());

        QCOMPARE(ScreenFileBytes(), before);
        QCOMPARE(Find<ColorPanel>(DesignerForm(), "BackColorPanel")->Color(), shownBefore);
        // Undo still takes back the opening, the last step.
        QCOMPARE(ActionOf(DesignerForm(), "UndoAction")->text(), "&Undo Open");
        QCOMPARE(TheProject().Screen().History().count(), 1);
        QVERIFY(!TheProject().Screen().IsModified());
        // Saved, so opening another screen asks nothing.
        forms.dialogs.fileAnswers = {std::nullopt};
        ActionOf(DesignerForm(), "OpenAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations, picks ? QStringList() : QStringList{"Are you sure?"});
    }
};

QTEST_MAIN(DocumentsTest)
#include "DocumentsTest.moc"
