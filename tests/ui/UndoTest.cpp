// Taking back and repeating changes of the set in the main window, and the title's
// mark that follows the history.
#include "Forms.h"
#include "Main.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString UntitledTitle = "Mosaikon V2.0 - Untitled";

QPoint ZoomedPoint(int column, int row) { return {16 * column + 5, 16 * row + 5}; }

void Trigger(const char* action)
{
    QAction* item = MainForm->findChild<QAction*>(action);
    QVERIFY2(item, action);
    item->trigger();
}

// One kind of step, done on the selected character (or the set, for New).
void DoStep(const QString& step, ScriptedDialogs& dialogs)
{
    QWidget* view = MainForm->ZoomedImage;
    if (step == "click") {
        QTest::mouseClick(view, Qt::LeftButton, {}, ZoomedPoint(3, 3));
    } else if (step == "stroke") {
        QTest::mousePress(view, Qt::RightButton, {}, ZoomedPoint(0, 0));
        QTest::mouseMove(view, ZoomedPoint(7, 7));
        QTest::mouseRelease(view, Qt::RightButton, {}, ZoomedPoint(7, 7));
    } else if (step == "ClearSpeedButton") {
        QTest::mouseClick(MainForm->ClearSpeedButton, Qt::LeftButton);
    } else {
        if (step == "New")
            dialogs.confirmAnswers.push_back(true);
        Trigger(qPrintable(step));
    }
}

QString Bytes(int character) { return QByteArray(reinterpret_cast<const char*>(&CharSet[8 * character]), 8).toHex(); }

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void eachStepUndoesAndRedoes_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("marksUnsaved");
        QTest::newRow("a click") << "click"
                                 << "Draw" << true;
        QTest::newRow("a stroke") << "stroke"
                                  << "Draw" << true;
        QTest::newRow("Inverse image") << "Inverse1"
                                       << "Inverse image" << true;
        QTest::newRow("Flip X") << "FlipX1"
                                << "Flip X" << true;
        QTest::newRow("Flip Y") << "FlipY1"
                                << "Flip Y" << true;
        QTest::newRow("Shift up") << "Up1"
                                  << "Shift up" << true;
        QTest::newRow("Shift down") << "Down1"
                                    << "Shift down" << true;
        QTest::newRow("Shift left") << "Left1"
                                    << "Shift left" << true;
        QTest::newRow("Shift right") << "Right1"
                                     << "Shift right" << true;
        QTest::newRow("Rotate left") << "Left2"
                                     << "Rotate left" << true;
        QTest::newRow("Rotate right") << "Right2"
                                      << "Rotate right" << true;
        QTest::newRow("Clear") << "ClearSpeedButton"
                               << "Clear" << true;
        QTest::newRow("New") << "New"
                             << "New" << false;
    }

    void eachStepUndoesAndRedoes()
    {
        QFETCH(QString, step);
        QFETCH(QString, name);
        QFETCH(bool, marksUnsaved);
        FormsFixture forms;
        FillSetWithPattern();
        MainForm->DrawCharSet();
        PickOnSheet(65);
        const charset::Bytes start = CharSet;

        DoStep(step, forms.dialogs);
        const charset::Bytes after = CharSet;
        const int selectedAfter = CurrentIndex;
        QVERIFY(after != start);
        QCOMPARE(MainForm->windowTitle(), UntitledTitle + (marksUnsaved ? " *" : ""));
        QCOMPARE(MainForm->Undo1->text(), "&Undo " + name);
        QVERIFY(MainForm->Undo1->isEnabled());
        QVERIFY(!MainForm->Redo1->isEnabled());

        // Picking another character first shows that undo selects the one it changes.
        PickOnSheet(3);
        QTest::keySequence(MainForm, QKeySequence("Ctrl+Z"));
        QVERIFY(CharSet == start);
        QCOMPARE(CurrentIndex, 65);
        QCOMPARE(MainForm->EditedLabel->text(), QString("65"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(EditChar.data()), 8).toHex(), Bytes(65));
        QCOMPARE(MainForm->ZoomedImage->canvas().Pixel(0, 0), (CharSet[8 * 65] & 0x80) ? clBlack : clWhite);
        QCOMPARE(MainForm->windowTitle(), UntitledTitle);
        QVERIFY(!MainForm->Undo1->isEnabled());
        QCOMPARE(MainForm->Redo1->text(), "&Redo " + name);

        QTest::keySequence(MainForm, QKeySequence("Ctrl+Shift+Z"));
        QVERIFY(CharSet == after);
        QCOMPARE(CurrentIndex, selectedAfter);
        QCOMPARE(MainForm->windowTitle(), UntitledTitle + " *");
        // The sheet shows the bytes the redo put back.
        const int probe = selectedAfter;
        QCOMPARE(MainForm->ChrsetImage->canvas().Pixel((probe % 16) * 16, (probe / 16) * 16),
                 (CharSet[8 * probe] & 0x80) ? clBlack : clWhite);
    }

    void aStepThatChangesNoByteStillMarksAndUndoes()
    {
        FormsFixture forms;
        // Clear of an empty character changes nothing but is a step of its own.
        QTest::mouseClick(MainForm->ClearSpeedButton, Qt::LeftButton);
        QCOMPARE(MainForm->windowTitle(), UntitledTitle + " *");
        MainForm->Undo1->trigger();
        QCOMPARE(MainForm->windowTitle(), UntitledTitle);
        QVERIFY(Saved);
    }

    void aLongMixedSequenceUndoesToTheStart()
    {
        FormsFixture forms;
        FillSetWithPattern();
        MainForm->DrawCharSet();
        const charset::Bytes start = CharSet;
        const char* const commands[] = {"Inverse1", "Left2", "Up1", "FlipX1", "Right1"};
        for (int i = 0; i < 40; ++i) {
            PickOnSheet((i * 29) % 256);
            if (i % 3 == 0)
                QTest::mouseClick(MainForm->ZoomedImage, Qt::LeftButton, {}, ZoomedPoint(i % 8, (i / 8) % 8));
            else
                Trigger(commands[i % 5]);
        }
        const charset::Bytes end = CharSet;
        QVERIFY(end != start);
        while (MainForm->Undo1->isEnabled())
            MainForm->Undo1->trigger();
        QVERIFY(CharSet == start);
        QVERIFY(Saved);
        while (MainForm->Redo1->isEnabled())
            MainForm->Redo1->trigger();
        QVERIFY(CharSet == end);
    }

    void theMarkFollowsTheSavedState()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("mine.chr");
        const QString title = "Mosaikon V2.0 - mine.chr";
        Trigger("Inverse1");
        forms.dialogs.fileAnswers.push_back(path);
        Trigger("Save");
        QCOMPARE(MainForm->windowTitle(), title);

        // Edit, save, undo: the set differs from the file again.
        MainForm->Undo1->trigger();
        QCOMPARE(MainForm->windowTitle(), title + " *");
        QVERIFY(!Saved);
        // Redo comes back to what was saved.
        MainForm->Redo1->trigger();
        QCOMPARE(MainForm->windowTitle(), title);
        QVERIFY(Saved);
        // A new step after undoing past the saved state can never reach it again.
        MainForm->Undo1->trigger();
        Trigger("FlipY1");
        MainForm->Undo1->trigger();
        QCOMPARE(MainForm->windowTitle(), title + " *");
    }

    void openingStartsAFreshHistory()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("empty.chr");
        QFile(path).open(QIODevice::WriteOnly);
        Trigger("Inverse1");
        forms.dialogs.confirmAnswers.push_back(true);
        forms.dialogs.fileAnswers.push_back(path);
        Trigger("Open");
        QVERIFY(!MainForm->Undo1->isEnabled());
        QCOMPARE(MainForm->Undo1->text(), QString("&Undo"));
        // The opened file changed nothing of the inverted set; there is no way back past it.
        MainForm->Undo1->trigger();
        QCOMPARE(int(CharSet[0]), 0xFF);
        QVERIFY(Saved);
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
