#pragma once

#include "core/base/Result.h"
#include "core/screen/Screen.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"

#include <optional>
#include <vector>

// The edits of a whole tile set: each takes the set and every map built from it and
// gives them back changed, with what the user is told of the change.
namespace tiles {

// A set and the maps of it after an edit; Count says how many tiles or cells it changed,
// as each edit describes.
struct TileEdit {
    TileSet Set;
    std::vector<TileMap> Maps;
    int Count = 0;
};

// Drops the tiles no map uses and renumbers the rest in their order; Count is how many
// were dropped.
TileEdit RemoveUnusedTiles(TileSet set, std::vector<TileMap> maps);

// Keeps the first of every group of tiles that show the same cells and points the maps at
// it; Count is how many were dropped.
TileEdit MergeIdenticalTiles(TileSet set, std::vector<TileMap> maps);

// Colouring per character: each character's colour becomes the one its tile cells hold
// most often (the lower colour of a tie; a character in no tile keeps its own), and
// every tile cell takes its character's colour, so that switching back shows the same.
struct Recoloured {
    TileSet Set;
    int ChangedCells = 0;
};
Recoloured ColourPerCharacter(TileSet set);

// The tiles a region of a screen becomes, appended to the set: one tile when the
// region is the tile's size, a row of tiles in reading order when it is a multiple of
// it; First is the number of the first new one.
struct TilesAdded {
    TileSet Set;
    int First = 0;
    int Count = 0;
};
Result<TilesAdded> TilesFromRegion(TileSet set, const screen::ScreenData& screen, screentools::Region region);

// Every tile re-laid at a new size, its top-left cells kept and new cells blank in
// colour 0; what falls off is counted where it is more than blank.
struct TilesCut {
    int Tiles = 0;
    int Cells = 0;
};
struct Relaid {
    TileSet Set;
    TilesCut Cut;
};
Relaid RelayTiles(const TileSet& set, int width, int height);

// The tile a new map starts filled with: the first one of spaces alone, or one of spaces
// in `color` appended when the set has none and room for it; nothing when it is full of
// tiles that all show something.
struct BlankTile {
    TileSet Set;
    int Tile = 0;
    bool Made = false;
};
std::optional<BlankTile> FindOrMakeBlankTile(TileSet set, std::uint8_t color);

}  // namespace tiles
