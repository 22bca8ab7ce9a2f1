#pragma once

#include "core/Screen.h"

// Where the cells of a grid lie in a picture of it, each a square of `cellPixels`.
namespace cellpixels {

// The cell under a point of the picture of a grid `columns` x `rows`; a point outside
// counts as the nearest cell, so a drag that leaves the picture keeps going along its edge.
screen::Cell ClampedCell(int x, int y, int columns, int rows, int cellPixels);

}  // namespace cellpixels
