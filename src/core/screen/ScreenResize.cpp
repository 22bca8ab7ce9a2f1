#include "core/screen/ScreenResize.h"

#include <algorithm>

namespace screen {

namespace {

constexpr std::uint8_t BlankCode = 32;

// Where the old cells start along one side: 0 against the start, 1 centred, 2 against
// the end.
int Offset(int oldSide, int newSide, int place) { return place * (newSide - oldSide) / 2; }

// `data` as `width` x `height` cells with its top-left cell at (column, row), which may lie
// off the new screen; cells it does not cover are `blankCode` in `blankColor`.
ScreenData Reframed(const ScreenData& data, int width, int height, int column, int row, std::uint8_t blankCode,
                    std::uint8_t blankColor)
{
    ScreenData resized = data;
    resized.Width = width;
    resized.Height = height;
    const auto cells = std::size_t(width) * std::size_t(height);
    resized.ScreenCodes.assign(cells, blankCode);
    resized.ColorCodes.assign(cells, blankColor);
    const int firstColumn = std::max(0, column);
    const int lastColumn = std::min(width, column + data.Width);
    for (int y = std::max(0, row); y < std::min(height, row + data.Height); ++y)
        for (int x = firstColumn; x < lastColumn; ++x) {
            const auto from = std::size_t(data.Index(x - column, y - row));
            const auto to = std::size_t(resized.Index(x, y));
            resized.ScreenCodes[to] = data.ScreenCodes[from];
            resized.ColorCodes[to] = data.ColorCodes[from];
        }
    return resized;
}

}  // namespace

ScreenData Resized(const ScreenData& data, int width, int height, Anchor anchor, std::uint8_t blankCode,
                   std::uint8_t blankColor)
{
    return Reframed(data, width, height, Offset(data.Width, width, int(anchor) % 3),
                    Offset(data.Height, height, int(anchor) / 3), blankCode, blankColor);
}

ScreenData CutOut(const ScreenData& data, int column, int row, int width, int height)
{
    return Reframed(data, width, height, -column, -row, BlankCode, 0);
}

}  // namespace screen
