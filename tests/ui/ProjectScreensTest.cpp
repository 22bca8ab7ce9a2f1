// The Screen menu's list of screens: new, duplicate, rename, delete and stepping, each
// screen with its own history, and the title naming the project and the screen.
#include "Forms.h"

#include <QImage>
#include <QListWidget>
#include <QTest>

namespace {

// Drives the designer window through its named menu actions and checks the project's list of
// screens after each step. Action() finds an action in the designer, trigger() runs it at once,
// and the result is read back through TheProject(), CurrentScreen(), the window title and the
// record kept by forms.dialogs. Because an action asks its dialog while trigger() runs, each
// scripted answer has to be queued before the trigger. The tests also cover where the list meets
// the rest of the program: refused machine files, drawing in the main window, the question on
// quitting and the dockable list.
QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }

}  // namespace

// Each test makes its own FormsFixture before it touches a window and counts on starting with a
// single screen, named Screen 1, and no project.
class ProjectScreensTest : public QObject {
    Q_OBJECT

private slots:
    void aNewScreenIsBlankInThePlacedColourOnTheCurrentBackground()
    {
        FormsFixture forms;
        OpenDesigner();
        // A colour other than the default is set on the first screen, so the check on BackColor
        // below shows that the new screen took it over from the screen that was current.
        SetUpScreen([](screen::ScreenData& s) { screen::SetBackColor(s, 50); });
        ThePlacing().SetCharColor(7);
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Level", 120, 50});
        Action("NewScreenAction")->trigger();

        QCOMPARE(forms.dialogs.newScreenDialogs.size(), 1);
        // The dialog is offered the next free number as a name and the size 40 × 25. The scripted
        // answer differs in name and size, so the checks after this one show that the answer is
        // used and not the offer.
        QCOMPARE(forms.dialogs.newScreenDialogs[0].Name, QString("Screen 2"));
        QCOMPARE(forms.dialogs.newScreenDialogs[0].Width, 40);
        QCOMPARE(forms.dialogs.newScreenDialogs[0].Height, 25);
        ProjectDocument& project = TheProject();
        QCOMPARE(project.ScreenCount(), 2);
        QCOMPARE(project.CurrentScreen(), 1);
        const screen::ScreenData& data = CurrentScreen().Data();
        QCOMPARE(data.Width, 120);
        QCOMPARE(data.Height, 50);
        QCOMPARE(data.BackColor, std::uint8_t{50});
        // 120 × 50 gives 6000 cells. Each holds code 32, unlike the first screen, whose cells
        // start at 0.
        QCOMPARE(data.ScreenCodes, screen::Codes(6000, 32));
        // The colour expected is read from PlacedColor(), not written as the 7 set above, so the
        // test holds whatever PlacedColor() makes of the chosen colour.
        QCOMPARE(data.ColorCodes, screen::Codes(6000, ThePlacing().PlacedColor()));
        QVERIFY(project.HasProject());
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - Untitled: Level *"));
    }

    void cancellingTheDialogMakesNoScreen()
    {
        FormsFixture forms;
        OpenDesigner();
        // An empty optional stands for a cancelled dialog. HasProject() staying false shows that
        // cancelling does not start a project either.
        forms.dialogs.newScreenAnswers.push_back(std::nullopt);
        Action("NewScreenAction")->trigger();
        QCOMPARE(TheProject().ScreenCount(), 1);
        QVERIFY(!TheProject().HasProject());
    }

    void eachScreenUndoesOnlyItsOwnSteps()
    {
        FormsFixture forms;
        OpenDesigner();
        ThePlacing().SetLeftChar(65);
        ClickCell(1, 1);
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Two", 10, 5});
        Action("NewScreenAction")->trigger();
        ClickCell(2, 2);
        // Cells are stored row by row, so the index is row times width plus column: 2 * 10 + 2 =
        // 22 on this screen of width 10.
        QCOMPARE(CurrentScreen().Data().ScreenCodes[std::size_t(2 * 10 + 2)], std::uint8_t{65});

        Action("PreviousScreenAction")->trigger();
        QCOMPARE(TheProject().CurrentScreen(), 0);
        Action("UndoAction")->trigger();
        // Cell (1, 1) of the 40 wide screen is index 1 * 40 + 1 = 41. Undo brings back 0, the code
        // a fresh first screen holds.
        QCOMPARE(CurrentScreen().Data().ScreenCodes[std::size_t(41)], std::uint8_t{0});
        // The click was this screen's one step, so nothing is left to undo here, although the
        // other screen still has a step of its own.
        QVERIFY(!Action("UndoAction")->isEnabled());

        Action("NextScreenAction")->trigger();
        QCOMPARE(CurrentScreen().Data().ScreenCodes[std::size_t(22)], std::uint8_t{65});
        QVERIFY(Action("UndoAction")->isEnabled());
        Action("UndoAction")->trigger();
        // The second screen was made blank with code 32, so its undo returns to 32 and not to the
        // 0 of the first screen.
        QCOMPARE(CurrentScreen().Data().ScreenCodes[std::size_t(22)], std::uint8_t{32});
    }

    // Each switch of screens names the steps of the screen shown alone, however often the
    // user goes back and forth.
    void undoAndRedoNameTheShownScreensStepAlone()
    {
        FormsFixture forms;
        OpenDesigner();
        ThePlacing().SetLeftChar(65);
        ClickCell(1, 1);
        // Undoing the click leaves the first screen with a step to redo and none to undo. The
        // second screen gets the reverse below, so a label taken from the wrong history shows up
        // in either menu entry.
        Action("UndoAction")->trigger();
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Two", 10, 5});
        Action("NewScreenAction")->trigger();
        forms.dialogs.confirmAnswers = {true};
        QTest::mouseClick(Find(DesignerForm(), "ClearWithZerosButton"), Qt::LeftButton);
        // Each round begins and ends on the second screen. Going round three times catches labels
        // that are right after the first switch but pile up or go stale later.
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(Action("UndoAction")->text(), QString("&Undo Clear screen"));
            QCOMPARE(Action("RedoAction")->text(), QString("&Redo"));
            Action("PreviousScreenAction")->trigger();
            QCOMPARE(Action("UndoAction")->text(), QString("&Undo"));
            QCOMPARE(Action("RedoAction")->text(), QString("&Redo Place"));
            Action("NextScreenAction")->trigger();
        }
    }

    void stepsGoRoundAndTheLastScreenStays()
    {
        FormsFixture forms;
        OpenDesigner();
        QVERIFY(!Action("DeleteScreenAction")->isEnabled());
        // A duplicate becomes the current screen, so the second trigger copies the copy. That is
        // where the name "Screen 1 copy copy" comes from.
        Action("DuplicateScreenAction")->trigger();
        Action("DuplicateScreenAction")->trigger();
        ProjectDocument& project = TheProject();
        QCOMPARE(project.ScreenCount(), 3);
        QCOMPARE(project.ScreenAt(1).Name(), QString("Screen 1 copy"));
        QCOMPARE(project.ScreenAt(2).Name(), QString("Screen 1 copy copy"));
        QCOMPARE(project.CurrentScreen(), 2);
        // Stepping wraps at both ends: from index 2 of three screens next leads to 0, and previous
        // leads from 0 back to 2.
        Action("NextScreenAction")->trigger();
        QCOMPARE(project.CurrentScreen(), 0);
        Action("PreviousScreenAction")->trigger();
        QCOMPARE(project.CurrentScreen(), 2);

        // One answer for each of the three deletions: the first is refused and keeps all three
        // screens, the other two are accepted and leave one.
        forms.dialogs.confirmAnswers = {false, true, true};
        Action("DeleteScreenAction")->trigger();
        QCOMPARE(project.ScreenCount(), 3);
        Action("DeleteScreenAction")->trigger();
        QCOMPARE(project.ScreenCount(), 2);
        // The deleted screen was the last in the list, at index 2, so the current index falls back
        // to 1, the new last one.
        QCOMPARE(project.CurrentScreen(), 1);
        Action("DeleteScreenAction")->trigger();
        QCOMPARE(project.ScreenCount(), 1);
        QCOMPARE(project.ScreenAt(0).Name(), QString("Screen 1"));
        QVERIFY(!Action("DeleteScreenAction")->isEnabled());
        QCOMPARE(forms.dialogs.confirmations.size(), 3);
    }

    void renamingNamesTheScreenInTheTitle()
    {
        FormsFixture forms;
        OpenDesigner();
        Action("DuplicateScreenAction")->trigger();
        // The blanks around the name are trimmed before it is stored. A name of blanks alone,
        // tried below, trims to nothing and leaves the old name in place.
        forms.dialogs.textAnswers.push_back(QString("  Title screen "));
        Action("RenameScreenAction")->trigger();
        QCOMPARE(TheProject().Screen().Name(), QString("Title screen"));
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - Untitled: Title screen *"));
        forms.dialogs.textAnswers.push_back(QString("   "));
        Action("RenameScreenAction")->trigger();
        QCOMPARE(TheProject().Screen().Name(), QString("Title screen"));
    }

    void machineFilesRefuseAScreenOfAnotherSize_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("message");
        // There are two wordings because the way out differs: an action that writes the screen
        // advises saving the project or a PNG, while one that reads into it advises a new screen
        // of the right size. arg() puts the kind of file in place of %1.
        const QString keep = "The screen is 41 × 3 cells, and %1 holds a screen of 40 × 25. Save the project to keep "
                             "it, or export it as PNG.";
        const QString read = "The screen is 41 × 3 cells, and %1 fills a screen of 40 × 25. Make a new screen of 40 × "
                             "25 to read it into.";
        QTest::newRow("save as") << "SaveAsAction" << keep.arg("a .scr file");
        QTest::newRow("prg") << "ExportPrgAction" << keep.arg("a screen .prg");
        QTest::newRow("runnable") << "ExportRunnableAction" << keep.arg("the runnable program");
        QTest::newRow("emulator") << "RunInEmulatorAction" << keep.arg("the runnable program");
        QTest::newRow("open") << "OpenAction" << read.arg("a .scr file");
        QTest::newRow("import prg") << "ImportPrgAction" << read.arg("a screen .prg");
    }

    void machineFilesRefuseAScreenOfAnotherSize()
    {
        QFETCH(QString, item);
        QFETCH(QString, message);
        FormsFixture forms;
        OpenDesigner();
        // 41 × 3 differs from 40 × 25 in both width and height, and both numbers appear in the
        // expected message.
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Odd", 41, 3});
        Action("NewScreenAction")->trigger();
        // Action() takes a const char*. The temporary from toLatin1() lives until the end of the
        // whole statement, so the pointer stays valid for the lookup.
        Action(item.toLatin1().constData())->trigger();
        QCOMPARE(forms.dialogs.errors, QStringList{message});
        // The refusal comes before any file name is asked for, so the user does not choose a file
        // in vain.
        QVERIFY(forms.dialogs.saveDialogs.isEmpty());
        QCOMPARE(CurrentScreen().Data().Width, 41);
    }

    // The designer stays open beside the main window: a pixel drawn there shows at once
    // in the designer's screen, and the Designer button brings it back to the front.
    void theMainWindowDrawsWhileTheDesignerIsOpen()
    {
        FormsFixture forms;
        OpenDesigner();
        QVERIFY(!DesignerForm()->isModal());
        QVERIFY(DesignerForm()->windowModality() == Qt::NonModal);
        // copy() gives this image pixels of its own, so nothing drawn later can change what it is
        // compared with.
        const QImage before = Find<Picture>(DesignerForm(), "ScreenImage")->canvas().image().copy();
        // The fresh screen holds code 0 everywhere, so character 0's first pixel is in
        // every cell.
        QTest::mouseClick(Find(MainForm(), "ZoomedImage"), Qt::LeftButton, {}, QPoint(5, 5));
        // Bit 0x80 of byte 0 is the leftmost pixel in the top row of character 0.
        QVERIFY(TheProject().Set().Bytes()[0] & 0x80);
        const QImage after = Find<Picture>(DesignerForm(), "ScreenImage")->canvas().image();
        QVERIFY(after.pixel(0, 0) != before.pixel(0, 0));
        // At 16 pixels a cell, (112, 48) is the top left corner of the cell seven across and three
        // down. It has to match the corner of the first cell, as both show character 0.
        QCOMPARE(after.pixel(16 * 7, 16 * 3), after.pixel(0, 0));
        QVERIFY(DesignerForm()->isVisible());
    }

    void quittingAsksAboutTheProjectsScreens_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("stays") << false;
        QTest::newRow("quits") << true;
    }

    void quittingAsksAboutTheProjectsScreens()
    {
        QFETCH(bool, answer);
        FormsFixture forms;
        OpenDesigner();
        // Duplicating starts a project that has not been saved, which is what makes closing the
        // window ask.
        ActionOf(DesignerForm(), "DuplicateScreenAction")->trigger();
        forms.dialogs.confirmAnswers.push_back(answer);
        // close() returns false when the window refuses to close, so its result equals the user's
        // answer in both rows.
        QCOMPARE(MainForm()->close(), answer);
        QCOMPARE(forms.dialogs.confirmations,
                 QStringList{"The project's screens are not saved. Do you really want to quit?"});
    }

    // The list beside the screen shows while a project is open, follows the current
    // screen, makes a clicked one current and moves a dragged one.
    void theListShowsTheScreensInOrder()
    {
        FormsFixture forms;
        OpenDesigner();
        auto* list = Find<QListWidget>(DesignerForm(), "ScreenList");
        QVERIFY(!Find(DesignerForm(), "ScreenListDock")->isVisible());
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Level", 120, 50});
        ActionOf(DesignerForm(), "NewScreenAction")->trigger();
        Action("DuplicateScreenAction")->trigger();
        QVERIFY(Find(DesignerForm(), "ScreenListDock")->isVisible());
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(1)->text(), QString("Level\n120 × 50"));
        // The icon is 96 × 60 even for a screen of 120 × 50: its shape is 1.6 to 1, as 40 × 25 is,
        // and not 2.4 to 1.
        QCOMPARE(list->item(1)->icon().availableSizes().value(0), QSize(96, 60));
        QCOMPARE(list->currentRow(), 2);

        // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and
        // not to the list widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(TheProject().CurrentScreen(), 0);

        // The target row is counted before the move, so 3 means behind the last of three rows, and
        // the moved screen ends at index 2.
        QVERIFY(list->model()->moveRow({}, 0, {}, 3));
        // This check waits with the event loop running, as the project may take over the new order
        // only after moveRow() has returned.
        QTRY_COMPARE(TheProject().ScreenAt(2).Name(), QString("Screen 1"));
        QCOMPARE(TheProject().ScreenAt(0).Name(), QString("Level"));
        // The current screen is followed by identity and not by index: Screen 1 was current at 0
        // and still is at 2.
        QCOMPARE(TheProject().CurrentScreen(), 2);
        QCOMPARE(list->item(2)->text(), QString("Screen 1\n40 × 25"));
        QCOMPARE(list->currentRow(), 2);
    }
};

// The test class is declared in this source file, so its .moc has to be included here, after the
// class.
QTEST_MAIN(ProjectScreensTest)
#include "ProjectScreensTest.moc"
