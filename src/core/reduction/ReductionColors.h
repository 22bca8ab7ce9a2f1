#pragma once

#include "core/reduction/Dither.h"
#include "core/reduction/PerceptualColor.h"
#include "core/render/Pixels.h"
#include "core/screen/Screen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The colours a picture's screen is shown in, chosen for the least error over the whole
// picture: the background and the registers beside it that the mode shares between
// cells, and each cell's own colours.
namespace reduction {

inline constexpr int CellSide = 8;
inline constexpr int PixelsPerCell = CellSide * CellSide;

// A picture cut into cells as the eye sees it, edge cells filled out to eight pixels,
// with the palette it is matched against.
struct CellGrid {
    const perceptual::PaletteSpace* Space = nullptr;
    int Columns = 0;
    int Rows = 0;
    // PixelsPerCell a cell, cell after cell, pixel y * 8 + x within it.
    std::vector<perceptual::Perceived> Pixels;
    // Whether each of those lies in the picture: the rest costs nothing, whatever it shows.
    std::vector<std::uint8_t> Inside;

    int CellCount() const { return Columns * Rows; }
};

CellGrid GridOf(const pixels::Image& image, const perceptual::PaletteSpace& space);

// The background registers in the order of render::BackgroundRegister: the background,
// multicolour 1, multicolour 2 and background 3.
inline constexpr int RegisterCount = 4;
using Registers = std::array<std::uint8_t, RegisterCount>;
// The registers the user fixed; the others are chosen.
using FixedRegisters = std::array<std::optional<std::uint8_t>, RegisterCount>;

// What one cell shows: its colours (background first; for a multicolour cell then
// multicolour 1, 2 and its ink, else its ink), its colour code and, with extended
// background colours, the register behind it.
struct CellColors {
    dither::CellColors Colors;
    std::uint8_t ColorCode = 0;
    int Register = 0;
};

struct ColorPlan {
    Registers Shared{};
    std::vector<CellColors> Cells;
};

// How widely the shared colours are looked for: among the picture's most used colours,
// or every background the palette has (what the machine's own limit is measured with).
enum class Search { MostUsed, Exhaustive };

ColorPlan PlanColors(const CellGrid& grid, screen::DisplayMode mode, const FixedRegisters& fixed, Search search);

}  // namespace reduction
