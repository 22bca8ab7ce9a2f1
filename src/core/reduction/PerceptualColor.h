#pragma once

#include "core/machine/Palette.h"
#include "core/machine/TColor.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Colours compared as the eye compares them, the machine's luminance first: pictures are
// matched to the palette by this distance rather than by plain RGB distance.
namespace perceptual {

// A colour as luma and two colour differences (BT.601), each in about -255..255.
struct Perceived {
    int Luma;
    int Blue;
    int Red;
};

Perceived PerceivedOf(TColor color);

// Luma counts three times the colour differences: the machine's eight luminances are
// what a picture's shapes are made of.
constexpr int Distance(Perceived a, Perceived b)
{
    const int luma = a.Luma - b.Luma;
    const int blue = a.Blue - b.Blue;
    const int red = a.Red - b.Red;
    return 3 * luma * luma + blue * blue + red * red;
}

// Plain squared RGB distance, the figure beside the perceptual one.
int RgbDistance(TColor a, TColor b);

// A palette as perceived, with the distances between its colours, made once.
struct PaletteSpace {
    std::array<Perceived, 128> Colors;
    // Distance between palette indexes a and b at a * 128 + b.
    std::array<int, 128 * 128> Between;
    // One index for each colour the palette shows, the lowest of equal ones: 121 of them
    // in the machine's own palettes.
    std::vector<std::uint8_t> Distinct;
    // Those a Multicolour screen's cells can be drawn in: colour codes without bit 3.
    std::vector<std::uint8_t> CellInks;
};

// The space of a palette, the listed table unless another is asked for.
const PaletteSpace& Space(palette::PaletteKind kind = palette::PaletteKind::Listed);

// The candidate nearest to a colour in `space`; of equally near ones, the first.
std::uint8_t Nearest(Perceived color, std::span<const std::uint8_t> candidates, const PaletteSpace& space = Space());

}  // namespace perceptual
