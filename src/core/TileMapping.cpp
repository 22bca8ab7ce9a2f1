#include "core/TileMapping.h"

#include <cstring>
#include <string>

namespace tiles {

screen::ScreenData ExpandMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                             const screen::DisplaySettings& display)
{
    const int width = set.TileWidth;
    const int height = set.TileHeight;
    screen::ScreenData cells = screen::BlankScreen(map.Width * width, map.Height * height, BlankCode, 0, backColor);
    cells.Display = display;
    const int tileCount = set.TileCount();
    for (int mapRow = 0; mapRow < map.Height; ++mapRow)
        for (int row = 0; row < height; ++row) {
            std::size_t to = std::size_t(cells.Index(0, mapRow * height + row));
            for (int mapColumn = 0; mapColumn < map.Width; ++mapColumn, to += std::size_t(width)) {
                const int tile = map.Tiles[map.Index(mapColumn, mapRow)];
                if (tile >= tileCount)
                    continue;
                const std::size_t from = set.CellIndex(tile, 0, row);
                std::memcpy(cells.ScreenCodes.data() + to, set.Codes.data() + from, std::size_t(width));
                for (int column = 0; column < width; ++column)
                    cells.ColorCodes[to + std::size_t(column)] = set.ShownColor(from + std::size_t(column));
            }
        }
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
