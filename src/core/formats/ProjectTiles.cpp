/*
 * Writes and reads the chunks for a tile set and for a map, and makes the plain screen that stands
 * in for a map. Each chunk's size function and its Append function must agree, since the size goes
 * into the chunk's header before the bytes do. The readers take the version first, check the sides
 * and work out the one size the chunk may have, and only then copy its tiles. A reader throws
 * FileFormatError, with words from `where`, on a value outside its range.
 */
#include "core/formats/ProjectTiles.h"

#include "core/base/FileFormatError.h"
#include "core/tiles/TileMapping.h"

#include <algorithm>
#include <string>

namespace project::tilechunks {

namespace {

using namespace chunks;
using Fields = ChunkFields<const Where&>;

// The tile set's fields before its tiles: version, width, height, colouring, count.
constexpr std::size_t TileSetFieldsSize = 1 + 1 + 1 + 1 + 2;
// Two tables of one byte per character: its colour, then its material.
constexpr std::size_t CharacterTablesSize = 2 * tiles::CharacterCount;
// A map's fields before its tiles: version, width, height.
constexpr std::size_t MapFieldsSize = 1 + 2 + 2;

// Has to be the first call on a chunk's fields, because it takes the version byte that the others
// lie behind.
void TakeVersion(Fields& fields)
{
    const std::uint32_t version = fields.Number(1, "version");
    if (version == 0 || version > ChunkVersion)
        throw FileFormatError(
            fields.Where() + " is of version " + std::to_string(version) +
            (version == 0 ? ", which no Mosaikon writes" : ", which a newer Mosaikon wrote; this one reads version 1"));
}

// Bounds the sides before they are multiplied into a chunk size, and refuses a side of 0, which
// would give tiles without cells.
void CheckTileSide(const Fields& fields, int width, int height)
{
    const auto fits = [](int side) { return side >= 1 && side <= tiles::MaxTileSide; };
    if (!fits(width) || !fits(height))
        throw FileFormatError(fields.Where() + " has tiles of " + std::to_string(width) + " x " +
                              std::to_string(height) + " cells; each side is 1 to " +
                              std::to_string(tiles::MaxTileSide));
}

}  // namespace

screen::ScreenData MapSeenByOlderVersions(const tiles::TileSet& tiles, const tiles::TileMap& map,
                                          const screen::ScreenData& look)
{
    // The division rounds down, so only whole tiles count: if MaxSide were 100, tiles 3 cells wide
    // would give at most 33 columns, or 99 cells. The tile sides must not be 0.
    const int columns = std::min(map.Width, screen::MaxSide / tiles.TileWidth);
    const int rows = std::min(map.Height, screen::MaxSide / tiles.TileHeight);
    return tiles::ExpandMapCorner(tiles, map, columns, rows, look.BackColor, look.Display);
}

bool HasTiles(const Project& project)
{
    // Both tests are needed: a screen may hold a map while the tile set is still equal to a fresh
    // one.
    return project.Tiles != tiles::TileSet{} ||
        std::any_of(project.Screens.begin(), project.Screens.end(),
                    [](const ProjectScreen& screen) { return screen.Map.has_value(); });
}

std::size_t TileSetChunkSize(const tiles::TileSet& tiles)
{
    // Codes are counted twice because each cell also has a colour code. This holds only while
    // ColorCodes is as long as Codes.
    return TileSetFieldsSize + 2 * tiles.Codes.size() + CharacterTablesSize;
}

void AppendTileSet(std::vector<std::uint8_t>& file, const tiles::TileSet& tiles)
{
    AppendChunkHead(file, TileSetTag, TileSetChunkSize(tiles));
    AppendNumber(file, ChunkVersion, 1);
    AppendNumber(file, std::uint32_t(tiles.TileWidth), 1);
    AppendNumber(file, std::uint32_t(tiles.TileHeight), 1);
    AppendNumber(file, std::uint32_t(tiles.Colours), 1);
    AppendNumber(file, std::uint32_t(tiles.TileCount()), 2);
    const auto cells = long(tiles.CellsPerTile());
    // Each tile's codes are followed at once by its own colour codes, not by the next tile's
    // codes. With tiles of 2 x 2, tile 0 fills bytes 6 to 13 of the chunk, and tile 1 has its
    // codes at 14 to 17 and its colour codes at 18 to 21. ReadTileSet takes them in the same
    // order.
    for (int tile = 0; tile < tiles.TileCount(); ++tile) {
        const auto codes = tiles.Codes.begin() + tile * cells;
        file.insert(file.end(), codes, codes + cells);
        const auto colors = tiles.ColorCodes.begin() + tile * cells;
        file.insert(file.end(), colors, colors + cells);
    }
    file.insert(file.end(), tiles.CharacterColors.begin(), tiles.CharacterColors.end());
    file.insert(file.end(), tiles.Materials.begin(), tiles.Materials.end());
}

// The words in `where` are kept by reference in the fields, so they must last until the reading is
// done.
tiles::TileSet ReadTileSet(std::span<const std::uint8_t> chunk, const Where& where)
{
    Fields fields(chunk, where);
    TakeVersion(fields);
    tiles::TileSet tiles;
    tiles.TileWidth = int(fields.Number(1, "tile width"));
    tiles.TileHeight = int(fields.Number(1, "tile height"));
    CheckTileSide(fields, tiles.TileWidth, tiles.TileHeight);
    const std::uint32_t colouring = fields.Number(1, "colouring");
    // Checked while it is still a number, so that no value but 0 or 1 is ever turned into a
    // Colouring.
    if (colouring > 1)
        throw FileFormatError(fields.Where() + " has colouring " + std::to_string(colouring) +
                              ", of 0 (per tile cell) and 1 (per character)");
    tiles.Colours = tiles::Colouring(colouring);
    const std::uint32_t count = fields.Number(2, "tile count");
    if (count > tiles::MaxTileCount)
        throw FileFormatError(fields.Where() + " has " + std::to_string(count) + " tiles; a set holds at most " +
                              std::to_string(tiles::MaxTileCount));
    // Count and sides are within their bounds by now, so the product stays small. Two tiles of 2 x
    // 2 need 6 + 2 * 2 * 4 = 22 bytes and the characters' tables. As the size must match exactly,
    // nothing is left over after the materials.
    const std::size_t needed = TileSetFieldsSize + 2 * count * tiles.CellsPerTile() + CharacterTablesSize;
    if (chunk.size() != needed)
        throw FileFormatError(fields.Where() + " holds " + ByteCount(chunk.size()) + ", but its " +
                              std::to_string(count) + " tiles of " + std::to_string(tiles.TileWidth) + " x " +
                              std::to_string(tiles.TileHeight) + " cells and the characters' tables take " +
                              std::to_string(needed));
    for (std::uint32_t tile = 0; tile < count; ++tile) {
        const std::span<const std::uint8_t> codes = fields.Take(tiles.CellsPerTile(), "tiles");
        tiles.Codes.insert(tiles.Codes.end(), codes.begin(), codes.end());
        const std::span<const std::uint8_t> colors = fields.Take(tiles.CellsPerTile(), "tiles");
        tiles.ColorCodes.insert(tiles.ColorCodes.end(), colors.begin(), colors.end());
    }
    const std::span<const std::uint8_t> characterColors = fields.Take(tiles::CharacterCount, "characters' colours");
    std::copy(characterColors.begin(), characterColors.end(), tiles.CharacterColors.begin());
    const std::span<const std::uint8_t> materials = fields.Take(tiles::CharacterCount, "materials");
    // Looks through the whole table before copying it, so that the message can name the first
    // character at fault; its place in the table is the character's number.
    const auto past = std::find_if(materials.begin(), materials.end(),
                                   [](std::uint8_t material) { return material > tiles::MaxMaterial; });
    if (past != materials.end())
        throw FileFormatError(fields.Where() + " gives character " + std::to_string(past - materials.begin()) +
                              " material " + std::to_string(*past) + ", past the 0 to " +
                              std::to_string(tiles::MaxMaterial));
    std::copy(materials.begin(), materials.end(), tiles.Materials.begin());
    return tiles;
}

// One byte for each tile of the map after the five bytes of fields: a map of 4 x 3 takes 17. Tiles
// must hold Width times Height numbers, or ReadMap will refuse the chunk.
std::size_t MapChunkSize(const tiles::TileMap& map) { return MapFieldsSize + map.Tiles.size(); }

void AppendMap(std::vector<std::uint8_t>& file, const tiles::TileMap& map)
{
    AppendChunkHead(file, MapTag, MapChunkSize(map));
    AppendNumber(file, ChunkVersion, 1);
    AppendNumber(file, std::uint32_t(map.Width), 2);
    AppendNumber(file, std::uint32_t(map.Height), 2);
    file.insert(file.end(), map.Tiles.begin(), map.Tiles.end());
}

// Reads back what AppendMap writes: the version, both sides in two bytes each, then the tile
// numbers.
tiles::TileMap ReadMap(std::span<const std::uint8_t> chunk, const Where& where)
{
    Fields fields(chunk, where);
    TakeVersion(fields);
    const int width = int(fields.Number(2, "width"));
    const int height = int(fields.Number(2, "height"));
    const auto fits = [](int side) { return side >= 1 && side <= tiles::MaxMapSide; };
    if (!fits(width) || !fits(height))
        throw FileFormatError(fields.Where() + " is " + std::to_string(width) + " x " + std::to_string(height) +
                              " tiles; each side is 1 to " + std::to_string(tiles::MaxMapSide));
    // Widened to size_t before the product. Because the chunk must have exactly this size, the
    // Take below gets every byte that is left.
    const std::size_t needed = MapFieldsSize + std::size_t(width) * std::size_t(height);
    if (chunk.size() != needed)
        throw FileFormatError(fields.Where() + " holds " + ByteCount(chunk.size()) + ", but its " +
                              std::to_string(width) + " x " + std::to_string(height) + " tiles take " +
                              std::to_string(needed));
    const std::span<const std::uint8_t> numbers = fields.Take(needed - MapFieldsSize, "tiles");
    return {.Width = width, .Height = height, .Tiles = {numbers.begin(), numbers.end()}};
}

}  // namespace project::tilechunks
