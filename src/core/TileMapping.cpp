#include "core/TileMapping.h"

#include "core/TileSheet.h"

#include <string>

namespace tiles {

screen::ScreenData ExpandMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                             const screen::DisplaySettings& display)
{
    screen::ScreenData cells =
        screen::BlankScreen(map.Width * set.TileWidth, map.Height * set.TileHeight, BlankCode, 0, backColor);
    cells.Display = display;
    for (int mapRow = 0; mapRow < map.Height; ++mapRow)
        for (int mapColumn = 0; mapColumn < map.Width; ++mapColumn)
            WriteTileCells(cells, set, map.Tiles[map.Index(mapColumn, mapRow)], mapColumn, mapRow);
    return cells;
}

Result<screen::ScreenData> ScreenFromMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                                         const screen::DisplaySettings& display)
{
    const int width = map.Width * set.TileWidth;
    const int height = map.Height * set.TileHeight;
    if (width > screen::MaxSide || height > screen::MaxSide)
        return Result<screen::ScreenData>::Failure("The map shows " + std::to_string(width) + " x " +
                                                   std::to_string(height) + " cells, and a screen has at most " +
                                                   std::to_string(screen::MaxSide) + " on each side");
    return ExpandMap(set, map, backColor, display);
}

}  // namespace tiles
