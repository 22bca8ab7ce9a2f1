#pragma once

#include "core/Screen.h"
#include "core/ScreenTools.h"
#include "core/TileMap.h"
#include "core/TileSet.h"

#include <cstdint>
#include <vector>

// The tile set laid out as one screen to be drawn on with every tool: all 256 places for
// tiles, 16 a row, a place past the set's last tile blank until something is drawn there.
namespace tiles {

inline constexpr int SheetTilesAcross = 16;
inline constexpr int SheetTilesDown = MaxTileCount / SheetTilesAcross;

// The sheet's cells in `display` on `backColor`.
screen::ScreenData SheetOf(const TileSet& set, std::uint8_t backColor, const screen::DisplaySettings& display);

// The tile whose place on the sheet holds `cell`.
int SheetTileAt(const TileSet& set, screen::Cell cell);

// The set after `patch` was written on its sheet. A write past the last tile makes the
// set hold every tile up to it, the new ones blank in colour 0. When colouring is per
// character, the colour written with a character becomes that character's own.
TileSet WrittenOnSheet(TileSet set, const screentools::Patch& patch);

// The tiles whose cells show differently in `after` than in `before` of the same tile
// size, in ascending order; a tile one of them lacks shows blank cells in colour 0.
std::vector<int> TilesShownDifferently(const TileSet& before, const TileSet& after);

// Writes the cells `tile` shows into `cells` at the map's column and row, blank cells in
// colour 0 for a tile the set does not hold.
void WriteTileCells(screen::ScreenData& cells, const TileSet& set, int tile, int mapColumn, int mapRow);

}  // namespace tiles
