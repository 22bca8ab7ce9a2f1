/*
 * The code turns the bytes of a CharPad project into an ImportedMap. ReadCharPad checks the
 * opening letters and picks a reader by the version byte. That reader takes the fields strictly in
 * file order through one FieldReader and gathers them in a Parsed, and MadeOurs then checks the
 * numbers that refer to one another and converts the whole. A field that is read and not used
 * still has to be taken, or those after it would be read from the wrong place. What cannot be read
 * ends in a FileFormatError.
 */
#include "core/formats/CharPadFile.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace charpad {

namespace {

using tileimport::FieldReader;
using tileimport::TextMode;

// Where a cell's colour comes from in CharPad.
enum class Colouring { Global, PerTile, PerCharacter, PerTileCell };

// A project as the file lays it out, before it is checked and made ours.
struct Parsed {
    // MadeOurs does not look at the version; it matters to the readers, where the same byte can
    // mean different things.
    int Version = 0;
    TextMode Mode = TextMode::HiRes;
    // Versions 4 to 6 give three of these and the later ones four, so the size varies.
    std::vector<std::uint8_t> Registers;  // background, multicolour 1 and 2, background 4
    std::uint8_t CharacterColor = 0;
    Colouring Colours = Colouring::Global;
    // A view into the caller's file at eight bytes a character. The number of characters is not
    // kept apart: it is this size divided by 8.
    std::span<const std::uint8_t> Characters;
    // The readers leave one entry for each character, whatever the colouring method, and the same
    // holds for the materials.
    std::vector<std::uint8_t> CharacterColors;
    std::vector<std::uint8_t> Materials;
    // Without tiles, the map's entries are character numbers instead of tile numbers, and
    // TileCount is not used.
    bool HasTiles = false;
    std::size_t TileCount = 0;
    std::size_t TileWidth = 1;
    std::size_t TileHeight = 1;
    // These stay wide until CheckBelow has passed them. Cut to a byte first, character 300 would
    // pass as 44.
    std::vector<std::uint32_t> Cells;  // each tile's characters, tile after tile
    // Filled for the per-tile method alone; ColourOfCell reads it under that same method.
    std::vector<std::uint8_t> TileColors;
    // Version 4 alone fills these, with whole attribute bytes whose low four bits are the colour.
    // It is also the one version whose method 2 means a colour for each tile cell.
    std::vector<std::uint8_t> CellColors;
    std::size_t MapWidth = 0;
    std::size_t MapHeight = 0;
    std::vector<std::uint32_t> MapEntries;
    bool DropsTileNames = false;
};

// Made at its first use: a program that never reads such a project runs none of this
// file's code as it starts.
const std::string& What()
{
    static const std::string what = "The CharPad project";
    return what;
}

std::vector<std::uint32_t> Words(FieldReader& reader, std::size_t count, const std::string& field)
{
    // Words are stored low byte first: $2C $01 is 300.
    const std::span<const std::uint8_t> bytes = reader.Take(2 * count, field);
    std::vector<std::uint32_t> words(count);
    for (std::size_t i = 0; i < count; ++i)
        words[i] = bytes[2 * i] | std::uint32_t(bytes[2 * i + 1]) << 8;
    return words;
}

std::vector<std::uint8_t> Bytes(FieldReader& reader, std::size_t count, const std::string& field)
{
    // The bytes are copied and not viewed, so a caller can add to them, as version 7 does with its
    // fourth register.
    const std::span<const std::uint8_t> bytes = reader.Take(count, field);
    return {bytes.begin(), bytes.end()};
}

Colouring ColouringOf(std::uint32_t method, int version)
{
    // Method 2 means per character from version 5 on and per tile cell in version 4. This test
    // takes the newer meaning, so the next one sees a 2 from version 4 alone. Version 82 counts as
    // newer.
    if (method <= 1 || (method == 2 && version >= 5))
        return std::array{Colouring::Global, Colouring::PerTile, Colouring::PerCharacter}[method];
    if (method == 2)
        return Colouring::PerTileCell;
    throw FileFormatError(What() + " colours its characters by method " + std::to_string(method) +
                          ", of 0 (global), 1 (per tile) and 2 (" +
                          (version >= 5 ? "per character)" : "per tile cell)"));
}

TextMode ModeOf(std::uint32_t mode)
{
    // The test keeps the index within the array. Modes 3 and 4 are known but hold bitmaps, so they
    // get a message of their own below.
    if (mode <= 2)
        return std::array{TextMode::HiRes, TextMode::Multicolour, TextMode::ExtendedBackground}[mode];
    if (mode <= 4)
        throw FileFormatError(What() + " is in a bitmap mode (" + std::string(mode == 3 ? "hi-res" : "multicolour") +
                              " bitmap); only its text modes are read here");
    throw FileFormatError(What() + " has display mode " + std::to_string(mode) + ", which CharPad does not write");
}

// The tiles a file holds as an ascending run of characters, its "expanded" form.
std::vector<std::uint32_t> AscendingCells(std::size_t count)
{
    // Cell n uses character n, so with tiles of 2 x 2, tile 2 gets characters 8 to 11. CheckBelow
    // still tests the run against the number of characters.
    std::vector<std::uint32_t> cells(count);
    for (std::size_t cell = 0; cell < count; ++cell)
        cells[cell] = std::uint32_t(cell);
    return cells;
}

// Versions 4 to 7 keep a character's colour in the low four bits of a byte and its
// material in the high four.
void SplitAttributes(Parsed& parsed, std::span<const std::uint8_t> attributes)
{
    // An attribute of $3A gives colour 10 and material 3. The values are appended, so this may run
    // once for a project.
    for (const std::uint8_t attribute : attributes) {
        parsed.CharacterColors.push_back(attribute & 0x0F);
        parsed.Materials.push_back(attribute >> 4);
    }
}

// Version 4: a header of 24 bytes, then the data one block after the other.
void ReadVersion4(FieldReader& reader, Parsed& parsed)
{
    parsed.Registers = Bytes(reader, 3, "colours");
    parsed.CharacterColor = std::uint8_t(reader.Byte("colours"));
    parsed.Colours = ColouringOf(reader.Byte("colouring method"), 4);
    parsed.Mode = reader.Byte("resolution") != 0 ? TextMode::Multicolour : TextMode::HiRes;
    // Counts are stored less one: 255 means 256 characters, and none at all cannot be written.
    const std::size_t characters = reader.Word("number of characters") + 1;
    // One byte plus one makes at most 256 tiles, which is why this version has no call of
    // CheckTileCount.
    parsed.TileCount = reader.Byte("number of tiles") + 1;
    parsed.TileWidth = reader.Byte("tile width");
    parsed.TileHeight = reader.Byte("tile height");
    parsed.MapWidth = reader.Word("map width");
    parsed.MapHeight = reader.Word("map height");
    const bool expanded = reader.Byte("expanded flag") != 0;
    // The fields so far end at byte 20; these four complete the header of 24, where the characters
    // start.
    reader.Take(4, "header");
    tileimport::CheckCharacterCount(characters, What());
    tileimport::CheckTileSize(parsed.TileWidth, parsed.TileHeight, What());
    parsed.HasTiles = true;
    parsed.Characters = reader.Take(characters * 8, "characters");
    // The attributes stand before the tiles, so they are taken here even though they are split
    // further down.
    const std::span<const std::uint8_t> attributes = reader.Take(characters, "character attributes");
    const std::size_t cells = parsed.TileCount * parsed.TileWidth * parsed.TileHeight;
    // An expanded file holds no tile cells, so nothing may be taken from the reader for them.
    parsed.Cells = expanded ? AscendingCells(cells) : Words(reader, cells, "tiles");
    // The cell attributes are there under any colouring method and have to be read past, while the
    // tile colours below are there for the per-tile method alone.
    parsed.CellColors = Bytes(reader, cells, "cell attributes");
    if (parsed.Colours == Colouring::PerTile)
        parsed.TileColors = Bytes(reader, parsed.TileCount, "tile colours");
    SplitAttributes(parsed, attributes);
    tileimport::CheckMapSize(parsed.MapWidth, parsed.MapHeight, What());
    // This version's map has one byte to a cell; the later ones have two.
    const std::span<const std::uint8_t> map = reader.Take(parsed.MapWidth * parsed.MapHeight, "map");
    parsed.MapEntries.assign(map.begin(), map.end());
}

// Version 5: a header of 20 bytes, then the data one block after the other.
void ReadVersion5(FieldReader& reader, Parsed& parsed)
{
    parsed.Registers = Bytes(reader, 3, "colours");
    parsed.CharacterColor = std::uint8_t(reader.Byte("colours"));
    parsed.Colours = ColouringOf(reader.Byte("colouring method"), 5);
    // Bit 0 says there are tiles, bit 1 that they are expanded and bit 2 that the mode is
    // multicolour. Flags of $05 mean multicolour with tiles whose cells are in the file.
    const std::uint32_t flags = reader.Byte("flags");
    parsed.Mode = (flags & 0x04) != 0 ? TextMode::Multicolour : TextMode::HiRes;
    parsed.HasTiles = (flags & 0x01) != 0;
    const std::size_t characters = reader.Word("number of characters") + 1;
    // The tile fields have their place in the header even when the project has no tiles, so they
    // are read regardless and checked further down, where they count.
    parsed.TileCount = reader.Word("number of tiles") + 1;
    parsed.TileWidth = reader.Byte("tile width");
    parsed.TileHeight = reader.Byte("tile height");
    parsed.MapWidth = reader.Word("map width");
    parsed.MapHeight = reader.Word("map height");
    tileimport::CheckCharacterCount(characters, What());
    parsed.Characters = reader.Take(characters * 8, "characters");
    SplitAttributes(parsed, reader.Take(characters, "character attributes"));
    if (parsed.HasTiles) {
        tileimport::CheckTileCount(parsed.TileCount, What());
        tileimport::CheckTileSize(parsed.TileWidth, parsed.TileHeight, What());
        const std::size_t cells = parsed.TileCount * parsed.TileWidth * parsed.TileHeight;
        parsed.Cells = (flags & 0x02) != 0 ? AscendingCells(cells) : Words(reader, cells, "tiles");
        if (parsed.Colours == Colouring::PerTile)
            parsed.TileColors = Bytes(reader, parsed.TileCount, "tile colours");
    }
    tileimport::CheckMapSize(parsed.MapWidth, parsed.MapHeight, What());
    parsed.MapEntries = Words(reader, parsed.MapWidth * parsed.MapHeight, "map");
}

// Versions 6 to 9: a header, then blocks each after its marker $DA $Bn, n counting from 0.
class Blocks {
public:
    explicit Blocks(FieldReader& reader) : reader_(reader) {}

    // Call this once for each block the file holds, in file order, since the expected number goes
    // up with each call. In version 7 the tile tags are block 3, or block 4 when tile colours come
    // before them.
    void Next(const std::string& block)
    {
        // The offset is kept before the marker is taken, so that the message points at the
        // marker's first byte.
        const std::size_t at = reader_.Offset();
        const std::span<const std::uint8_t> marker = reader_.Take(2, block + "'s marker");
        // The second byte carries the low four bits of the count: block 0 is $DA $B0, block 10 is
        // $DA $BA, and block 16 would be $B0 again.
        if (marker[0] != 0xDA || marker[1] != (0xB0 | (count_ & 0x0F)))
            throw FileFormatError(What() + " has no marker of block " + std::to_string(count_) + " (" + block +
                                  ") at byte " + std::to_string(at));
        ++count_;
    }

private:
    FieldReader& reader_;
    int count_ = 0;
};

// How a file lays out each colour of a character or a tile, and the global colour in its
// header: the bytes each takes, and which of them colours the character's own pixels.
struct ColourLayout {
    std::size_t GlobalBytes;
    std::size_t EntryBytes;
    // The one index serves both the global colour and the entries, so it must be below both sizes.
    std::size_t Own;
};

// The global colour takes three bytes, of which the first is used, while an entry is a single
// byte.
constexpr ColourLayout OneByteColours{3, 1, 0};
// The 3.0 to 3.9 releases wrote version 8 with four bytes to each colour, the last the
// character's own.
constexpr ColourLayout FourByteColours{4, 4, 3};

std::vector<std::uint8_t> OwnColours(FieldReader& reader, std::size_t count, const ColourLayout& layout,
                                     const std::string& field)
{
    const std::span<const std::uint8_t> entries = reader.Take(count * layout.EntryBytes, field);
    std::vector<std::uint8_t> colours(count);
    // With four bytes to a colour, entry 2 is read from byte 2 * 4 + 3 = 11; with one byte, from
    // byte 2.
    for (std::size_t entry = 0; entry < count; ++entry)
        colours[entry] = entries[entry * layout.EntryBytes + layout.Own];
    return colours;
}

// The blocks that exist depend on the colouring method, so parsed.Colours must be set before this
// call.
void ReadTileBlocks(FieldReader& reader, Blocks& blocks, Parsed& parsed, const ColourLayout& colours)
{
    blocks.Next("tiles");
    parsed.TileCount = reader.Word("number of tiles") + 1;
    parsed.TileWidth = reader.Byte("tile width");
    parsed.TileHeight = reader.Byte("tile height");
    tileimport::CheckTileCount(parsed.TileCount, What());
    tileimport::CheckTileSize(parsed.TileWidth, parsed.TileHeight, What());
    parsed.Cells = Words(reader, parsed.TileCount * parsed.TileWidth * parsed.TileHeight, "tiles");
    if (parsed.Colours == Colouring::PerTile) {
        blocks.Next("tile colours");
        parsed.TileColors = OwnColours(reader, parsed.TileCount, colours, "tile colours");
    }
    blocks.Next("tile tags");
    // The tags are not kept; they are looked at so that the user can be told when something is
    // lost.
    const std::span<const std::uint8_t> tags = reader.Take(parsed.TileCount, "tile tags");
    parsed.DropsTileNames = std::any_of(tags.begin(), tags.end(), [](std::uint8_t tag) { return tag != 0; });
    blocks.Next("tile names");
    for (std::size_t tile = 0; tile < parsed.TileCount; ++tile) {
        std::size_t length = 0;
        // A name ends with a zero byte, and an unnamed tile is that zero alone. A name of 32
        // characters passes; a 33rd before the zero is refused, so a file without the zero cannot
        // make the loop run on.
        while (reader.Byte("tile names") != 0)
            if (++length > 32)
                throw FileFormatError(What() + " names tile " + std::to_string(tile) +
                                      " with more than 32 characters and no end");
        parsed.DropsTileNames = parsed.DropsTileNames || length > 0;
    }
}

void ReadMapBlock(FieldReader& reader, Blocks& blocks, Parsed& parsed)
{
    blocks.Next("map");
    parsed.MapWidth = reader.Word("map width");
    parsed.MapHeight = reader.Word("map height");
    // The size is checked before it is multiplied and that many words are read.
    tileimport::CheckMapSize(parsed.MapWidth, parsed.MapHeight, What());
    parsed.MapEntries = Words(reader, parsed.MapWidth * parsed.MapHeight, "map");
}

std::span<const std::uint8_t> ReadCharacterBlock(FieldReader& reader, Blocks& blocks)
{
    blocks.Next("characters");
    const std::size_t characters = reader.Word("number of characters") + 1;
    tileimport::CheckCharacterCount(characters, What());
    // The result views the file's bytes, and the callers get the number of characters back by
    // dividing its size by 8.
    return reader.Take(characters * 8, "characters");
}

// Versions 6 and 7: the characters' colours and materials share a byte.
void ReadVersion6Or7(FieldReader& reader, Parsed& parsed)
{
    parsed.Registers = Bytes(reader, 3, "colours");
    // The fourth register stands between the third and the character colour, so it has to be read
    // at this point.
    if (parsed.Version == 7)
        parsed.Registers.push_back(std::uint8_t(reader.Byte("colours")));
    parsed.CharacterColor = std::uint8_t(reader.Byte("colours"));
    parsed.Colours = ColouringOf(reader.Byte("colouring method"), parsed.Version);
    if (parsed.Version == 7)
        parsed.Mode = ModeOf(reader.Byte("display mode"));
    const std::uint32_t flags = reader.Byte("flags");
    // Version 6 has no mode byte and uses flag bit 0 for multicolour, with bit 1 for tiles;
    // version 7 uses bit 0 for tiles. Flags of $01 thus mean multicolour without tiles in 6, and
    // tiles in 7.
    if (parsed.Version == 6)
        parsed.Mode = (flags & 0x01) != 0 ? TextMode::Multicolour : TextMode::HiRes;
    parsed.HasTiles = (flags & (parsed.Version == 6 ? 0x02 : 0x01)) != 0;
    Blocks blocks(reader);
    parsed.Characters = ReadCharacterBlock(reader, blocks);
    blocks.Next("character attributes");
    SplitAttributes(parsed, reader.Take(parsed.Characters.size() / 8, "character attributes"));
    if (parsed.HasTiles)
        ReadTileBlocks(reader, blocks, parsed, OneByteColours);
    ReadMapBlock(reader, blocks, parsed);
}

// Which layout a file of version 8 has: with four bytes to a colour, its first block's
// marker comes a byte later than the one the later releases write.
ColourLayout Version8Layout(std::span<const std::uint8_t> file)
{
    // Four bytes of magic and version, three of mode, method and flags, four registers and three
    // bytes of global colour make 14. A global colour of four bytes puts the marker at 15.
    constexpr std::size_t firstBlock = 14;
    const auto markerAt = [&](std::size_t at) {
        return file.size() >= at + 2 && file[at] == 0xDA && file[at + 1] == 0xB0;
    };
    // The longer layout is chosen when the marker is missing at 14 and present at 15. A file with
    // it at neither place is read as the shorter one, and Blocks then reports the missing marker.
    return !markerAt(firstBlock) && markerAt(firstBlock + 1) ? FourByteColours : OneByteColours;
}

// Versions 8 (and 82, laid out alike) and 9: the materials and the characters' colours
// in blocks of their own.
void ReadVersion8Or9(FieldReader& reader, Parsed& parsed, const ColourLayout& colours)
{
    parsed.Mode = ModeOf(reader.Byte("display mode"));
    parsed.Colours = ColouringOf(reader.Byte("colouring method"), parsed.Version);
    parsed.HasTiles = (reader.Byte("flags") & 0x01) != 0;
    // Version 9 has five more header bytes before the colours; they are passed over.
    if (parsed.Version == 9)
        reader.Take(5, "header");
    parsed.Registers = Bytes(reader, 4, "colours");
    parsed.CharacterColor = reader.Take(colours.GlobalBytes, "colours")[colours.Own];
    Blocks blocks(reader);
    parsed.Characters = ReadCharacterBlock(reader, blocks);
    const std::size_t characters = parsed.Characters.size() / 8;
    blocks.Next("materials");
    parsed.Materials = Bytes(reader, characters, "materials");
    // The file has this block for the per-character method alone. Otherwise the global colour is
    // repeated, so that there is still one entry for each character.
    if (parsed.Colours == Colouring::PerCharacter) {
        blocks.Next("character colours");
        parsed.CharacterColors = OwnColours(reader, characters, colours, "character colours");
    } else {
        parsed.CharacterColors.assign(characters, parsed.CharacterColor);
    }
    if (parsed.HasTiles)
        ReadTileBlocks(reader, blocks, parsed, colours);
    ReadMapBlock(reader, blocks, parsed);
}

// The cell is counted through all the tiles, not within its own. The character must have passed
// CheckBelow, because it is used as an index here.
std::uint8_t ColourOfCell(const Parsed& parsed, std::size_t tile, std::size_t cell, std::uint32_t character)
{
    switch (parsed.Colours) {
    case Colouring::Global: return parsed.CharacterColor;
    case Colouring::PerTile: return parsed.TileColors[tile];
    case Colouring::PerCharacter: return parsed.CharacterColors[character];
    case Colouring::PerTileCell: return parsed.CellColors[cell] & 0x0F;
    }
    return 0;
}

void CheckBelow(const std::vector<std::uint32_t>& values, std::size_t count, const std::string& what,
                const std::string& ofWhat)
{
    // The first value at or past the count is reported with its position. With 40 characters, 39
    // passes and 40 is refused.
    const auto past = std::find_if(values.begin(), values.end(), [&](std::uint32_t value) { return value >= count; });
    if (past != values.end())
        throw FileFormatError(What() + "'s " + what + " " + std::to_string(past - values.begin()) + " is " + ofWhat +
                              " " + std::to_string(*past) + ", but it holds " + std::to_string(count));
}

// Checks what was parsed and makes it ours: colours through the C64's table, the tiles'
// characters as bytes.
tileimport::ImportedMap MadeOurs(const Parsed& parsed)
{
    tileimport::ImportedMap made;
    const std::size_t characters = parsed.Characters.size() / 8;
    // A project of fewer than 256 characters fills the start of the set, and the rest keeps what a
    // new ImportedMap holds.
    std::copy(parsed.Characters.begin(), parsed.Characters.end(), made.Set.begin());
    tileimport::SetDisplay(made, parsed.Mode, parsed.Registers);
    for (std::size_t character = 0; character < characters; ++character) {
        // Versions 4 to 7 cannot fail here, as their materials come from four bits; versions 8, 82
        // and 9 give them a whole byte.
        if (parsed.Materials[character] > tiles::MaxMaterial)
            throw FileFormatError(What() + " gives character " + std::to_string(character) + " material " +
                                  std::to_string(parsed.Materials[character]) + ", past the 0 to 15 here");
        made.Tiles.Materials[character] = parsed.Materials[character];
        const std::uint8_t own =
            parsed.Colours == Colouring::PerCharacter ? parsed.CharacterColors[character] : parsed.CharacterColor;
        made.Tiles.CharacterColors[character] = tileimport::CellColorOf(own, parsed.Mode);
    }
    // A global or per-tile colour becomes one colour for each tile cell, which the loop over the
    // cells writes out, so the look of the map is kept.
    made.Tiles.Colours =
        parsed.Colours == Colouring::PerCharacter ? tiles::Colouring::PerCharacter : tiles::Colouring::PerTileCell;
    if (parsed.HasTiles) {
        // This must come before the loop, which uses the characters as indices and cuts them to
        // bytes.
        CheckBelow(parsed.Cells, characters, "tile cell", "character");
        made.Tiles.TileWidth = int(parsed.TileWidth);
        made.Tiles.TileHeight = int(parsed.TileHeight);
        const std::size_t perTile = parsed.TileWidth * parsed.TileHeight;
        // Dividing the cell by the cells of a tile gives its tile: with 2 x 2 tiles, cell 9
        // belongs to tile 2.
        for (std::size_t cell = 0; cell < parsed.Cells.size(); ++cell) {
            made.Tiles.Codes.push_back(std::uint8_t(parsed.Cells[cell]));
            made.Tiles.ColorCodes.push_back(
                tileimport::CellColorOf(ColourOfCell(parsed, cell / perTile, cell, parsed.Cells[cell]), parsed.Mode));
        }
        CheckBelow(parsed.MapEntries, parsed.TileCount, "map cell", "tile");
    } else {
        // Each character becomes a tile of its own, so the map's character numbers serve as tile
        // numbers. The colours come from the loop above, which must have run.
        tileimport::CharactersAsTiles(made, characters,
                                      [&](std::size_t character) { return made.Tiles.CharacterColors[character]; });
        CheckBelow(parsed.MapEntries, characters, "map cell", "character");
    }
    // The readers took width times height entries, so the blank map has a place for each of them.
    // CheckBelow has passed them by now, before they are cut to bytes.
    made.Map = tiles::BlankMap(int(parsed.MapWidth), int(parsed.MapHeight), 0);
    std::transform(parsed.MapEntries.begin(), parsed.MapEntries.end(), made.Map.Tiles.begin(),
                   [](std::uint32_t entry) { return std::uint8_t(entry); });
    made.Notes.push_back(tileimport::ColourNote);
    if (parsed.DropsTileNames)
        made.Notes.push_back("Its tiles' names and tags are not kept");
    return made;
}

}  // namespace

tileimport::ImportedMap ReadCharPad(std::span<const std::uint8_t> file)
{
    FieldReader reader(file, What());
    // No more is asked for than the file holds, so an empty or very short file gets the message
    // below, which says it is no CharPad project.
    const std::span<const std::uint8_t> magic = reader.Take(std::min<std::size_t>(3, file.size()), "magic");
    // The length is tested first, because equal compares just the bytes that are there and would
    // accept a file holding only CT.
    if (magic.size() < 3 || !std::equal(magic.begin(), magic.end(), "CTM"))
        throw FileFormatError("This is no CharPad project: it does not begin with CTM");
    Parsed parsed;
    parsed.Version = int(reader.Byte("version"));
    switch (parsed.Version) {
    case 4: ReadVersion4(reader, parsed); break;
    case 5: ReadVersion5(reader, parsed); break;
    case 6:
    case 7: ReadVersion6Or7(reader, parsed); break;
    case 8:
    // The layout is found by looking into the file from its start, which does not move the reader.
    case 82: ReadVersion8Or9(reader, parsed, Version8Layout(file)); break;
    case 9: ReadVersion8Or9(reader, parsed, OneByteColours); break;
    default:
        throw FileFormatError("The CharPad project is of version " + std::to_string(parsed.Version) +
                              "; versions 4 to 9 and 82 are read here");
    }
    return MadeOurs(parsed);
}

}  // namespace charpad
