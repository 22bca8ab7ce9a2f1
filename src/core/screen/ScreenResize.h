#pragma once

#include "core/screen/Screen.h"

#include <cstdint>

// A screen given another size, its cells kept where an anchor holds them: the cells that
// fall outside are cut off and the cells that come in are blank; and a part of a screen
// as a screen of its own.
namespace screen {

// The edge or corner of the screen that stays in place; the old cells stay against it.
enum class Anchor : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

inline constexpr int AnchorCount = 9;

// `data` as `width` x `height` cells (each 1..MaxSide), its old cells placed against
// `anchor`; where a centred side gains or loses an odd number of cells, the odd one is at
// the right or the bottom. New cells are `blankCode` (a space on a screen, tile 0 on a
// map's grid) in `blankColor`; the background, the display settings and the border stay.
ScreenData Resized(const ScreenData& data, int width, int height, Anchor anchor, std::uint8_t blankCode,
                   std::uint8_t blankColor);

// The `width` x `height` cells of `data` from (column, row) on, which lie on it, as a
// screen of their own in the same colours and display settings.
ScreenData CutOut(const ScreenData& data, int column, int row, int width, int height);

}  // namespace screen
