#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// The shape of a hi-res character set: 256 characters of 8 rows, one byte per row,
// bit 7 the leftmost pixel, a set bit an ink pixel.
namespace charset {

inline constexpr int RowsPerChar = 8;
inline constexpr int CharCount = 256;
inline constexpr std::size_t SetSize = std::size_t{RowsPerChar} * CharCount;

// A file of the machine's 128 characters fills half a set and counts as a whole one.
inline constexpr std::size_t HalfSetSize = SetSize / 2;

// Whether a set file of `size` bytes laid over a set leaves part of it as it was: it is
// shorter than a set and not the 128 characters of half a set.
constexpr bool IsPartialSetFile(std::size_t size) { return size < SetSize && size != HalfSetSize; }

using Rows = std::array<std::uint8_t, RowsPerChar>;
using Bytes = std::array<std::uint8_t, SetSize>;

// Whether pixel `column` (0 = leftmost) of a row byte is ink.
constexpr bool IsInk(std::uint8_t row, int column) { return (row >> (7 - column)) & 1; }

// The mask of the pixel in `column`.
constexpr std::uint8_t ColumnMask(int column) { return static_cast<std::uint8_t>(0x80u >> column); }

// The set with the rows of `character` replaced.
inline Bytes WithCharacter(Bytes set, int character, const Rows& rows)
{
    std::copy(rows.begin(), rows.end(), set.begin() + RowsPerChar * character);
    return set;
}

}  // namespace charset
