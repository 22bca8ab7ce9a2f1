#pragma once

#include <array>
#include <cstdint>

// The 16 colours of the other Commodore machines, each as the palette index (core/Palette)
// that looks nearest to it, for screens and maps made for those machines. Each table was
// worked out once from the machine's published colours by the smallest CIEDE2000
// difference in CIELAB (D65) to the 128 colours of our palette, the lower index winning a
// tie; the manual page lists them beside the colours they came from.
namespace foreignpalette {

// Indexed by the other machine's colour number 0-15.
using ColorTable = std::array<std::uint8_t, 16>;

// The VIC-II of the C64 and of the C128's 40 columns, as Pepto's Colodore palette has it:
// black, white, red, cyan, purple, green, blue, yellow, orange, brown, light red, dark
// grey, grey, light green, light blue, light grey.
inline constexpr ColorTable C64ToPlus4 = {0, 113, 59, 99, 52, 95, 54, 119, 57, 41, 98, 33, 49, 127, 102, 81};

// The VIC-20's VIC in the PAL colours Petmate offers for it: black, white, red, cyan, purple, green, blue,
// yellow, orange, light orange, pink, light cyan, light purple, light green, light blue,
// light yellow.
inline constexpr ColorTable Vic20ToPlus4 = {0, 113, 66, 115, 84, 101, 70, 103, 73, 105, 114, 115, 116, 111, 118, 103};

// The C128's 80-column VDC, whose RGBI colours are those of a CGA monitor: black, dark
// grey, dark blue, light blue, dark green, light green, dark cyan, light cyan, dark red,
// light red, dark purple, light purple, brown, yellow, light grey, white.
inline constexpr ColorTable VdcToPlus4 = {0, 33, 54, 86, 69, 117, 83, 115, 50, 98, 52, 100, 56, 119, 81, 113};

// The PET shows one ink: colour 1 is the white of its screen, and every other colour the
// black of its background, as Petmate draws it.
inline constexpr ColorTable PetToPlus4 = {0, 113, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace foreignpalette
