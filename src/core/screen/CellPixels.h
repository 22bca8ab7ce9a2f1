#pragma once

#include "core/screen/Screen.h"

// Where the cells of a grid lie in a picture of it, each a square of `cellPixels`, and
// how a view that shows part of that picture fits in the room it has.
namespace cellpixels {

// The column (or row) of cells `cellPixels` wide that a pixel lies in, counted on past
// either edge: a pixel left of or above the picture lies in cell -1 and further.
constexpr int CellOfPixel(int pixel, int cellPixels) { return pixel / cellPixels - (pixel % cellPixels < 0 ? 1 : 0); }

// The cell under a point of the picture of a grid `columns` x `rows`; a point outside
// counts as the nearest cell, so a drag that leaves the picture keeps going along its edge.
screen::Cell ClampedCell(int x, int y, int columns, int rows, int cellPixels);

// The side of a cell at a zoom of 1 to 4: the machine's 8 pixels, each a zoom x zoom block.
inline constexpr int MinZoom = 1;
inline constexpr int MaxZoom = 4;
inline constexpr int DefaultZoom = 2;
constexpr int CellSide(int zoom) { return 8 * zoom; }

// A view of the grid's picture: the size it is shown in and whether a scroll bar runs
// along its bottom and its right.
struct ViewFit {
    int Width;
    int Height;
    bool HorizontalBar;
    bool VerticalBar;
    bool operator==(const ViewFit&) const = default;
};

// The view of a picture `extentWidth` x `extentHeight` in a room `roomWidth` x
// `roomHeight`, where a scroll bar takes `bar` pixels off the other side: a bar only
// along a side that does not fit, and the view never larger than the picture.
ViewFit FitView(int roomWidth, int roomHeight, int extentWidth, int extentHeight, int bar);

// The columns (or rows) from `first` to `last` that a view along one side shows, whole
// or in part, when it starts at pixel `start` of the picture and is `length` pixels
// long; empty (last < first) for a view of no length.
struct Span {
    int First;
    int Last;
    bool operator==(const Span&) const = default;
};
Span ShownSpan(int start, int length, int count, int cellPixels);

}  // namespace cellpixels
