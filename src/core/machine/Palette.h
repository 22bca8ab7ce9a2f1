#pragma once

#include "core/machine/TColor.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The machine's 128 colours in each of the palettes the editor can show them in: the
// listed table, used unless another is chosen, and the colours a PAL and an NTSC
// Plus/4 show.
namespace palette {

inline constexpr int PaletteSize = 128;
inline constexpr int HueCount = 16;

// Red, green, blue.
using PaletteEntry = std::array<std::uint8_t, 3>;

// Indexed by luminance * HueCount + hue; hue 0 is black at every luminance.
using PaletteTable = std::array<PaletteEntry, PaletteSize>;

// The listed table, for the screen designer's cells and background and everything
// else that shows a colour.
extern const PaletteTable Palette;
extern const PaletteTable PalPlus4;
extern const PaletteTable NtscPlus4;

enum class PaletteKind { Listed, PalPlus4, NtscPlus4 };

struct NamedPalette {
    PaletteKind Kind;
    // What the windows and the manual call it.
    const char* Name;
    // The word the converter and the settings take.
    const char* Key;
    const PaletteTable* Table;
};

// The listed table first, as the default.
inline constexpr std::array<NamedPalette, 3> Palettes = {{
    {PaletteKind::Listed, "Listed", "listed", &Palette},
    {PaletteKind::PalPlus4, "PAL Plus/4", "pal", &PalPlus4},
    {PaletteKind::NtscPlus4, "NTSC Plus/4", "ntsc", &NtscPlus4},
}};

// TableOf finds a palette by its kind's place in the list.
static_assert(Palettes[0].Kind == PaletteKind::Listed && Palettes[1].Kind == PaletteKind::PalPlus4 &&
              Palettes[2].Kind == PaletteKind::NtscPlus4);

constexpr const PaletteTable& TableOf(PaletteKind kind) { return *Palettes[std::size_t(kind)].Table; }

// Bit 7 of a colour code is the machine's flash bit, not part of the colour, so any code
// (or any int at all) is reduced to its low seven bits and never reads past the table.
// Inline, as a screen redraw asks it for each of a thousand cells.
inline TColor PaletteColor(const PaletteTable& table, int index)
{
    const PaletteEntry& entry = table[static_cast<std::size_t>(index & (PaletteSize - 1))];
    return RGB(entry[0], entry[1], entry[2]);
}

inline TColor PaletteColor(int index) { return PaletteColor(Palette, index); }

}  // namespace palette
