#pragma once

#include "core/charset/CharSet.h"
#include "core/machine/CodeLook.h"
#include "core/machine/Palette.h"
#include "core/machine/TColor.h"
#include "core/render/Pixels.h"
#include "core/screen/Screen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The one place where character bytes become pixels: a character, the sheet of a set
// and a screen, drawn into any picture of 32-bit pixels, the core's pictures and the
// windows' alike. Every character pixel is a `scale` x `scale` block; whatever falls
// outside the target is left out.
namespace render {

// How a target keeps a colour in its 32 bits.
enum class PixelLayout {
    // 0x00BBGGRR, as the core's pictures hold colours.
    TColor,
    // 0xffRRGGBB, as a QImage of Format_RGB32 holds them.
    Argb32,
};

// Pixels someone else owns: `Height` rows of `Width` pixels, each row `Stride` pixels
// after the one above it.
struct Target {
    std::uint32_t* Pixels;
    int Width;
    int Height;
    std::ptrdiff_t Stride;
    PixelLayout Layout;
};

// A colour as a target of `layout` keeps it.
std::uint32_t InLayout(TColor color, PixelLayout layout);

// The whole of a core picture as a target.
Target TargetOf(pixels::Image& image);

inline constexpr int SheetColumns = 16;

// The half of the machine's flash cycle a picture shows: flashing cells show their ink
// in the on half only.
enum class FlashPhase { On, Off };

// The colours of multicolour pixel pairs 00, 01, 10 and 11, in that order.
using PairColors = std::array<TColor, 4>;

// One character with its top-left corner at (x, y): ink where a row bit is set, the
// background elsewhere. A scale below 1 draws nothing.
void DrawCharacter(const Target& target, int x, int y, std::span<const std::uint8_t, charset::RowsPerChar> rows,
                   TColor ink, TColor background, int scale);

// Character `code` of the set at its place on the sheet: column code % 16, row code / 16.
void DrawSheetCharacter(const Target& target, const charset::Bytes& set, std::uint8_t code, TColor ink,
                        TColor background, int scale);

// The whole sheet of 16 x 16 characters, 128 * scale pixels square from the top left.
void DrawSheet(const Target& target, const charset::Bytes& set, TColor ink, TColor background, int scale);

// One character as four double-width pixel pairs per row, each pair's two bits choosing
// its colour; a scale below 1 draws nothing.
void DrawMulticolourCharacter(const Target& target, int x, int y,
                              std::span<const std::uint8_t, charset::RowsPerChar> rows, const PairColors& colors,
                              int scale);

// The sheet and one character of it, as DrawSheet and DrawSheetCharacter, in multicolour.
void DrawMulticolourSheetCharacter(const Target& target, const charset::Bytes& set, std::uint8_t code,
                                   const PairColors& colors, int scale);
void DrawMulticolourSheet(const Target& target, const charset::Bytes& set, const PairColors& colors, int scale);

// Screen code `code` in colour code `color` with its top-left corner at (x, y), as a
// cell of a screen shown as `display` says shows it on `background`, the colour its
// background register is shown in: the look LookOfCode gives it, its codes in the
// colours of `colors`.
void DrawCode(const Target& target, int x, int y, const charset::Bytes& set, std::uint8_t code, std::uint8_t color,
              const screen::DisplaySettings& display, TColor background, int scale, FlashPhase flash,
              const palette::PaletteTable& colors = palette::Palette);

// The cell at `column` (0..39), `row` (0..24) of the screen at its place, as the machine
// shows it in the screen's mode, on the colour of its background in `colors`.
void DrawScreenCell(const Target& target, const screen::ScreenData& screen, const charset::Bytes& set, int column,
                    int row, int scale, FlashPhase flash = FlashPhase::On,
                    const palette::PaletteTable& colors = palette::Palette);

// The whole screen, 320 * scale by 200 * scale pixels from the top left.
void DrawScreen(const Target& target, const screen::ScreenData& screen, const charset::Bytes& set, int scale,
                FlashPhase flash = FlashPhase::On, const palette::PaletteTable& colors = palette::Palette);

}  // namespace render
