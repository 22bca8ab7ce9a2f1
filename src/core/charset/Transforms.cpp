#include "core/charset/Transforms.h"

#include <cstdint>

namespace transforms {

namespace {

using charset::Rows;
using charset::RowsPerChar;

constexpr int Last = RowsPerChar - 1;

// Builds a character pixel by pixel from `inkAt(x, y)`, which tells whether the new
// pixel in column x, row y is ink; flips and rotations are then one line each.
template <typename InkAt>
Rows Draw(InkAt inkAt)
{
    Rows result{};
    for (int y = 0; y < RowsPerChar; ++y)
        for (int x = 0; x < RowsPerChar; ++x)
            if (inkAt(x, y))
                result[y] |= charset::ColumnMask(x);
    return result;
}

bool InkOf(const Rows& rows, int x, int y) { return charset::IsInk(rows[y], x); }

template <typename ChangeRow>
Rows EachRow(const Rows& rows, ChangeRow changeRow)
{
    Rows result{};
    for (int r = 0; r < RowsPerChar; ++r)
        result[r] = static_cast<std::uint8_t>(changeRow(rows[r]));
    return result;
}

template <typename SourceRow>
Rows MoveRows(const Rows& rows, SourceRow sourceRow)
{
    Rows result{};
    for (int r = 0; r < RowsPerChar; ++r)
        result[r] = rows[sourceRow(r)];
    return result;
}

}  // namespace

Rows Inverse(const Rows& rows)
{
    return EachRow(rows, [](unsigned row) { return 255u - row; });
}

Rows FlipX(const Rows& rows)
{
    return Draw([&](int x, int y) { return InkOf(rows, Last - x, y); });
}

Rows FlipY(const Rows& rows)
{
    return MoveRows(rows, [](int r) { return Last - r; });
}

// The shifts wrap around, so no pixel is lost and eight of them give the character back.
Rows ShiftUp(const Rows& rows)
{
    return MoveRows(rows, [](int r) { return (r + 1) % RowsPerChar; });
}

Rows ShiftDown(const Rows& rows)
{
    return MoveRows(rows, [](int r) { return (r + Last) % RowsPerChar; });
}

Rows ShiftLeft(const Rows& rows)
{
    return EachRow(rows, [](unsigned row) { return (row << 1) | (row >> 7); });
}

Rows ShiftRight(const Rows& rows)
{
    return EachRow(rows, [](unsigned row) { return (row >> 1) | (row << 7); });
}

Rows RotateLeft(const Rows& rows)
{
    return Draw([&](int x, int y) { return InkOf(rows, Last - y, x); });
}

Rows RotateRight(const Rows& rows)
{
    return Draw([&](int x, int y) { return InkOf(rows, y, Last - x); });
}

Rows Clear(const Rows&) { return Rows{}; }

}  // namespace transforms
