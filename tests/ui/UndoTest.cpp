// The set's history in the main window: a step that changes no byte, a long run of
// steps taken back and repeated, the title's mark that follows the saved state, and
// the fresh history an opened file starts.
#include "Forms.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString UntitledTitle = "Mosaikon V2.0 - Untitled";

QPoint ZoomedPoint(int column, int row) { return {16 * column + 5, 16 * row + 5}; }

void Trigger(const char* action)
{
    QAction* item = MainForm()->findChild<QAction*>(action);
    QVERIFY2(item, action);
    item->trigger();
}

const charset::Bytes& CharSet() { return TheProject().Set().Bytes(); }

QAction* UndoAction() { return ActionOf(MainForm(), "UndoAction"); }
QAction* RedoAction() { return ActionOf(MainForm(), "RedoAction"); }

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void aStepThatChangesNoByteStillMarksAndUndoes()
    {
        FormsFixture forms;
        // Clear of an empty character changes nothing but is a step of its own.
        QTest::mouseClick(Find(MainForm(), "ClearSpeedButton"), Qt::LeftButton);
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle + " *");
        UndoAction()->trigger();
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle);
        QVERIFY(!TheProject().Set().IsModified());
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
        QVERIFY(!TheProject().Set().IsModified());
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
        QVERIFY(TheProject().Set().IsModified());
        // Redo comes back to what was saved.
        RedoAction()->trigger();
        QCOMPARE(MainForm()->windowTitle(), title);
        QVERIFY(!TheProject().Set().IsModified());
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
        QVERIFY(TheProject().Set().IsModified());
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
