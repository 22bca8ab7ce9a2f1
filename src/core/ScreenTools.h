#pragma once

#include "core/ScreenFile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What the designer's tools do to a screen, as pure functions: filling an area, lines
// and boxes of one character, and regions copied out and stamped back as brushes. A
// window previews a tool by drawing the screen one of these returns, and commits it as
// one step of the screen's history.
namespace screentools {

// What one cell holds.
struct Content {
    std::uint8_t Code;
    std::uint8_t Color;
    bool operator==(const Content&) const = default;
};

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
// The whole screen, as Select all marks it.
Region WholeScreen();

// The area of cells connected edge to edge to `start` that hold the same character and
// colour as it, all given `content`.
screen::ScreenData Filled(const screen::ScreenData& screen, screen::Cell start, Content content);

// A straight line of `content` from cell `from` to cell `to`, both included.
screen::ScreenData WithLine(const screen::ScreenData& screen, screen::Cell from, screen::Cell to, Content content);

// The outline of the rectangle with corners `from` and `to` in `content`, or the whole
// rectangle when `filled`.
screen::ScreenData WithBox(const screen::ScreenData& screen, screen::Cell from, screen::Cell to, Content content,
                           bool filled);

// A rectangle of cells lifted off a screen, to be stamped elsewhere: `Width` x `Height`
// contents, row after row.
struct Brush {
    int Width = 0;
    int Height = 0;
    std::vector<Content> Cells;
    bool operator==(const Brush&) const = default;
};

// The cells of `region`, which must lie on the screen.
Brush CopyRegion(const screen::ScreenData& screen, Region region);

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

// `brush` stamped with its top-left cell at `at`; what would fall off the screen is left out.
screen::ScreenData Stamped(const screen::ScreenData& screen, const Brush& brush, screen::Cell at,
                           const BrushOptions& options);

// A brush as bytes for the clipboard: width, height, the codes, then the colours.
std::vector<std::uint8_t> BrushBytes(const Brush& brush);
// The brush in bytes BrushBytes wrote; nothing for a size that does not fit the screen
// or bytes of another length.
std::optional<Brush> BrushFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace screentools
