#pragma once

#include <cstdint>

// The bits of a cell's colour code as the machine reads them: the hue in bits 0-3, the
// luminance in bits 4-6 and the flash in bit 7. In Multicolour mode bit 3 is no part of
// the hue: it marks a multicolour cell.
namespace colorcode {

inline constexpr std::uint8_t HueBits = 0x0F;
inline constexpr std::uint8_t LuminanceBits = 0x70;
inline constexpr int LuminanceShift = 4;
inline constexpr std::uint8_t FlashBit = 0x80;
inline constexpr std::uint8_t MulticolourCellBit = 0x08;
// Hue bits 0-2 and the luminance: the colour a cell of a Multicolour screen shows.
inline constexpr std::uint8_t PairInkBits = 0x77;

constexpr int Hue(std::uint8_t color) { return color & HueBits; }
constexpr int Luminance(std::uint8_t color) { return (color & LuminanceBits) >> LuminanceShift; }

// Whether the ink flashes, in the modes that flash.
constexpr bool Flashes(std::uint8_t color) { return (color & FlashBit) != 0; }
// Whether the cell shows pixel pairs, in Multicolour mode.
constexpr bool IsMulticolourCell(std::uint8_t color) { return (color & MulticolourCellBit) != 0; }

// The colour a multicolour cell's 11 pairs show, and a hi-res cell of a Multicolour screen
// its ink.
constexpr std::uint8_t PairInk(std::uint8_t color) { return color & PairInkBits; }

// A colour placed flashing or still.
constexpr std::uint8_t Flashing(std::uint8_t color, bool flashing)
{
    return flashing ? std::uint8_t(color | FlashBit) : color;
}

// A colour placed on a Multicolour screen, in a multicolour cell or a hi-res one.
constexpr std::uint8_t MulticolourCell(std::uint8_t color, bool multicolour)
{
    return std::uint8_t(PairInk(color) | (multicolour ? MulticolourCellBit : 0));
}

}  // namespace colorcode
