#pragma once

#include "core/screen/Screen.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"

#include <array>
#include <cstdint>
#include <span>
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

// Where each tile number lies in a map's grid of them, row after row: the grid indexes of
// tile t are Indexes[Start[t]] up to Indexes[Start[t + 1]], in ascending order.
struct TilePlaces {
    std::vector<int> Indexes;
    std::array<int, MaxTileCount + 1> Start{};
};
TilePlaces PlacesOfTiles(const std::vector<std::uint8_t>& grid);

// WriteTileCells at each of `places`, ascending grid indexes of a map `mapWidth` tiles
// wide, where `cells` show the same at each of them, as a map's cells do: the codes and
// colours that differ are found once, at the first place, and only they are written.
void WriteTileCellsAt(screen::ScreenData& cells, const TileSet& set, int tile, std::span<const int> places,
                      int mapWidth);

}  // namespace tiles
