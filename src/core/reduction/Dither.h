#pragma once

#include "core/reduction/PerceptualColor.h"
#include "core/render/Pixels.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A picture's pixels spread over the few colours each of its cells can show, so that a
// mix of them stands for a colour no cell has: ordered by a 4 x 4 Bayer matrix, or by
// carrying each pixel's error to its neighbours (Floyd–Steinberg).
namespace dither {

enum class Dithering { None, Ordered, FloydSteinberg };

// The palette colours one cell can show; a multicolour cell's pixels go in pairs.
struct CellColors {
    std::array<std::uint8_t, 4> Colors{};
    int Count = 0;
    bool Pairs = false;
};

// Each pixel's colour as an index into its cell's Colors, row after row; the cells lie
// `columns` to a row of the picture, eight pixels square. Without dithering each pixel
// (or pair) takes the perceptually nearest of its cell's colours, as `space` shows them.
std::vector<std::uint8_t> ChooseColors(const pixels::Image& image, int columns, std::span<const CellColors> cells,
                                       Dithering dithering, const perceptual::PaletteSpace& space);

}  // namespace dither
