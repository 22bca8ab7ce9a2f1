/*
 * Builds VChar64 projects byte by byte in memory and reads them back with ReadVChar64Project, so
 * no sample files are needed. Project lays out the header, characters, tile colours and map; its
 * arguments pick the version and the field a test is about. Three tests check the tiles, colours
 * and map that come out for versions 3, 2 and 1. The refusals table instead holds damaged or
 * out-of-range files, each with the exact text of the FileFormatError it must raise.
 */
#include "core/formats/VChar64File.h"

#include "core/machine/ForeignPalettes.h"

#include <QByteArray>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using foreignpalette::C64ToPlus4;

Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Character c's rows are all c, so a misplaced character shows.
Bytes Characters(int count)
{
    // The row value is cut to 8 bits, so character 256, which only the case of 257 characters has,
    // is all 0 again.
    Bytes bytes;
    for (int character = 0; character < count; ++character)
        bytes.insert(bytes.end(), 8, std::uint8_t(character));
    return bytes;
}

// A project built by hand from VChar64's published header of 32 bytes: "VChar", the
// version, the colours (background, multicolour 1 and 2, character), the resolution,
// the number of characters, the tiles' width, height and interleave, then from version
// 2 the colouring method and the map's size; the characters, the 256 tile colours and
// the map follow.
Bytes Project(int version, std::uint8_t resolution, std::uint8_t colouring, Bytes tileSize, Bytes mapSize, Bytes map,
              unsigned characters = 256)
{
    // These are bytes 0 to 12, with the version at 5 and the resolution at 10. The number of
    // characters comes low byte first: 256 is stored as 0, 1.
    Bytes header{'V',
                 'C',
                 'h',
                 'a',
                 'r',
                 std::uint8_t(version),
                 6,
                 2,
                 3,
                 10,
                 resolution,
                 std::uint8_t(characters),
                 std::uint8_t(characters >> 8)};
    // Width, height and interleave take bytes 13 to 15.
    header.insert(header.end(), tileSize.begin(), tileSize.end());
    // The colouring goes to byte 16 and the map's size to bytes 17 to 20; for version 1 both
    // arguments are ignored and the bytes stay 0.
    if (version >= 2) {
        header.push_back(colouring);
        header.insert(header.end(), mapSize.begin(), mapSize.end());
    }
    header.resize(32, 0);
    Bytes tileColors(256);
    // Neighbouring tiles get different colours, so a colour taken from the wrong tile shows.
    for (std::size_t tile = 0; tile < 256; ++tile)
        tileColors[tile] = std::uint8_t(tile % 16);
    return Joined({header, Characters(int(characters)), version >= 2 ? tileColors : Bytes{}, map});
}

// The map's size is two 16-bit numbers, low byte first: 3, 0, 2, 0 is 3 x 2. Its cell of tile 63
// names the last tile there is, as 256 characters make 64 tiles of 4 cells.
Bytes HiResPerTile() { return Project(3, 0, 1, {2, 2, 1}, {3, 0, 2, 0}, {1, 0, 2, 63, 1, 0}); }

// Copies the bytes into a type that a table column can hold, so the vector may be a temporary.
QByteArray AsQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

// Checks VChar64 projects read from hand-made files of each version, every field, and a
// table of every file refused with the reason the user reads.
class VChar64FileTest : public QObject {
    Q_OBJECT

private slots:
    void hiResColouredPerTile();
    void multicolourInterleavedAndGlobal();
    void versionOneHoldsNoMap();
    void refusals_data();
    void refusals();
};

void VChar64FileTest::hiResColouredPerTile()
{
    const tileimport::ImportedMap read = vchar64::ReadVChar64Project(HiResPerTile());
    const Bytes set = Characters(256);
    QCOMPARE(Bytes(read.Set.begin(), read.Set.end()), set);
    QCOMPARE(read.Tiles.TileWidth, 2);
    QCOMPARE(read.Tiles.TileHeight, 2);
    QCOMPARE(read.Tiles.TileCount(), 64);
    // Tile 1 begins at cell 1 * 4; with interleave 1 the tiles take their characters one after
    // another, so it holds 4 to 7.
    QCOMPARE(Bytes(read.Tiles.Codes.begin() + 4, read.Tiles.Codes.begin() + 8), Bytes({4, 5, 6, 7}));
    // Cells 4 to 11 are tiles 1 and 2, whose file colours are 1 and 2. A tile's one colour is
    // repeated for its four cells, translated through C64ToPlus4.
    QCOMPARE(Bytes(read.Tiles.ColorCodes.begin() + 4, read.Tiles.ColorCodes.begin() + 12),
             Bytes({C64ToPlus4[1], C64ToPlus4[1], C64ToPlus4[1], C64ToPlus4[1], C64ToPlus4[2], C64ToPlus4[2],
                    C64ToPlus4[2], C64ToPlus4[2]}));
    QVERIFY(read.Tiles.Colours == tiles::Colouring::PerTileCell);
    QCOMPARE(read.Map.Width, 3);
    QCOMPARE(read.Map.Height, 2);
    QCOMPARE(read.Map.Tiles, Bytes({1, 0, 2, 63, 1, 0}));
    QVERIFY(read.Display.Mode == screen::DisplayMode::Standard);
    // 6, 2 and 3 are the background and the two multicolours that Project writes in its header.
    QCOMPARE(read.BackColor, C64ToPlus4[6]);
    QCOMPARE(read.Display.Multicolour1, C64ToPlus4[2]);
    QCOMPARE(read.Display.Multicolour2, C64ToPlus4[3]);
    QCOMPARE(int(read.Notes.size()), 1);
}

void VChar64FileTest::multicolourInterleavedAndGlobal()
{
    // Tiles of 2 x 1 whose second cell lies 128 characters after the first.
    const tileimport::ImportedMap read =
        vchar64::ReadVChar64Project(Project(2, 1, 0, {2, 1, 128}, {1, 0, 1, 0}, {127}));
    // 256 characters in tiles of 2 cells make 128 tiles, so the map's 127 is the last one.
    QCOMPARE(read.Tiles.TileCount(), 128);
    QCOMPARE(Bytes(read.Tiles.Codes.begin(), read.Tiles.Codes.begin() + 4), Bytes({0, 128, 1, 129}));
    // The character colour 10 is a multicolour cell in light red's low bits: red.
    const auto multicolourRed = std::uint8_t((C64ToPlus4[2] & 0x77) | 0x08);
    // Colour 10 is 8 + 2: the 8 marks multicolour and the 2 picks the colour. Colouring 0 makes
    // this one colour hold for all cells, though the file's tile colours run from 0 to 15.
    QVERIFY(std::all_of(read.Tiles.ColorCodes.begin(), read.Tiles.ColorCodes.end(),
                        [&](std::uint8_t color) { return color == multicolourRed; }));
    QCOMPARE(read.Tiles.CharacterColors[200], multicolourRed);
    QVERIFY(read.Display.Mode == screen::DisplayMode::Multicolour);
    QCOMPARE(read.Map.Tiles, Bytes({127}));
}

void VChar64FileTest::versionOneHoldsNoMap()
{
    // With tiles of one cell, tile and character numbers agree, hence 256 tiles and code 200 in
    // tile 200.
    const tileimport::ImportedMap read = vchar64::ReadVChar64Project(Project(1, 0, 0, {1, 1, 1}, {}, {}));
    QCOMPARE(read.Tiles.TileCount(), 256);
    QCOMPARE(read.Tiles.Codes[200], std::uint8_t(200));
    QCOMPARE(read.Map.Width, 1);
    QCOMPARE(read.Map.Tiles, Bytes({0}));
    // The note on the missing map must be the last one, as back() reads it.
    QCOMPARE(QString::fromStdString(read.Notes.back()),
             "It is of version 1, which holds no map: the map is its first tile");
}

void VChar64FileTest::refusals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    const Bytes good = HiResPerTile();
    Bytes version4 = good;
    // Byte 5 is the version; the rest of the file stays valid, so nothing else can cause the
    // refusal.
    version4[5] = 4;
    QTest::newRow("no VChar") << AsQBytes({'V', 'C', 'h', 'a', 'X', 3})
                              << "This is no VChar64 project: it does not begin with VChar";
    QTest::newRow("version 4") << AsQBytes(version4)
                               << "The VChar64 project is of version 4; versions 1 to 3 are read here";
    // The 14 bytes kept are 0 to 13, which end with the tile width; the height would be byte 14.
    QTest::newRow("cut in its header") << AsQBytes(Bytes(good.begin(), good.begin() + 14))
                                       << "The VChar64 project ends inside its tile height, at byte 14";
    // The byte named is where the map begins, not where the file stops: 32 of header, 256 * 8 of
    // characters and 256 tile colours make 2336.
    QTest::newRow("cut in its map") << AsQBytes(Bytes(good.begin(), good.end() - 1))
                                    << "The VChar64 project ends inside its map, at byte 2336";
    QTest::newRow("257 characters") << AsQBytes(Project(3, 0, 1, {2, 2, 1}, {1, 0, 1, 0}, {0}, 257))
                                    << "The VChar64 project holds 257 characters; a set holds at most 256";
    QTest::newRow("tiles 9 high") << AsQBytes(Project(3, 0, 1, {1, 9, 1}, {1, 0, 1, 0}, {0}))
                                  << "The VChar64 project has tiles of 1 x 9 cells; each side is 1 to 8 here";
    QTest::newRow("map 0 wide") << AsQBytes(Project(3, 0, 1, {1, 1, 1}, {0, 0, 1, 0}, {}))
                                << "The VChar64 project has a map of 0 x 1; each side is 1 to 1024 here";
    QTest::newRow("interleave 0") << AsQBytes(Project(3, 0, 1, {1, 1, 0}, {1, 0, 1, 0}, {0}))
                                  << "The VChar64 project lays its tiles' characters 0 apart; they lie 1 or more apart";
    // Cell 3 of tile 0 lies 3 * 100 characters on, at 300.
    QTest::newRow("interleave past the set")
        << AsQBytes(Project(3, 0, 1, {2, 2, 100}, {1, 0, 1, 0}, {0}))
        << "The VChar64 project's tile 0 shows character 300 in its cell 3; a set holds 256";
    // The 64 tiles are numbered 0 to 63, so 64 is the first number past them.
    QTest::newRow("map of a tile it does not hold") << AsQBytes(Project(3, 0, 1, {2, 2, 1}, {2, 0, 1, 0}, {0, 64}))
                                                    << "The VChar64 project's map cell 1 is tile 64, but it holds 64";
}

void VChar64FileTest::refusals()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    try {
        vchar64::ReadVChar64Project(Bytes(file.begin(), file.end()));
        // Reached only when nothing was thrown; without it a file wrongly accepted would pass.
        QFAIL("the file was read");
    } catch (const FileFormatError& error) {
        QCOMPARE(QString(error.what()), message);
    }
}

QTEST_APPLESS_MAIN(VChar64FileTest)
#include "VChar64FileTest.moc"
