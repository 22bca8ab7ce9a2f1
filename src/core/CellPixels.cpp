/*
 * Clamps a picture point to the grid before dividing, so columns, rows and cellPixels must be
 * positive.
 */
#include "core/CellPixels.h"

#include <algorithm>

namespace cellpixels {

screen::Cell ClampedCell(int x, int y, int columns, int rows, int cellPixels)
{
    return {std::clamp(x, 0, columns * cellPixels - 1) / cellPixels,
            std::clamp(y, 0, rows * cellPixels - 1) / cellPixels};
}

}  // namespace cellpixels
