// The screen designer: drawing cells with the one-entry cache, the outline and status
// texts that follow the mouse, placing characters with the mouse and F1..F8, keyboard
// sets, colour picks, clearing, and what a reopening shows.
#include "Colors.h"
#include "Forms.h"
#include "TestFiles.h"
#include "core/machine/Palette.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the flat index that the code and colour arrays use, counted row by row with 40 cells to a
// row: Cell(39, 24) is 24 * 40 + 39 = 999, the last one.
std::size_t Cell(int column, int row) { return std::size_t(screen::ScreenData{}.Index(column, row)); }

Picture* Control(const char* name) { return Find<Picture>(DesignerForm(), name); }

ColorPanel* Panel(const char* name) { return Find<ColorPanel>(DesignerForm(), name); }

QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }

const screen::ScreenData& Screen() { return CurrentScreen().Data(); }

// The hovered cell as a QPoint, so that one QCOMPARE covers column and row together and a failure
// prints both.
QPoint CursorCell() { return {DesignerForm()->HoveredCell().Column, DesignerForm()->HoveredCell().Row}; }

QString KeySetTitle() { return Find<QGroupBox>(DesignerForm(), "KeyGroupBox")->title(); }

TColor ScreenPixel(int x, int y) { return Control("ScreenImage")->canvas().Pixel(x, y); }

// Stops at the first pixel that differs. A canvas without pixels would pass, so the callers'
// canvases must have a size.
bool AllPixels(const Canvas& canvas, TColor color)
{
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.Pixel(x, y) != color)
                return false;
    return true;
}

// True when the 16 x 16 cell shows ink on its top-left pixel and background on the
// pixel right of it, the picture of the character that SetTopLeftPixelOnly leaves.
bool CellShows(int column, int row, TColor ink, TColor background)
{
    // Each character pixel covers 2 x 2 screen pixels. Offset 1 still lies in the first of them
    // and offset 2 in its right neighbour, and both are inside the one-pixel outline, so the check
    // also holds for an outlined cell. Cell (3, 2) is sampled at (49, 33) and (50, 33).
    return ScreenPixel(16 * column + 1, 16 * row + 1) == ink &&
        ScreenPixel(16 * column + 2, 16 * row + 1) == background;
}

// Starts from the set now loaded and rewrites only the 8 bytes of `code`, so earlier changes to
// other characters stay. For code 65 these are bytes 520 to 527. The top bit, 0x80, is the
// leftmost pixel of a row.
void SetTopLeftPixelOnly(int code)
{
    charset::Bytes set = TheProject().Set().Bytes();
    std::fill_n(set.begin() + 8 * code, 8, std::uint8_t{0});
    set[std::size_t(8 * code)] = 0x80;
    LoadIntoEditor(set);
}

// Replaces the whole set: 0xFF makes every character solid, so any pixel of a cell shows its ink,
// and 0 makes every character empty, so only the background shows.
void FillSet(std::uint8_t value)
{
    charset::Bytes set{};
    set.fill(value);
    LoadIntoEditor(set);
}

// Returns the texts in the fixed order position, character code, colour code. Tests pick single
// entries by that index.
QStringList StatusTexts()
{
    QStringList texts;
    for (const char* panel : {"StatusPanel0", "StatusPanel1", "StatusPanel2"})
        texts << Find<QLabel>(DesignerForm(), panel)->text();
    return texts;
}

// Compares pixel by pixel from two separate origins, so a small picture can be checked against its
// place on the much larger sheet. Both regions must lie inside their canvases.
bool SameRegion(const Canvas& a, int ax, int ay, const Canvas& b, int bx, int by, int width, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (a.Pixel(ax + x, ay + y) != b.Pixel(bx + x, by + y))
                return false;
    return true;
}

// The main window's picture of the set, 16 characters to a row and 16 x 16 pixels each: code 77
// sits at column 13, row 4, which is pixel (208, 64). The designer's small pictures are checked
// against it.
const Canvas& Sheet() { return Find<Picture>(MainForm(), "ChrsetImage")->canvas(); }

// A set in which no two characters look alike, so a copy of the wrong one shows: the
// first row of each is its own code.
void DistinctCharacters()
{
    charset::Bytes set{};
    // Byte 616 is the first row of character 77 (616 / 8) and gets 77. The rows below get a
    // running pattern cut to 8 bits: byte 617 becomes 617 * 37 + 11 = 22840, of which 56 remains.
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = static_cast<std::uint8_t>(i % charset::RowsPerChar == 0 ? i / charset::RowsPerChar : i * 37 + 11);
    LoadIntoEditor(set);
}

// Clicks `panel` in the designer and picks the palette colour `index` in the picker
// that it asks for, or cancels it when `index` is -1. Returns the colour the picker
// opened on.
TColor PickInPicker(ScriptedDialogs& dialogs, const char* panel, int index)
{
    // Exactly one answer is queued, and it must be there before the click, because the picker is
    // answered while the click is still being handled.
    dialogs.paletteAnswers = {index == -1 ? std::nullopt : std::optional<int>(index)};
    // The count before the click tells whether this click opened a picker. Without it, the start
    // of an earlier picker could be taken for this one.
    const qsizetype opened = dialogs.paletteDialogStarts.size();
    QTest::mouseClick(Panel(panel), Qt::LeftButton);
    if (dialogs.paletteDialogStarts.size() == opened)
        return 0;
    return palette::PaletteColor(dialogs.paletteDialogStarts.last());
}

// The ways to alter a screen that the tests need. As a type of its own it can also be a column in
// a test table.
enum class ScreenChange { MousePlace, Key, Clear, Background };

// Changes the screen as the user would.
void ChangeScreen(ScreenChange change, ScriptedDialogs& dialogs)
{
    switch (change) {
    case ScreenChange::MousePlace:
        // A click acts on the hovered cell and not on its own position, so the pointer has to
        // enter the cell first. The click at (56, 72) is the middle of the same cell: 3 * 16 + 8
        // and 4 * 16 + 8.
        MoveIntoCell(3, 4);
        QTest::mouseClick(Control("ScreenImage"), Qt::RightButton, {}, QPoint(56, 72));
        break;
    // With keyboard set 0, F2 places character 1 in the hovered cell, which differs from the 0
    // that a new screen holds there.
    case ScreenChange::Key: QTest::keyClick(DesignerForm(), Qt::Key_F2); break;
    case ScreenChange::Clear:
        // Clearing asks first, so a Yes has to be waiting before the button is clicked.
        dialogs.confirmAnswers = {true};
        QTest::mouseClick(Find(DesignerForm(), "ClearWithSpacesButton"), Qt::LeftButton);
        break;
    case ScreenChange::Background: PickInPicker(dialogs, "BackColorPanel", 50); break;
    }
    // Drops the question that clearing asks, so callers that compare the whole list see only what
    // is asked after this change.
    dialogs.confirmations.clear();
}

// Both questions are compared word for word, and their order in an expected list is the order in
// which they must be asked.
const QString ScreenQuitQuestion = "The screen is not saved. Do you really want to quit?";
const QString SetQuitQuestion = "Current work is not saved. Do you realy want to quit?";

}  // namespace

// Every test slot makes its own FormsFixture and then sets up the set, the placing state and the
// screen, mostly before OpenDesigner. The tests count on the starting values: keyboard set 0, left
// character 0, right character 32, character colour 0 and background 113. A slot whose name ends
// in _data fills the table for the slot of the same name, which Qt Test runs once per row.
class DesignerTest : public QObject {
    Q_OBJECT

private slots:
    void everyChangeLeavesTheScreenUnsaved_data()
    {
        QTest::addColumn<ScreenChange>("change");
        QTest::newRow("placing with the mouse") << ScreenChange::MousePlace;
        QTest::newRow("a key") << ScreenChange::Key;
        QTest::newRow("clearing") << ScreenChange::Clear;
        QTest::newRow("recolouring the background") << ScreenChange::Background;
    }

    void everyChangeLeavesTheScreenUnsaved()
    {
        QFETCH(ScreenChange, change);
        FormsFixture forms;
        OpenDesigner();
        // A key that rewrites a cell as it was is no change.
        QTest::keyClick(DesignerForm(), Qt::Key_Shift);
        // A key other than F1..F8 writes just the character colour into the hovered cell. Both are
        // 0 at this point, so nothing differs and the title must stay without its star.
        QVERIFY(!TheProject().Screen().IsModified());
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - Untitled"));
        ChangeScreen(change, forms.dialogs);
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - Untitled *"));
        // The designer is closed before the No is queued. Were closing to ask something itself,
        // that question would show up as an extra entry in the list compared below.
        DesignerForm()->close();
        forms.dialogs.confirmAnswers = {false};
        ActionOf(MainForm(), "ExitAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations, QStringList{ScreenQuitQuestion});
        QVERIFY(MainForm()->isVisible());
    }

    // The set is asked about before the screen, and the first No ends the quitting. That is why
    // "No to the set stays" expects a single question, while "Yes, No stays" expects two.
    void quittingAsksAboutTheSetThenTheScreen_data()
    {
        QTest::addColumn<bool>("setSaved");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("closed");
        QTest::newRow("screen: Yes quits") << true << QList<bool>{true} << QStringList{ScreenQuitQuestion} << true;
        QTest::newRow("screen: No stays") << true << QList<bool>{false} << QStringList{ScreenQuitQuestion} << false;
        QTest::newRow("both: Yes, Yes quits")
            << false << QList<bool>{true, true} << QStringList{SetQuitQuestion, ScreenQuitQuestion} << true;
        QTest::newRow("both: No to the set stays")
            << false << QList<bool>{false} << QStringList{SetQuitQuestion} << false;
        QTest::newRow("both: Yes, No stays")
            << false << QList<bool>{true, false} << QStringList{SetQuitQuestion, ScreenQuitQuestion} << false;
    }

    void quittingAsksAboutTheSetThenTheScreen()
    {
        QFETCH(bool, setSaved);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, questions);
        QFETCH(bool, closed);
        FormsFixture forms;
        OpenDesigner();
        ChangeScreen(ScreenChange::Key, forms.dialogs);
        DesignerForm()->close();
        // ChangeScreen touches only the screen, so the set counts as saved unless the row marks it
        // otherwise here.
        if (!setSaved)
            TheProject().Set().MarkUnsaved();
        // Answers are handed out in the order queued, one for each question, so the first belongs
        // to the set whenever the set is unsaved.
        forms.dialogs.confirmAnswers = std::deque<bool>(answers.cbegin(), answers.cend());
        ActionOf(MainForm(), "ExitAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations, questions);
        QCOMPARE(MainForm()->isVisible(), !closed);
    }

    // Only a screen file keeps the screen: the export cannot be opened again.
    void saveAsAndOpenLeaveTheScreenSavedButExportDoesNot()
    {
        QTemporaryDir folder;
        FormsFixture forms;
        OpenDesigner();
        ChangeScreen(ScreenChange::Key, forms.dialogs);
        // A file dialog takes its path from this queue, so it is filled anew before each command
        // that opens one.
        forms.dialogs.fileAnswers = {folder.filePath("a.prg")};
        Action("ExportPrgAction")->trigger();
        QVERIFY(TheProject().Screen().IsModified());
        forms.dialogs.fileAnswers = {folder.filePath("a.scr")};
        Action("SaveAsAction")->trigger();
        QVERIFY(!TheProject().Screen().IsModified());
        DesignerForm()->close();
        ActionOf(MainForm(), "ExitAction")->trigger();
        // No answer was queued for this Exit: a saved screen and a saved set must let the program
        // close without any question.
        QVERIFY(forms.dialogs.confirmations.isEmpty());
        QVERIFY(!MainForm()->isVisible());
    }

    void openOverAnUnsavedScreenAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Yes opens") << true;
        QTest::newRow("No keeps the screen") << false;
    }

    void openOverAnUnsavedScreenAsksFirst()
    {
        QFETCH(bool, answer);
        QTemporaryDir folder;
        const QString path = folder.filePath("other.scr");
        // All bytes are 5, so the first cell reads 5 after loading, which is told apart from the 1
        // that F2 may have placed and from the 0 of a new screen.
        QVERIFY(WriteWholeFile(path, QByteArray(2001, '\x05')));
        FormsFixture forms;
        OpenDesigner();
        ChangeScreen(ScreenChange::Key, forms.dialogs);
        // Taken by value on purpose: a reference would follow the screen through the opening and
        // the comparison below would prove nothing.
        const screen::ScreenData before = Screen();
        forms.dialogs.confirmAnswers = {answer};
        forms.dialogs.fileAnswers = {path};
        Action("OpenAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations, QStringList{"The screen is not saved. Open another one?"});
        // The question comes before the file dialog, so a No means that the dialog is not shown at
        // all.
        QCOMPARE(forms.dialogs.openDialogs.size(), answer ? 1 : 0);
        QCOMPARE(Screen().ScreenCodes[0], answer ? std::uint8_t{5} : before.ScreenCodes[0]);
        QCOMPARE(!TheProject().Screen().IsModified(), answer);
        // Opens a second time to see which state the first attempt left. After a Yes the loaded
        // screen is unsaved no longer and nothing is asked. After a No the old screen is still
        // unsaved and the question returns. The file dialog, if reached, is cancelled.
        forms.dialogs.confirmations.clear();
        forms.dialogs.confirmAnswers = {false};
        forms.dialogs.fileAnswers = {std::nullopt};
        Action("OpenAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations.size(), answer ? 0 : 1);
    }

    void firstOpeningDrawsTheScreenOnWhite()
    {
        FormsFixture forms;
        OpenDesigner();
        QVERIFY(AllPixels(Control("ScreenImage")->canvas(), clWhite));
        QVERIFY(AllPixels(Control("CurrentCharImage")->canvas(), clWhite));
        QCOMPARE(KeySetTitle(), QString("Keyboard [0]"));
        // The status texts are filled when the pointer enters a cell, not by opening the window,
        // so they are still empty here.
        QCOMPARE(StatusTexts(), (QStringList{"", "", ""}));
    }

    void firstOpeningDrawsEveryCellInItsColour()
    {
        FormsFixture forms;
        // A new screen holds code 0 in every cell, so giving character 0 one ink pixel makes all
        // 1000 cells visible at once.
        SetTopLeftPixelOnly(0);
        SetUpScreen([](screen::ScreenData& s) { s.ColorCodes[Cell(39, 24)] = 50; });
        OpenDesigner();
        QVERIFY(CellShows(0, 0, clBlack, clWhite));
        // The neighbour of the recoloured cell stays black, so colour 50 belongs to the last cell
        // alone.
        QVERIFY(CellShows(38, 24, clBlack, clWhite));
        QVERIFY(CellShows(39, 24, Hex(0x942424), clWhite));
        // The scratch picture beside "Current chr:" holds the cell drawn last.
        QCOMPARE(Control("CurrentCharImage")->canvas().Pixel(0, 0), Hex(0x942424));
        QCOMPARE(Control("CurrentCharImage")->canvas().Pixel(2, 0), clWhite);
    }

    void enteringACellMovesTheOutline()
    {
        FormsFixture forms;
        SetTopLeftPixelOnly(32);
        SetUpScreen([](screen::ScreenData& s) {
            s.ScreenCodes[Cell(0, 0)] = 32;
            // Colour 113 is 0xFCFCFC in the palette while the untouched background is drawn as
            // clWhite. The two are near but not equal, so ink and background can still be told
            // apart below.
            s.ColorCodes[Cell(0, 0)] = 113;
        });
        OpenDesigner();
        // The cell counted as outlined last starts as (0, 0), and moving into that one draws
        // nothing. Going through (1, 1) first makes the move into (0, 0) a real change of cell.
        MoveIntoCell(1, 1);
        QCOMPARE(ScreenPixel(16, 16), clRed);
        MoveIntoCell(0, 0);
        QCOMPARE(StatusTexts(), (QStringList{"X: 0    Y: 0", "Character code: 32", "Color code: 113"}));
        // The four corners and a point in the middle of the bottom edge: the frame runs along the
        // outermost pixels of the cell, from 0 to 15 both ways.
        for (const QPoint frame : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15), QPoint(7, 15)})
            QCOMPARE(ScreenPixel(frame.x(), frame.y()), clRed);
        // The inside keeps the character, and the cell left behind loses its frame.
        QCOMPARE(ScreenPixel(1, 1), Hex(0xFCFCFC));
        QCOMPARE(ScreenPixel(2, 2), clWhite);
        // The first pixel of the cell to the right, where a frame drawn one pixel too wide would
        // show. The two points after it are opposite corners of cell (1, 1), where the earlier
        // frame was.
        QCOMPARE(ScreenPixel(16, 0), clWhite);
        QCOMPARE(ScreenPixel(16, 16), clWhite);
        QCOMPARE(ScreenPixel(31, 31), clWhite);
    }

    void statusTextsNameTheCellEntered()
    {
        FormsFixture forms;
        SetUpScreen([](screen::ScreenData& s) {
            s.ScreenCodes[Cell(39, 24)] = 255;
            s.ColorCodes[Cell(39, 24)] = 7;
        });
        OpenDesigner();
        MoveIntoCell(39, 24);
        QCOMPARE(StatusTexts(), (QStringList{"X: 39    Y: 24", "Character code: 255", "Color code: 7"}));
        // 624 and 384 are the cell's top-left corner in picture pixels. Divided by the cell size
        // of 16 they give column 39 and row 24.
        QCOMPARE(CursorCell(), QPoint(624 / 16, 384 / 16));
    }

    void movesWithinOneCellChangeNothing()
    {
        FormsFixture forms;
        OpenDesigner();
        MoveIntoCell(2, 3);
        // Had the cell been drawn again, it would show its frame. The changes redraw the
        // cell and the status bar themselves, so both are taken after them.
        SetTopLeftPixelOnly(99);
        SetUpScreen([](screen::ScreenData& s) { s.ScreenCodes[Cell(2, 3)] = 99; });
        const QStringList texts = StatusTexts();
        QCOMPARE(texts[1], QString("Character code: 99"));
        // A copy with its own pixels, so later drawing on the canvas cannot change what it is
        // compared with.
        const QImage before = Control("ScreenImage")->canvas().image().copy();
        // Cell (2, 3) spans x from 32 to 47 and y from 48 to 63. The first two points are its
        // opposite corners, so an error of one pixel in the cell's limits would count as entering
        // another cell.
        for (const QPoint p : {QPoint(32, 48), QPoint(47, 63), QPoint(33, 60)})
            QTest::mouseMove(Control("ScreenImage"), p);
        QCOMPARE(Control("ScreenImage")->canvas().image(), before);
        QCOMPARE(StatusTexts(), texts);
    }

    // Cut, Copy, Delete and Tile from selection are enabled while a region is selected,
    // and are looked at again only when the selection changes: an item set apart by hand
    // stays so while the pointer roams, and follows the selection once it changes.
    void theSelectionsCommandsFollowTheSelectionAndNotThePointer()
    {
        FormsFixture forms;
        OpenDesigner();
        const QList<QAction*> commands{Action("CutAction"), Action("CopyAction"), Action("DeleteAction"),
                                       Action("TileFromSelectionAction")};
        // Reads the states afresh on each call, in the order of `commands`: Cut, Copy, Delete,
        // Tile from selection.
        const auto enabled = [&] {
            QList<bool> states;
            for (const QAction* command : commands)
                states << command->isEnabled();
            return states;
        };
        Action("SelectToolAction")->trigger();
        QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
        DragCells({1, 1}, {3, 2});
        QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));
        // Cut is switched off by hand as a marker. If a pointer move refreshed the commands, the
        // standing selection would switch it on again and the comparison after the loop would
        // fail.
        Action("CutAction")->setEnabled(false);
        // The path goes through a cell inside the selection, then outside it, to a direct
        // neighbour, and to the last cell of the screen.
        for (const QPoint cell : {QPoint(2, 2), QPoint(20, 3), QPoint(21, 3), QPoint(39, 24)})
            MoveIntoCell(cell.x(), cell.y());
        QCOMPARE(enabled(), (QList<bool>{false, true, true, true}));
        QTest::keyClick(DesignerForm(), Qt::Key_Escape);
        QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
        // A new selection counts as a change, so Cut has to come back although it was switched off
        // by hand before.
        DragCells({5, 5}, {6, 6});
        QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));
    }

    void movingIntoTheCellOutlinedLastDrawsNoFrame()
    {
        FormsFixture forms;
        OpenDesigner();
        // Both points lie in cell (0, 0), which counts as outlined from the start. So no entering
        // is noticed: no frame is drawn and the status texts stay empty.
        QTest::mouseMove(Control("ScreenImage"), QPoint(5, 5));
        QTest::mouseMove(Control("ScreenImage"), QPoint(9, 12));
        QCOMPARE(ScreenPixel(0, 0), clWhite);
        QCOMPARE(StatusTexts(), (QStringList{"", "", ""}));
    }

    void positionsOffThePictureCountAsTheNearestCell_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPoint>("cell");
        // Column and row are the position divided by 16 and then held within 0..39 and 0..24. For
        // (700, 50) the column would be 43 and becomes 39, while the row is 3.
        QTest::newRow("right of it") << QPoint(700, 50) << QPoint(39, 3);
        QTest::newRow("below it") << QPoint(100, 450) << QPoint(6, 24);
        QTest::newRow("left of it") << QPoint(-30, 100) << QPoint(0, 6);
        QTest::newRow("far off, top right") << QPoint(99999, -99999) << QPoint(39, 0);
        // The picture is 640 x 400 pixels, so (640, 400) is the first position outside it. It
        // would give column 40 and row 25, one too many each.
        QTest::newRow("just past the corner") << QPoint(640, 400) << QPoint(39, 24);
    }

    void positionsOffThePictureCountAsTheNearestCell()
    {
        QFETCH(QPoint, position);
        QFETCH(QPoint, cell);
        FormsFixture forms;
        OpenDesigner();
        // A drag that leaves the picture reports positions like these.
        emit Control("ScreenImage")->mouseMove(position.x(), position.y());
        QCOMPARE(CursorCell(), cell);
        QCOMPARE(StatusTexts().first(), QString("X: %1    Y: %2").arg(cell.x()).arg(cell.y()));
        // This works because no row of the table expects cell (0, 0), which gets no frame when it
        // is the first one entered.
        QCOMPARE(ScreenPixel(16 * cell.x(), 16 * cell.y()), clRed);
    }

    void mouseButtonsPlaceTheirCharacters_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("expectedCode");
        QTest::newRow("left") << Qt::LeftButton << 65;
        QTest::newRow("right") << Qt::RightButton << 66;
        QTest::newRow("middle does nothing") << Qt::MiddleButton << 7;
    }

    void mouseButtonsPlaceTheirCharacters()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, expectedCode);
        FormsFixture forms;
        // With solid characters, every pixel of the cell shows the ink, so the corner checked
        // below can only be ink or frame.
        FillSet(0xFF);
        ThePlacing().SetLeftChar(65);
        ThePlacing().SetRightChar(66);
        ThePlacing().SetCharColor(50);
        // Code 7 differs from both button characters, so a cell that still holds 7 was truly left
        // alone by the middle button.
        SetUpScreen([](screen::ScreenData& s) { s.ScreenCodes[Cell(4, 3)] = 7; });
        OpenDesigner();
        MoveIntoCell(4, 3);
        QTest::mouseClick(Control("ScreenImage"), button, {}, QPoint(72, 56));
        const bool placed = button != Qt::MiddleButton;
        QCOMPARE(int(Screen().ScreenCodes[Cell(4, 3)]), expectedCode);
        QCOMPARE(int(Screen().ColorCodes[Cell(4, 3)]), placed ? 50 : 0);
        QCOMPARE(ScreenPixel(72, 56), placed ? Hex(0x942424) : clBlack);
        // Placing redraws the cell, which takes the frame away; the texts follow the cell.
        QCOMPARE(ScreenPixel(64, 48), placed ? Hex(0x942424) : clRed);
        QCOMPARE(StatusTexts()[1], QString("Character code: %1").arg(expectedCode));
    }

    void aClickBeforeAnyMoveActsOnTheCellRecordedEarlier()
    {
        FormsFixture forms;
        ThePlacing().SetLeftChar(65);
        OpenDesigner();
        // The picture's own report of a move, as the main window lies over that cell here.
        emit Control("ScreenImage")->mouseMove(16 * 12 + 8, 16 * 20 + 8);
        QCOMPARE(CursorCell(), QPoint(12, 20));
        DesignerForm()->close();
        // The hovered cell must outlive the closing of the window, since no move is reported
        // between this opening and the click.
        OpenDesigner();
        // (300, 200) lies in cell (18, 12), yet the character must land in (12, 20): the click's
        // own position plays no part in the choice of the cell.
        QTest::mouseClick(Control("ScreenImage"), Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(int(Screen().ScreenCodes[Cell(12, 20)]), 65);
    }

    void functionKeysPlaceFromTheKeyboardSet_data()
    {
        QTest::addColumn<int>("keySet");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("expectedCode");
        // The code is 8 times the keyboard set plus the number of the key counted from 0. Set 31
        // with F1 gives 248 and with F8 gives 255, the highest code there is. Set 5 with F3 gives
        // 5 * 8 + 2 = 42.
        QTest::newRow("set 31, F1") << 31 << Qt::Key_F1 << Qt::KeyboardModifiers{} << 248;
        QTest::newRow("set 31, F8") << 31 << Qt::Key_F8 << Qt::KeyboardModifiers{} << 255;
        QTest::newRow("set 0, F1") << 0 << Qt::Key_F1 << Qt::KeyboardModifiers{} << 0;
        // Modifiers do not change what a function key places. The exception is Alt+F4, which
        // closes the window and has a test of its own.
        QTest::newRow("Shift+F1") << 31 << Qt::Key_F1 << Qt::KeyboardModifiers(Qt::ShiftModifier) << 248;
        QTest::newRow("Ctrl+F3") << 5 << Qt::Key_F3 << Qt::KeyboardModifiers(Qt::ControlModifier) << 42;
        QTest::newRow("Alt+F8") << 5 << Qt::Key_F8 << Qt::KeyboardModifiers(Qt::AltModifier) << 47;
    }

    void functionKeysPlaceFromTheKeyboardSet()
    {
        QFETCH(int, keySet);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, expectedCode);
        FormsFixture forms;
        FillSet(0xFF);
        ThePlacing().SetKeySet(keySet);
        ThePlacing().SetCharColor(50);
        // The cell starts with 1 so that the row expecting code 0 also needs a real change.
        SetUpScreen([](screen::ScreenData& s) { s.ScreenCodes[Cell(3, 2)] = 1; });
        OpenDesigner();
        MoveIntoCell(3, 2);
        QTest::keyClick(DesignerForm(), key, modifiers);
        QCOMPARE(int(Screen().ScreenCodes[Cell(3, 2)]), expectedCode);
        QCOMPARE(int(Screen().ColorCodes[Cell(3, 2)]), 50);
        // The cell's corner, red while it is outlined, shows ink once the key has redrawn the
        // cell.
        QCOMPARE(ScreenPixel(48, 32), Hex(0x942424));
        QVERIFY(DesignerForm()->isVisible());
    }

    void otherKeysRecolourOnly_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("a letter") << Qt::Key_A;
        // F9 is Run in emulator, in the designer as in the main window.
        QTest::newRow("F10") << Qt::Key_F10;
    }

    void otherKeysRecolourOnly()
    {
        QFETCH(Qt::Key, key);
        FormsFixture forms;
        SetTopLeftPixelOnly(65);
        ThePlacing().SetCharColor(50);
        SetUpScreen([](screen::ScreenData& s) { s.ScreenCodes[Cell(3, 2)] = 65; });
        OpenDesigner();
        MoveIntoCell(3, 2);
        QTest::keyClick(DesignerForm(), key);
        // The character stays and the colour alone becomes 50. The pixel check after it shows that
        // the cell was also drawn again.
        QCOMPARE(int(Screen().ScreenCodes[Cell(3, 2)]), 65);
        QCOMPARE(int(Screen().ColorCodes[Cell(3, 2)]), 50);
        QVERIFY(CellShows(3, 2, Hex(0x942424), clWhite));
    }

    void altF4ClosesInsteadOfPlacing()
    {
        FormsFixture forms;
        // With keyboard set 3, F4 would place 3 * 8 + 3 = 27 in cell (0, 0). The 0 found there at
        // the end therefore shows that the key closed the window and placed nothing.
        ThePlacing().SetKeySet(3);
        OpenDesigner();
        QTest::keyClick(DesignerForm(), Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!DesignerForm()->isVisible());
        QCOMPARE(int(Screen().ScreenCodes[0]), 0);
    }

    void keysReachTheWindowAfterClicksOnItsControls()
    {
        FormsFixture forms;
        OpenDesigner();
        QTest::mouseClick(Find(DesignerForm(), "NextKeySetButton"), Qt::LeftButton);
        // Answering No keeps the screen as it is; only the click on the button matters here.
        forms.dialogs.confirmAnswers = {false};
        QTest::mouseClick(Find(DesignerForm(), "ClearWithSpacesButton"), Qt::LeftButton);
        QTest::mouseClick(Control("KeySetImage"), Qt::LeftButton, {}, QPoint(3, 3));
        QWidget* focused = QApplication::focusWidget();
        // The keys go to the widget that has the focus, so a button or picture that took it on a
        // click would keep F1..F8 from the window. No focus at all is accepted as well, and a
        // failure names the class of the widget that has it.
        QVERIFY2(!focused || focused == DesignerForm(), qPrintable(focused ? focused->metaObject()->className() : ""));
    }

    void arrowsStepThroughTheKeyboardSets_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("expected");
        QTest::newRow("left stops at 0") << 0 << false << 0;
        QTest::newRow("right stops at 31") << 31 << true << 31;
        QTest::newRow("left") << 5 << false << 4;
        QTest::newRow("right") << 30 << true << 31;
    }

    void arrowsStepThroughTheKeyboardSets()
    {
        QFETCH(int, start);
        QFETCH(bool, right);
        QFETCH(int, expected);
        FormsFixture forms;
        ThePlacing().SetKeySet(start);
        // Stepping changes which characters are offered, not the one already chosen for the left
        // button, so this 3 has to survive the click.
        ThePlacing().SetLeftChar(3);
        OpenDesigner();
        // The set changes while the designer is open, so the picture compared below must follow
        // both the new set and the new keyboard set.
        DistinctCharacters();
        QTest::mouseClick(Find(DesignerForm(), right ? "NextKeySetButton" : "PreviousKeySetButton"), Qt::LeftButton);
        QCOMPARE(ThePlacing().KeySet(), expected);
        QCOMPARE(KeySetTitle(), QString("Keyboard [%1]").arg(expected));
        // A keyboard set is 8 characters, 128 pixels wide, and two of them fill a row of the
        // sheet: even sets are the left half, odd sets the right. Set 31 is found at x = 128, y =
        // 15 * 16 = 240.
        QVERIFY(SameRegion(Control("KeySetImage")->canvas(), 0, 0, Sheet(), (expected % 2) * 128, (expected / 2) * 16,
                           128, 16));
        QCOMPARE(ThePlacing().LeftChar(), 3);
    }

    void characterPicturesAreCopiedFromTheSheet()
    {
        FormsFixture forms;
        ThePlacing().SetKeySet(5);
        ThePlacing().SetLeftChar(77);
        ThePlacing().SetRightChar(200);
        DistinctCharacters();
        OpenDesigner();
        const Canvas& sheet = Sheet();
        // Set 5 is the right half of the third row, x = 128 and y = 2 * 16 = 32. Below, 77 = 4 *
        // 16 + 13 and 200 = 12 * 16 + 8 give the row and column of the two button characters.
        QVERIFY(SameRegion(Control("KeySetImage")->canvas(), 0, 0, sheet, 128, 32, 128, 16));
        QVERIFY(SameRegion(Control("LeftCharImage")->canvas(), 0, 0, sheet, 13 * 16, 4 * 16, 16, 16));
        QVERIFY(SameRegion(Control("RightCharImage")->canvas(), 0, 0, sheet, 8 * 16, 12 * 16, 16, 16));
    }

    void keySetClicksChooseTheButtonCharacters_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("expectedLeft");
        QTest::addColumn<int>("expectedRight");
        // Set 5 starts at code 40 and each character is 16 pixels wide: x = 40 falls on the third,
        // code 42, and x = 127 on the eighth, code 47. The button not clicked keeps its starting
        // character, 0 for the left and 32 for the right.
        QTest::newRow("left on the third") << Qt::LeftButton << 40 << 42 << 32;
        QTest::newRow("right on the last") << Qt::RightButton << 127 << 0 << 47;
        QTest::newRow("left on the first") << Qt::LeftButton << 0 << 40 << 32;
        QTest::newRow("middle does nothing") << Qt::MiddleButton << 40 << 0 << 32;
    }

    void keySetClicksChooseTheButtonCharacters()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, x);
        QFETCH(int, expectedLeft);
        QFETCH(int, expectedRight);
        FormsFixture forms;
        ThePlacing().SetKeySet(5);
        DistinctCharacters();
        OpenDesigner();
        QTest::mouseClick(Control("KeySetImage"), button, {}, QPoint(x, 8));
        QCOMPARE(ThePlacing().LeftChar(), expectedLeft);
        QCOMPARE(ThePlacing().RightChar(), expectedRight);
        const Canvas& sheet = Sheet();
        const auto cellX = [](int code) { return (code % 16) * 16; };
        const auto cellY = [](int code) { return (code / 16) * 16; };
        QVERIFY(SameRegion(Control("LeftCharImage")->canvas(), 0, 0, sheet, cellX(expectedLeft), cellY(expectedLeft),
                           16, 16));
        QVERIFY(SameRegion(Control("RightCharImage")->canvas(), 0, 0, sheet, cellX(expectedRight), cellY(expectedRight),
                           16, 16));
    }

    void clearingFillsEveryCellAfterYes_data()
    {
        QTest::addColumn<bool>("withZero");
        QTest::addColumn<bool>("answer");
        QTest::newRow("32, Yes") << false << true;
        QTest::newRow("32, No") << false << false;
        QTest::newRow("0, Yes") << true << true;
        QTest::newRow("0, No") << true << false;
    }

    void clearingFillsEveryCellAfterYes()
    {
        QFETCH(bool, withZero);
        QFETCH(bool, answer);
        FormsFixture forms;
        // Character 32 is solid, character 0 empty, everything else has one ink pixel.
        charset::Bytes set = TheProject().Set().Bytes();
        // Character 32 takes up bytes 256 to 263. SetTopLeftPixelOnly(65) later builds on the
        // loaded set, so this solid character is still there when the screen is cleared.
        std::fill(set.begin() + 8 * 32, set.begin() + 8 * 33, std::uint8_t{0xFF});
        LoadIntoEditor(set);
        SetUpScreen([](screen::ScreenData& s) {
            for (int i = 0; i < screen::CellCount; ++i) {
                s.ScreenCodes[std::size_t(i)] = 65;
                // The colours vary from cell to cell, so a clearing that touched them would be
                // noticed: it may change the codes only.
                s.ColorCodes[std::size_t(i)] = std::uint8_t(i % 128);
            }
        });
        SetTopLeftPixelOnly(65);
        OpenDesigner();
        forms.dialogs.confirmAnswers = {answer};
        QTest::mouseClick(Find(DesignerForm(), withZero ? "ClearWithZerosButton" : "ClearWithSpacesButton"),
                          Qt::LeftButton);
        QCOMPARE(forms.dialogs.confirmations, QStringList{"Are you sure?"});
        const int fill = withZero ? 0 : 32;
        // Samples from the start, the middle and the very end. Index 500 is column 20, row 12,
        // with colour 500 % 128 = 116, and index 999 is the last cell.
        for (const int i : {0, 1, 16, 500, 999}) {
            const int column = i % 40;
            const int row = i / 40;
            const TColor ink = palette::PaletteColor(i % 128);
            QCOMPARE(int(Screen().ScreenCodes[std::size_t(i)]), answer ? fill : 65);
            QCOMPARE(int(Screen().ColorCodes[std::size_t(i)]), i % 128);
            // A point away from the top-left character pixel. It shows ink only when the cell was
            // filled with the solid character 32; the empty character 0 and the one-pixel
            // character 65 both leave it white.
            const TColor expectedRight = answer && !withZero ? ink : clWhite;
            // After a Yes the whole cell looks alike, solid or empty, so this point matches the
            // other one. After a No the single ink pixel of character 65 is still there.
            const TColor expectedTopLeft = answer ? expectedRight : ink;
            QCOMPARE(ScreenPixel(16 * column, 16 * row), expectedTopLeft);
            QCOMPARE(ScreenPixel(16 * column + 9, 16 * row + 9), expectedRight);
        }
    }

    void pickingABackgroundRedrawsEveryCell()
    {
        FormsFixture forms;
        SetUpScreen([](screen::ScreenData& s) { s.ScreenCodes[Cell(20, 10)] = 65; });
        SetTopLeftPixelOnly(65);
        OpenDesigner();
        // The picker opens on the palette colour of index 113, which is 0xFCFCFC, although the
        // screen and the panel show clWhite until a colour is picked.
        QCOMPARE(PickInPicker(forms.dialogs, "BackColorPanel", 50), Hex(0xFCFCFC));
        QCOMPARE(int(Screen().BackColor), 50);
        QCOMPARE(Panel("BackColorPanel")->Color(), Hex(0x942424));
        QVERIFY(CellShows(20, 10, clBlack, Hex(0x942424)));
        // The first and the last pixel of the picture, both in cells that hold the empty character
        // 0, show that the redraw reached from corner to corner.
        QCOMPARE(ScreenPixel(0, 0), Hex(0x942424));
        QCOMPARE(ScreenPixel(639, 399), Hex(0x942424));
    }

    void pickingACharacterColourChangesNoCell()
    {
        FormsFixture forms;
        FillSet(0xFF);
        OpenDesigner();
        const QImage before = Control("ScreenImage")->canvas().image().copy();
        QCOMPARE(PickInPicker(forms.dialogs, "ChrColorPanel", 77), clBlack);
        QCOMPARE(ThePlacing().CharColor(), 77);
        QCOMPARE(Panel("ChrColorPanel")->Color(), Hex(0x5470AC));
        // The pick only sets the colour for later placements, so not one pixel of the screen may
        // differ.
        QCOMPARE(Control("ScreenImage")->canvas().image(), before);
        // The next placement uses it.
        MoveIntoCell(1, 1);
        // A letter recolours the hovered cell without changing its character. As all characters
        // are solid, (20, 20) inside cell (1, 1) shows the new ink.
        QTest::keyClick(DesignerForm(), Qt::Key_A);
        QCOMPARE(ScreenPixel(20, 20), Hex(0x5470AC));
    }

    void cancelledPicksChangeNothing()
    {
        FormsFixture forms;
        ThePlacing().SetCharColor(9);
        OpenDesigner();
        PickInPicker(forms.dialogs, "ChrColorPanel", -1);
        PickInPicker(forms.dialogs, "BackColorPanel", -1);
        QCOMPARE(ThePlacing().CharColor(), 9);
        // A cancelled pick keeps index 113 and also the clWhite of the panel, which a pick of that
        // same index would not give.
        QCOMPARE(int(Screen().BackColor), 113);
        QCOMPARE(Panel("ChrColorPanel")->Color(), palette::PaletteColor(9));
        QCOMPARE(Panel("BackColorPanel")->Color(), clWhite);
    }

    void cellCacheIsSharedByIndexesOfOneColour_data()
    {
        QTest::addColumn<int>("firstColor");
        QTest::addColumn<int>("secondColor");
        QTest::addColumn<bool>("cached");
        // The cache recognises a cell by the colour it is drawn in and not by the index. Two
        // indexes with the same palette colour therefore share the one entry.
        QTest::newRow("0 and 16 are both black") << 0 << 16 << true;
        QTest::newRow("6 and 13 are both 000040") << 6 << 13 << true;
        // 144 is 16 + 128. The added bit does not alter the colour drawn, so the entry made for 16
        // serves 144 too.
        QTest::newRow("16 and 144 differ by the flash bit") << 16 << 144 << true;
        QTest::newRow("0 and 17 differ") << 0 << 17 << false;
    }

    void cellCacheIsSharedByIndexesOfOneColour()
    {
        QFETCH(int, firstColor);
        QFETCH(int, secondColor);
        QFETCH(bool, cached);
        FormsFixture forms;
        SetTopLeftPixelOnly(65);
        OpenDesigner();
        // The change draws cell (0, 0), the last cell drawn.
        SetUpScreen([&](screen::ScreenData& s) {
            s.ScreenCodes[Cell(0, 0)] = 65;
            s.ColorCodes[Cell(0, 0)] = std::uint8_t(firstColor);
        });
        // A hidden designer leaves its cells to the next opening: only a cell rendered
        // afresh can show the change of the set.
        DesignerForm()->hide();
        // Character 65 becomes empty, but the cached picture of it still has its ink pixel. That
        // makes the two cases visible: a cell taken from the cache shows ink, one rendered again
        // shows nothing.
        FillSet(0);
        SetUpScreen([&](screen::ScreenData& s) {
            s.ScreenCodes[Cell(1, 0)] = 65;
            s.ColorCodes[Cell(1, 0)] = std::uint8_t(secondColor);
        });
        // The top-left pixel of cell (1, 0). It has the first colour if the cached picture was
        // reused and the white background if the character was rendered from the emptied set.
        QCOMPARE(ScreenPixel(16, 0), cached ? palette::PaletteColor(firstColor) : clWhite);
    }

    void reopeningShowsTheScreenAsLeftWithChangedCharacters()
    {
        FormsFixture forms;
        FillSet(0xFF);
        ThePlacing().SetCharColor(50);
        OpenDesigner();
        MoveIntoCell(5, 5);
        QTest::keyClick(DesignerForm(), Qt::Key_F2);
        QTest::mouseClick(Find(DesignerForm(), "NextKeySetButton"), Qt::LeftButton);
        Action("CloseAction")->trigger();
        QVERIFY(!DesignerForm()->isVisible());

        // Character 1, which F2 placed in cell (5, 5), changes while the designer is closed. The
        // next opening must show the new shape in the old place and colour.
        SetTopLeftPixelOnly(1);
        OpenDesigner();
        QVERIFY(CellShows(5, 5, Hex(0x942424), clWhite));
        // Character 0 was not touched and is still solid, so the ink pixel and its neighbour are
        // both black.
        QVERIFY(CellShows(0, 0, clBlack, clBlack));
        QCOMPARE(KeySetTitle(), QString("Keyboard [1]"));
        QCOMPARE(StatusTexts()[0], QString("X: 5    Y: 5"));
        // Keyboard set 1, reached with the arrow before closing, is the right half of the sheet's
        // first row.
        QVERIFY(SameRegion(Control("KeySetImage")->canvas(), 0, 0, Sheet(), 128, 0, 128, 16));
        QCOMPARE(CursorCell(), QPoint(5, 5));
    }

    void aboutNamesTheDesigner()
    {
        FormsFixture forms;
        OpenDesigner();
        Action("AboutAction")->trigger();
        // The whole text is compared as one entry, so a second message or a changed line break
        // fails too.
        QCOMPARE(forms.dialogs.informations,
                 QStringList{"Screen Designer V1.0\r\n\r\n"
                             "Lays out 40x25 text screens from the set of Mosaikon V2.0.\r\n\r\n"
                             "Coded by: the Mosaikon developers\r\n\r\nFree software under the MIT licence."});
    }

    void layoutMatchesTheFormTable()
    {
        FormsFixture forms;
        OpenDesigner();
        QWidget* client = DesignerForm()->centralWidget();
        // Gives a widget's place relative to the central widget however deeply it is nested, for
        // example inside a group box. It needs `client` to be an ancestor of the widget.
        const auto at = [client](const QWidget* w) { return QRect(w->mapTo(client, QPoint(0, 0)), w->size()); };
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - Untitled"));
        QCOMPARE(client->size(), QSize(659, 516));
        // 640 x 400 is 40 x 25 cells of 16 pixels. All the mouse positions in these tests rest on
        // that size.
        QCOMPARE(at(Find(DesignerForm(), "ScreenImage")), QRect(10, 10, 640, 400));
        QCOMPARE(at(Find(DesignerForm(), "KeySetImage")), QRect(138, 458, 128, 16));
        QCOMPARE(at(Find(DesignerForm(), "CurrentCharImage")), QRect(354, 458, 16, 16));
        QCOMPARE(at(Find(DesignerForm(), "LeftCharImage")), QRect(530, 458, 16, 16));
        QCOMPARE(at(Find(DesignerForm(), "RightCharImage")), QRect(594, 458, 16, 16));
        QCOMPARE(at(Find(DesignerForm(), "ChrColorPanel")), QRect(24, 440, 33, 33));
        QCOMPARE(at(Find(DesignerForm(), "BackColorPanel")), QRect(72, 440, 33, 33));
        QCOMPARE(at(Find(DesignerForm(), "PreviousKeySetButton")), QRect(272, 456, 20, 20));
        QCOMPARE(at(Find(DesignerForm(), "ClearWithZerosButton")), QRect(400, 456, 89, 25));
        // The bar spans the full width and ends at 497 + 19 = 516, the bottom edge of the client
        // area.
        QCOMPARE(at(Find(DesignerForm(), "StatusBar")), QRect(0, 497, 659, 19));
        QCOMPARE(Find(DesignerForm(), "StatusPanel0")->width(), 100);
        QCOMPARE(Find(DesignerForm(), "StatusPanel1")->width(), 120);
        QCOMPARE(Action("OpenAction")->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(Action("SaveAsAction")->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(Action("CloseAction")->shortcut(), QKeySequence("Alt+F4"));
        QVERIFY(!(DesignerForm()->windowFlags() & Qt::WindowMaximizeButtonHint));
    }
};

// Supplies main() with an application object that the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file; without it the class's
// meta-object code would be missing at link time.
QTEST_MAIN(DesignerTest)
#include "DesignerTest.moc"
