#pragma once

#include <array>
#include <cstdint>

// The hexadecimal digits in three by five pixels: small enough to be written over a cell
// of the designer's view at its smallest zoom, and readable there.
namespace hexdigits {

inline constexpr int Width = 3;
inline constexpr int Height = 5;

// Digit `digit` (0-15) row by row from the top, bit 2 its left pixel and bit 0 its right.
std::array<std::uint8_t, Height> Rows(int digit);

}  // namespace hexdigits
