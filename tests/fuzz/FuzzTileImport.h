#pragma once

#include "core/base/FileFormatError.h"
#include "core/formats/TileImport.h"
#include "core/tiles/TileMapping.h"

#include <cstddef>

// What every reader of another program's tiles must give: tiles and a map within our
// limits, every map cell a tile the set holds, every material 0 to 15, and a map the
// designer can expand.
inline void CheckImported(const tileimport::ImportedMap& read)
{
    const tiles::TileSet& set = read.Tiles;
    const auto side = [](int value, int most) { return value >= 1 && value <= most; };
    if (!side(set.TileWidth, tiles::MaxTileSide) || !side(set.TileHeight, tiles::MaxTileSide) ||
        set.Codes.size() != set.ColorCodes.size() || set.Codes.size() % set.CellsPerTile() != 0 ||
        set.TileCount() > tiles::MaxTileCount || !side(read.Map.Width, tiles::MaxMapSide) ||
        !side(read.Map.Height, tiles::MaxMapSide) || read.Map.Tiles.size() != std::size_t(read.Map.TileCount()) ||
        read.BackColor > 127 || read.Notes.empty())
        __builtin_trap();
    for (const std::uint8_t material : set.Materials)
        if (material > tiles::MaxMaterial)
            __builtin_trap();
    for (const std::uint8_t tile : read.Map.Tiles)
        if (tile >= set.TileCount())
            __builtin_trap();
    if (tiles::ExpandMap(set, read.Map, read.BackColor, read.Display).CellCount() !=
        read.Map.TileCount() * int(set.CellsPerTile()))
        __builtin_trap();
}
