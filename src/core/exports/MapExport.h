#pragma once

#include "core/charset/CharSet.h"
#include "core/exports/AssemblerSource.h"
#include "core/screen/Screen.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"

#include <cstdint>
#include <string>
#include <vector>

// A map exported as a game's code wants it: the set, the characters' colours and
// materials, the tiles, their colours, the map and a table of its rows' addresses, as
// assembler source for five assemblers, as C, or as raw binary files, all from the same
// blocks of bytes.
namespace mapexport {

// How the tiles lie: each tile's cells together, or one array per tile cell, so that a
// program finds a tile's cell by the tile's number alone, without multiplying.
enum class TileLayout { TileAfterTile, SplitByCell };

struct MapSource {
    const charset::Bytes& Set;
    const tiles::TileSet& Tiles;
    const tiles::TileMap& Map;
    screen::DisplayMode Mode;
};

// One array of the export: its label, the raw file it goes to, its bytes, what it holds
// in a sentence, and the unit a source writes a line of, with its size (a character of
// 8 bytes, a tile, a map row), or none.
struct Block {
    std::string Label;
    std::string FileName;
    std::vector<std::uint8_t> Bytes;
    std::string Holds;
    std::string Unit = {};
    std::size_t UnitSize = 0;
};

// A size a program needs, by the name sources give it (C in capitals).
struct SizeConstant {
    std::string Name;
    std::size_t Value;
    std::string Means;
};

// The set holds 128 characters in Reverse, whose other codes show them reversed, and
// 256 otherwise; the machine reads it from a 1 KB or a 2 KB boundary.
int CharacterCountOf(screen::DisplayMode mode);
int SetAlignmentOf(screen::DisplayMode mode);

// The arrays in the order every export writes them: the set, the characters' colours,
// their materials, the tiles, the tiles' colours when colouring is per tile cell, and
// the map.
std::vector<Block> MapBlocks(const MapSource& source, TileLayout layout);

// The sizes of the tiles, the map and every array, and the set's alignment.
std::vector<SizeConstant> MapConstants(const MapSource& source, TileLayout layout);

// The bytes of every array and of the table of row addresses together.
std::size_t TotalBytes(const MapSource& source, TileLayout layout);

// The raw files: charset.bin, attributes.bin, materials.bin, tiles.bin, tile-colours.bin
// when colouring is per tile cell, and map.bin; split tiles lie one cell's array after
// the next in their file.
struct RawFile {
    std::string Name;
    std::vector<std::uint8_t> Bytes;
};
std::vector<RawFile> BuildMapRawFiles(const MapSource& source, TileLayout layout);

// The arrays under their labels, the table `map_rows` of each map row's address, a
// constant for every size and a line totalling the bytes.
std::string BuildMapSource(asmsource::Assembler assembler, const MapSource& source, TileLayout layout);

// A header of #defines and extern declarations, and a source that includes it by
// `headerName` and defines the arrays.
struct CSources {
    std::string Header;
    std::string Source;
};
CSources BuildMapCSources(const MapSource& source, TileLayout layout, const std::string& headerName);

}  // namespace mapexport
