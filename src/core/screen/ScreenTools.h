#pragma once

#include "core/screen/Screen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What the designer's tools do to a grid of cells, as pure functions: the cells of lines,
// boxes and ellipses, filling an area, replacing every match, regions copied out and
// stamped back as brushes, and frames cut from a 3 x 3 brush. Every gesture gives a
// Patch: the cells it writes, which a view previews over the grid and a document commits
// as one step. Nothing here knows the machine's 40 x 25: a grid says its own size.
namespace screentools {

// What one cell holds.
struct Content {
    std::uint8_t Code;
    std::uint8_t Color;
    bool operator==(const Content&) const = default;
};

// The cells a tool reads: a screen today, a map's tiles later.
class CellGrid {
public:
    virtual ~CellGrid() = default;
    virtual int Columns() const = 0;
    virtual int Rows() const = 0;
    // `cell` lies on the grid.
    virtual Content At(screen::Cell cell) const = 0;
    bool Contains(screen::Cell cell) const;
};

// The designer's screen seen as a grid; it reads `screen`, which must outlive it.
class ScreenGrid final : public CellGrid {
public:
    explicit ScreenGrid(const screen::ScreenData& screen) : screen_(screen) {}
    int Columns() const override;
    int Rows() const override;
    Content At(screen::Cell cell) const override;

private:
    const screen::ScreenData& screen_;
};

// One cell a gesture writes.
struct CellWrite {
    screen::Cell At;
    Content What;
    bool operator==(const CellWrite&) const = default;
};

// What a gesture writes: cells on the grid, each at most once, in row-major order
// (row, then column) so that two patches of the same cells compare equal.
using Patch = std::vector<CellWrite>;

// A rectangle of whole cells; Width and Height are at least 1 for a region that holds any.
struct Region {
    int Column = 0;
    int Row = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const Region&) const = default;
};

// The region with `a` and `b` as opposite corners, both included, in any order.
Region RegionBetween(screen::Cell a, screen::Cell b);
// The whole grid, as Select all marks it.
Region WholeGrid(const CellGrid& grid);

// Shapes as cells, pure geometry: the cells may lie anywhere, Painted keeps those on a grid.
// A straight line from `from` to `to`, both included, without gaps (grid::LineBetween).
std::vector<screen::Cell> LineCells(screen::Cell from, screen::Cell to);
// The outline of the rectangle with corners `from` and `to`, or all of it when `filled`.
std::vector<screen::Cell> BoxCells(screen::Cell from, screen::Cell to, bool filled);
// The outline of the ellipse inscribed in the rectangle with corners `from` and `to`
// (any order), or all of it when `filled`: symmetric in both axes, 8-connected without
// gaps, touching all four sides of the rectangle. A rectangle one cell wide or high
// gives exactly the cells LineCells gives between the corners.
std::vector<screen::Cell> EllipseCells(screen::Cell from, screen::Cell to, bool filled);

// `cells` that lie on the grid, each once, holding `content`; cells that already hold it
// are left out, so a patch that changes nothing is empty.
Patch Painted(const CellGrid& grid, const std::vector<screen::Cell>& cells, Content content);

// The area of cells connected edge to edge to `start` that hold the same character and
// colour as it, given `content`; iterative, so a grid of a million cells cannot overflow
// the stack. Empty when `start` already holds `content`.
Patch Filled(const CellGrid& grid, screen::Cell start, Content content);

// Every cell of the grid holding what `clicked` holds, connected or not, given `content`.
// Empty when `clicked` already holds `content`.
Patch Replaced(const CellGrid& grid, screen::Cell clicked, Content content);

// A rectangle of cells lifted off a grid, to be stamped elsewhere: `Width` x `Height`
// contents, row after row.
struct Brush {
    int Width = 0;
    int Height = 0;
    std::vector<Content> Cells;
    bool operator==(const Brush&) const = default;
};

// The cells of `region`, which must lie on the grid.
Brush CopyRegion(const CellGrid& grid, Region region);

// How a brush is stamped: mirrored (the brush's cells, not the characters' pixels),
// with only its characters or only its colours, and without its spaces (code 32).
struct BrushOptions {
    bool FlipX = false;
    bool FlipY = false;
    bool CharactersOnly = false;
    bool ColorsOnly = false;
    bool TransparentSpaces = false;
};

inline constexpr std::uint8_t SpaceCode = 32;

// `brush` stamped with its top-left cell at `at`; what would fall off the grid is left out.
Patch Stamped(const CellGrid& grid, const Brush& brush, screen::Cell at, const BrushOptions& options);

// Whether a brush can cut frames: exactly 3 x 3 cells.
bool IsFrameBrush(const Brush& brush);
// A frame of single lines with square corners, in the codes the starter font and the
// machine's own sets keep them at, in `color`, a space at its centre.
Brush SingleLineFrame(std::uint8_t color);
// The box with corners `from` and `to` (any order) cut from a 3 x 3 `brush` (nine-slice):
// the four corners once, the edge cells repeated along the edges, the centre cell inside;
// the centre is skipped when it is a space and `transparentCentre`. A box one cell wide
// takes the brush's left column, one cell high its top row (so 1 x 1 is the top-left corner);
// a box two wide has no middle column, two high no middle row.
Patch Framed(const CellGrid& grid, screen::Cell from, screen::Cell to, const Brush& brush, bool transparentCentre);

// A brush as bytes for the clipboard: width and height as two bytes each, low byte
// first, the codes, then the colours.
std::vector<std::uint8_t> BrushBytes(const Brush& brush);
// The brush in bytes BrushBytes wrote; nothing for a side of 0 or more than the widest
// screen's, or bytes of another length.
std::optional<Brush> BrushFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace screentools
