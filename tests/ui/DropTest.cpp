// Files dropped on the windows: a set on the main window opens as Open would, with its
// question about unsaved work; a screen on the designer opens there, and the designer
// takes no other file.
#include "Forms.h"
#include "TestFiles.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

QMimeData* FileDrag(const QString& path)
{
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

// A drag of `path` entering `window`, dropped there when it is accepted. True when
// the window accepted it.
bool DropOn(QWidget* window, const QString& path)
{
    const std::unique_ptr<QMimeData> data(FileDrag(path));
    const QPoint middle = window->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(middle), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

}  // namespace

class DropTest : public QObject {
    Q_OBJECT

private slots:
    void aSetDroppedOnTheMainWindowOpensAfterTheQuestion_data() { ReplaceSetQuestionRows(); }

    void aSetDroppedOnTheMainWindowOpensAfterTheQuestion()
    {
        QFETCH(bool, saved);
        QFETCH(bool, answer);
        QFETCH(bool, opened);
        QTemporaryDir folder;
        const QString path = folder.filePath("dropped.chr");
        QVERIFY(WriteWholeFile(path, Pattern(2048, 3)));
        FormsFixture forms;
        LoadIntoEditor(Pattern(2048, 8));
        TakeDocument("mine.chr", "/somewhere/mine.chr", saved);
        forms.dialogs.confirmAnswers = {answer};

        QVERIFY(DropOn(MainForm(), path));

        // The file opens once the drop has returned.
        QCOMPARE(SetBytes(), Pattern(2048, 8));
        QTRY_COMPARE(forms.dialogs.confirmations.size(), saved ? 0 : 1);
        QTRY_COMPARE(SetBytes(), Pattern(2048, opened ? 3 : 8));
        QCOMPARE(TheProject().Set().Path(), opened ? path : "/somewhere/mine.chr");
    }

    void aScreenDroppedOnTheDesignerOpensThere()
    {
        QTemporaryDir folder;
        const QString screenPath = folder.filePath("dropped.SCR");
        const QString setPath = folder.filePath("font.chr");
        QVERIFY(WriteWholeFile(screenPath, Pattern(2001, 4)));
        QVERIFY(WriteWholeFile(setPath, Pattern(2048, 4)));
        FormsFixture forms;
        OpenDesigner();

        QVERIFY(!DropOn(DesignerForm(), setPath));
        QVERIFY(DropOn(DesignerForm(), screenPath));

        QTRY_COMPARE(CurrentScreen().Data().BackColor, std::uint8_t(Pattern(1, 4)[0]));
        QCOMPARE(CurrentScreen().Data().ScreenCodes[999], std::uint8_t(Pattern(2001, 4)[2000]));
        QVERIFY(!TheProject().Screen().IsModified());
        QCOMPARE(SetBytes(), QByteArray(2048, '\0'));
    }
};

QTEST_MAIN(DropTest)
#include "DropTest.moc"
