#pragma once

#include "core/base/Result.h"
#include "core/screen/Screen.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"

#include <cstdint>

// Between maps and the cells they show: a map expanded into cells as the designer shows
// it, a map made into a plain screen, and a screen cut into tiles.
namespace tiles {

// The cells `map` shows, Width x TileWidth by Height x TileHeight of them, in `display`
// on `backColor`; a tile number the set does not hold shows blank cells in colour 0.
screen::ScreenData ExpandMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                             const screen::DisplaySettings& display);

// The cells of the map's top-left `columns` x `rows` tiles, at most its own.
screen::ScreenData ExpandMapCorner(const TileSet& set, const TileMap& map, int columns, int rows,
                                   std::uint8_t backColor, const screen::DisplaySettings& display);

// The map expanded into a screen the designer can hold, or why it is too big for one.
Result<screen::ScreenData> ScreenFromMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                                         const screen::DisplaySettings& display);

// A screen cut into tiles of the set's size and the map of them: equal tiles are one,
// tiles the set already holds are used again, and new ones follow its last. Cells past
// the screen's right or bottom edge, where its size is no multiple of the tile's, are
// blank in colour 0. When colouring is per character, tiles are equal by their
// characters alone.
struct ScreenCut {
    TileSet Set;
    TileMap Map;
    int NewTiles = 0;
};
Result<ScreenCut> MapFromScreen(const TileSet& set, const screen::ScreenData& screen);

}  // namespace tiles
