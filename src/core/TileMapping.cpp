/*
 * Turns a map of tile numbers into a screen of cells. The set is first laid out as two flat
 * tables, one of codes and one of colours, and the map is then copied from them one tile row at a
 * time. A checked entry point refuses maps that would exceed the largest screen before it hands
 * them to the expansion, which makes no such test itself.
 */
#include "core/TileMapping.h"

#include <algorithm>
#include <string>

namespace tiles {

// Every one of the 256 tile numbers gets the cells it shows first, blank ones past the
// set's last tile, so that the map's rows are then copied without a test per tile.
screen::ScreenData ExpandMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                             const screen::DisplaySettings& display)
{
    const auto width = std::size_t(set.TileWidth);
    const std::size_t tileCells = set.CellsPerTile();
    std::vector<std::uint8_t> codes(std::size_t(MaxTileCount) * tileCells, BlankCode);
    std::vector<std::uint8_t> colors(codes.size(), 0);
    std::copy(set.Codes.begin(), set.Codes.end(), codes.begin());
    // Colours are asked of the set cell by cell instead of copied; entries past the set's last
    // tile keep colour 0.
    for (std::size_t cell = 0; cell < set.Codes.size(); ++cell)
        colors[cell] = set.ShownColor(cell);

    screen::ScreenData cells =
        screen::BlankScreen(map.Width * set.TileWidth, map.Height * set.TileHeight, BlankCode, 0, backColor);
    cells.Display = display;
    // Both pointers only move forward, so the loops must run in the screen's own order: map row,
    // row within the tile, then map column.
    std::uint8_t* codesTo = cells.ScreenCodes.data();
    std::uint8_t* colorsTo = cells.ColorCodes.data();
    for (int mapRow = 0; mapRow < map.Height; ++mapRow) {
        const std::uint8_t* tiles = map.Tiles.data() + map.Index(0, mapRow);
        for (std::size_t row = 0; row < std::size_t(set.TileHeight); ++row)
            for (int mapColumn = 0; mapColumn < map.Width; ++mapColumn) {
                // With tiles of 2 x 2 cells, row 1 of tile 5 starts at 5 * 4 + 1 * 2 = 22.
                const std::size_t from = tiles[mapColumn] * tileCells + row * width;
                codesTo = std::copy_n(codes.data() + from, width, codesTo);
                colorsTo = std::copy_n(colors.data() + from, width, colorsTo);
            }
    }
    return cells;
}

Result<screen::ScreenData> ScreenFromMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                                         const screen::DisplaySettings& display)
{
    const int width = map.Width * set.TileWidth;
    const int height = map.Height * set.TileHeight;
    // Each side is tested on its own, and a side of exactly MaxSide passes.
    if (width > screen::MaxSide || height > screen::MaxSide)
        return Result<screen::ScreenData>::Failure("The map shows " + std::to_string(width) + " x " +
                                                   std::to_string(height) + " cells, and a screen has at most " +
                                                   std::to_string(screen::MaxSide) + " on each side");
    return ExpandMap(set, map, backColor, display);
}

}  // namespace tiles
