#pragma once

#include "core/screen/Screen.h"
#include "core/screen/ScreenChanges.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"

#include <array>
#include <cstddef>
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

// What the sheet shows at `cell`.
screentools::Content SheetCellAt(const TileSet& set, screen::Cell cell);

// What writing on the sheet changed of its set, so that a stroke keeps only the cells it
// touched and never a copy of the whole set.
struct SheetChanges {
    struct CellChange {
        std::size_t Index;
        std::uint8_t CodeBefore;
        std::uint8_t ColorBefore;
        std::uint8_t CodeAfter;
        std::uint8_t ColorAfter;
    };
    struct CharacterColorChange {
        std::uint8_t Character;
        std::uint8_t Before;
        std::uint8_t After;
    };
    int TilesBefore = 0;
    int TilesAfter = 0;
    std::vector<CellChange> Cells;
    std::vector<CharacterColorChange> CharacterColors;

    bool Empty() const { return TilesBefore == TilesAfter && Cells.empty() && CharacterColors.empty(); }
    // The changes of `next`, made after these, joined in: each cell keeps its first
    // "before" and takes the last "after".
    void Join(const SheetChanges& next);
};

// Writes `patch` on the sheet of `set`. A write past the last tile makes the set hold
// every tile up to it, the new ones blank in colour 0. When colouring is per character,
// the colour written with a character becomes that character's own.
SheetChanges WriteOnSheet(TileSet& set, const screentools::Patch& patch);

// Puts `set` on the given side of `changes`.
void ApplySheetChanges(TileSet& set, const SheetChanges& changes, screen::Side side);

// The tiles of `set` that `changes` show differently, in ascending order.
std::vector<int> TilesShownBy(const TileSet& set, const SheetChanges& changes);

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
