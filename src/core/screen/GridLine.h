#pragma once

#include <vector>

// The cells of a grid that a straight line between two cells passes, so a drag that
// the mouse reports in jumps still paints without gaps.
namespace grid {

struct Point {
    int X;
    int Y;

    bool operator==(const Point&) const = default;
};

// Every cell from `from` to `to`, both included, each next to the one before it
// (sideways, up or down, or diagonally).
std::vector<Point> LineBetween(Point from, Point to);

}  // namespace grid
