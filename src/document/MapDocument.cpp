/*
 * Keeps an expanded copy of the map in which each tile number of the edited grid appears as its
 * block of cells. Changes arrive from two sides: edits of the grid come through UpdateShown and
 * redraw the changed places, while signals of the tile set redraw the places of the changed tiles,
 * or everything when the tile size changes. The lookup from tiles to places is built on demand and
 * dropped whenever the grid changes.
 */
#include "document/MapDocument.h"

#include "core/tiles/TileMapping.h"
#include "document/TilesDocument.h"

#include <algorithm>
#include <span>

// The tile set is held by reference and must outlive the map. Expanding at once makes the shown
// cells valid from the start.
MapDocument::MapDocument(TilesDocument& tiles) : tiles_(tiles)
{
    connect(&tiles, &TilesDocument::tilesChanged, this, &MapDocument::ShowTiles);
    connect(&tiles, &TilesDocument::tileSizeChanged, this, &MapDocument::ShowAllTiles);
    ExpandShown();
}

tiles::TileGeometry MapDocument::ToolGeometry() const { return tiles::TileGeometry::Of(tiles_.Tiles()); }

screentools::Content MapDocument::ShownOfWrite(screentools::Content placed, screen::Cell shownCell) const
{
    // The code of `placed` is a tile number and its colour is unused. What shows depends on the
    // position inside the tile: with tiles of 2 x 2, shown cell 5, 3 is cell 1, 1 of the tile at
    // 2, 1.
    return tiles::TileCellShown(tiles_.Tiles(), placed.Code, ToolGeometry().CellOfTile(shownCell));
}

QString MapDocument::CellNote(screen::Cell shownCell) const
{
    const screen::Cell tile = ToolGeometry().TileOf(shownCell);
    return QString("    Tile %1 at %2, %3").arg(Grid().At(tile).Code).arg(tile.Column).arg(tile.Row);
}

void MapDocument::Clear(std::uint8_t) { ScreenDocument::Clear(0); }

// Zero is a tile number here, not a character, so the usual space code would put down some
// unrelated tile.
screentools::Content MapDocument::Cleared(std::uint8_t) const { return {0, 0}; }

screentools::Content MapDocument::ResizeBlank(std::uint8_t) const { return {0, 0}; }

std::optional<tiles::TileMap> MapDocument::Map() const
{
    return tiles::TileMap{.Width = Edited().Width, .Height = Edited().Height, .Tiles = Edited().ScreenCodes};
}

std::vector<int> MapDocument::UpdateShown(const Changed& changed)
{
    // Dropped before either branch, because any edit of the grid can move tiles and leave the
    // lookup stale.
    places_.reset();
    if (changed.All) {
        ExpandShown();
        return {};
    }
    return ShowTilesAt(changed.Cells);
}

void MapDocument::ExpandShown()
{
    const screen::Look look = Look();
    // Assigned into the same member because shownGrid_ was built over it and is not built again.
    shown_ = tiles::ExpandMap(tiles_.Tiles(), *Map(), look.BackColor, look.Display);
}

namespace {

// Writes the cells `tile` shows at the tile's place `at` of `cells` and adds their
// indexes to `written`.
void WriteTileAt(screen::ScreenData& cells, const tiles::TileSet& set, int tile, screen::Cell at,
                 std::vector<int>& written)
{
    // With tiles of 2 x 2, a tile at 3, 1 covers columns 6 to 7 and rows 2 to 3 of the shown
    // cells.
    tiles::WriteTileCells(cells, set, tile, at.Column, at.Row);
    for (int row = 0; row < set.TileHeight; ++row)
        for (int column = 0; column < set.TileWidth; ++column)
            written.push_back(cells.Index(at.Column * set.TileWidth + column, at.Row * set.TileHeight + row));
}

}  // namespace

std::vector<int> MapDocument::ShowTilesAt(const std::vector<int>& indexes)
{
    const tiles::TileSet& set = tiles_.Tiles();
    const screen::ScreenData& grid = Edited();
    std::vector<int> cells;
    cells.reserve(indexes.size() * set.CellsPerTile());
    for (const int index : indexes)
        WriteTileAt(shown_, set, grid.ScreenCodes[std::size_t(index)], grid.CellAt(index), cells);
    // Neighbouring tiles interleave: on a map two tiles wide, with 2 x 2 tiles and cells numbered
    // by rows, the first adds 0, 1, 4, 5 and the second 2, 3, 6, 7.
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Only the tiles are named: a view redraws those it shows, however many cells of the map
// hold them.
void MapDocument::ShowTiles(const std::vector<int>& tiles)
{
    if (!places_)
        places_ = tiles::PlacesOfTiles(Edited().ScreenCodes);
    for (const int tile : tiles) {
        // The places of a tile run from its Start up to the next tile's Start. With Start 10 for
        // tile 5 and 13 for tile 6, tile 5 lies at three places; equal values give an empty span
        // for an unused tile.
        const auto first = std::size_t(places_->Start[std::size_t(tile)]);
        const auto end = std::size_t(places_->Start[std::size_t(tile) + 1]);
        tiles::WriteTileCellsAt(shown_, tiles_.Tiles(), tile, std::span(places_->Indexes).subspan(first, end - first),
                                Edited().Width);
    }
    emit tilesShown(tiles);
    emit stateChanged();
}

void MapDocument::ShowAllTiles()
{
    // The tile numbers stay as they are, so places_ remains valid; only the shown cells take
    // another size.
    ExpandShown();
    emit sizeChanged();
    emit backgroundChanged();
    emit stateChanged();
}
