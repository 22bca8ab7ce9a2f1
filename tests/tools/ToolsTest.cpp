// The designer's tools driven on a screen document without a window: gestures as the
// view hands them over, and the cells and undo steps they leave.
#include "core/machine/ScreenCodes.h"
#include "document/PlacingState.h"
#include "document/ProjectDocument.h"
#include "tools/ToolBox.h"
#include "tools/ToolTable.h"

#include <QPoint>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace {

// The part of the screen that Picture reads. Every expected picture below has five rows of eight
// cells, so changing either number means rewriting them all.
constexpr int Columns = 8;
constexpr int Rows = 5;

// Gives the tool's index in the table, which is what ToolBox::Choose is called with, or -1 for a
// name that no row has. Run passes the result on unchecked, so names in scripts must match the
// table exactly.
int RowNamed(const QString& objectName)
{
    const std::span<const tools::ToolRow> table = tools::ToolTable();
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const tools::ToolRow& tool) { return objectName == tool.ObjectName; });
    return row == table.end() ? -1 : int(row - table.begin());
}

Qt::MouseButton ButtonNamed(const QString& name)
{
    // Any word other than "right" and "middle" counts as the left button, a misspelt one included.
    return name == "right" ? Qt::RightButton : name == "middle" ? Qt::MiddleButton : Qt::LeftButton;
}

// A screen of spaces; the left button places A (code 1), the right one B (code 2).
struct Bench {
    // The order of these three matters: `placing` is built on `project` and `box` on both, and
    // members are built in the order they are declared and destroyed in reverse.
    ProjectDocument project;
    PlacingState placing{project};
    tools::ToolBox box{project, placing};

    Bench()
    {
        // The fresh screen's codes are all overwritten with 32, the space, so the tests do not
        // depend on what a new screen holds. Restore leaves no step in the history, which is why a
        // script that changes nothing can expect a count of 0.
        screen::ScreenData blank = screen::FreshScreen();
        std::ranges::fill(blank.ScreenCodes, 32);
        project.ScreenAt(0).Restore(blank, true);
        placing.SetLeftChar(1);
        placing.SetRightChar(2);
    }

    // One gesture a step, separated by ';': "tool Line", "move 3 4", "press left shift",
    // "release left", "key F1", "type ab", "escape", "place 3" (the left button's character).
    void Run(const QString& script)
    {
        // Empty parts are skipped, so an empty script runs nothing and a trailing semicolon does
        // no harm. Within a step the words must be separated by exactly one space, since a second
        // space would put an empty word in between.
        for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
            const QStringList words = step.trimmed().split(' ');
            // "shift" may stand anywhere in the step, but only move, press and release use it;
            // click, key and type go without modifiers.
            const Qt::KeyboardModifiers modifiers = words.contains("shift") ? Qt::ShiftModifier : Qt::NoModifier;
            if (words[0] == "tool")
                box.Choose(RowNamed(words[1]));
            else if (words[0] == "move")
                box.Move({words[1].toInt(), words[2].toInt()}, modifiers);
            else if (words[0] == "press")
                box.Press(box.Hovered(), ButtonNamed(words[1]), modifiers);
            else if (words[0] == "release")
                box.Release(ButtonNamed(words[1]), modifiers);
            else if (words[0] == "click") {
                // A click is a move, a press and a release in one, so it also leaves the pointer
                // on its cell for the steps that follow.
                box.Move({words[1].toInt(), words[2].toInt()}, {});
                box.Press(box.Hovered(), ButtonNamed(words[3]), {});
                box.Release(ButtonNamed(words[3]), {});
            } else if (words[0] == "key")
                box.Key(words[1] == "F1" ? Qt::Key_F1 : words[1] == "Return" ? Qt::Key_Return : Qt::Key_Backspace, {});
            else if (words[0] == "type")
                for (const QChar typed : words[1])
                    box.Key(typed.unicode(), std::u32string(1, char32_t(typed.unicode())));
            else if (words[0] == "escape")
                box.Key(Qt::Key_Escape, U"\x1b");
            else if (words[0] == "place")
                placing.SetLeftChar(words[1].toInt());
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }

    // The top-left cells, a row a line: letters for codes 1..26, '@' for 0, '.' a space.
    QString Picture() const
    {
        QStringList lines;
        const screen::ScreenData& data = project.ScreenAt(0).Data();
        for (int row = 0; row < Rows; ++row) {
            QString line;
            for (int column = 0; column < Columns; ++column) {
                // Index turns column and row into the position in the flat code array, whatever
                // the screen's width; the tests use screens of several sizes.
                const int code = data.ScreenCodes[std::size_t(data.Index(column, row))];
                // Code 1 becomes 'A' and 26 'Z', since '@' is the character before 'A'. Codes
                // above 26 other than 32 all become '#', so a test that must tell those apart has
                // to read the codes themselves.
                line += code == 32 ? QChar('.') : code <= 26 ? QChar('@' + code) : QChar('#');
            }
            lines << line;
        }
        return lines.join('|');
    }

    // Counts on Screen() while the cells are read from ScreenAt(0), so the tests rely on screen 0
    // being the current one.
    int Steps() { return project.Screen().History().count(); }
};

// The reverse of Picture for letters and spaces: "AB|C." gives a brush of 2 by 2 with the codes 1,
// 2, 3 and 32. The width comes from the first row alone, so all rows have to be equally long.
screentools::Brush BrushOf(const QString& rows)
{
    const QStringList lines = rows.split('|');
    screentools::Brush brush{int(lines[0].size()), int(lines.size()), {}};
    for (const QString& line : lines)
        for (const QChar cell : line)
            brush.Cells.push_back({std::uint8_t(cell == '.' ? 32 : cell.unicode() - '@'), 0});
    return brush;
}

// What Picture returns for an untouched bench; it has to keep in step with Rows and Columns.
const QString Blank = "........|........|........|........|........";

}  // namespace

// Qt Test runs each slot once for every row of the slot with the same name and "_data". Each run
// builds its own Bench, so no cells, tool or history pass from one row to the next.
class ToolsTest : public QObject {
    Q_OBJECT

private slots:
    void gestures_data()
    {
        // A script, the picture it must leave and the number of undo steps it must have made. No
        // row before the first "tool" step chooses one, so these rows also rely on a new tool box
        // starting with the drawing tool.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("steps");
        QTest::newRow("draw: a click") << "move 2 1; press left; release left"
                                       << "........|..A.....|........|........|........" << 1;
        // The pointer is reported at (0,0), (3,0) and (3,2) only, yet six cells are drawn: the
        // tool has to fill in those between two reports.
        QTest::newRow("draw: a stroke that jumps is one step without gaps")
            << "move 0 0; press left; move 3 0; move 3 2; release left"
            << "AAAA....|...A....|...A....|........|........" << 1;
        QTest::newRow("draw: the right button and two strokes") << "click 0 0 right; click 1 1 right"
                                                                << "B.......|.B......|........|........|........" << 2;
        QTest::newRow("draw: a move after the release places nothing")
            << "click 0 0 left; move 4 4"
            << "A.......|........|........|........|........" << 1;
        // The right click puts B at (0,0), the middle click takes it up for the left button, and
        // the left click then places B instead of A. Picking up is no step, hence 2 and not 3.
        QTest::newRow("draw: the middle button picks the cell up")
            << "click 0 0 right; click 0 0 middle; click 1 0 left"
            << "BB......|........|........|........|........" << 2;
        // F1 leaves code 0, shown as '@', under the pointer at (1,0). Return at (2,0) places no
        // character and adds no step.
        QTest::newRow("F1 places the key set's first character, other keys only recolour")
            << "move 1 0; key F1; move 2 0; key Return"
            << ".@......|........|........|........|........" << 1;
        // The box from (0,0) to (3,3) walls in four cells; the fill started at (1,1) turns those
        // into B and stops at the A's around them.
        QTest::newRow("fill: inside a box")
            << "tool BoxToolAction; move 0 0; press left; move 3 3; release left; tool FillToolAction; click 1 1 right"
            << "AAAA....|ABBA....|ABBA....|AAAA....|........" << 2;
        // The first fill turns all the spaces shown into A, so the second one, with the same
        // character, finds nothing to change and the count stays at 1.
        QTest::newRow("fill: what is there already is no step") << "tool FillToolAction; click 0 0 left; click 5 4 left"
                                                                << "AAAAAAAA|AAAAAAAA|AAAAAAAA|AAAAAAAA|AAAAAAAA" << 1;
        // One cell for each of the columns 0 to 4. At columns 1 and 3 the line lies halfway
        // between two rows, at 0.5 and 1.5, and the lower row is taken both times.
        QTest::newRow("line") << "tool LineToolAction; move 0 0; press left; move 4 2; release left"
                              << "A.......|.AA.....|...AA...|........|........" << 1;
        QTest::newRow("line: a release of the other button keeps the drag")
            << "tool LineToolAction; move 0 0; press left; move 2 0; release right; release left"
            << "AAA.....|........|........|........|........" << 1;
        // Shift is held only at the release, so that is the moment that decides between outline
        // and filled. The button pressed at the start picks the character: 4 by 3 cells of B.
        QTest::newRow("box: Shift at the release fills it")
            << "tool BoxToolAction; move 1 1; press right; move 4 3; release right shift"
            << "........|.BBBB...|.BBBB...|.BBBB...|........" << 1;
        QTest::newRow("ellipse: outline") << "tool EllipseToolAction; move 0 0; press left; move 6 4; release left"
                                          << "..AAA...|AA...AA.|A.....A.|AA...AA.|..AAA..." << 1;
        // Same corners as the outline above. The first and last rows keep their three cells, and
        // the three rows between are closed to the full seven.
        QTest::newRow("ellipse: filled") << "tool EllipseToolAction; move 0 0; press left; move 6 4; release left shift"
                                         << "..AAA...|AAAAAAA.|AAAAAAA.|AAAAAAA.|..AAA..." << 1;
        QTest::newRow("ellipse: one row gives a line")
            << "tool EllipseToolAction; move 1 2; press left; move 5 2; release left"
            << "........|........|.AAAAA..|........|........" << 1;
        QTest::newRow("ellipse: one cell") << "tool EllipseToolAction; move 3 3; press left; release left"
                                           << "........|........|........|...A....|........" << 1;
        // Three clicks put A at (0,0), (5,3) and (6,3). Replacing at (0,0) also changes the pair
        // that does not touch it, as a fourth step.
        QTest::newRow("replace: every match, connected or not")
            << "click 0 0 left; click 5 3 left; click 6 3 left; tool ReplaceToolAction; click 0 0 right"
            << "B.......|........|........|.....BB.|........" << 4;
        QTest::newRow("replace: a click that changes nothing is no step")
            << "click 0 0 right; tool ReplaceToolAction; click 0 0 right"
            << "B.......|........|........|........|........" << 1;
        QTest::newRow("select changes no cell")
            << "tool SelectToolAction; move 1 1; press left; move 3 3; release left" << Blank << 0;
        // "ab" goes to (1,1) and (2,1), Backspace clears the b, and "c" takes its cell. Return
        // moves to column 0 of the next row, not to the column clicked, so "d" lands at (0,2). All
        // of it is undone as one step.
        QTest::newRow("text: typing is one step a run")
            << "tool TextToolAction; click 1 1 left; type ab; key Backspace; type c; key Return; type d"
            << "........|.AC.....|D.......|........|........" << 1;
        QTest::newRow("text: a new click starts another run")
            << "tool TextToolAction; click 1 1 left; type a; click 1 3 left; type b"
            << "........|.A......|........|.B......|........" << 2;
        // Without a click the text tool has no place to type at, so even F1, which places a
        // character while drawing, does nothing here.
        QTest::newRow("text: keys before a click type nothing")
            << "tool TextToolAction; move 1 1; type ab; key F1" << Blank << 0;
        // The click after Esc draws an A at once, which shows the drawing tool is active; under
        // the text tool it would only have set the place to type.
        QTest::newRow("text: Esc goes back to drawing") << "tool TextToolAction; escape; click 2 0 left"
                                                        << "..A.....|........|........|........|........" << 1;
    }

    void gestures()
    {
        QFETCH(QString, script);
        QFETCH(QString, picture);
        QFETCH(int, steps);
        Bench bench;
        bench.Run(script);
        QCOMPARE(bench.Picture(), picture);
        QCOMPARE(bench.Steps(), steps);
        // With every gesture ended, no shape may be left on show over the cells.
        QVERIFY(bench.box.State().Preview.empty());
    }

    void aShapeShowsWhileItIsDragged()
    {
        Bench bench;
        bench.Run("tool BoxToolAction; move 0 0; press left; move 2 1");
        const screentools::Patch preview = bench.box.State().Preview;
        // The box from (0,0) to (2,1) is 3 by 2, and at two rows high every cell belongs to its
        // outline: 6 cells. No step is counted, as the document is not changed before the release.
        QCOMPARE(int(preview.size()), 6);
        QCOMPARE(bench.Steps(), 0);
        bench.Run("move 3 1 shift");
        // Now 4 by 2, so 8 cells. Shift makes no difference to the number, because a box of two
        // rows has no inside to fill.
        QCOMPARE(int(bench.box.State().Preview.size()), 8);
    }

    void frames_data()
    {
        QTest::addColumn<QString>("brush");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("picture");
        QTest::newRow("corners once, edges repeated, the centre inside")
            << "ABC|DEF|GHI" << false << "move 0 0; press left; move 4 3; release left"
            << "ABBBC...|DEEEF...|DEEEF...|GHHHI...|........";
        QTest::newRow("two wide and two high")
            << "ABC|DEF|GHI" << false << "move 1 1; press left; move 2 2; release left"
            << "........|.AC.....|.GI.....|........|........";
        // When all four corners fall on the same cell, the top left one is kept.
        QTest::newRow("one cell") << "ABC|DEF|GHI" << false << "move 1 1; press left; release left"
                                  << "........|.A......|........|........|........";
        // The B placed at (2,1) before the frame lies inside it and survives, because the brush's
        // centre is a space and spaces are set to be transparent.
        QTest::newRow("a space in the centre stays out with Transparent spaces")
            << "ABC|D.F|GHI" << true << "click 2 1 right; move 1 0; press left; move 4 2; release left"
            << ".ABBC...|.DB.F...|.GHHI...|........|........";
    }

    void frames()
    {
        QFETCH(QString, brush);
        QFETCH(bool, transparent);
        QFETCH(QString, script);
        QFETCH(QString, picture);
        Bench bench;
        bench.placing.SetBrushOptions({.TransparentSpaces = transparent});
        // The tool asks this function for the copied region, so each row can hand over its own.
        // The brush text is captured by value, so the function does not depend on the test's local
        // variable.
        bench.box.Context().SetCopiedRegionSource([brush] { return std::optional(BrushOf(brush)); });
        // A leading click has to be made with the drawing tool, before the frame tool is chosen.
        // The script is cut at its first semicolon and the tool step put in between: "click 2 1
        // right", then the tool, then the rest.
        bench.Run(script.startsWith("click")
                      ? script.section(';', 0, 0) + "; tool FrameToolAction;" + script.section(';', 1)
                      : "tool FrameToolAction; " + script);
        QCOMPARE(bench.Picture(), picture);
    }

    // With no 3 x 3 region copied, the frame is of single lines in the placed colour, in
    // the codes the starter font and the machine's sets keep them at, and keeps what it
    // encloses.
    void aFrameWithoutACopiedThreeByThreeRegionIsOfSingleLines_data()
    {
        QTest::addColumn<QString>("copied");
        QTest::newRow("nothing copied") << QString();
        QTest::newRow("a region of another size") << "AB|CD";
    }

    void aFrameWithoutACopiedThreeByThreeRegionIsOfSingleLines()
    {
        QFETCH(QString, copied);
        Bench bench;
        // An empty text stands for no copied region at all; "AB|CD" gives a region of 2 by 2,
        // which cannot supply a frame either.
        bench.box.Context().SetCopiedRegionSource(
            [copied] { return copied.isEmpty() ? std::nullopt : std::optional(BrushOf(copied)); });
        // Puts an A where the frame's inside will be, so the test can see that the inside is kept.
        bench.Run("move 1 1; press left; release left");
        bench.Run("tool FrameToolAction");
        // The status must say so as soon as the tool is chosen, before anything is drawn.
        QVERIFY(bench.box.State().Status.contains("single lines"));
        bench.Run("move 0 0; press left; move 3 3; release left");
        // All line codes show as '#', so this checks only the shape: a border of 4 by 4 with the A
        // and three spaces inside. The codes are compared one by one below.
        QCOMPARE(bench.Picture(), "####....|#A.#....|#..#....|####....|........");
        const screen::ScreenData& data = bench.project.ScreenAt(0).Data();
        const auto code = [&](int column, int row) {
            return int(data.ScreenCodes[std::size_t(data.Index(column, row))]);
        };
        // In order: top left corner, top edge, top right corner, left edge, bottom left corner and
        // bottom right corner.
        QCOMPARE(QList<int>({code(0, 0), code(1, 0), code(3, 0), code(0, 1), code(0, 3), code(3, 3)}),
                 QList<int>({112, 64, 110, 93, 109, 125}));
        QCOMPARE(data.ColorCodes[0], bench.placing.PlacedColor());
        // One step for the A and one for the whole frame.
        QCOMPARE(bench.Steps(), 2);
    }

    void aBrushFollowsThePointerAndStampsWithTheLeftButton()
    {
        Bench bench;
        bench.Run("move 1 1");
        bench.box.TakeBrush(BrushOf("AB|C."));
        // The outline starts at the hovered cell (1,1) and is as large as the brush, 2 by 2,
        // without a further move after the brush is taken.
        QCOMPARE(bench.box.State().Marks.Outline, (screentools::Region{1, 1, 2, 2}));
        QVERIFY(bench.box.State().Status.contains("Esc"));
        bench.Run("move 6 3");
        // Past the screen's edge the outline keeps to the cells on it.
        QCOMPARE(bench.box.State().Marks.Outline, (screentools::Region{6, 3, 2, 2}));
        // The right button stamps nothing. The two left presses stamp at (6,3) and at (0,0) with
        // no new TakeBrush between them, so the brush stays in hand after a stamp; each stamp is a
        // step of its own.
        bench.Run("press right; release right; press left; release left; move 0 0; press left; release left");
        QCOMPARE(bench.Picture(), "AB......|C.......|........|......AB|......C.");
        QCOMPARE(bench.Steps(), 2);
        bench.Run("escape");
        // Esc is what puts the brush down, and its preview and outline have to go with it.
        QVERIFY(!bench.box.HoldsBrush());
        QVERIFY(bench.box.State().Preview.empty());
        QVERIFY(!bench.box.State().Marks.Outline);
    }

    void pastedTextStartsEachLineInThePastesColumn()
    {
        Bench bench;
        bench.Run("tool TextToolAction; click 2 1 left");
        // The accented letter has no key to stand for it, so it is left out and counted in the
        // status. The line break returns to column 2, where the click was, unlike the Return key,
        // which goes to column 0.
        QVERIFY(bench.box.TypeText(U"ab\ncd\u00e9"));
        QCOMPARE(bench.Picture(), "........|..AB....|..CD....|........|........");
        QCOMPARE(bench.Steps(), 1);
        QCOMPARE(bench.box.State().Status, QString("1 pasted character is not on the keyboard and was skipped"));
        bench.Run("tool DrawToolAction");
        // Only the text tool takes pasted text; with another one TypeText returns false and the
        // caller knows it was not used.
        QVERIFY(!bench.box.TypeText(U"ab"));
    }

    // Each tool reaches the far edges of the largest screen, in one step.
    void toolsWorkAcrossTheLargestScreen_data()
    {
        // A script, one cell to look at afterwards, and the code it must hold. The scripts use the
        // coordinate 1023 as the last column and row.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("code");
        QTest::newRow("draw in the far corner")
            << "tool DrawToolAction; click 1023 1023 left" << QPoint(1023, 1023) << 1;
        QTest::newRow("a line along the last row")
            << "tool LineToolAction; move 0 1023; press left; move 1023 1023; release left" << QPoint(700, 1023) << 1;
        QTest::newRow("a box beyond the machine's screen")
            << "tool BoxToolAction; move 100 50; press right; move 1023 900; release right" << QPoint(1023, 600) << 2;
        // Started at (700,900) and checked at (1023,0), so the fill has to have spread to a far
        // corner of the screen.
        QTest::newRow("a fill of every cell") << "tool FillToolAction; click 700 900 right" << QPoint(1023, 0) << 2;
        QTest::newRow("text typed up to the last column")
            << "tool TextToolAction; click 1022 700 left; type ab" << QPoint(1023, 700) << 2;
        // "paste" is not a step that Run knows: the test cuts the script there and takes the brush
        // itself.
        QTest::newRow("a brush stamped in the far corner")
            << "tool SelectToolAction; move 0 0; press left; move 1 1; release left; move 1022 1022; paste; press "
               "left; release left"
            << QPoint(1023, 1023) << 32;
    }

    void toolsWorkAcrossTheLargestScreen()
    {
        QFETCH(QString, script);
        QFETCH(QPoint, cell);
        QFETCH(int, code);
        Bench bench;
        screen::ScreenData large = screen::BlankScreen(screen::MaxSide, screen::MaxSide, 32, 0, 0);
        // Cell (1,0) gets a code of its own, so the copied 2 by 2 block can be recognised where it
        // is stamped.
        large.ScreenCodes[1] = 5;
        bench.project.ScreenAt(0).Restore(large, true);
        if (script.contains("paste")) {
            const QStringList parts = script.split("; paste;");
            bench.Run(parts[0]);
            // Dereferences the selection without a check, so the first half of the script has to
            // leave one.
            bench.box.TakeBrush(
                screentools::CopyRegion(bench.box.Context().Grid(), *bench.project.Screen().Selection()));
            bench.Run(parts[1]);
            const screen::ScreenData& data = bench.project.ScreenAt(0).Data();
            // The block stamped at (1022,1022) puts its top right cell, the 5, at (1023,1022); the
            // cell in the table, (1023,1023), gets a plain space.
            QCOMPARE(data.ScreenCodes[std::size_t(data.Index(1023, 1022))], 5);
        } else {
            bench.Run(script);
        }
        const screen::ScreenData& data = bench.project.ScreenAt(0).Data();
        QCOMPARE(int(data.ScreenCodes[std::size_t(data.Index(cell.x(), cell.y()))]), code);
        // Restoring the large screen, selecting and taking a brush add no steps, so only the one
        // gesture that changes cells is counted.
        QCOMPARE(bench.Steps(), 1);
    }

    // A tool's gesture that no longer fits a screen made smaller ends, and the hovered cell
    // moves onto the screen.
    void aSmallerScreenEndsWhatLiesOffIt()
    {
        Bench bench;
        bench.Run("tool SelectToolAction; move 2 1; press left; move 7 4; release left");
        QVERIFY(bench.project.Screen().Selection());
        // Four columns by three rows, so both the selection from (2,1) to (7,4) and the pointer at
        // (7,4) now reach past the edge.
        bench.project.ScreenAt(0).Change("Resize screen", screen::BlankScreen(4, 3, 32, 0, 0));
        bench.box.FitGrid();
        QVERIFY(!bench.project.Screen().Selection());
        // Column 7 is brought back to 3 and row 4 to 2, the last ones that exist.
        QCOMPARE(bench.box.Hovered(), (screen::Cell{3, 2}));
        // F1 places the key set's first character, code 0, on the hovered cell.
        bench.Run("key F1");
        const screen::ScreenData& data = bench.project.ScreenAt(0).Data();
        QCOMPARE(int(data.ScreenCodes[std::size_t(data.Index(3, 2))]), 0);
        // The change of size is one step and the character placed by F1 the other.
        QCOMPARE(bench.Steps(), 2);
    }

    // Whatever a tool was in the middle of, choosing another leaves nothing of it behind.
    void switchingToolsLeavesNothingBehind_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("brush");
        // Each tool is paired with each tool, itself included, with and without a brush. A tool
        // added to the table is covered without a change here.
        const int count = int(tools::ToolTable().size());
        for (int from = 0; from < count; ++from)
            for (int to = 0; to < count; ++to)
                for (const bool brush : {false, true})
                    QTest::addRow("%s to %s%s", tools::ToolTable()[std::size_t(from)].ObjectName,
                                  tools::ToolTable()[std::size_t(to)].ObjectName, brush ? " with a brush" : "")
                        << from << to << brush;
    }

    void switchingToolsLeavesNothingBehind()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, brush);
        Bench bench;
        // Gives the frame tool a region of 3 by 3 to work with, so that it too has a full frame
        // under way.
        bench.box.Context().SetCopiedRegionSource([] { return std::optional(BrushOf("ABC|DEF|GHI")); });
        bench.box.Choose(from);
        // There is no release on purpose: the switch has to come in the middle of a gesture.
        bench.Run("move 1 1; press left; move 3 2");
        if (brush)
            bench.box.TakeBrush(BrushOf("AB"));
        bench.box.Choose(to);
        QVERIFY(bench.box.State().Preview.empty());
        // Compared with a default ToolMarks, so a mark added to that type and its comparison later
        // is checked as well.
        QCOMPARE(bench.box.State().Marks, tools::ToolMarks{});
        QVERIFY(!bench.box.HoldsBrush());
        QVERIFY(!bench.project.Screen().Selection());
        QCOMPARE(bench.box.Chosen(), to);
        // The released button finishes no gesture of the tool put down.
        const int steps = bench.Steps();
        // The count is taken after the switch, so only a step made by this late release would
        // show.
        bench.Run("release left");
        QCOMPARE(bench.Steps(), steps);
    }

    // The view and the menus hear of the tools only when what they show or select is
    // another: a move that changes neither costs them nothing.
    void theToolsHandOverTheirStateOnlyWhenItChanges_data()
    {
        // `states` and `selections` are the numbers of stateChanged and selectionChanged signals
        // expected while `script` runs; what `before` causes is not counted.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("states");
        QTest::addColumn<int>("selections");
        const QString selected = "tool SelectToolAction; move 1 1; press left; move 3 2; release left";
        // Leaves the button down, so the script that follows works on a shape still being dragged.
        const QString dragging = "tool BoxToolAction; move 0 0; press left; move 2 1";
        QTest::newRow("hovering while drawing") << ""
                                                << "move 1 1; move 2 1; move 7 4" << 0 << 0;
        QTest::newRow("hovering beside a selection") << selected << "move 5 4; move 0 0; move 7 4" << 0 << 0;
        // Four steps but only three signals of each kind: one of the steps leaves everything as it
        // was and must stay silent.
        QTest::newRow("a selection dragged") << "tool SelectToolAction; move 1 1"
                                             << "press left; move 3 2; move 4 2; release left" << 3 << 3;
        QTest::newRow("a selection dropped") << selected << "escape" << 1 << 1;
        QTest::newRow("the same tool chosen again with nothing under way") << ""
                                                                           << "tool DrawToolAction" << 0 << 0;
        // The move makes the shape larger and the release takes its preview away, one signal each.
        // Cells change, the selection does not.
        QTest::newRow("a shape dragged and let go") << dragging << "move 3 1; release left" << 2 << 0;
        // The preview shows what the left button places, which changed.
        QTest::newRow("another character to place") << dragging << "place 3" << 1 << 0;
        // The bench starts with character 1 on the left button, so setting it again changes
        // nothing that is shown.
        QTest::newRow("the same character to place") << dragging << "place 1" << 0 << 0;
    }

    void theToolsHandOverTheirStateOnlyWhenItChanges()
    {
        QFETCH(QString, before);
        QFETCH(QString, script);
        QFETCH(int, states);
        QFETCH(int, selections);
        Bench bench;
        // Has to run before the spies are made, or its signals would be added to the counts.
        bench.Run(before);
        QSignalSpy stateSpy(&bench.box, &tools::ToolBox::stateChanged);
        QSignalSpy selectionSpy(&bench.project.Screen(), &GridDocument::selectionChanged);
        bench.Run(script);
        QCOMPARE(stateSpy.count(), states);
        QCOMPARE(selectionSpy.count(), selections);
        // What was handed over last is what the tools show now.
        if (!stateSpy.isEmpty())
            QCOMPARE(stateSpy.last().at(0).value<tools::ToolState>(), bench.box.State());
    }

    void everyRowIsOneToolOfItsOwn()
    {
        QStringList names;
        QList<Qt::CursorShape> pointers;
        for (const tools::ToolRow& row : tools::ToolTable()) {
            // RowNamed stops at the first match, so with a name used twice the scripts could never
            // reach the second tool.
            QVERIFY2(!names.contains(row.ObjectName), row.ObjectName);
            // The pointer's shape shows which tool is in hand, so no two rows may share one.
            QVERIFY2(!pointers.contains(row.Pointer), row.ObjectName);
            names << row.ObjectName;
            pointers << row.Pointer;
            // The icons are drawn as text, one string a line, and each line has to be exactly
            // IconSide characters long.
            for (const char* line : row.Icon)
                QCOMPARE(int(std::strlen(line)), tools::IconSide);
        }
    }
};

// Starts the tests with a core application and no window system, which is enough because nothing
// here opens a window. The include after it is needed since the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(ToolsTest)
#include "ToolsTest.moc"
