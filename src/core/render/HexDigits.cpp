/*
 * Holds a fixed table of sixteen small glyphs and hands one out by value as five row bytes, so
 * callers can shift or mask their copy freely.
 */
#include "core/render/HexDigits.h"

namespace hexdigits {

namespace {

// Indexed by digit value, then by row; only the low three bits of a row are used.
constexpr std::array<std::array<std::uint8_t, Height>, 16> Glyphs = {{
    {0b111, 0b101, 0b101, 0b101, 0b111},  // 0
    {0b010, 0b110, 0b010, 0b010, 0b111},  // 1
    {0b111, 0b001, 0b111, 0b100, 0b111},  // 2
    {0b111, 0b001, 0b011, 0b001, 0b111},  // 3
    {0b101, 0b101, 0b111, 0b001, 0b001},  // 4
    {0b111, 0b100, 0b111, 0b001, 0b111},  // 5
    {0b111, 0b100, 0b111, 0b101, 0b111},  // 6
    {0b111, 0b001, 0b010, 0b010, 0b010},  // 7
    {0b111, 0b101, 0b111, 0b101, 0b111},  // 8
    {0b111, 0b101, 0b111, 0b001, 0b111},  // 9
    {0b010, 0b101, 0b111, 0b101, 0b101},  // A
    {0b110, 0b101, 0b110, 0b101, 0b110},  // B
    {0b011, 0b100, 0b100, 0b100, 0b011},  // C
    {0b110, 0b101, 0b101, 0b101, 0b110},  // D
    {0b111, 0b100, 0b110, 0b100, 0b111},  // E
    {0b111, 0b100, 0b110, 0b100, 0b100},  // F
}};

}  // namespace

// The mask keeps the index within the table, so 16 wraps to 0 and -1 gives F.
std::array<std::uint8_t, Height> Rows(int digit) { return Glyphs[std::size_t(digit & 15)]; }

}  // namespace hexdigits
