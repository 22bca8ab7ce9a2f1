/*
 * Clamps points and visible spans to a grid's cells and settles which scroll bars a view needs, in
 * functions that share no state.
 */
#include "core/screen/CellPixels.h"

#include <algorithm>

namespace cellpixels {

screen::Cell ClampedCell(int x, int y, int columns, int rows, int cellPixels)
{
    return {std::clamp(x, 0, columns * cellPixels - 1) / cellPixels,
            std::clamp(y, 0, rows * cellPixels - 1) / cellPixels};
}

ViewFit FitView(int roomWidth, int roomHeight, int extentWidth, int extentHeight, int bar)
{
    bool horizontal = extentWidth > roomWidth;
    bool vertical = extentHeight > roomHeight;
    // A bar along one side takes room from the other, which may then need its own.
    vertical = vertical || (horizontal && extentHeight > roomHeight - bar);
    // Asked again, as the vertical bar may be new: in a 100 x 100 room with a bar of 10, a 95 x
    // 120 picture has only 90 across left.
    horizontal = horizontal || (vertical && extentWidth > roomWidth - bar);
    return {std::max(0, std::min(extentWidth, roomWidth - (vertical ? bar : 0))),
            std::max(0, std::min(extentHeight, roomHeight - (horizontal ? bar : 0))), horizontal, vertical};
}

Span ShownSpan(int start, int length, int count, int cellPixels)
{
    if (length <= 0)
        return {0, -1};
    // The last pixel shown is start + length - 1, so 16 pixels from 0 over 8-pixel cells end in
    // cell 1.
    return {std::clamp(start / cellPixels, 0, count - 1), std::clamp((start + length - 1) / cellPixels, 0, count - 1)};
}

}  // namespace cellpixels
