// The designer's tools as a user works them: the characters and colours they place,
// typing text, previews that leave the screen alone, and regions through the system
// clipboard.
#include "Forms.h"
#include "TestFiles.h"
#include "platform/Settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes the index from a default-sized screen, not from the open one, so it holds only while the
// open screen has the default width. That width is 40: column 1 of row 2 gives 2 * 40 + 1 = 81.
std::size_t Cell(int column, int row) { return std::size_t(screen::ScreenData{}.Index(column, row)); }

// A reference to the open screen's live data. A test that needs the state from before an action
// must copy it into a ScreenData of its own, as `start` and `stamped` do.
const screen::ScreenData& Screen() { return CurrentScreen().Data(); }

Picture* ScreenImage() { return Find<Picture>(DesignerForm(), "ScreenImage"); }

QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }

// A screen where every cell differs from its neighbours: code and colour from its place.
void StartScreen()
{
    // A step right changes i by 1 and a step down by 40, which is 5 modulo 7 and 7 modulo 11, so
    // both the code and the colour change in either direction. The codes stay within 100 to 106
    // and the colours within 0 to 10.
    SetUpScreen([](screen::ScreenData& s) {
        for (std::size_t i = 0; i < s.ScreenCodes.size(); ++i) {
            s.ScreenCodes[i] = static_cast<std::uint8_t>(100 + i % 7);
            s.ColorCodes[i] = static_cast<std::uint8_t>(i % 11);
        }
    });
    // Codes 1 and 2 and colour 50 lie outside the ranges the pattern uses, so a placed cell can't
    // be mistaken for an untouched one, and the code tells which button placed it.
    ThePlacing().SetLeftChar(1);
    ThePlacing().SetRightChar(2);
    ThePlacing().SetCharColor(50);
}

bool SameCells(const screen::ScreenData& a, const screen::ScreenData& b)
{
    // Only the cells' codes and colours count here; a difference in another field, such as the
    // background colour, goes unseen.
    return a.ScreenCodes == b.ScreenCodes && a.ColorCodes == b.ColorCodes;
}

// The codes of a row's cells from `column`, as numbers.
QList<int> CodesFrom(int column, int row, int count)
{
    // Collected as int so that a failed comparison deals in numbers rather than characters. The
    // caller keeps `column + count` within 40: from column 37, three cells are the most a row has
    // left.
    QList<int> codes;
    for (int i = 0; i < count; ++i)
        codes << Screen().ScreenCodes[Cell(column + i, row)];
    return codes;
}

void SelectCells(QPoint from, QPoint to)
{
    // The tool must be chosen before the drag, since the drag does whatever the current tool does.
    // The Select tool is still chosen afterwards. The two corners may come in any order.
    Action("SelectToolAction")->trigger();
    DragCells(from, to);
}

screen::ScreenData RegionOnly(const screen::ScreenData& data, QRect cells)
{
    // Moves the cells to the top left corner of an otherwise empty screen, so that equal regions
    // from different places compare equal as whole arrays.
    screen::ScreenData region{};
    // QRect's bottom() and right() are the last row and column inside it, hence `<=`: {30, 20, 5,
    // 3} covers columns 30 to 34 and rows 20 to 22.
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const std::size_t to = Cell(column - cells.left(), row - cells.top());
            region.ScreenCodes[to] = data.ScreenCodes[Cell(column, row)];
            region.ColorCodes[to] = data.ColorCodes[Cell(column, row)];
        }
    return region;
}

}  // namespace

// Qt Test runs each private slot as a test, except one ending in _data, which supplies the rows
// for the slot it is named after. Every test makes its own FormsFixture before it touches the
// screen or the designer.
class ScreenToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void shapesAndFillPlaceTheButtonsCharacterInTheCharacterColour()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        Action("LineToolAction")->trigger();
        DragCells({2, 2}, {5, 2}, Qt::RightButton);
        // Six cells are read for a line of four: columns 1 and 6 must still hold the pattern, 100
        // + 4 and 100 + 2, which shows that the line stops at both ends.
        QCOMPARE(CodesFrom(1, 2, 6), (QList<int>{100 + 81 % 7, 2, 2, 2, 2, 100 + 86 % 7}));
        QCOMPARE(int(Screen().ColorCodes[Cell(3, 2)]), 50);
        Action("BoxToolAction")->trigger();
        // Dragged from right to left, to cover columns 7 to 10. With Shift the box is solid: (8,
        // 11) and (9, 11), which an outline would leave alone, must be 1 as well.
        DragCells({10, 10}, {7, 12}, Qt::LeftButton, Qt::ShiftModifier);
        for (int row = 10; row <= 12; ++row)
            QCOMPARE(CodesFrom(7, row, 4), (QList<int>{1, 1, 1, 1}));
        Action("FillToolAction")->trigger();
        // The twelve cells of code 1 are surrounded by codes from 100 up, so the fill has a border
        // to stop at.
        ClickCell(8, 11, Qt::RightButton);
        for (int row = 10; row <= 12; ++row)
            QCOMPARE(CodesFrom(7, row, 4), (QList<int>{2, 2, 2, 2}));
        // Cells are placed in the colour the display mode places them in: here flashing.
        ThePlacing().SetPlaceFlashing(true);
        // The Fill tool is still chosen, so this left click fills the same box again, now with
        // code 1. Flashing sets the top bit of the colour: 50 | 0x80 is 178.
        ClickCell(8, 11);
        QCOMPARE(int(Screen().ColorCodes[Cell(8, 11)]), 50 | 0x80);
    }

    void aShapeIsShownWhileDraggedAndLeavesTheScreenAlone()
    {
        FormsFixture forms;
        StartScreen();
        ThePlacing().SetCharColor(1);
        ShowDesigner();
        Action("BoxToolAction")->trigger();
        MoveIntoCell(2, 2);
        // A deep copy, which later drawing on the canvas can't change.
        const QImage before = ScreenImage()->canvas().image().copy();
        const screen::ScreenData start = Screen();
        QTest::mousePress(ScreenImage(), Qt::LeftButton, {}, CellMiddle(2, 2));
        MoveIntoCell(6, 5);
        // While the button is down only the picture may change; the cells are written on release.
        QVERIFY(SameCells(Screen(), start));
        QVERIFY(ScreenImage()->canvas().image() != before);
        // Dragged back to where it started, the box is one cell.
        MoveIntoCell(2, 2);
        // These 32 x 32 pixels are cells (5, 4) to (6, 5), the far corner of the larger box. They
        // must look as they did before the press, with nothing of the earlier preview left.
        QCOMPARE(ScreenImage()->canvas().image().copy(16 * 5, 16 * 4, 32, 32), before.copy(16 * 5, 16 * 4, 32, 32));
        QTest::mouseRelease(ScreenImage(), Qt::LeftButton, {}, CellMiddle(2, 2));
        QCOMPARE(int(Screen().ScreenCodes[Cell(2, 2)]), 1);
    }

    void typingFollowsTheKeyboardTable()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        Action("TextToolAction")->trigger();
        // As after Alt+T, T: the menu bar holds the keyboard, where a plain 't' would
        // open the Tools menu, until the click takes it back.
        DesignerForm()->menuBar()->setFocus();
        ClickCell(37, 0);
        QVERIFY(!DesignerForm()->menuBar()->hasFocus());
        // '{' is outside the table: it places nothing and the cursor stays.
        QTest::keyClicks(DesignerForm(), "@a{z[");
        // The click put the cursor at column 37, so '@', 'a' and 'z' fill the row's last three
        // cells with 0, 1 and 26. The '[' then wraps to the start of row 1.
        QCOMPARE(CodesFrom(37, 0, 3), (QList<int>{0, 1, 26}));
        QCOMPARE(CodesFrom(0, 1, 1), QList<int>{27});
        QTest::keyClicks(DesignerForm(), "] ?AZ");
        QCOMPARE(CodesFrom(1, 1, 5), (QList<int>{29, 32, 63, 65, 90}));
        // This is the typed space: it takes the character colour like any other character.
        QCOMPARE(int(Screen().ColorCodes[Cell(2, 1)]), 50);
        // The cursor stands at column 6 after the 'Z'. Backspace steps back to column 5 and leaves
        // a space there, code 32.
        QTest::keyClick(DesignerForm(), Qt::Key_Backspace);
        QCOMPARE(CodesFrom(5, 1, 1), QList<int>{32});
        // Return takes the cursor to column 0 of row 2, Down to row 3 and Right to column 1, where
        // F3 places code 2 and moves on to column 2.
        QTest::keyClick(DesignerForm(), Qt::Key_Return);
        QTest::keyClick(DesignerForm(), Qt::Key_Down);
        QTest::keyClick(DesignerForm(), Qt::Key_Right);
        QTest::keyClick(DesignerForm(), Qt::Key_F3);
        QCOMPARE(CodesFrom(1, 3, 1), QList<int>{2});
        // Left and Up lead from (2, 3) back through (1, 3) to (1, 2), so the 'b' lands right above
        // the cell F3 placed.
        QTest::keyClick(DesignerForm(), Qt::Key_Left);
        QTest::keyClick(DesignerForm(), Qt::Key_Up);
        QTest::keyClicks(DesignerForm(), "b");
        QCOMPARE(CodesFrom(1, 2, 1), QList<int>{2});
        // Ctrl+Z is the menu's, and takes back the whole run at once.
        QTest::keyClick(DesignerForm(), Qt::Key_Z, Qt::ControlModifier);
        // With nothing left to undo, the typing, the Backspace and the cursor keys were all one
        // step, and setting up the screen was none.
        QVERIFY(!Action("UndoAction")->isEnabled());
        // Esc returns to drawing, where keys recolour again.
        QTest::keyClick(DesignerForm(), Qt::Key_Escape);
        QVERIFY(Action("DrawToolAction")->isChecked());
    }

    void placingTheCursorAgainStartsAnotherStep()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        Action("TextToolAction")->trigger();
        ClickCell(1, 1);
        QTest::keyClicks(DesignerForm(), "ab");
        // This click ends the first run, so "cd" becomes a step of its own. One undo then takes
        // back only that, and "ab" stays with its step still to undo.
        ClickCell(1, 5);
        QTest::keyClicks(DesignerForm(), "cd");
        QTest::keyClick(DesignerForm(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CodesFrom(1, 1, 2), (QList<int>{1, 2}));
        QVERIFY(Action("UndoAction")->isEnabled());
    }

    void aRegionCopiedAndPastedGivesTheSameCells()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        // Dragged from the bottom right to the top left, which selects columns 2 to 6 and rows 2
        // to 4.
        SelectCells({6, 4}, {2, 2});
        QTest::keyClick(DesignerForm(), Qt::Key_C, Qt::ControlModifier);
        // The clipboard owns this object, so it is read before anything else is put there.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat("application/x-mosaikon-screen-region"));
        // The picture has 8 pixels a cell, not the 16 of the designer's view: 40 x 24 for 5 x 3
        // cells.
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(5 * 8, 3 * 8));
        // Codes 100 to 106 have no key, so there is no text.
        QVERIFY(!data->hasText());

        QTest::keyClick(DesignerForm(), Qt::Key_V, Qt::ControlModifier);
        // The clicked cell becomes the top left of the stamp.
        ClickCell(30, 20);
        QCOMPARE(RegionOnly(Screen(), {30, 20, 5, 3}).ScreenCodes, RegionOnly(Screen(), {2, 2, 5, 3}).ScreenCodes);
        QCOMPARE(RegionOnly(Screen(), {30, 20, 5, 3}).ColorCodes, RegionOnly(Screen(), {2, 2, 5, 3}).ColorCodes);
        // The brush stays for more stamps until Esc; clipped at the screen's edge.
        ClickCell(38, 23);
        // Of the 5 x 3 stamp at (38, 23) only columns 38 and 39 of rows 23 and 24 are on the
        // screen. Row 24 shows the brush's second row, which was copied from row 3.
        QCOMPARE(CodesFrom(38, 24, 2), CodesFrom(2, 3, 2));
        QTest::keyClick(DesignerForm(), Qt::Key_Escape);
        Action("SelectToolAction")->trigger();
        const screen::ScreenData stamped = Screen();
        // Had the brush outlived Esc, this click would stamp it once more.
        ClickCell(10, 10);
        QVERIFY(SameCells(Screen(), stamped));
    }

    void theRegionsTextGoesWithIt()
    {
        FormsFixture forms;
        SetUpScreen([](screen::ScreenData& s) {
            s.ScreenCodes[Cell(0, 0)] = 8;
            s.ScreenCodes[Cell(1, 0)] = 9;
            s.ScreenCodes[Cell(0, 1)] = 33;
            s.ScreenCodes[Cell(1, 1)] = 32;
        });
        ShowDesigner();
        SelectCells({0, 0}, {1, 1});
        QTest::keyClick(DesignerForm(), Qt::Key_C, Qt::ControlModifier);
        // Rows are joined by a newline with none after the last, and the space that ends the
        // second row is kept.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("hi\n! "));
    }

    void brushOptionsTurnTheStamp()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        SelectCells({2, 2}, {4, 2});
        QTest::keyClick(DesignerForm(), Qt::Key_C, Qt::ControlModifier);
        const QList<int> copied = CodesFrom(2, 2, 3);
        QTest::keyClick(DesignerForm(), Qt::Key_V, Qt::ControlModifier);
        Action("FlipBrushXAction")->trigger();
        Action("CharactersOnlyAction")->trigger();
        const std::uint8_t colorBefore = Screen().ColorCodes[Cell(20, 9)];
        ClickCell(20, 9);
        // The copied codes are 105, 106 and 100, so the flipped stamp reads 100, 106, 105.
        QCOMPARE(CodesFrom(20, 9, 3), (QList<int>{copied[2], copied[1], copied[0]}));
        // The flipped brush would bring colour 7 here (84 % 11), while the cell has 6 (380 % 11),
        // so a colour placed by mistake would show.
        QCOMPARE(Screen().ColorCodes[Cell(20, 9)], colorBefore);
    }

    // A key that places a character on the selection's edge leaves its outline whole, as
    // long as the selection lasts.
    void aKeyOnTheSelectionsEdgeLeavesItsOutlineWhole()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        SelectCells({2, 2}, {6, 5});
        const QImage outlined = ScreenImage()->canvas().image().copy(16 * 2, 16 * 2, 16 * 5, 16 * 4);
        // Cell (4, 2) lies on the selection's top edge, and F1 acts on the cell under the pointer.
        MoveIntoCell(4, 2);
        QTest::keyClick(DesignerForm(), Qt::Key_F1);
        QCOMPARE(int(Screen().ScreenCodes[Cell(4, 2)]), 0);
        // Takes the pointer off the selection, so that nothing drawn for it is in the second
        // picture.
        MoveIntoCell(9, 9);
        // Both copies start at column 2, so x from 32 to 47 within them is column 4, the cell F1
        // changed.
        const QImage after = ScreenImage()->canvas().image().copy(16 * 2, 16 * 2, 16 * 5, 16 * 4);
        // The two rings of the outline along the cell's top are as before.
        for (int y : {0, 1})
            for (int x = 16 * 2; x < 16 * 3; ++x)
                QCOMPARE(after.pixel(x, y), outlined.pixel(x, y));
    }

    void pastedTextTypesInTheTextTool()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        Action("TextToolAction")->trigger();
        ClickCell(4, 6);
        QGuiApplication::clipboard()->setText("Go!\nab");
        QTest::keyClick(DesignerForm(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(CodesFrom(4, 6, 3), (QList<int>{71, 15, 33}));
        // After the newline the text goes on below its first character, at column 4, and not at
        // the screen's left edge.
        QCOMPARE(CodesFrom(4, 7, 2), (QList<int>{1, 2}));
        QCOMPARE(Action("UndoAction")->text(), QString("&Undo Type"));
    }

    void pastedTextElsewhereIsABrush()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        QGuiApplication::clipboard()->setText("AB\nc");
        QTest::keyClick(DesignerForm(), Qt::Key_V, Qt::ControlModifier);
        ClickCell(10, 10);
        QCOMPARE(CodesFrom(10, 10, 2), (QList<int>{65, 66}));
        // The brush is a rectangle as wide as the longest line, so the shorter "c" is filled up
        // with a space. The pattern's own code at that cell would be 103.
        QCOMPARE(CodesFrom(10, 11, 2), (QList<int>{3, 32}));
    }

    void whatIsNoRegionOrTextIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tool");
        QTest::newRow("a picture") << "picture"
                                   << "DrawToolAction";
        QTest::newRow("a picture in the Text tool") << "picture"
                                                    << "TextToolAction";
        QTest::newRow("other data") << "other"
                                    << "SelectToolAction";
        QTest::newRow("a damaged region") << "damaged"
                                          << "DrawToolAction";
        QTest::newRow("nothing") << "nothing"
                                 << "TextToolAction";
    }

    void whatIsNoRegionOrTextIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tool);
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        Action(tool.toLatin1().constData())->trigger();
        MoveIntoCell(5, 5);
        // Gives the chosen tool something to hold before the paste: in the Text tool, the click
        // places the cursor.
        QTest::mouseClick(ScreenImage(), Qt::LeftButton, {}, CellMiddle(5, 5));
        auto* data = new QMimeData;
        if (kind == "picture") {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::red);
            data->setImageData(picture);
        } else if (kind == "other") {
            data->setData("application/x-something-else", "abc");
        } else if (kind == "damaged") {
            // The format's name is the right one but the data is only three bytes, so the name
            // alone must not be enough for a paste.
            data->setData("application/x-mosaikon-screen-region", QByteArray("\x02\x02\x01", 3));
        }
        // The clipboard takes ownership of `data`, so it is not deleted here. For "nothing" it is
        // handed over empty.
        QGuiApplication::clipboard()->setMimeData(data);
        // Taken after the click above, so that only what the paste does can make a difference.
        const screen::ScreenData start = Screen();
        const QString undo = Action("UndoAction")->text();
        QTest::keyClick(DesignerForm(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(forms.dialogs.informations,
                 QStringList{"The clipboard holds no screen region and no text, so there is nothing to paste."});
        QVERIFY(SameCells(Screen(), start));
        QCOMPARE(Action("UndoAction")->text(), undo);
    }

    void selectAllMarksTheWholeScreen()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        // Copy needs a selection, and there is none yet.
        QVERIFY(!Action("CopyAction")->isEnabled());
        QTest::keyClick(DesignerForm(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(Action("SelectToolAction")->isChecked());
        // Deleting writes a space in the current character colour, 50, to each selected cell.
        QTest::keyClick(DesignerForm(), Qt::Key_Delete);
        for (int i = 0; i < screen::CellCount; ++i) {
            QCOMPARE(int(Screen().ScreenCodes[std::size_t(i)]), 32);
            QCOMPARE(int(Screen().ColorCodes[std::size_t(i)]), 50);
        }
    }

    void theSelectionsOutlineIsNoCell()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        SelectCells({3, 3}, {4, 4});
        MoveIntoCell(20, 20);
        // Its outline is one pixel wide, which no cell's 2 x 2 pixels can draw.
        const Canvas& canvas = ScreenImage()->canvas();
        // Cell (3, 3) starts at pixel 48. Pixels 48 and 49 are the two halves of one character
        // pixel and can differ only through the outline.
        QVERIFY(canvas.Pixel(48, 50) != canvas.Pixel(49, 50));
        QVERIFY(canvas.Pixel(49, 50) != canvas.Pixel(50, 50));
        // Another tool takes the outline away.
        Action("DrawToolAction")->trigger();
        QVERIFY(!Action("CopyAction")->isEnabled());
        QCOMPARE(canvas.Pixel(48, 50), canvas.Pixel(49, 50));
    }

    // The cursor is lit right after it is placed, the moment its ring is most easily
    // left behind on the screen by a tool that takes over.
    void leavingTheTextToolTakesItsCursorAway()
    {
        FormsFixture forms;
        StartScreen();
        ShowDesigner();
        MoveIntoCell(20, 20);
        // A reference to the live picture, so each later copy from it shows what is drawn by then,
        // while `cell` keeps the state without a cursor.
        const QImage& shown = ScreenImage()->canvas().image();
        const QImage cell = shown.copy(16 * 5, 16 * 5, 16, 16);
        Action("TextToolAction")->trigger();
        ClickCell(5, 5);
        // The pointer goes back to where it was for `cell`, so that the cursor is what makes the
        // cell look different.
        MoveIntoCell(20, 20);
        QVERIFY(shown.copy(16 * 5, 16 * 5, 16, 16) != cell);
        QTest::keyClick(DesignerForm(), Qt::Key_Escape);
        QVERIFY(Action("DrawToolAction")->isChecked());
        QCOMPARE(shown.copy(16 * 5, 16 * 5, 16, 16), cell);
    }

    void toolsChangeThePointer()
    {
        FormsFixture forms;
        ShowDesigner();
        QCOMPARE(ScreenImage()->cursor().shape(), Qt::CrossCursor);
        QList<Qt::CursorShape> shapes;
        for (const char* tool :
             {"TextToolAction", "SelectToolAction", "FillToolAction", "LineToolAction", "BoxToolAction"}) {
            Action(tool)->trigger();
            // Each shape is compared with those of the tools before it, so no two of the five may
            // share one.
            QVERIFY(!shapes.contains(ScreenImage()->cursor().shape()));
            shapes << ScreenImage()->cursor().shape();
        }
        Action("DrawToolAction")->trigger();
        QCOMPARE(ScreenImage()->cursor().shape(), Qt::CrossCursor);
    }

    void theTitleNamesTheScreenAndSaveAsStartsAtIt()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString file = folder.filePath("title.scr");
        QVERIFY(WriteWholeFile(file, QByteArray(2001, '\x05')));
        ShowDesigner();
        // The answer has to be queued before the action is triggered, because the file is asked
        // for during trigger().
        forms.dialogs.fileAnswers.push_back(file);
        Action("OpenAction")->trigger();
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - title.scr"));
        ClickCell(0, 0);
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - title.scr *"));
        forms.dialogs.fileAnswers.push_back(file);
        Action("SaveAsAction")->trigger();
        QCOMPARE(forms.dialogs.saveDialogs.last().startPath, file);
        QCOMPARE(forms.dialogs.saveDialogs.last().title, QString("Save screen as"));
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - title.scr"));
    }

    void openRecentOffersScreensOpenedAndSaved()
    {
        FormsFixture forms;
        // Starts from an empty list, since the counts below would include any screen already
        // remembered.
        settings::WriteList(settings::RecentScreens, {});
        QTemporaryDir folder;
        const QString first = folder.filePath("first.scr");
        const QString second = folder.filePath("second.scr");
        QVERIFY(WriteWholeFile(first, QByteArray(2001, '\x05')));
        ShowDesigner();
        forms.dialogs.fileAnswers.push_back(first);
        Action("OpenAction")->trigger();
        forms.dialogs.fileAnswers.push_back(second);
        Action("SaveAsAction")->trigger();
        auto* menu = Find<QMenu>(DesignerForm(), "OpenRecentMenu");
        // The list is brought up to date when the File menu is about to show. The test emits the
        // signal itself instead of opening the menu.
        emit Find<QMenu>(DesignerForm(), "FileMenu")->aboutToShow();
        QCOMPARE(menu->actions().size(), 2);
        // The latest comes first: second.scr was saved after first.scr was opened. The entry's
        // text has only the file's name, and the tooltip the whole path.
        QCOMPARE(menu->actions()[0]->text(), QString("&1 second.scr"));
        QCOMPARE(menu->actions()[1]->toolTip(), first);
        // A file gone is said so and leaves the list.
        QVERIFY(QFile::remove(first));
        menu->actions()[1]->trigger();
        QCOMPARE(forms.dialogs.errors.size(), 1);
        emit Find<QMenu>(DesignerForm(), "FileMenu")->aboutToShow();
        QCOMPARE(menu->actions().size(), 1);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the code moc generates for it has to be
// included below; without it the test would not link.
QTEST_MAIN(ScreenToolkitTest)
#include "ScreenToolkitTest.moc"
