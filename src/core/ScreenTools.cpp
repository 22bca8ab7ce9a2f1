/*
 * Each drawing tool copies the screen it is given, changes the copy and returns it, so the
 * caller's screen stays as it was. Cells are read and written as pairs of code and colour through
 * small helpers that do not check bounds. Filling and stamping test each cell themselves, while
 * lines, boxes and copied regions rely on the caller for cells on the screen. A brush goes from a
 * copied region to a stamp, or through bytes and back.
 */
#include "core/ScreenTools.h"

#include "core/GridLine.h"

#include <algorithm>

namespace screentools {

namespace {

bool OnScreen(int column, int row)
{
    return column >= 0 && column < screen::ColumnCount && row >= 0 && row < screen::RowCount;
}

std::size_t IndexOf(int column, int row) { return std::size_t(screen::CellIndex(column, row)); }

Content ContentAt(const screen::ScreenData& screen, int column, int row)
{
    const std::size_t i = IndexOf(column, row);
    return {screen.ScreenCodes[i], screen.ColorCodes[i]};
}

// The cell must be on the screen, as for ContentAt; nothing here tests it.
void Put(screen::ScreenData& screen, int column, int row, Content content)
{
    const std::size_t i = IndexOf(column, row);
    screen.ScreenCodes[i] = content.Code;
    screen.ColorCodes[i] = content.Color;
}

}  // namespace

Region RegionBetween(screen::Cell a, screen::Cell b)
{
    // Corners (5, 2) and (3, 7) give column 3, row 2, width 3 and height 6; the + 1 counts both
    // corners.
    const int left = std::min(a.Column, b.Column);
    const int top = std::min(a.Row, b.Row);
    return {left, top, std::max(a.Column, b.Column) - left + 1, std::max(a.Row, b.Row) - top + 1};
}

Region WholeScreen() { return {0, 0, screen::ColumnCount, screen::RowCount}; }

screen::ScreenData Filled(const screen::ScreenData& screen, screen::Cell start, Content content)
{
    screen::ScreenData result = screen;
    const Content replaced = ContentAt(screen, start.Column, start.Row);
    // The area already holds `content`, so a walk would change nothing.
    if (replaced == content)
        return result;
    // The area is walked on the original screen, so cells already given `content` are
    // never mistaken for part of it.
    std::vector<bool> seen(std::size_t(screen::CellCount), false);
    std::vector<screen::Cell> pending{start};
    // Cells are marked when they are pushed, not when they are popped, so none is pending twice
    // although several neighbours may reach it.
    seen[IndexOf(start.Column, start.Row)] = true;
    while (!pending.empty()) {
        const screen::Cell cell = pending.back();
        pending.pop_back();
        Put(result, cell.Column, cell.Row, content);
        const screen::Cell neighbours[] = {{cell.Column - 1, cell.Row},
                                           {cell.Column + 1, cell.Row},
                                           {cell.Column, cell.Row - 1},
                                           {cell.Column, cell.Row + 1}};
        for (const screen::Cell next : neighbours) {
            // The bounds test must come first: column 40 of row 0 would give index 40, which is
            // the first cell of row 1.
            if (!OnScreen(next.Column, next.Row) || seen[IndexOf(next.Column, next.Row)])
                continue;
            if (ContentAt(screen, next.Column, next.Row) != replaced)
                continue;
            seen[IndexOf(next.Column, next.Row)] = true;
            pending.push_back(next);
        }
    }
    return result;
}

screen::ScreenData WithLine(const screen::ScreenData& screen, screen::Cell from, screen::Cell to, Content content)
{
    screen::ScreenData result = screen;
    for (const grid::Point p : grid::LineBetween({from.Column, from.Row}, {to.Column, to.Row}))
        Put(result, p.X, p.Y, content);
    return result;
}

screen::ScreenData WithBox(const screen::ScreenData& screen, screen::Cell from, screen::Cell to, Content content,
                           bool filled)
{
    screen::ScreenData result = screen;
    const Region box = RegionBetween(from, to);
    for (int row = box.Row; row < box.Row + box.Height; ++row)
        for (int column = box.Column; column < box.Column + box.Width; ++column) {
            // A box one or two cells wide or high is all edge, so `filled` makes no difference to
            // it.
            const bool edge = row == box.Row || row == box.Row + box.Height - 1 || column == box.Column ||
                column == box.Column + box.Width - 1;
            if (filled || edge)
                Put(result, column, row, content);
        }
    return result;
}

// Cells are gathered row after row, the order in which Stamped indexes them.
Brush CopyRegion(const screen::ScreenData& screen, Region region)
{
    Brush brush{region.Width, region.Height, {}};
    brush.Cells.reserve(std::size_t(region.Width * region.Height));
    for (int row = region.Row; row < region.Row + region.Height; ++row)
        for (int column = region.Column; column < region.Column + region.Width; ++column)
            brush.Cells.push_back(ContentAt(screen, column, row));
    return brush;
}

screen::ScreenData Stamped(const screen::ScreenData& screen, const Brush& brush, screen::Cell at,
                           const BrushOptions& options)
{
    screen::ScreenData result = screen;
    for (int y = 0; y < brush.Height; ++y)
        for (int x = 0; x < brush.Width; ++x) {
            const int column = at.Column + x;
            const int row = at.Row + y;
            // Only the cell is skipped, so a brush may hang over any side, and `at` itself may lie
            // off the screen.
            if (!OnScreen(column, row))
                continue;
            // Mirroring changes which brush cell is read, not where it lands: in a brush 4 wide, x
            // = 0 reads column 3.
            const int fromX = options.FlipX ? brush.Width - 1 - x : x;
            const int fromY = options.FlipY ? brush.Height - 1 - y : y;
            const Content brushCell = brush.Cells[std::size_t(fromY * brush.Width + fromX)];
            // Only the code decides, so a space's colour is left out too, even when only colours
            // are stamped.
            if (options.TransparentSpaces && brushCell.Code == SpaceCode)
                continue;
            // Starts from what the cell holds, so the half that is not stamped stays; with both
            // ColorsOnly and CharactersOnly set, the cell does not change.
            Content cell = ContentAt(result, column, row);
            if (!options.ColorsOnly)
                cell.Code = brushCell.Code;
            if (!options.CharactersOnly)
                cell.Color = brushCell.Color;
            Put(result, column, row, cell);
        }
    return result;
}

// Width and height take one byte each. A 2 x 1 brush with codes 1, 2 and colours 7, 9 becomes 2,
// 1, 1, 2, 7, 9.
std::vector<std::uint8_t> BrushBytes(const Brush& brush)
{
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(brush.Width), static_cast<std::uint8_t>(brush.Height)};
    for (const Content& cell : brush.Cells)
        bytes.push_back(cell.Code);
    for (const Content& cell : brush.Cells)
        bytes.push_back(cell.Color);
    return bytes;
}

std::optional<Brush> BrushFromBytes(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    const int width = bytes[0];
    const int height = bytes[1];
    // Checked before the size is used, so `count` lies between 1 and 1000.
    if (width < 1 || width > screen::ColumnCount || height < 1 || height > screen::RowCount)
        return std::nullopt;
    const std::size_t count = std::size_t(width * height);
    // The length must match exactly: a 2 x 1 brush takes 6 bytes, and 5 or 7 are refused.
    if (bytes.size() != 2 + 2 * count)
        return std::nullopt;
    Brush brush{width, height, {}};
    brush.Cells.reserve(count);
    // Codes start at byte 2 and colours `count` bytes later.
    for (std::size_t i = 0; i < count; ++i)
        brush.Cells.push_back({bytes[2 + i], bytes[2 + count + i]});
    return brush;
}

}  // namespace screentools
