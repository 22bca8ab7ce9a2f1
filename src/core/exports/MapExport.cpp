/*
 * Lays a map and its tile set out as a list of labelled byte arrays, and derives the sizes, the
 * total and the raw files from that same list, so the numbers agree with the data. MapBlocks is
 * the centre: the other builders call it afresh with the same source and layout, and no state is
 * kept between calls. The order of the list is also the order of the files. The table of row
 * addresses is not one of the arrays, so its size is added separately wherever it counts.
 */
#include "core/exports/MapExport.h"

#include <string>

namespace mapexport {

namespace {

// The arrays of the tiles or of their colours, from the set's bytes laid tile after tile.
void AppendTileBlocks(std::vector<Block>& blocks, const tiles::TileSet& set, const std::vector<std::uint8_t>& cells,
                      TileLayout layout, const std::string& label, const std::string& fileName, const std::string& what)
{
    const std::size_t perTile = set.CellsPerTile();
    const std::string size = std::to_string(set.TileWidth) + " x " + std::to_string(set.TileHeight);
    if (layout == TileLayout::TileAfterTile) {
        blocks.push_back({.Label = label,
                          .FileName = fileName,
                          .Bytes = cells,
                          .Holds = "each tile's " + size + " " + what + ", row after row",
                          .Unit = "tile",
                          .UnitSize = perTile});
        return;
    }
    // One array per cell position gathers that cell from every tile. With tiles of 2 x 2, cell 3
    // is column 1, row 1, and its array takes bytes 3, 7, 11 and so on. Unit stays empty here
    // because a byte's index is already its tile number.
    for (std::size_t cell = 0; cell < perTile; ++cell) {
        Block block{.Label = label + "_cell_" + std::to_string(cell),
                    .FileName = fileName,
                    .Bytes = {},
                    .Holds = "the " + what + " of cell " + std::to_string(cell) + " (column " +
                        std::to_string(cell % std::size_t(set.TileWidth)) + ", row " +
                        std::to_string(cell / std::size_t(set.TileWidth)) + ") of every tile"};
        // Relies on `cells` holding perTile bytes for each of the set's tiles; the index is not
        // checked.
        for (int tile = 0; tile < set.TileCount(); ++tile)
            block.Bytes.push_back(cells[std::size_t(tile) * perTile + cell]);
        blocks.push_back(std::move(block));
    }
}

// Adds up by file, not by label, so the split arrays of the tiles count as one size: four cells of
// 50 tiles give 200, as the unsplit layout does.
std::size_t BlockBytes(const std::vector<Block>& blocks, const std::string& fileName)
{
    std::size_t size = 0;
    for (const Block& block : blocks)
        if (block.FileName == fileName)
            size += block.Bytes.size();
    return size;
}

}  // namespace

int CharacterCountOf(screen::DisplayMode mode) { return mode == screen::DisplayMode::Reverse ? 128 : 256; }

int SetAlignmentOf(screen::DisplayMode mode) { return mode == screen::DisplayMode::Reverse ? 0x400 : 0x800; }

std::vector<Block> MapBlocks(const MapSource& source, TileLayout layout)
{
    const int characters = CharacterCountOf(source.Mode);
    // Only the characters the mode can address are exported: 128 * 8 = 1024 bytes in Reverse, 256
    // * 8 = 2048 otherwise.
    const auto setSize = long(characters * charset::RowsPerChar);
    // Blocks that share a file name must stay next to each other in this list, because
    // BuildMapRawFiles joins neighbours only.
    std::vector<Block> blocks{
        {.Label = "charset",
         .FileName = "charset.bin",
         .Bytes = {source.Set.begin(), source.Set.begin() + setSize},
         .Holds = "the set's " + std::to_string(characters) + " characters of 8 bytes, top row first, on a " +
             std::to_string(SetAlignmentOf(source.Mode) / 1024) + " KB boundary",
         .Unit = "character",
         .UnitSize = charset::RowsPerChar},
        {.Label = "charset_colors",
         .FileName = "attributes.bin",
         .Bytes = {source.Tiles.CharacterColors.begin(), source.Tiles.CharacterColors.end()},
         .Holds = "each character's own colour, luminance * 16 + hue"},
        {.Label = "charset_materials",
         .FileName = "materials.bin",
         .Bytes = {source.Tiles.Materials.begin(), source.Tiles.Materials.end()},
         .Holds = "each character's material, 0 to 15"},
    };
    AppendTileBlocks(blocks, source.Tiles, source.Tiles.Codes, layout, "tiles", "tiles.bin", "character codes");
    // With any other colouring the tiles have no colour arrays, and neither the file nor its size
    // constant appears.
    if (source.Tiles.Colours == tiles::Colouring::PerTileCell)
        AppendTileBlocks(blocks, source.Tiles, source.Tiles.ColorCodes, layout, "tile_colors", "tile-colours.bin",
                         "colours");
    blocks.push_back({.Label = "map",
                      .FileName = "map.bin",
                      .Bytes = source.Map.Tiles,
                      .Holds = "the map's tile numbers, row after row",
                      .Unit = "row",
                      .UnitSize = std::size_t(source.Map.Width)});
    return blocks;
}

std::vector<SizeConstant> MapConstants(const MapSource& source, TileLayout layout)
{
    // Built with the caller's layout and measured, rather than computed from the dimensions, so
    // each size is that of the bytes really written.
    const std::vector<Block> blocks = MapBlocks(source, layout);
    const tiles::TileSet& set = source.Tiles;
    std::vector<SizeConstant> constants{
        {"tile_width", std::size_t(set.TileWidth), "cells"},
        {"tile_height", std::size_t(set.TileHeight), "cells"},
        {"tile_cells", set.CellsPerTile(), "cells of a tile"},
        {"tile_count", std::size_t(set.TileCount()), "tiles"},
        {"map_width", std::size_t(source.Map.Width), "tiles"},
        {"map_height", std::size_t(source.Map.Height), "tiles"},
        {"charset_size", BlockBytes(blocks, "charset.bin"), "bytes"},
        {"charset_align", std::size_t(SetAlignmentOf(source.Mode)), "the boundary the set lies on"},
        {"charset_colors_size", BlockBytes(blocks, "attributes.bin"), "bytes"},
        {"charset_materials_size", BlockBytes(blocks, "materials.bin"), "bytes"},
        {"tiles_size", BlockBytes(blocks, "tiles.bin"), "bytes"},
    };
    // The same condition as in MapBlocks; without it the constant would be there with the value 0.
    if (set.Colours == tiles::Colouring::PerTileCell)
        constants.push_back({"tile_colors_size", BlockBytes(blocks, "tile-colours.bin"), "bytes"});
    constants.push_back({"map_size", BlockBytes(blocks, "map.bin"), "bytes"});
    // Two bytes for each row's address, so a map 25 rows high has a table of 50 bytes.
    constants.push_back({"map_rows_size", 2 * std::size_t(source.Map.Height), "bytes, an address a row"});
    return constants;
}

std::size_t TotalBytes(const MapSource& source, TileLayout layout)
{
    // Starts from the row table, which no block stands for; the loop then adds the arrays.
    std::size_t total = 2 * std::size_t(source.Map.Height);
    for (const Block& block : MapBlocks(source, layout))
        total += block.Bytes.size();
    return total;
}

std::vector<RawFile> BuildMapRawFiles(const MapSource& source, TileLayout layout)
{
    std::vector<RawFile> files;
    for (Block& block : MapBlocks(source, layout)) {
        // A new file starts when the name differs from the last one's. Split tile arrays thus run
        // together in cell order, while a name coming back after another file would start a second
        // file of that name.
        if (files.empty() || files.back().Name != block.FileName)
            files.push_back({.Name = block.FileName, .Bytes = {}});
        files.back().Bytes.insert(files.back().Bytes.end(), block.Bytes.begin(), block.Bytes.end());
    }
    return files;
}

}  // namespace mapexport
