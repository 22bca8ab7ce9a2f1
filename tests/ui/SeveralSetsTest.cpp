// A project of several sets: each screen is shown in one of them, the main window edits
// the current screen's, Screen > Character set moves a screen to another or a new one as
// a step, Import picture onto a set other screens show asks where the characters go, and
// the sets are saved, reopened and recovered with the screens that show in them.
#include "Forms.h"
#include "TestFiles.h"

#include "core/formats/ProjectFile.h"
#include "platform/FileIO.h"
#include "platform/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QAction* DesignerItem(const char* name) { return ActionOf(DesignerForm(), name); }
QAction* MainItem(const char* name) { return ActionOf(MainForm(), name); }

// Character 1 of the first set is a bar; "Title" and "Level" show it, "Level" current.
void TwoScreensOfOneSet()
{
    charset::Bytes set{};
    set[charset::RowsPerChar] = 0xFF;
    LoadIntoEditor(set);
    screen::ScreenData cells = screen::BlankScreen(3, 1, 32, 1, 113);
    cells.ScreenCodes = {1, 32, 1};
    TheProject().ScreenAt(0).SetName("Title");
    TheProject().InsertScreen(1, "Level", cells);
}

// Screen > Character set, answered with the `choice`th item.
void ChooseSet(FormsFixture& forms, int choice)
{
    forms.dialogs.choiceAnswers = {choice};
    DesignerItem("ScreenSetAction")->trigger();
}

// Draws a bar into character 2 of the set the main window edits.
void DrawInMainWindow()
{
    SetDocument& set = TheProject().Set();
    set.Change("Draw", charset::WithCharacter(set.Bytes(), 2, {0x81, 0, 0, 0, 0, 0, 0, 0}), 2, 2);
}

charset::Rows CharacterOf(const charset::Bytes& set, int character)
{
    charset::Rows rows{};
    std::copy_n(set.begin() + character * charset::RowsPerChar, charset::RowsPerChar, rows.begin());
    return rows;
}

int SetShownBy(int screen) { return TheProject().SetNumberOf(TheProject().SetOfScreen(screen)); }

}  // namespace

class SeveralSetsTest : public QObject {
    Q_OBJECT

private slots:
    // A copy for the current screen alone: the main window then edits it and says so,
    // the other screen's set is untouched, and one undo takes the copy away.
    void aScreenGetsASetOfItsOwn()
    {
        FormsFixture forms;
        OpenDesigner();
        TwoScreensOfOneSet();
        const charset::Bytes shared = TheProject().Set().Bytes();

        ChooseSet(forms, 1);
        QCOMPARE(forms.dialogs.choices.front().first,
                 QStringList({"Untitled", "A copy of \"Untitled\" for this screen alone"}));
        QCOMPARE(TheProject().SetCount(), 2);
        QCOMPARE(SetShownBy(1), 1);
        QCOMPARE(TheProject().Set().Name(), QString("Level set"));
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - Untitled - Level set (set 2 of 2) *"));
        QCOMPARE(DesignerItem("UndoAction")->text(), QString("&Undo Character set"));

        DrawInMainWindow();
        QVERIFY(TheProject().Set().Bytes() != shared);
        QCOMPARE(TheProject().SetAt(0).Bytes(), shared);
        TheProject().SetCurrentScreen(0);
        QCOMPARE(TheProject().Set().Bytes(), shared);
        QCOMPARE(MainItem("UndoAction")->isEnabled(), false);

        TheProject().SetCurrentScreen(1);
        QVERIFY(MainItem("UndoAction")->isEnabled());
        DesignerItem("UndoAction")->trigger();
        QCOMPARE(TheProject().SetCount(), 1);
        QCOMPARE(SetShownBy(1), 0);
        QCOMPARE(TheProject().Set().Bytes(), shared);
        DesignerItem("RedoAction")->trigger();
        QCOMPARE(TheProject().SetCount(), 2);
        QCOMPARE(TheProject().Set().Name(), QString("Level set"));
        QVERIFY(TheProject().Set().Bytes() != shared);
    }

    // Saved as format version 2, opened again whole, and a second screen moved into the
    // second set; closing the project keeps the current screen's set alone.
    void twoSetsAreSavedAndOpenedAgain()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("game.mosaikon");
        OpenDesigner();
        TwoScreensOfOneSet();
        ChooseSet(forms, 1);
        DrawInMainWindow();
        const charset::Bytes own = TheProject().Set().Bytes();
        forms.dialogs.fileAnswers = {path};
        MainItem("SaveProjectAsAction")->trigger();
        QCOMPARE(forms.dialogs.errors, QStringList());
        QVERIFY(!TheProject().ProjectModified());
        const project::Project written = project::ReadProject(ReadFilePrefix(path, 1 << 20));
        QCOMPARE(written.OtherSets.size(), std::size_t(1));
        QCOMPARE(written.Screens[1].SetNumber, std::size_t(1));

        MainItem("CloseProjectAction")->trigger();
        QCOMPARE(TheProject().SetCount(), 1);
        QCOMPARE(TheProject().Set().Bytes(), own);

        forms.dialogs.fileAnswers = {path};
        MainItem("OpenProjectAction")->trigger();
        QCOMPARE(TheProject().SetCount(), 2);
        QCOMPARE(SetShownBy(0), 0);
        QCOMPARE(SetShownBy(1), 1);
        QCOMPARE(TheProject().SetAt(1).Bytes(), own);
        QCOMPARE(TheProject().SetAt(1).Name(), QString("Level set"));
        QCOMPARE(TheProject().Set().Name(), QString("Untitled"));
        QVERIFY(!TheProject().ProjectModified());

        ChooseSet(forms, 1);
        QCOMPARE(TheProject().Set().Bytes(), own);
        QVERIFY(TheProject().ProjectModified());
        DesignerItem("UndoAction")->trigger();
        QVERIFY(!TheProject().ProjectModified());
        // A set not on show that is unsaved is asked about on quitting.
        TheProject().SetCurrentScreen(1);
        DrawInMainWindow();
        TheProject().SetCurrentScreen(0);
        forms.dialogs.confirmAnswers = {false};
        MainItem("ExitAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations, QStringList("Current work is not saved. Do you realy want to quit?"));
        QVERIFY(MainForm()->isVisible());
    }

    // A killed editor's recovery file brings back each set, which screen shows in which,
    // and that the second set is unsaved.
    void severalSetsSurviveAKill()
    {
        const QString folder = RecoveryStore::DefaultFolder();
        const QString left = folder + "/4242-1.recovery";
        charset::Bytes own{};
        {
            FormsFixture forms;
            QDir(folder).removeRecursively();
            OpenDesigner();
            TwoScreensOfOneSet();
            ChooseSet(forms, 1);
            DrawInMainWindow();
            own = TheProject().Set().Bytes();
            QTRY_COMPARE(QDir(folder).entryList({"*.recovery"}).size(), 1);
            QTest::qWait(400);
            QVERIFY(QFile::copy(folder + '/' + QDir(folder).entryList({"*.recovery"}).first(), left));
        }
        FormsFixture forms;
        forms.dialogs.confirmAnswers = {true};
        MainForm()->OfferRecovery();
        QCOMPARE(TheProject().SetCount(), 2);
        QCOMPARE(SetShownBy(1), 1);
        QCOMPARE(TheProject().SetAt(1).Bytes(), own);
        QVERIFY(TheProject().SetAt(1).IsModified());
    }

    // The picture goes into a set of the screen's own, or into the characters the other
    // screen leaves unused, offered as the budget; the other screen looks as before.
    void importPictureOntoASharedSet_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("sets");
        QTest::newRow("a set of its own") << 0 << 2;
        QTest::newRow("only unused characters") << 1 << 1;
    }

    void importPictureOntoASharedSet()
    {
        QFETCH(int, choice);
        QFETCH(int, sets);
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        TwoScreensOfOneSet();
        TheProject().SetCurrentScreen(0);
        const charset::Bytes shared = TheProject().Set().Bytes();
        const QString picture = folder.filePath("screen.png");
        QVERIFY(ScreenPicture().save(picture));
        forms.dialogs.fileAnswers = {picture};
        forms.dialogs.choiceAnswers = {choice};
        forms.dialogs.pictureImportAnswers = {reduction::Settings{}};
        DesignerItem("ImportImageAction")->trigger();
        QCOMPARE(forms.dialogs.errors, QStringList());

        // "Level" shows character 1 and the space, so 254 are left for the picture.
        QCOMPARE(forms.dialogs.choices.front().first,
                 QStringList({"into a set of this screen's own", "into the 254 characters no other screen shows"}));
        QCOMPARE(forms.dialogs.pictureImportStarts.front().Characters, choice == 1 ? 254 : 256);
        QCOMPARE(TheProject().SetCount(), sets);
        const charset::Bytes& levelSet = TheProject().SetOfScreen(1).Bytes();
        QCOMPARE(CharacterOf(levelSet, 1), CharacterOf(shared, 1));
        QCOMPARE(CharacterOf(levelSet, 32), CharacterOf(shared, 32));
        QCOMPARE(TheProject().ScreenAt(1).Data().ScreenCodes, screen::Codes({1, 32, 1}));
        for (const std::uint8_t code : TheProject().ScreenAt(0).Data().ScreenCodes)
            QVERIFY(choice == 0 || (code != 1 && code != 32));

        DesignerItem("UndoAction")->trigger();
        QCOMPARE(TheProject().SetCount(), 1);
        QCOMPARE(TheProject().Set().Bytes(), shared);
    }
};

QTEST_MAIN(SeveralSetsTest)
#include "SeveralSetsTest.moc"
