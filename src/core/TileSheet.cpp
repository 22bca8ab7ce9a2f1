/*
 * Converts between a tile set and a screen that shows it as a grid, so that drawing on the screen
 * can be carried back into the set. SheetOf fills a blank screen tile by tile through
 * WriteTileCells; WrittenOnSheet goes the other way and uses PlaceOf to turn each written cell
 * into a tile and a cell within it. Drawing and comparing both read through ShownCell, so a tile
 * the set lacks looks the same to both.
 */
#include "core/TileSheet.h"

#include <algorithm>

namespace tiles {

namespace {

struct SheetPlace {
    int Tile;
    int Column;
    int Row;
};

SheetPlace PlaceOf(const TileSet& set, screen::Cell cell)
{
    // With tiles 2 wide and 2 high, the cell in column 5, row 3 gives tile 1 * 16 + 2 = 18, and
    // column 1, row 1 within it.
    return {(cell.Row / set.TileHeight) * SheetTilesAcross + cell.Column / set.TileWidth, cell.Column % set.TileWidth,
            cell.Row % set.TileHeight};
}

screentools::Content ShownCell(const TileSet& set, int tile, std::size_t cell)
{
    if (tile >= set.TileCount())
        return {BlankCode, 0};
    const std::size_t index = std::size_t(tile) * set.CellsPerTile() + cell;
    return {set.Codes[index], set.ShownColor(index)};
}

}  // namespace

screen::ScreenData SheetOf(const TileSet& set, std::uint8_t backColor, const screen::DisplaySettings& display)
{
    screen::ScreenData sheet =
        screen::BlankScreen(SheetTilesAcross * set.TileWidth, SheetTilesDown * set.TileHeight, BlankCode, 0, backColor);
    sheet.Display = display;
    for (int tile = 0; tile < set.TileCount(); ++tile)
        WriteTileCells(sheet, set, tile, tile % SheetTilesAcross, tile / SheetTilesAcross);
    return sheet;
}

int SheetTileAt(const TileSet& set, screen::Cell cell) { return PlaceOf(set, cell).Tile; }

TileSet WrittenOnSheet(TileSet set, const screentools::Patch& patch)
{
    for (const screentools::CellWrite& write : patch) {
        const SheetPlace place = PlaceOf(set, write.At);
        if (place.Tile >= set.TileCount()) {
            // Codes and colours grow together because one index serves both below. A write in
            // place 25 of a 20-tile set makes room for 26 tiles.
            const std::size_t cells = std::size_t(place.Tile + 1) * set.CellsPerTile();
            set.Codes.resize(cells, BlankCode);
            set.ColorCodes.resize(cells, 0);
        }
        const std::size_t index = set.CellIndex(place.Tile, place.Column, place.Row);
        set.Codes[index] = write.What.Code;
        set.ColorCodes[index] = write.What.Color;
        // Writes apply in patch order, so the last colour written with a character stays.
        if (set.Colours == Colouring::PerCharacter)
            set.CharacterColors[write.What.Code] = write.What.Color;
    }
    return set;
}

std::vector<int> TilesShownDifferently(const TileSet& before, const TileSet& after)
{
    std::vector<int> changed;
    const std::size_t cells = after.CellsPerTile();
    // The larger count lets added and removed tiles take part, each compared with blank cells.
    const int count = std::max(before.TileCount(), after.TileCount());
    for (int tile = 0; tile < count; ++tile)
        for (std::size_t cell = 0; cell < cells; ++cell)
            if (ShownCell(before, tile, cell) != ShownCell(after, tile, cell)) {
                changed.push_back(tile);
                break;
            }
    return changed;
}

void WriteTileCells(screen::ScreenData& cells, const TileSet& set, int tile, int mapColumn, int mapRow)
{
    std::size_t cell = 0;
    for (int row = 0; row < set.TileHeight; ++row) {
        // A tile's rows lie apart on the screen, so the target is found anew for each row while
        // `cell` runs on through the tile.
        auto to = std::size_t(cells.Index(mapColumn * set.TileWidth, mapRow * set.TileHeight + row));
        for (int column = 0; column < set.TileWidth; ++column, ++to, ++cell) {
            const screentools::Content shown = ShownCell(set, tile, cell);
            cells.ScreenCodes[to] = shown.Code;
            cells.ColorCodes[to] = shown.Color;
        }
    }
}

}  // namespace tiles
