/*
 * Turns a grid of tile numbers into the character and colour cells it stands for. ExpandMap and
 * ScreenFromMap both end in ExpandMapCorner, the latter after testing the size. ExpandMapCorner
 * first builds tables of cells for all 256 tile numbers, then hands them to the ExpandRows made
 * for the set's tile width, which copies row by row into a screen already allocated at its final
 * size.
 */
#include "core/tiles/TileMapping.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace tiles {

screen::ScreenData ExpandMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                             const screen::DisplaySettings& display)
{
    return ExpandMapCorner(set, map, map.Width, map.Height, backColor, display);
}

namespace {

// Where a map's rows are expanded from and to.
struct Expansion {
    const std::uint8_t* Codes;
    const std::uint8_t* Colors;
    std::size_t TileCells;
    int TileHeight;
    const TileMap& Map;
    int Columns;
    int Rows;
    std::uint8_t* CodesTo;
    std::uint8_t* ColorsTo;
};

// A tile row of a width known to the compiler is copied in a move or two, not a call.
template <std::size_t Width>
void ExpandRows(Expansion expansion)
{
    for (int mapRow = 0; mapRow < expansion.Rows; ++mapRow) {
        // Index steps by the map's full width, so the columns right of a narrower corner are
        // skipped.
        const std::uint8_t* tiles = expansion.Map.Tiles.data() + expansion.Map.Index(0, mapRow);
        for (std::size_t row = 0; row < std::size_t(expansion.TileHeight); ++row)
            for (int mapColumn = 0; mapColumn < expansion.Columns; ++mapColumn) {
                // Tile 3 of a 2 x 2 set starts its row 1 at 3 * 4 + 1 * 2 = 14.
                const std::size_t from = tiles[mapColumn] * expansion.TileCells + row * Width;
                std::memcpy(expansion.CodesTo, expansion.Codes + from, Width);
                std::memcpy(expansion.ColorsTo, expansion.Colors + from, Width);
                // The screen is exactly Columns tiles wide, so one row ends where the next begins
                // and no stride is added.
                expansion.CodesTo += Width;
                expansion.ColorsTo += Width;
            }
    }
}

// Entry i is the ExpandRows for width i + 1, hence the TileWidth - 1 at the call; a width outside
// 1 to MaxTileSide would index outside the array.
template <std::size_t... Less>
constexpr auto RowExpanders(std::index_sequence<Less...>)
{
    return std::array{&ExpandRows<Less + 1>...};
}

}  // namespace

// Every one of the 256 tile numbers gets the cells it shows first, blank ones past the
// set's last tile, so that the map's rows are then copied without a test per tile.
screen::ScreenData ExpandMapCorner(const TileSet& set, const TileMap& map, int columns, int rows,
                                   std::uint8_t backColor, const screen::DisplaySettings& display)
{
    const std::size_t tileCells = set.CellsPerTile();
    std::vector<std::uint8_t> codes(std::size_t(MaxTileCount) * tileCells, BlankCode);
    std::vector<std::uint8_t> colors(codes.size(), 0);
    // The set may hold at most MaxTileCount tiles, or this copy would run past the table.
    std::copy(set.Codes.begin(), set.Codes.end(), codes.begin());
    for (std::size_t cell = 0; cell < set.Codes.size(); ++cell)
        colors[cell] = set.ShownColor(cell);

    screen::ScreenData cells =
        screen::BlankScreen(columns * set.TileWidth, rows * set.TileHeight, BlankCode, 0, backColor);
    cells.Display = display;
    static constexpr auto expanders = RowExpanders(std::make_index_sequence<MaxTileSide>());
    expanders[std::size_t(set.TileWidth - 1)]({codes.data(), colors.data(), tileCells, set.TileHeight, map, columns,
                                               rows, cells.ScreenCodes.data(), cells.ColorCodes.data()});
    return cells;
}

Result<screen::ScreenData> ScreenFromMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                                         const screen::DisplaySettings& display)
{
    // Tested before expanding, so no cells are allocated for a map that is refused; a side of
    // exactly MaxSide passes.
    const int width = map.Width * set.TileWidth;
    const int height = map.Height * set.TileHeight;
    if (width > screen::MaxSide || height > screen::MaxSide)
        return Result<screen::ScreenData>::Failure("The map shows " + std::to_string(width) + " x " +
                                                   std::to_string(height) + " cells, and a screen has at most " +
                                                   std::to_string(screen::MaxSide) + " on each side");
    return ExpandMap(set, map, backColor, display);
}

}  // namespace tiles
