/*
 * Walks from one cell to another with integer arithmetic only, collecting each cell on the way.
 */
#include "core/screen/GridLine.h"

#include <cstdlib>

namespace grid {

std::vector<Point> LineBetween(Point from, Point to)
{
    // Bresenham's line: integer steps along both axes at once.
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    std::vector<Point> cells;
    cells.reserve(std::size_t(dx - dy + 1));
    int error = dx + dy;
    for (Point p = from;;) {
        cells.push_back(p);
        if (p == to)
            return cells;
        const int twice = 2 * error;
        // Both tests use the same `twice`, so one pass can step diagonally: (0,0) to (2,1) goes
        // through (1,1).
        if (twice >= dy) {
            error += dy;
            p.X += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.Y += stepY;
        }
    }
}

}  // namespace grid
