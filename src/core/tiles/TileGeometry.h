#pragma once

#include "core/screen/Screen.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileSet.h"

#include <cstddef>

// Where the cells of a grid lie in the tiles it is made of: on a map every tile of the
// set covers Width x Height cells, on a screen a tile is a single cell.
namespace tiles {

struct TileGeometry {
    int Width = 1;
    int Height = 1;

    static TileGeometry Of(const TileSet& set) { return {set.TileWidth, set.TileHeight}; }

    // The tile, in tiles across and down, that holds a cell.
    screen::Cell TileOf(screen::Cell cell) const { return {cell.Column / Width, cell.Row / Height}; }
    // The cell's column and row inside its tile.
    screen::Cell WithinTile(screen::Cell cell) const { return {cell.Column % Width, cell.Row % Height}; }
    // Where the cell lies among its tile's cells, row after row.
    std::size_t CellOfTile(screen::Cell cell) const
    {
        const screen::Cell within = WithinTile(cell);
        return std::size_t(within.Row) * std::size_t(Width) + std::size_t(within.Column);
    }
    // The tile's top-left cell.
    screen::Cell FirstCellOf(screen::Cell tile) const { return {tile.Column * Width, tile.Row * Height}; }
    // The cells a region of whole tiles covers.
    screentools::Region CellsOf(const screentools::Region& tiles) const
    {
        return {tiles.Column * Width, tiles.Row * Height, tiles.Width * Width, tiles.Height * Height};
    }

    bool operator==(const TileGeometry&) const = default;
};

// What the tile's cell `cell` (row after row) shows: its character in the colour that
// colouring gives it, or a blank cell in colour 0 for a tile the set does not hold.
screentools::Content TileCellShown(const TileSet& set, int tile, std::size_t cell);

}  // namespace tiles
