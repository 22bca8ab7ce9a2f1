#pragma once

#include "core/machine/TColor.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The machine's 128 colours as the editor shows them, for the screen designer's cells
// and background.
namespace palette {

inline constexpr int PaletteSize = 128;
inline constexpr int HueCount = 16;

// Red, green, blue.
using PaletteEntry = std::array<std::uint8_t, 3>;

// Indexed by luminance * HueCount + hue; hue 0 is black at every luminance.
extern const std::array<PaletteEntry, PaletteSize> Palette;

// Bit 7 of a colour code is the machine's flash bit, not part of the colour, so any code
// (or any int at all) is reduced to its low seven bits and never reads past the table.
// Inline, as a screen redraw asks it for each of a thousand cells.
inline TColor PaletteColor(int index)
{
    const PaletteEntry& entry = Palette[static_cast<std::size_t>(index & (PaletteSize - 1))];
    return RGB(entry[0], entry[1], entry[2]);
}

}  // namespace palette
