/*
 * Registers the tools in one constant table that the rest of the program reads through
 * ToolTable(). A row holds what a menu or button shows and a pointer to a function that makes the
 * tool, so no tool exists until a ToolBox calls it. A row's position is the number by which tools
 * are chosen, and the two lookups at the end find theirs by object name, so rows may move without
 * breaking them. The first row is special: it is the tool a new ToolBox starts with and the one
 * Esc falls back to.
 */
#include "tools/ToolTable.h"

#include "tools/DrawTool.h"
#include "tools/FillTool.h"
#include "tools/FrameTool.h"
#include "tools/ReplaceTool.h"
#include "tools/SelectTool.h"
#include "tools/ShapeTools.h"
#include "tools/TextTool.h"

#include <string_view>

namespace tools {

namespace {

// One instance per tool class gives the rows plain function pointers of a single type, which a
// constant table can hold. T needs a constructor that takes a ToolContext&, even if it has no use
// for it, as with SelectTool.
template <typename T>
std::unique_ptr<Tool> Make(ToolContext& context)
{
    return std::make_unique<T>(context);
}

// Each tool once: adding a tool is its class and a row here.
constexpr ToolRow Rows[] = {
    {"DrawToolAction",
     "&Draw",
     "Place the button's character in every cell the pointer passes",
     Qt::CrossCursor,
     {"..........##....", ".........#oo#...", "........#oooo#..", ".......#oooo#...", "......#oooo#....",
      ".....#oooo#.....", "....#oooo#......", "...#oooo#.......", "..#oooo#........", "..#ooo#.........",
      ".#o#o#..........", ".#oo#...........", ".###............", "................", "................",
      "................"},
     Make<DrawTool>},
    {"TextToolAction",
     "&Text",
     "Click a cell and type the keyboard's characters there",
     Qt::IBeamCursor,
     {"................", "......####......", ".....##..##.....", "....##....##....", "....##....##....",
      "....##....##....", "....########....", "....##....##....", "....##....##....", "....##....##....",
      "....##....##....", "................", "..############..", "................", "................",
      "................"},
     Make<TextTool>},
    {"SelectToolAction",
     "&Select",
     "Drag across cells to select them for Cut, Copy and Delete",
     Qt::SizeFDiagCursor,
     {"................", ".##.##.##.##.##.", ".#............#.", "................", ".#............#.",
      ".#............#.", "................", ".#............#.", ".#............#.", "................",
      ".#............#.", ".#............#.", "................", ".##.##.##.##.##.", "................",
      "................"},
     Make<SelectTool>},
    {"FillToolAction",
     "&Fill",
     "Give the connected cells that match the clicked one the button's character",
     Qt::PointingHandCursor,
     {"................", "......#.........", ".....#.#........", "....#...#.......", "...#.....#......",
      "..#.......#.....", ".#ooooooooo#....", "..#ooooooo#.o...", "...#ooooo#..oo..", "....#ooo#...oo..",
      ".....#o#....oo..", "......#.........", "................", "################", "################",
      "................"},
     Make<FillTool>},
    {"LineToolAction",
     "&Line",
     "Drag a straight line of the button's character",
     Qt::SizeBDiagCursor,
     {"................", ".............##.", "............###.", "...........###..", "..........###...",
      ".........###....", "........###.....", ".......###......", "......###.......", ".....###........",
      "....###.........", "...###..........", "..###...........", ".###............", ".##.............",
      "................"},
     Make<LineTool>},
    {"BoxToolAction",
     "&Box",
     "Drag a box of the button's character; Shift fills it",
     Qt::SizeAllCursor,
     {"................", "................", ".##############.", ".##############.", ".##..........##.",
      ".##..........##.", ".##..........##.", ".##..........##.", ".##..........##.", ".##..........##.",
      ".##..........##.", ".##..........##.", ".##############.", ".##############.", "................",
      "................"},
     Make<BoxTool>},
    {"EllipseToolAction",
     "&Ellipse",
     "Drag an ellipse of the button's character; Shift fills it",
     Qt::SizeVerCursor,
     {"................", "................", ".....######.....", "...##......##...", "..#..........#..",
      ".#............#.", ".#............#.", "#..............#", "#..............#", ".#............#.",
      ".#............#.", "..#..........#..", "...##......##...", ".....######.....", "................",
      "................"},
     Make<EllipseTool>},
    {"ReplaceToolAction",
     "&Replace",
     "Give every cell that matches the clicked one the button's character",
     Qt::DragCopyCursor,
     {"................", ".####...........", ".#oo#...........", ".#oo#......#....", ".####......##...",
      "...........###..", "..#############.", "...........###..", "...........##...", "...........#....",
      "..........####..", "..........#oo#..", "..........#oo#..", "..........####..", "................",
      "................"},
     Make<ReplaceTool>},
    {"FrameToolAction",
     "Fra&me",
     "Drag a frame cut from a 3 x 3 region copied with Edit > Copy",
     Qt::SizeHorCursor,
     {"................", ".####.....####..", ".#oo#######oo#..", ".#oo#.....#oo#..", ".####.....####..",
      "..#..........#..", "..#..........#..", "..#..........#..", "..#..........#..", "..#..........#..",
      ".####.....####..", ".#oo#.....#oo#..", ".#oo#######oo#..", ".####.....####..", "................",
      "................"},
     Make<FrameTool>},
};

int RowNamed(std::string_view objectName)
{
    // Both sides are compared as string_view, so by their characters; comparing the bare pointers
    // would compare addresses.
    for (std::size_t row = 0; row < std::size(Rows); ++row)
        if (std::string_view(Rows[row].ObjectName) == objectName)
            return int(row);
    // An unknown name gives the first row, which is also a real answer, so a caller cannot tell
    // the two apart.
    return 0;
}

}  // namespace

// The span points into a constant that lives as long as the program, so callers may keep it and
// the rows it shows.
std::span<const ToolRow> ToolTable() { return Rows; }

// The name must match the ObjectName of the Select row letter for letter: ToolBox::SelectAll()
// chooses this row and then hands its tool a region, which a tool without Select() of its own
// ignores.
int SelectToolRow() { return RowNamed("SelectToolAction"); }

// Tied in the same way to the ObjectName of the Text row; renaming one means renaming the other.
int TextToolRow() { return RowNamed("TextToolAction"); }

}  // namespace tools
