#include "core/screen/ScreenTools.h"

#include "core/screen/GridLine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace screentools {

namespace {

bool RowMajor(screen::Cell a, screen::Cell b) { return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column; }

void SortRowMajor(std::vector<screen::Cell>& cells)
{
    std::sort(cells.begin(), cells.end(), RowMajor);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

std::size_t IndexOn(const CellGrid& grid, screen::Cell cell)
{
    return std::size_t(cell.Row) * std::size_t(grid.Columns()) + std::size_t(cell.Column);
}

// Writes `content` to the cell unless it holds it already, so a patch names only changes.
void Write(Patch& patch, const CellGrid& grid, screen::Cell cell, Content content)
{
    if (grid.At(cell) != content)
        patch.push_back({cell, content});
}

// One quarter of an ellipse in doubled units, so that a rectangle of an even number of
// cells, whose centre falls between cells, needs no fractions: a cell's offset from the
// centre is even or odd as the doubled radius is. For each offset `across` from the
// centre (0 or 1 up to `radiusAcross`, in steps of 2) the offset along the other axis of
// the cell nearest the curve, rounded outwards; sampled this way the curve has no gaps
// where it runs steeper than a diagonal, and the same quarter with the axes swapped
// fills in where it runs flatter.
struct QuarterCell {
    int Along;
    int Across;
};

std::vector<QuarterCell> QuarterSamples(int radiusAlong, int radiusAcross)
{
    const std::int64_t along2 = std::int64_t(radiusAlong) * radiusAlong;
    const std::int64_t across2 = std::int64_t(radiusAcross) * radiusAcross;
    std::vector<QuarterCell> samples;
    int along = radiusAlong % 2;
    for (int across = radiusAcross; across >= 0; across -= 2) {
        // The cell two further out is taken while its inner edge still lies inside the
        // curve: (along + 1)^2 / radiusAlong^2 + across^2 / radiusAcross^2 <= 1.
        const std::int64_t room = along2 * (across2 - std::int64_t(across) * across);
        while (along + 2 <= radiusAlong && std::int64_t(along + 1) * (along + 1) * across2 <= room)
            along += 2;
        samples.push_back({along, across});
    }
    return samples;
}

// The outline of the ellipse in a rectangle at least two cells wide and high.
std::vector<screen::Cell> EllipseOutline(Region box)
{
    // Radii and centre in half cells, from the centre of the first cell to the last's.
    const int radiusX = box.Width - 1;
    const int radiusY = box.Height - 1;
    const int centreX = 2 * box.Column + radiusX;
    const int centreY = 2 * box.Row + radiusY;
    std::vector<screen::Cell> cells;
    const auto mirrored = [&](int dx, int dy) {
        for (const int sx : {-1, 1})
            for (const int sy : {-1, 1})
                cells.push_back({(centreX + sx * dx) / 2, (centreY + sy * dy) / 2});
    };
    for (const QuarterCell q : QuarterSamples(radiusX, radiusY))
        mirrored(q.Along, q.Across);
    for (const QuarterCell q : QuarterSamples(radiusY, radiusX))
        mirrored(q.Across, q.Along);
    SortRowMajor(cells);
    return cells;
}

// Each row of a row-major outline filled between its first and last cell.
std::vector<screen::Cell> FilledRows(const std::vector<screen::Cell>& outline)
{
    std::vector<screen::Cell> cells;
    for (auto first = outline.begin(); first != outline.end();) {
        const auto last = std::find_if(first, outline.end(), [&](screen::Cell c) { return c.Row != first->Row; }) - 1;
        for (int column = first->Column; column <= last->Column; ++column)
            cells.push_back({column, first->Row});
        first = last + 1;
    }
    return cells;
}

}  // namespace

bool CellGrid::Contains(screen::Cell cell) const
{
    return cell.Column >= 0 && cell.Column < Columns() && cell.Row >= 0 && cell.Row < Rows();
}

int ScreenGrid::Columns() const { return screen_.Width; }

int ScreenGrid::Rows() const { return screen_.Height; }

Content ScreenGrid::At(screen::Cell cell) const
{
    const auto i = std::size_t(screen_.Index(cell));
    return {screen_.ScreenCodes[i], screen_.ColorCodes[i]};
}

Region RegionBetween(screen::Cell a, screen::Cell b)
{
    const int left = std::min(a.Column, b.Column);
    const int top = std::min(a.Row, b.Row);
    return {left, top, std::max(a.Column, b.Column) - left + 1, std::max(a.Row, b.Row) - top + 1};
}

Region WholeGrid(const CellGrid& grid) { return {0, 0, grid.Columns(), grid.Rows()}; }

std::vector<screen::Cell> LineCells(screen::Cell from, screen::Cell to)
{
    std::vector<screen::Cell> cells;
    for (const grid::Point p : grid::LineBetween({from.Column, from.Row}, {to.Column, to.Row}))
        cells.push_back({p.X, p.Y});
    return cells;
}

std::vector<screen::Cell> BoxCells(screen::Cell from, screen::Cell to, bool filled)
{
    const Region box = RegionBetween(from, to);
    std::vector<screen::Cell> cells;
    for (int row = box.Row; row < box.Row + box.Height; ++row)
        for (int column = box.Column; column < box.Column + box.Width; ++column) {
            const bool edge = row == box.Row || row == box.Row + box.Height - 1 || column == box.Column ||
                column == box.Column + box.Width - 1;
            if (filled || edge)
                cells.push_back({column, row});
        }
    return cells;
}

std::vector<screen::Cell> EllipseCells(screen::Cell from, screen::Cell to, bool filled)
{
    const Region box = RegionBetween(from, to);
    if (box.Width == 1 || box.Height == 1)
        return LineCells(from, to);
    const std::vector<screen::Cell> outline = EllipseOutline(box);
    return filled ? FilledRows(outline) : outline;
}

Patch Painted(const CellGrid& grid, const std::vector<screen::Cell>& cells, Content content)
{
    std::vector<screen::Cell> onGrid;
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(onGrid),
                 [&](screen::Cell cell) { return grid.Contains(cell); });
    SortRowMajor(onGrid);
    Patch patch;
    for (const screen::Cell cell : onGrid)
        Write(patch, grid, cell, content);
    return patch;
}

Patch Filled(const CellGrid& grid, screen::Cell start, Content content)
{
    const Content replaced = grid.At(start);
    if (replaced == content)
        return {};
    std::vector<bool> inArea(std::size_t(grid.Columns()) * std::size_t(grid.Rows()), false);
    std::vector<screen::Cell> pending{start};
    inArea[IndexOn(grid, start)] = true;
    while (!pending.empty()) {
        const screen::Cell cell = pending.back();
        pending.pop_back();
        const screen::Cell neighbours[] = {{cell.Column - 1, cell.Row},
                                           {cell.Column + 1, cell.Row},
                                           {cell.Column, cell.Row - 1},
                                           {cell.Column, cell.Row + 1}};
        for (const screen::Cell next : neighbours) {
            if (!grid.Contains(next) || inArea[IndexOn(grid, next)] || grid.At(next) != replaced)
                continue;
            inArea[IndexOn(grid, next)] = true;
            pending.push_back(next);
        }
    }
    // Read off the mark row by row, which gives the patch its order without a sort.
    Patch patch;
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns(); ++column)
            if (inArea[IndexOn(grid, {column, row})])
                patch.push_back({{column, row}, content});
    return patch;
}

Patch Replaced(const CellGrid& grid, screen::Cell clicked, Content content)
{
    const Content replaced = grid.At(clicked);
    if (replaced == content)
        return {};
    Patch patch;
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns(); ++column)
            if (grid.At({column, row}) == replaced)
                patch.push_back({{column, row}, content});
    return patch;
}

Brush CopyRegion(const CellGrid& grid, Region region)
{
    Brush brush{region.Width, region.Height, {}};
    brush.Cells.reserve(std::size_t(region.Width) * std::size_t(region.Height));
    for (int row = region.Row; row < region.Row + region.Height; ++row)
        for (int column = region.Column; column < region.Column + region.Width; ++column)
            brush.Cells.push_back(grid.At({column, row}));
    return brush;
}

Patch Stamped(const CellGrid& grid, const Brush& brush, screen::Cell at, const BrushOptions& options)
{
    Patch patch;
    for (int y = 0; y < brush.Height; ++y)
        for (int x = 0; x < brush.Width; ++x) {
            const screen::Cell cell{at.Column + x, at.Row + y};
            if (!grid.Contains(cell))
                continue;
            const int fromX = options.FlipX ? brush.Width - 1 - x : x;
            const int fromY = options.FlipY ? brush.Height - 1 - y : y;
            const Content brushCell = brush.Cells[std::size_t(fromY * brush.Width + fromX)];
            if (options.TransparentSpaces && brushCell.Code == SpaceCode)
                continue;
            Content stamped = grid.At(cell);
            if (!options.ColorsOnly)
                stamped.Code = brushCell.Code;
            if (!options.CharactersOnly)
                stamped.Color = brushCell.Color;
            Write(patch, grid, cell, stamped);
        }
    return patch;
}

bool IsFrameBrush(const Brush& brush) { return brush.Width == 3 && brush.Height == 3 && brush.Cells.size() == 9; }

Patch Framed(const CellGrid& grid, screen::Cell from, screen::Cell to, const Brush& brush, bool transparentCentre)
{
    // Which of the brush's three columns or rows a place between `first` and `last` takes;
    // a box one cell across takes the first.
    const auto slice = [](int place, int first, int last) { return place == first ? 0 : place == last ? 2 : 1; };
    const Region box = RegionBetween(from, to);
    const int right = box.Column + box.Width - 1;
    const int bottom = box.Row + box.Height - 1;
    Patch patch;
    for (int row = std::max(box.Row, 0); row <= std::min(bottom, grid.Rows() - 1); ++row)
        for (int column = std::max(box.Column, 0); column <= std::min(right, grid.Columns() - 1); ++column) {
            const int x = slice(column, box.Column, right);
            const int y = slice(row, box.Row, bottom);
            const Content piece = brush.Cells[std::size_t(y * 3 + x)];
            if (transparentCentre && x == 1 && y == 1 && piece.Code == SpaceCode)
                continue;
            Write(patch, grid, {column, row}, piece);
        }
    return patch;
}

Brush SingleLineFrame(std::uint8_t color)
{
    constexpr std::array<std::uint8_t, 9> codes{112, 64, 110, 93, SpaceCode, 93, 109, 64, 125};
    Brush frame{.Width = 3, .Height = 3, .Cells = {}};
    for (const std::uint8_t code : codes)
        frame.Cells.push_back({code, color});
    return frame;
}

std::vector<std::uint8_t> BrushBytes(const Brush& brush)
{
    std::vector<std::uint8_t> bytes;
    for (const int side : {brush.Width, brush.Height}) {
        bytes.push_back(static_cast<std::uint8_t>(side & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(side >> 8));
    }
    for (const Content& cell : brush.Cells)
        bytes.push_back(cell.Code);
    for (const Content& cell : brush.Cells)
        bytes.push_back(cell.Color);
    return bytes;
}

std::optional<Brush> BrushFromBytes(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t SizeBytes = 4;
    if (bytes.size() < SizeBytes)
        return std::nullopt;
    const int width = bytes[0] | bytes[1] << 8;
    const int height = bytes[2] | bytes[3] << 8;
    if (width < 1 || width > screen::MaxSide || height < 1 || height > screen::MaxSide)
        return std::nullopt;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    if (bytes.size() != SizeBytes + 2 * count)
        return std::nullopt;
    Brush brush{width, height, {}};
    brush.Cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        brush.Cells.push_back({bytes[SizeBytes + i], bytes[SizeBytes + count + i]});
    return brush;
}

}  // namespace screentools
