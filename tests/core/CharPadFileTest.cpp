/*
 * Builds small CharPad projects byte by byte and checks what charpad::ReadCharPad makes of them.
 * The builders put a header, the characters, their attributes, the tiles and the map together in
 * the layout of one version, and some take arguments that bend a single value. The reading rows
 * compare the result field by field, with colours expected as Plus/4 codes looked up in C64ToPlus4
 * by the file's C64 colour numbers. The refusal rows expect a FileFormatError with an exact
 * message, often with a byte offset, so a changed builder can shift the offsets in those messages.
 * The last test carries a read map on into a project and through saving.
 */
#include "core/formats/CharPadFile.h"

#include "core/formats/ProjectFile.h"
#include "core/formats/ProjectImport.h"
#include "core/machine/ForeignPalettes.h"
#include "core/tiles/TileMapping.h"

#include <QByteArray>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using foreignpalette::C64ToPlus4;

// Files built by hand from CharPad's published layouts: little-endian words, and from
// version 6 on blocks after a marker $DA $Bn.
Bytes Word(unsigned value) { return {std::uint8_t(value), std::uint8_t(value >> 8)}; }

// Appends the parts in the order given, so the nesting of calls in the builders mirrors the order
// of bytes in the file.
Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// The block's number goes into the low four bits of the second marker byte, so it must stay within
// 0 to 15: block 2 begins with 0xDA 0xB2.
Bytes Block(int number, const Bytes& payload) { return Joined({{0xDA, std::uint8_t(0xB0 | number)}, payload}); }

// Each value becomes two bytes, low byte first: Words({1, 0}) is 01 00 00 00.
Bytes Words(std::initializer_list<unsigned> values)
{
    Bytes bytes;
    for (const unsigned value : values)
        bytes = Joined({bytes, Word(value)});
    return bytes;
}

// Character c's row r is c * 16 + r, so a misplaced character shows.
Bytes Characters(int count)
{
    // Bytes wrap at 256, so character 16 looks like character 0 again. The rows that are read hold
    // three characters at most; only a refused file holds more.
    Bytes bytes;
    for (int character = 0; character < count; ++character)
        for (int row = 0; row < 8; ++row)
            bytes.push_back(std::uint8_t(character * 16 + row));
    return bytes;
}

// Version 5, hi-res, coloured per tile: three characters, two tiles of 2 x 1, a map of
// 3 x 1; `tileCount` and the rest may be bent for a refusal.
Bytes Version5(unsigned characterCount = 3, unsigned tileWidth = 2, Bytes map = Words({1, 0, 1}),
               Bytes tiles = Words({0, 1, 2, 0}))
{
    // Byte 8 is the colouring method, and bytes 4 to 7 are four colours, the last one the
    // characters' own. The numbers of characters and tiles are stored less one, at bytes 10 and
    // 12. With the default arguments the header takes 20 bytes, the characters 24, the attributes
    // 3, the tiles 8 and the tile colours 2, which puts the map at byte 57. An attribute of 0x10
    // is material 1 in the high four bits and colour 0 in the low four.
    return Joined({{'C', 'T', 'M', 5, 6, 2, 3, 1, 1, 0x01},
                   Word(characterCount - 1),
                   Word(1),
                   {std::uint8_t(tileWidth), 1},
                   Word(3),
                   Word(1),
                   Characters(int(characterCount)),
                   Bytes(characterCount, 0x10),
                   tiles,
                   {2, 5},
                   map});
}

// Version 7, multicolour, coloured per character, no tiles: two characters and a map
// of 2 x 2 of them.
Bytes Version7(std::uint8_t mode = 1, std::uint8_t secondMarker = 0xB1)
{
    // The header is 12 bytes long. Block 0 adds its marker, a word and 16 bytes of characters, so
    // block 1's marker stands at byte 32. That marker is written out by hand so that a wrong one
    // can be passed in. Its attributes are 0x3A, material 3 and colour 10, and 0x05, material 0
    // and colour 5. With tiles off, block 2 is the map itself.
    return Joined({{'C', 'T', 'M', 7, 0, 1, 2, 3, 9, 2, mode, 0x00},
                   Block(0, Joined({Word(1), Characters(2)})),
                   {0xDA, secondMarker, 0x3A, 0x05},
                   Block(2, Joined({Word(2), Word(2), Words({0, 1, 1, 0})}))});
}

// Version 8, extended background, one global colour, one tile of 1 x 2 with a name.
Bytes Version8(std::uint8_t material = 4, unsigned mapWidth = 1)
{
    // The header is 14 bytes long and its byte 11, here 7, is the colour of the characters. Block
    // 1 holds a material in a whole byte, not in four bits as in version 5, so a material of 16
    // can be written and then refused. The map's data grows with mapWidth, so a map that is too
    // wide is still a complete file.
    return Joined({{'C', 'T', 'M', 8, 2, 0, 0x01, 0, 1, 2, 3, 7, 0, 0},
                   Block(0, Joined({Word(0), Characters(1)})),
                   Block(1, {material}),
                   Block(2, Joined({Word(0), {1, 2}, Words({0, 0})})),
                   Block(3, {0}),
                   Block(4, {'a', 'b', 0}),
                   Block(5, Joined({Word(mapWidth), Word(1), Bytes(2 * std::size_t(mapWidth), 0)}))});
}

// Version 4, as VChar64 imports it: hi-res, coloured per tile cell, one tile of 2 x 1.
Bytes Version4()
{
    // The number of tiles and the tile's two sides are single bytes here, and so are the map's
    // cells: the last two bytes are a map of 2 x 1. The tile colours 0x0E and 0x04 belong to the
    // two cells of the one tile, not to tiles.
    return Joined({{'C', 'T', 'M', 4, 0, 1, 2, 3, 2, 0},
                   Word(1),
                   {0, 2, 1},
                   Word(2),
                   Word(1),
                   {0, 0, 0, 0, 0},
                   Characters(2),
                   {0x10, 0x20},
                   Words({1, 0}),
                   {0x0E, 0x04},
                   {0, 0}});
}

// Version 9: version 8's header with the flexible grid's size and a byte more.
Bytes Version9(std::uint8_t mode)
{
    // The grid's size is the words 40 and 25, and one zero byte stands between them and the
    // colours. The flags byte is 0, so there are no tiles and block 2 holds the map.
    return Joined({{'C', 'T', 'M', 9, mode, 0, 0x00, 40, 0, 25, 0, 0, 0, 1, 2, 3, 7, 0, 0},
                   Block(0, Joined({Word(0), Characters(1)})),
                   Block(1, {0}),
                   Block(2, Joined({Word(1), Word(1), Word(0)}))});
}

// Versions 8 and 82, hi-res, tiles on, coloured per tile (1) or per character (2): two
// characters, two tiles of 2 x 1, a map of 2 x 1. With `colourBytes` 4 it is laid out as
// the 3.0 to 3.9 releases wrote version 8, each colour's first three bytes not the
// character's own, so a colour taken from the wrong byte shows.
Bytes Version8Family(std::uint8_t version, std::size_t colourBytes, std::uint8_t colouring)
{
    // The character's own colour is the last of the four bytes; the 9s before it must not turn up
    // in any expected value.
    const auto colour = [&](std::uint8_t own) { return colourBytes == 1 ? Bytes{own} : Bytes{9, 9, 9, own}; };
    const Bytes perCharacter = colouring == 2 ? Joined({colour(2), colour(5)}) : Bytes{};
    const Bytes perTile = colouring == 1 ? Joined({colour(2), colour(5)}) : Bytes{};
    // The order of this array is the order of the blocks in the file. At most one of perCharacter
    // and perTile is filled, and the other stays empty.
    Bytes blocks[] = {Joined({Word(1), Characters(2)}),
                      {3, 5},
                      perCharacter,
                      Joined({Word(1), {2, 1}, Words({0, 1, 1, 0})}),
                      perTile,
                      {0, 0},
                      {0, 0},
                      Joined({Word(2), Word(1), Words({1, 0})})};
    // With one byte per colour the header is 14 bytes long and its first marker stands at byte 14;
    // with four bytes it is 15 long and the marker stands at byte 15. The characters' own colour
    // is 7 in both, first of three bytes in the one and last of four in the other.
    Bytes file = Joined({{'C', 'T', 'M', version, 0, colouring, 0x01, 6, 2, 3, 1},
                         colourBytes == 1 ? Bytes{7, 12, 13} : Bytes{12, 13, 14, 7}});
    int number = 0;
    // An empty payload writes no block and uses up no number, so the blocks after it move down by
    // one. Coloured per character, block 2 is the colours and block 3 the tiles; coloured per
    // tile, block 2 is the tiles and block 3 their colours.
    for (const Bytes& payload : blocks)
        if (!payload.empty())
            file = Joined({file, Block(number++, payload)});
    return file;
}

// Copies the bytes, so the result does not depend on the vector, which is often a temporary.
QByteArray AsQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

// Qt Test passes a row's values as QVariant, so these types must be declared as metatypes before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(screen::DisplayMode)
Q_DECLARE_METATYPE(tiles::Colouring)

// Checks CharPad projects read from hand-made files of each layout, every field, and a
// table of every file refused with the reason the user reads.
class CharPadFileTest : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refusals_data();
    void refusals();
    void becomesAProjectThatIsSavedWhole();
};

void CharPadFileTest::reads_data()
{
    // A row's values must follow in the order of these columns and with their exact types, and
    // QFETCH in reads() finds them by these names.
    QTest::addColumn<Bytes>("file");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QSize>("tileSize");
    QTest::addColumn<Bytes>("codes");
    QTest::addColumn<Bytes>("colors");
    QTest::addColumn<tiles::Colouring>("colouring");
    QTest::addColumn<Bytes>("characterColors");
    QTest::addColumn<Bytes>("materials");
    QTest::addColumn<QSize>("mapSize");
    QTest::addColumn<Bytes>("map");
    QTest::addColumn<screen::DisplayMode>("mode");
    QTest::addColumn<Bytes>("registers");  // background, multicolour 1 and 2, background 3
    QTest::addColumn<int>("notes");

    // The files hold C64 colour numbers, where 2 is red and 5 is green; what is read must hold the
    // Plus/4's codes for them.
    const std::uint8_t red = C64ToPlus4[2];
    const std::uint8_t green = C64ToPlus4[5];
    // Tile 0 has colour 2 and tile 1 colour 5, and each is spread over the tile's two cells, hence
    // red, red, green, green. The header has no fourth background colour, so 119 is expected in
    // its place.
    QTest::newRow("version 5, hi-res, per tile")
        << Version5() << 3 << QSize(2, 1) << Bytes{0, 1, 2, 0} << Bytes{red, red, green, green}
        << tiles::Colouring::PerTileCell << Bytes(3, C64ToPlus4[1]) << Bytes{1, 1, 1} << QSize(3, 1) << Bytes{1, 0, 1}
        << screen::DisplayMode::Standard << Bytes{C64ToPlus4[6], red, C64ToPlus4[3], 119} << 1;
    // Colour 10 is a multicolour cell in light red's low bits, red; 5 a hi-res green cell,
    // whose bit 3 is no part of its colour in Multicolour mode.
    QTest::newRow("version 7, multicolour, per character, no tiles")
        << Version7() << 2 << QSize(1, 1) << Bytes{0, 1}
        << Bytes{std::uint8_t((red & 0x77) | 8), std::uint8_t(green & 0x77)} << tiles::Colouring::PerCharacter
        << Bytes{std::uint8_t((red & 0x77) | 8), std::uint8_t(green & 0x77)} << Bytes{3, 0} << QSize(2, 2)
        << Bytes{0, 1, 1, 0} << screen::DisplayMode::Multicolour
        << Bytes{C64ToPlus4[0], C64ToPlus4[1], C64ToPlus4[2], C64ToPlus4[3]} << 1;
    // A single global colour comes back as colouring per tile cell, with colour 7 in both of the
    // tile's cells.
    QTest::newRow("version 8, extended background, global colour, a named tile")
        << Version8() << 1 << QSize(1, 2) << Bytes{0, 0} << Bytes{C64ToPlus4[7], C64ToPlus4[7]}
        << tiles::Colouring::PerTileCell << Bytes{C64ToPlus4[7]} << Bytes{4} << QSize(1, 1) << Bytes{0}
        << screen::DisplayMode::ExtendedBackground << Bytes{C64ToPlus4[0], C64ToPlus4[1], C64ToPlus4[2], C64ToPlus4[3]}
        << 2;
    QTest::newRow("version 4, per tile cell")
        << Version4() << 2 << QSize(2, 1) << Bytes{1, 0} << Bytes{C64ToPlus4[14], C64ToPlus4[4]}
        << tiles::Colouring::PerTileCell << Bytes{C64ToPlus4[3], C64ToPlus4[3]} << Bytes{1, 2} << QSize(2, 1)
        << Bytes{0, 0} << screen::DisplayMode::Standard << Bytes{C64ToPlus4[0], C64ToPlus4[1], C64ToPlus4[2], 119} << 1;
    // The colours 6, 2, 3 and 1 from the header that Version8Family writes, the same for both of
    // its layouts.
    const Bytes registers{C64ToPlus4[6], red, C64ToPlus4[3], C64ToPlus4[1]};
    QTest::newRow("version 8 of the 3.x releases, per tile")
        << Version8Family(8, 4, 1) << 2 << QSize(2, 1) << Bytes{0, 1, 1, 0} << Bytes{red, red, green, green}
        << tiles::Colouring::PerTileCell << Bytes(2, C64ToPlus4[7]) << Bytes{3, 5} << QSize(2, 1) << Bytes{1, 0}
        << screen::DisplayMode::Standard << registers << 1;
    // Here the colours follow the characters: tile 1 is characters 1 and 0, so its cells are
    // green, then red. Coloured per tile, the same tile is green in both cells.
    QTest::newRow("version 8 of the 3.x releases, per character")
        << Version8Family(8, 4, 2) << 2 << QSize(2, 1) << Bytes{0, 1, 1, 0} << Bytes{red, green, green, red}
        << tiles::Colouring::PerCharacter << Bytes{red, green} << Bytes{3, 5} << QSize(2, 1) << Bytes{1, 0}
        << screen::DisplayMode::Standard << registers << 1;
    // The same expected values as for version 8 with four bytes a colour, so the two layouts must
    // lead to one result.
    QTest::newRow("version 82, per character")
        << Version8Family(82, 1, 2) << 2 << QSize(2, 1) << Bytes{0, 1, 1, 0} << Bytes{red, green, green, red}
        << tiles::Colouring::PerCharacter << Bytes{red, green} << Bytes{3, 5} << QSize(2, 1) << Bytes{1, 0}
        << screen::DisplayMode::Standard << registers << 1;
    QTest::newRow("version 82, per tile")
        << Version8Family(82, 1, 1) << 2 << QSize(2, 1) << Bytes{0, 1, 1, 0} << Bytes{red, red, green, green}
        << tiles::Colouring::PerTileCell << Bytes(2, C64ToPlus4[7]) << Bytes{3, 5} << QSize(2, 1) << Bytes{1, 0}
        << screen::DisplayMode::Standard << registers << 1;
    // Without tiles each character becomes a tile of 1 x 1, so the map's cells are character
    // codes.
    QTest::newRow("version 9, hi-res, no tiles")
        << Version9(0) << 1 << QSize(1, 1) << Bytes{0} << Bytes{C64ToPlus4[7]} << tiles::Colouring::PerTileCell
        << Bytes{C64ToPlus4[7]} << Bytes{0} << QSize(1, 1) << Bytes{0} << screen::DisplayMode::Standard
        << Bytes{C64ToPlus4[0], C64ToPlus4[1], C64ToPlus4[2], C64ToPlus4[3]} << 1;
}

void CharPadFileTest::reads()
{
    QFETCH(Bytes, file);
    QFETCH(int, characters);
    QFETCH(QSize, tileSize);
    QFETCH(Bytes, codes);
    QFETCH(Bytes, colors);
    QFETCH(tiles::Colouring, colouring);
    QFETCH(Bytes, characterColors);
    QFETCH(Bytes, materials);
    QFETCH(QSize, mapSize);
    QFETCH(Bytes, map);
    QFETCH(screen::DisplayMode, mode);
    QFETCH(Bytes, registers);
    QFETCH(int, notes);

    // A FileFormatError is not caught here, so a row that is wrongly refused fails.
    const tileimport::ImportedMap read = charpad::ReadCharPad(file);
    const Bytes set = Characters(characters);
    QCOMPARE(Bytes(read.Set.begin(), read.Set.begin() + long(set.size())), set);
    // The set has a fixed size, and the characters the file does not hold must be blank, not left
    // undefined.
    QVERIFY(
        std::all_of(read.Set.begin() + long(set.size()), read.Set.end(), [](std::uint8_t row) { return row == 0; }));
    QCOMPARE(read.Tiles.TileWidth, tileSize.width());
    QCOMPARE(read.Tiles.TileHeight, tileSize.height());
    QCOMPARE(read.Tiles.Codes, codes);
    QCOMPARE(read.Tiles.ColorCodes, colors);
    QVERIFY(read.Tiles.Colours == colouring);
    // The colours and materials are compared only for the characters the file holds.
    QCOMPARE(Bytes(read.Tiles.CharacterColors.begin(), read.Tiles.CharacterColors.begin() + long(characters)),
             characterColors);
    QCOMPARE(Bytes(read.Tiles.Materials.begin(), read.Tiles.Materials.begin() + long(characters)), materials);
    QCOMPARE(read.Map.Width, mapSize.width());
    QCOMPARE(read.Map.Height, mapSize.height());
    QCOMPARE(read.Map.Tiles, map);
    QVERIFY(read.Display.Mode == mode);
    QCOMPARE(Bytes({read.BackColor, read.Display.Multicolour1, read.Display.Multicolour2, read.Display.Background3}),
             registers);
    // The expected border is the background's colour, as the rows give no border of their own.
    QCOMPARE(read.Display.Border, read.BackColor);
    QCOMPARE(int(read.Notes.size()), notes);
}

void CharPadFileTest::refusals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    // Byte 8 is the colouring method and byte 3 the version in the header of Version5; a change to
    // that header must keep these offsets in step.
    Bytes badColouring = Version5();
    badColouring[8] = 3;
    Bytes version3 = Version5();
    version3[3] = 3;
    const Bytes five = Version5();
    const Bytes fourBytesPerTile = Version8Family(8, 4, 1);
    const Bytes fourBytesPerCharacter = Version8Family(8, 4, 2);
    const Bytes eightyTwo = Version8Family(82, 1, 1);
    // In the layout with four bytes a colour the first marker is at bytes 15 and 16, so this turns
    // block 0's marker into block 1's.
    Bytes noFirstMarker = fourBytesPerTile;
    noFirstMarker[16] = 0xB1;

    QTest::newRow("no CTM") << AsQBytes({'C', 'T', 'X', 5}) << "This is no CharPad project: it does not begin with CTM";
    QTest::newRow("empty") << QByteArray() << "This is no CharPad project: it does not begin with CTM";
    QTest::newRow("version 3") << AsQBytes(version3)
                               << "The CharPad project is of version 3; versions 4 to 9 and 82 are read here";
    // Twelve bytes end just after the number of characters. The message gives the place where the
    // field that is cut begins, not the file's length.
    QTest::newRow("cut in its header") << AsQBytes(Bytes(five.begin(), five.begin() + 12))
                                       << "The CharPad project ends inside its number of tiles, at byte 12";
    // The file is 62 bytes long after the cut, but its map begins at byte 57, and that is the byte
    // reported.
    QTest::newRow("cut in its map") << AsQBytes(Bytes(five.begin(), five.end() - 1))
                                    << "The CharPad project ends inside its map, at byte 57";
    QTest::newRow("colouring method 3") << AsQBytes(badColouring)
                                        << "The CharPad project colours its characters by method 3, of 0 (global), 1 "
                                           "(per tile) and 2 (per character)";
    QTest::newRow("hi-res bitmap") << AsQBytes(Version9(3))
                                   << "The CharPad project is in a bitmap mode (hi-res bitmap); only its text modes "
                                      "are read here";
    QTest::newRow("multicolour bitmap") << AsQBytes(Version7(4))
                                        << "The CharPad project is in a bitmap mode (multicolour bitmap); only its "
                                           "text modes are read here";
    QTest::newRow("257 characters") << AsQBytes(Version5(257))
                                    << "The CharPad project holds 257 characters; a set holds at most 256";
    // The file ends right after the tile's size, so the number of tiles must be checked before the
    // tiles' cells are read; otherwise the message would be about a file cut short.
    QTest::newRow("257 tiles") << AsQBytes(Joined({{'C', 'T', 'M', 6, 0, 1, 2, 1, 0, 0x02},
                                                   Block(0, Joined({Word(0), Characters(1)})),
                                                   Block(1, {0}),
                                                   Block(2, Joined({Word(256), {1, 1}}))}))
                               << "The CharPad project holds 257 tiles; a tile set holds at most 256";
    // Two tiles of 9 x 1 would need 36 bytes and only 16 are left in the file, so the size too has
    // to be refused before the cells are read.
    QTest::newRow("tiles 9 wide") << AsQBytes(Version5(3, 9))
                                  << "The CharPad project has tiles of 9 x 1 cells; each side is 1 to 8 here";
    QTest::newRow("map 1025 wide") << AsQBytes(Version8(4, 1025))
                                   << "The CharPad project has a map of 1025 x 1; each side is 1 to 1024 here";
    // The header's 15 bytes, block 0's 20, block 1's 4, the tiles' 14 and a marker of 2 put the
    // colours at byte 55. They take eight bytes, of which the cut at 60 leaves five.
    QTest::newRow("3.x version 8 cut in its tile colours")
        << AsQBytes(Bytes(fourBytesPerTile.begin(), fourBytesPerTile.begin() + 60))
        << "The CharPad project ends inside its tile colours, at byte 55";
    QTest::newRow("3.x version 8 cut in its character colours")
        << AsQBytes(Bytes(fourBytesPerCharacter.begin(), fourBytesPerCharacter.begin() + 45))
        << "The CharPad project ends inside its character colours, at byte 41";
    QTest::newRow("version 82 cut in its map") << AsQBytes(Bytes(eightyTwo.begin(), eightyTwo.end() - 1))
                                               << "The CharPad project ends inside its map, at byte 70";
    // Neither byte 14 nor byte 15 begins a marker of block 0 here, and the message names byte 14,
    // the place in the shorter header.
    QTest::newRow("version 8 with its first marker in neither place")
        << AsQBytes(noFirstMarker) << "The CharPad project has no marker of block 0 (characters) at byte 14";
    QTest::newRow("a block without its marker")
        << AsQBytes(Version7(1, 0xB2))
        << "The CharPad project has no marker of block 1 (character attributes) at byte 32";
    // Three characters are numbered 0 to 2, so 3 is the first number past them. The cell is
    // counted over all tiles: cell 2 is the first cell of the second tile.
    QTest::newRow("tile of a character it does not hold")
        << AsQBytes(Version5(3, 2, Words({1, 0, 1}), Words({0, 1, 3, 0})))
        << "The CharPad project's tile cell 2 is character 3, but it holds 3";
    QTest::newRow("map of a tile it does not hold")
        << AsQBytes(Version5(3, 2, Words({1, 2, 1}))) << "The CharPad project's map cell 1 is tile 2, but it holds 2";
    QTest::newRow("material 16") << AsQBytes(Version8(16))
                                 << "The CharPad project gives character 0 material 16, past the 0 to 15 here";
}

void CharPadFileTest::refusals()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    // Only a FileFormatError counts as a refusal. QFAIL leaves the function when nothing is
    // thrown, so a file that is read cannot pass unnoticed.
    try {
        charpad::ReadCharPad(Bytes(file.begin(), file.end()));
        QFAIL("the file was read");
    } catch (const FileFormatError& error) {
        QCOMPARE(QString(error.what()), message);
    }
}

void CharPadFileTest::becomesAProjectThatIsSavedWhole()
{
    const tileimport::ImportedMap read = charpad::ReadCharPad(Version5());
    project::Project current;
    // Set to tell apart what the new project takes over from the current one, the export address,
    // from what it takes from the map and the name passed in.
    current.ExportAddress = "3800";
    const projectimport::ImportedProject imported = projectimport::ProjectFromMap(read, "level", current);
    const project::Project& made = imported.Project;
    QCOMPARE(made.SetName, std::string("level"));
    QCOMPARE(made.ExportAddress, std::string("3800"));
    QCOMPARE(made.Screens.size(), std::size_t(1));
    QVERIFY(made.Screens[0].Map == read.Map);
    // The screen's data must be what its tiles and map expand to, so the two cannot disagree from
    // the start.
    QVERIFY(made.Screens[0].Data == tiles::ExpandMap(read.Tiles, read.Map, read.BackColor, read.Display));
    QCOMPARE(imported.Notes, read.Notes);
    // Writing and reading back must give an equal project, so a field that is compared but not
    // saved shows here when it differs from its default.
    QVERIFY(project::ReadProject(project::WriteProject(made)) == made);
}

QTEST_APPLESS_MAIN(CharPadFileTest)
#include "CharPadFileTest.moc"
