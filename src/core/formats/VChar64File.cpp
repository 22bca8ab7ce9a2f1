/*
 * Reads a VChar64 project front to back through one FieldReader and builds an ImportedMap from it.
 * The order of the reads is the file's layout, so no Take, Byte or Word may be moved or skipped.
 * The header is read and checked first, then come the characters, and from version 2 on the tile
 * colours and the map. Anything out of range ends the import with a FileFormatError, so a caller
 * never gets a half-filled result.
 */
#include "core/formats/VChar64File.h"

#include <algorithm>
#include <string>

namespace vchar64 {

namespace {

using tileimport::FieldReader;
using tileimport::TextMode;

// Made at its first use: a program that never reads such a project runs none of this
// file's code as it starts.
const std::string& What()
{
    static const std::string what = "The VChar64 project";
    return what;
}
constexpr std::size_t HeaderSize = 32;
constexpr std::size_t TileColorCount = 256;

// The character a tile's cell shows: a tile's characters follow each other, or, when
// interleaved, lie `interleave` characters apart from the tile's number on.
std::size_t CharacterOf(std::size_t tile, std::size_t cell, std::size_t cellsPerTile, std::size_t interleave)
{
    // With 4 cells a tile, tile 3 shows characters 12 to 15 at interleave 1, but 3, 67, 131 and
    // 195 at interleave 64.
    const std::size_t first = interleave == 1 ? tile * cellsPerTile : tile;
    return first + cell * interleave;
}

}  // namespace

tileimport::ImportedMap ReadVChar64Project(std::span<const std::uint8_t> file)
{
    FieldReader reader(file, What());
    // Takes fewer than 5 bytes from a shorter file, so that it is refused by the message below and
    // not as a file that ends early.
    const std::span<const std::uint8_t> magic = reader.Take(std::min<std::size_t>(5, file.size()), "magic");
    if (magic.size() < 5 || !std::equal(magic.begin(), magic.end(), "VChar"))
        throw FileFormatError("This is no VChar64 project: it does not begin with VChar");
    const std::uint32_t version = reader.Byte("version");
    if (version < 1 || version > 3)
        throw FileFormatError(What() + " is of version " + std::to_string(version) + "; versions 1 to 3 are read here");
    // The first three are register colours for the display; the fourth is the colour of the
    // characters.
    const std::span<const std::uint8_t> colors = reader.Take(4, "colours");
    const TextMode mode = reader.Byte("resolution") != 0 ? TextMode::Multicolour : TextMode::HiRes;
    const std::size_t characters = reader.Word("number of characters");
    const std::size_t width = reader.Byte("tile width");
    const std::size_t height = reader.Byte("tile height");
    const std::size_t interleave = reader.Byte("interleave");
    // The version is tested first, so version 1 does not consume a byte here; the map's size below
    // works the same way.
    const bool perTile = version >= 2 && reader.Byte("colouring method") == 1;
    const std::size_t mapWidth = version >= 2 ? reader.Word("map width") : 1;
    const std::size_t mapHeight = version >= 2 ? reader.Word("map height") : 1;
    // Skips what is left of the header, so the characters are read from byte 32 in each version.
    reader.Take(HeaderSize - reader.Offset(), "header");
    tileimport::CheckCharacterCount(characters, What());
    tileimport::CheckTileSize(width, height, What());
    tileimport::CheckMapSize(mapWidth, mapHeight, What());
    if (interleave < 1)
        throw FileFormatError(What() + " lays its tiles' characters 0 apart; they lie 1 or more apart");

    tileimport::ImportedMap made;
    const std::span<const std::uint8_t> set = reader.Take(characters * 8, "characters");
    // A file with fewer than 256 characters leaves the rest of the set as it was initialised.
    std::copy(set.begin(), set.end(), made.Set.begin());
    tileimport::SetDisplay(made, mode, colors.first(3));
    // Version 1 has no such table; the span is then empty and not indexed, as perTile is false.
    const std::span<const std::uint8_t> tileColors =
        version >= 2 ? reader.Take(TileColorCount, "tile colours") : std::span<const std::uint8_t>();
    made.Tiles.TileWidth = int(width);
    made.Tiles.TileHeight = int(height);
    const std::size_t cellsPerTile = width * height;
    // As many whole tiles as 256 characters make, whatever number the file holds: 64 of 2 x 2, 28
    // of 3 x 3. A tile of more than 256 cells still counts as one and is refused in the loop.
    const std::size_t tileCount = std::max<std::size_t>(1, 256 / cellsPerTile);
    made.Tiles.CharacterColors.fill(tileimport::CellColorOf(colors[3], mode));
    for (std::size_t tile = 0; tile < tileCount; ++tile)
        for (std::size_t cell = 0; cell < cellsPerTile; ++cell) {
            const std::size_t character = CharacterOf(tile, cell, cellsPerTile, interleave);
            // A wide interleave can run past the set: with 2 x 2 tiles 65 apart, cell 3 of tile 61
            // would be 61 + 3 * 65 = 256.
            if (character > 255)
                throw FileFormatError(What() + "'s tile " + std::to_string(tile) + " shows character " +
                                      std::to_string(character) + " in its cell " + std::to_string(cell) +
                                      "; a set holds 256");
            made.Tiles.Codes.push_back(std::uint8_t(character));
            made.Tiles.ColorCodes.push_back(tileimport::CellColorOf(perTile ? tileColors[tile] : colors[3], mode));
        }
    if (version >= 2) {
        const std::span<const std::uint8_t> map = reader.Take(mapWidth * mapHeight, "map");
        // Finds the first cell, counted row after row from 0, whose tile does not exist, so Map
        // holds only valid tile numbers.
        const auto past = std::find_if(map.begin(), map.end(), [&](std::uint8_t tile) { return tile >= tileCount; });
        if (past != map.end())
            throw FileFormatError(What() + "'s map cell " + std::to_string(past - map.begin()) + " is tile " +
                                  std::to_string(*past) + ", but it holds " + std::to_string(tileCount));
        made.Map = {.Width = int(mapWidth), .Height = int(mapHeight), .Tiles = {map.begin(), map.end()}};
    } else {
        made.Notes.push_back("It is of version 1, which holds no map: the map is its first tile");
    }
    // Put in front, so the colour note comes before the one on version 1.
    made.Notes.insert(made.Notes.begin(), tileimport::ColourNote);
    return made;
}

}  // namespace vchar64
