#pragma once

#include "core/charset/CharSet.h"
#include "core/machine/Palette.h"
#include "core/machine/TColor.h"
#include "core/screen/Screen.h"
#include "core/tiles/TileSet.h"

#include <array>
#include <cstdint>

class Canvas;

// Characters of a set drawn into the windows' pictures at the windows' scale of two:
// the sheet of all 256, and runs of them side by side for the designer's choosers.
namespace characterpictures {

inline constexpr int CellSize = 16;
inline constexpr int SheetColumns = 16;

// Character `first` and the `count` - 1 after it, left to right from the top-left corner.
void DrawRun(Canvas& canvas, const charset::Bytes& set, int first, int count, TColor ink, TColor background);
// One character in its cell of the 16 x 16 sheet.
void DrawSheetCell(Canvas& canvas, const charset::Bytes& set, int character, TColor ink, TColor background);
void DrawSheet(Canvas& canvas, const charset::Bytes& set, TColor ink, TColor background);

// The sheet and one cell of it in multicolour pairs of the four colours.
void DrawMulticolourSheetCell(Canvas& canvas, const charset::Bytes& set, int character,
                              const std::array<TColor, 4>& colors);
void DrawMulticolourSheet(Canvas& canvas, const charset::Bytes& set, const std::array<TColor, 4>& colors);

// How a screen shows the characters placed on it: its display, the colour code they are
// placed in, the colour its background is shown in and the palette of the codes.
struct ScreenLook {
    screen::DisplaySettings Display;
    std::uint8_t Color;
    TColor Background;
    const palette::PaletteTable& Colors;
};

// DrawRun and DrawSheet as the screen shows each code; in Extended background codes
// 64-255 show the glyph of code & 63 on their background register, as on the screen,
// since they are how a cell's background is chosen.
void DrawRunAsPlaced(Canvas& canvas, const charset::Bytes& set, int first, int count, const ScreenLook& look);
void DrawSheetAsPlaced(Canvas& canvas, const charset::Bytes& set, const ScreenLook& look);

// How a map shows its tiles: its display, the colour its background is shown in and the
// palette of the codes.
struct MapLook {
    screen::DisplaySettings Display;
    TColor Background;
    const palette::PaletteTable& Colors;
};

// DrawRun and DrawSheet for the tile numbers of a map: each tile as the map shows it,
// fitted into one cell of the pictures.
void DrawTileRun(Canvas& canvas, const tiles::TileSet& tiles, const charset::Bytes& set, int first, int count,
                 const MapLook& look);
void DrawTileSheet(Canvas& canvas, const tiles::TileSet& tiles, const charset::Bytes& set, const MapLook& look);

}  // namespace characterpictures
