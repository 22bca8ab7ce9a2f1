/*
 * Converts between a tile set and the one screen it is drawn on, and carries changes of the set
 * over to a map's cells. PlaceOf turns a sheet cell into a tile and a place in it; WriteOnSheet
 * edits the set through it and records old and new values, which ApplySheetChanges puts back in
 * either direction. TilesShownBy and TilesShownDifferently name the tiles affected, PlacesOfTiles
 * finds where tiles lie in a grid, and WriteTileCellsAt updates the cells there.
 */
#include "core/tiles/TileSheet.h"

#include "core/tiles/TileGeometry.h"

#include <algorithm>

namespace tiles {

namespace {

struct SheetPlace {
    int Tile;
    int Column;
    int Row;
};

// With 2 x 2 tiles, the cell at column 5, row 3 lies in tile 1 * 16 + 2 = 18, at its column 1, row
// 1. The cell must lie on the sheet: a column past the sixteenth tile would count into the next
// row of tiles.
SheetPlace PlaceOf(const TileSet& set, screen::Cell cell)
{
    const TileGeometry geometry = TileGeometry::Of(set);
    const screen::Cell tile = geometry.TileOf(cell);
    const screen::Cell within = geometry.WithinTile(cell);
    return {tile.Row * SheetTilesAcross + tile.Column, within.Column, within.Row};
}

// Growing appends blank cells in colour 0, shrinking drops the last tiles; both vectors keep the
// same length, so one index serves both.
void Resize(TileSet& set, int tiles)
{
    const std::size_t cells = std::size_t(tiles) * set.CellsPerTile();
    set.Codes.resize(cells, BlankCode);
    set.ColorCodes.resize(cells, 0);
}

}  // namespace

screentools::Content SheetCellAt(const TileSet& set, screen::Cell cell)
{
    return TileCellShown(set, PlaceOf(set, cell).Tile, TileGeometry::Of(set).CellOfTile(cell));
}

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

void SheetChanges::Join(const SheetChanges& next)
{
    // TilesBefore is left alone, since the count before the first change is the one to go back to.
    TilesAfter = next.TilesAfter;
    for (const CellChange& cell : next.Cells) {
        const auto same =
            std::find_if(Cells.begin(), Cells.end(), [&](const CellChange& mine) { return mine.Index == cell.Index; });
        if (same == Cells.end()) {
            Cells.push_back(cell);
            continue;
        }
        // Only the after side moves: a code changed from 1 to 5 and then from 5 to 9 ends as 1 to
        // 9.
        same->CodeAfter = cell.CodeAfter;
        same->ColorAfter = cell.ColorAfter;
    }
    for (const CharacterColorChange& color : next.CharacterColors) {
        const auto same =
            std::find_if(CharacterColors.begin(), CharacterColors.end(),
                         [&](const CharacterColorChange& mine) { return mine.Character == color.Character; });
        if (same == CharacterColors.end())
            CharacterColors.push_back(color);
        else
            same->After = color.After;
    }
}

SheetChanges WriteOnSheet(TileSet& set, const screentools::Patch& patch)
{
    SheetChanges changes;
    changes.TilesBefore = set.TileCount();
    for (const screentools::CellWrite& write : patch) {
        const SheetPlace place = PlaceOf(set, write.At);
        // Grown before the cell is read, because its index may lie past the current end.
        if (place.Tile >= set.TileCount())
            Resize(set, place.Tile + 1);
        const std::size_t index = set.CellIndex(place.Tile, place.Column, place.Row);
        // Each write is recorded apart and then joined, so a cell the patch writes twice leaves
        // one entry. Its TilesBefore stays 0, which Join does not read.
        SheetChanges written;
        written.TilesAfter = set.TileCount();
        if (set.Codes[index] != write.What.Code || set.ColorCodes[index] != write.What.Color)
            written.Cells.push_back(
                {index, set.Codes[index], set.ColorCodes[index], write.What.Code, write.What.Color});
        set.Codes[index] = write.What.Code;
        set.ColorCodes[index] = write.What.Color;
        std::uint8_t& own = set.CharacterColors[write.What.Code];
        if (set.Colours == Colouring::PerCharacter && own != write.What.Color) {
            written.CharacterColors.push_back({write.What.Code, own, write.What.Color});
            own = write.What.Color;
        }
        changes.Join(written);
    }
    changes.TilesAfter = set.TileCount();
    return changes;
}

// Going forward the set grows before the cells are written, and going back it is cut only after,
// since changed cells may lie in the added tiles. Going back therefore needs a set that still
// holds those tiles.
void ApplySheetChanges(TileSet& set, const SheetChanges& changes, screen::Side side)
{
    const bool after = side == screen::Side::After;
    if (after)
        Resize(set, changes.TilesAfter);
    for (const SheetChanges::CellChange& cell : changes.Cells) {
        set.Codes[cell.Index] = after ? cell.CodeAfter : cell.CodeBefore;
        set.ColorCodes[cell.Index] = after ? cell.ColorAfter : cell.ColorBefore;
    }
    for (const SheetChanges::CharacterColorChange& color : changes.CharacterColors)
        set.CharacterColors[color.Character] = after ? color.After : color.Before;
    if (!after)
        Resize(set, changes.TilesBefore);
}

// A character's own colour shows in every tile that holds it, wherever on the sheet.
std::vector<int> TilesShownBy(const TileSet& set, const SheetChanges& changes)
{
    // Sized for both sides of the changes, as the set may be on either one and cell indexes may
    // reach into tiles it no longer holds.
    std::vector<bool> shown(std::size_t(std::max({set.TileCount(), changes.TilesBefore, changes.TilesAfter})), false);
    for (const SheetChanges::CellChange& cell : changes.Cells)
        shown[cell.Index / set.CellsPerTile()] = true;
    std::array<bool, CharacterCount> recoloured{};
    for (const SheetChanges::CharacterColorChange& color : changes.CharacterColors)
        recoloured[color.Character] = true;
    if (!changes.CharacterColors.empty())
        for (std::size_t index = 0; index < set.Codes.size(); ++index)
            if (recoloured[set.Codes[index]])
                shown[index / set.CellsPerTile()] = true;
    std::vector<int> tiles;
    for (std::size_t tile = 0; tile < shown.size(); ++tile)
        if (shown[tile])
            tiles.push_back(int(tile));
    return tiles;
}

// TileCellShown gives blanks for a tile one set lacks, so an added tile that shows only blanks in
// colour 0 is not listed. The first difference ends the search in a tile, which lists it once.
std::vector<int> TilesShownDifferently(const TileSet& before, const TileSet& after)
{
    std::vector<int> changed;
    const std::size_t cells = after.CellsPerTile();
    const int count = std::max(before.TileCount(), after.TileCount());
    for (int tile = 0; tile < count; ++tile)
        for (std::size_t cell = 0; cell < cells; ++cell)
            if (TileCellShown(before, tile, cell) != TileCellShown(after, tile, cell)) {
                changed.push_back(tile);
                break;
            }
    return changed;
}

// A counting sort: each tile's count goes one slot up, and running sums turn the counts into
// starts. The grid {2, 0, 2} gives a Start of 0, 1, 1, 3 for tiles 0 to 2 and Indexes 1, 0, 2.
TilePlaces PlacesOfTiles(const std::vector<std::uint8_t>& grid)
{
    TilePlaces places;
    for (const std::uint8_t tile : grid)
        ++places.Start[std::size_t(tile) + 1];
    for (std::size_t tile = 0; tile < MaxTileCount; ++tile)
        places.Start[tile + 1] += places.Start[tile];
    places.Indexes.resize(grid.size());
    // The fill positions move in a copy, since Start has to keep the bounds for the caller;
    // filling in grid order leaves each tile's indexes ascending.
    std::array<int, MaxTileCount> next{};
    std::copy_n(places.Start.begin(), MaxTileCount, next.begin());
    for (std::size_t index = 0; index < grid.size(); ++index)
        places.Indexes[std::size_t(next[grid[index]]++)] = int(index);
    return places;
}

void WriteTileCellsAt(screen::ScreenData& cells, const TileSet& set, int tile, std::span<const int> places,
                      int mapWidth)
{
    if (places.empty())
        return;
    // Every place shows the same cells, so the codes and colours the first one shows
    // already are left out at all of them: a stroke on the sheet rewrites one cell of each
    // place, and its code alone where the colour stayed. The map is far larger than a
    // cache, and each byte written elsewhere is another line brought in.
    struct Write {
        std::size_t Offset;
        std::uint8_t Value;
    };
    std::vector<Write> codeWrites;
    std::vector<Write> colorWrites;
    const auto first = std::size_t(
        cells.Index((places.front() % mapWidth) * set.TileWidth, (places.front() / mapWidth) * set.TileHeight));
    std::size_t cell = 0;
    for (int row = 0; row < set.TileHeight; ++row)
        for (int column = 0; column < set.TileWidth; ++column, ++cell) {
            const screentools::Content shown = TileCellShown(set, tile, cell);
            // Counted from a place's top-left cell in steps of the full screen width, so the same
            // offset fits at each place.
            const std::size_t offset = std::size_t(row) * std::size_t(cells.Width) + std::size_t(column);
            if (cells.ScreenCodes[first + offset] != shown.Code)
                codeWrites.push_back({offset, shown.Code});
            if (cells.ColorCodes[first + offset] != shown.Color)
                colorWrites.push_back({offset, shown.Color});
        }
    for (const auto& [writes, bytes] :
         {std::pair{&codeWrites, cells.ScreenCodes.data()}, std::pair{&colorWrites, cells.ColorCodes.data()}}) {
        if (writes->empty())
            continue;
        // The places ascend, so their rows are counted along instead of divided out.
        int mapRow = places.front() / mapWidth;
        int rowStart = mapRow * mapWidth;
        for (const int place : places) {
            // A loop, as places may skip whole map rows: with mapWidth 10, going from place 5 to
            // 23 moves rowStart from 0 to 20 and leaves column 3.
            while (place >= rowStart + mapWidth) {
                ++mapRow;
                rowStart += mapWidth;
            }
            std::uint8_t* const at = bytes + cells.Index((place - rowStart) * set.TileWidth, mapRow * set.TileHeight);
            for (const Write& write : *writes)
                at[write.Offset] = write.Value;
        }
    }
}

void WriteTileCells(screen::ScreenData& cells, const TileSet& set, int tile, int mapColumn, int mapRow)
{
    std::size_t cell = 0;
    for (int row = 0; row < set.TileHeight; ++row) {
        // Worked out anew for each row, since the tile's next row lies a full screen width further
        // on.
        auto to = std::size_t(cells.Index(mapColumn * set.TileWidth, mapRow * set.TileHeight + row));
        for (int column = 0; column < set.TileWidth; ++column, ++to, ++cell) {
            const screentools::Content shown = TileCellShown(set, tile, cell);
            cells.ScreenCodes[to] = shown.Code;
            cells.ColorCodes[to] = shown.Color;
        }
    }
}

}  // namespace tiles
