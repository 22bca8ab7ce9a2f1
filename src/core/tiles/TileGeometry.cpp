/*
 * Answers what one cell of a tile shows, testing only the upper end, so `tile` must not be
 * negative.
 */
#include "core/tiles/TileGeometry.h"

namespace tiles {

screentools::Content TileCellShown(const TileSet& set, int tile, std::size_t cell)
{
    if (tile >= set.TileCount())
        return {BlankCode, 0};
    const std::size_t index = std::size_t(tile) * set.CellsPerTile() + cell;
    return {set.Codes[index], set.ShownColor(index)};
}

}  // namespace tiles
