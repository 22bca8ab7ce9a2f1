// Taking back and repeating changes of the set in the main window, and the title's
// mark that follows the history.
#include "Forms.h"
#include "core/StarterFont.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {

const QString UntitledTitle = "Mosaikon V2.0 - Untitled";

QPoint ZoomedPoint(int column, int row) { return {16 * column + 5, 16 * row + 5}; }

void Trigger(const char* action)
{
    QAction* item = MainForm()->findChild<QAction*>(action);
    QVERIFY2(item, action);
    item->trigger();
}

// One kind of step, done on the selected character (or the set, for New).
void DoStep(const QString& step, ScriptedDialogs& dialogs)
{
    QWidget* view = Find(MainForm(), "ZoomedImage");
    if (step == "click") {
        QTest::mouseClick(view, Qt::LeftButton, {}, ZoomedPoint(3, 3));
    } else if (step == "stroke") {
        QTest::mousePress(view, Qt::RightButton, {}, ZoomedPoint(0, 0));
        QTest::mouseMove(view, ZoomedPoint(7, 7));
        QTest::mouseRelease(view, Qt::RightButton, {}, ZoomedPoint(7, 7));
    } else if (step == "ClearSpeedButton") {
        QTest::mouseClick(Find(MainForm(), "ClearSpeedButton"), Qt::LeftButton);
    } else {
        if (step == "NewAction" || step == "NewWithStarterFontAction")
            dialogs.confirmAnswers.push_back(true);
        Trigger(qPrintable(step));
    }
}

const charset::Bytes& CharSet() { return TheEditor().Set().Bytes(); }

QString Bytes(int character) { return SetBytes().mid(8 * character, 8).toHex(); }

QAction* UndoAction() { return ActionOf(MainForm(), "UndoAction"); }
QAction* RedoAction() { return ActionOf(MainForm(), "RedoAction"); }

TColor Pixel(const char* picture, int x, int y)
{
    return std::as_const(*Find<Picture>(MainForm(), picture)).canvas().Pixel(x, y);
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void eachStepUndoesAndRedoes_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("name");
        QTest::newRow("a click") << "click"
                                 << "Draw";
        QTest::newRow("a stroke") << "stroke"
                                  << "Draw";
        QTest::newRow("Inverse image") << "InverseAction"
                                       << "Inverse image";
        QTest::newRow("Flip X") << "FlipXAction"
                                << "Flip X";
        QTest::newRow("Flip Y") << "FlipYAction"
                                << "Flip Y";
        QTest::newRow("Shift up") << "ShiftUpAction"
                                  << "Shift up";
        QTest::newRow("Shift down") << "ShiftDownAction"
                                    << "Shift down";
        QTest::newRow("Shift left") << "ShiftLeftAction"
                                    << "Shift left";
        QTest::newRow("Shift right") << "ShiftRightAction"
                                     << "Shift right";
        QTest::newRow("Rotate left") << "RotateLeftAction"
                                     << "Rotate left";
        QTest::newRow("Rotate right") << "RotateRightAction"
                                      << "Rotate right";
        QTest::newRow("Clear") << "ClearSpeedButton"
                               << "Clear";
        QTest::newRow("New") << "NewAction"
                             << "New";
        QTest::newRow("New with starter font") << "NewWithStarterFontAction"
                                               << "New with starter font";
    }

    void eachStepUndoesAndRedoes()
    {
        QFETCH(QString, step);
        QFETCH(QString, name);
        FormsFixture forms;
        FillSetWithPattern();
        PickOnSheet(65);
        const charset::Bytes start = CharSet();

        DoStep(step, forms.dialogs);
        const charset::Bytes after = CharSet();
        const int selectedAfter = TheEditor().Selected();
        QVERIFY(after != start);
        if (step == "NewWithStarterFontAction")
            QVERIFY(after == StarterFont());
        // Every step, New included, leaves the set unsaved until it is taken back.
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle + " *");
        QCOMPARE(UndoAction()->text(), "&Undo " + name);
        QVERIFY(UndoAction()->isEnabled());
        QVERIFY(!RedoAction()->isEnabled());

        // Picking another character first shows that undo selects the one it changes.
        PickOnSheet(3);
        QTest::keySequence(MainForm(), QKeySequence("Ctrl+Z"));
        QVERIFY(CharSet() == start);
        QCOMPARE(TheEditor().Selected(), 65);
        QCOMPARE(Find<QLabel>(MainForm(), "EditedLabel")->text(), QString("65"));
        const charset::Rows editChar = TheEditor().SelectedRows();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(editChar.data()), 8).toHex(), Bytes(65));
        QCOMPARE(Pixel("ZoomedImage", 0, 0), (CharSet()[8 * 65] & 0x80) ? clBlack : clWhite);
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle);
        QVERIFY(!UndoAction()->isEnabled());
        QCOMPARE(RedoAction()->text(), "&Redo " + name);

        QTest::keySequence(MainForm(), QKeySequence("Ctrl+Shift+Z"));
        QVERIFY(CharSet() == after);
        QCOMPARE(TheEditor().Selected(), selectedAfter);
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle + " *");
        // The sheet shows the bytes the redo put back.
        const int probe = selectedAfter;
        QCOMPARE(Pixel("ChrsetImage", (probe % 16) * 16, (probe / 16) * 16),
                 (CharSet()[std::size_t(8 * probe)] & 0x80) ? clBlack : clWhite);
    }

    void aStepThatChangesNoByteStillMarksAndUndoes()
    {
        FormsFixture forms;
        // Clear of an empty character changes nothing but is a step of its own.
        QTest::mouseClick(Find(MainForm(), "ClearSpeedButton"), Qt::LeftButton);
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle + " *");
        UndoAction()->trigger();
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle);
        QVERIFY(!TheEditor().Set().IsModified());
    }

    void aLongMixedSequenceUndoesToTheStart()
    {
        FormsFixture forms;
        FillSetWithPattern();
        const charset::Bytes start = CharSet();
        const char* const commands[] = {"InverseAction", "RotateLeftAction", "ShiftUpAction", "FlipXAction",
                                        "ShiftRightAction"};
        for (int i = 0; i < 40; ++i) {
            PickOnSheet((i * 29) % 256);
            if (i % 3 == 0)
                QTest::mouseClick(Find(MainForm(), "ZoomedImage"), Qt::LeftButton, {}, ZoomedPoint(i % 8, (i / 8) % 8));
            else
                Trigger(commands[i % 5]);
        }
        const charset::Bytes end = CharSet();
        QVERIFY(end != start);
        while (UndoAction()->isEnabled())
            UndoAction()->trigger();
        QVERIFY(CharSet() == start);
        QVERIFY(!TheEditor().Set().IsModified());
        while (RedoAction()->isEnabled())
            RedoAction()->trigger();
        QVERIFY(CharSet() == end);
    }

    void theMarkFollowsTheSavedState()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("mine.chr");
        const QString title = "Mosaikon V2.0 - mine.chr";
        Trigger("InverseAction");
        forms.dialogs.fileAnswers.push_back(path);
        Trigger("SaveAction");
        QCOMPARE(MainForm()->windowTitle(), title);

        // Edit, save, undo: the set differs from the file again.
        UndoAction()->trigger();
        QCOMPARE(MainForm()->windowTitle(), title + " *");
        QVERIFY(TheEditor().Set().IsModified());
        // Redo comes back to what was saved.
        RedoAction()->trigger();
        QCOMPARE(MainForm()->windowTitle(), title);
        QVERIFY(!TheEditor().Set().IsModified());
        // A new step after undoing past the saved state can never reach it again.
        UndoAction()->trigger();
        Trigger("FlipYAction");
        UndoAction()->trigger();
        QCOMPARE(MainForm()->windowTitle(), title + " *");
    }

    void openingStartsAFreshHistory()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("empty.chr");
        QFile(path).open(QIODevice::WriteOnly);
        Trigger("InverseAction");
        forms.dialogs.confirmAnswers.push_back(true);
        forms.dialogs.fileAnswers.push_back(path);
        Trigger("OpenAction");
        QVERIFY(!UndoAction()->isEnabled());
        QCOMPARE(UndoAction()->text(), QString("&Undo"));
        // The opened file changed nothing of the inverted set; there is no way back past it.
        // Being empty, it holds none of the set, so what is shown stays unsaved work.
        UndoAction()->trigger();
        QCOMPARE(int(CharSet()[0]), 0xFF);
        QVERIFY(TheEditor().Set().IsModified());
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
