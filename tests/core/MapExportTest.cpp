/*
 * Builds one small made-up map with its tiles and character set, exports it in several forms and
 * checks that they carry the same bytes. The raw files are checked against bytes written out or
 * derived here. RawAndRows then joins those files and adds the row addresses, giving the image
 * that the assembled source and the compiled C source must match. The fixtures give neighbouring
 * entries different values, so a wrong order or a swapped file shows up. The last test reads the
 * text of one assembler source for its sizes and constants.
 */
#include "core/exports/MapExport.h"

#include "Assemblers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

// These let the types travel through the QVariants behind addColumn and QFETCH. The macro has to
// stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(asmsource::Assembler)
Q_DECLARE_METATYPE(mapexport::TileLayout)
Q_DECLARE_METATYPE(tiles::Colouring)
Q_DECLARE_METATYPE(screen::DisplayMode)

namespace {

using mapexport::TileLayout;

// The linker configuration in cSourcesHoldTheRawBytes spells the same address as $c000. Both must
// change together, since the row table holds absolute addresses.
constexpr unsigned Origin = 0xC000;

// Because 97 is odd, the values run through all 256 bytes before they repeat: 3, 100, 197, 38 and
// so on. A byte lost or moved by less than 256 places therefore changes the comparison.
charset::Bytes VariedSet()
{
    charset::Bytes set;
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i * 97 + 3);
    return set;
}

// Three tiles of 3 x 2 cells, each cell's code and colour saying which it is, and a map
// of 4 x 3 of them.
tiles::TileSet ThreeTiles(tiles::Colouring colouring)
{
    tiles::TileSet set;
    set.TileWidth = 3;
    set.TileHeight = 2;
    set.Colours = colouring;
    for (int tile = 0; tile < 3; ++tile)
        for (int cell = 0; cell < 6; ++cell) {
            // The high half of a code is the tile and the low half the cell: tile 2, cell 3 is
            // 0x23. This works for up to 16 tiles of 16 cells.
            set.Codes.push_back(std::uint8_t(16 * tile + cell));
            // The same cell has colour 100 + 20 + 3 = 123. rawFiles() repeats this formula to
            // derive the expected colours from the codes, so the two must stay in step.
            set.ColorCodes.push_back(std::uint8_t(100 + 10 * tile + cell));
        }
    for (std::size_t character = 0; character < 256; ++character) {
        // Colours fall from 255 to 0 while materials stay within 0 to 15, so the two tables of 256
        // bytes can't be mistaken for each other.
        set.CharacterColors[character] = std::uint8_t(255 - character);
        set.Materials[character] = std::uint8_t(character * 7 % 16);
    }
    return set;
}

// The tiles are listed row by row, Width times Height of them, each below the tile count of 3. No
// two rows are alike, so a wrong row order would show.
const tiles::TileMap SmallMap{.Width = 4, .Height = 3, .Tiles = {0, 1, 2, 0, 2, 2, 1, 0, 1, 0, 0, 2}};

// The QByteArray takes a copy of the bytes, so the vector may be a temporary.
QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// What a program loaded at Origin holds: the raw files one after the other, then the
// address of each map row.
QByteArray RawAndRows(const mapexport::MapSource& source, TileLayout layout)
{
    QByteArray bytes;
    // With a 2048-byte set and colours for each tile cell, 2048 + 256 + 256 + 18 + 18 = 2596 bytes
    // come before the map, which puts it at 0xC000 + 0xA24 = 0xCA24. Its rows then start at
    // 0xCA24, 0xCA28 and 0xCA2C.
    unsigned mapAt = 0;
    for (const mapexport::RawFile& file : mapexport::BuildMapRawFiles(source, layout)) {
        // The address has to be taken before the file's own bytes are added, or it would point
        // behind the map.
        if (file.Name == "map.bin")
            mapAt = Origin + unsigned(bytes.size());
        bytes += AsBytes(file.Bytes);
    }
    for (int row = 0; row < source.Map.Height; ++row) {
        const unsigned address = mapAt + unsigned(row * source.Map.Width);
        // Low byte first, as the 6502 family reads addresses: 0xCA24 becomes 24 CA.
        bytes += char(address & 0xFF);
        bytes += char(address >> 8);
    }
    return bytes;
}

QStringList FileNames(const std::vector<mapexport::RawFile>& files)
{
    QStringList names;
    for (const mapexport::RawFile& file : files)
        names << QString::fromStdString(file.Name);
    return names;
}

}  // namespace

// Checks the map's exports: the raw files' bytes laid out as the layouts say, and the
// assembler and C sources, built by the real tools, holding those same bytes.
class MapExportTest : public QObject {
    Q_OBJECT

private slots:
    void rawFiles_data();
    void rawFiles();
    void sourcesHoldTheRawBytes_data();
    void sourcesHoldTheRawBytes();
    void cSourcesHoldTheRawBytes_data();
    void cSourcesHoldTheRawBytes();
    void sourceStatesSizesAndTotal();
};

void MapExportTest::rawFiles_data()
{
    QTest::addColumn<TileLayout>("layout");
    QTest::addColumn<tiles::Colouring>("colouring");
    QTest::addColumn<screen::DisplayMode>("mode");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("tileBytes");

    const QStringList all{"charset.bin", "attributes.bin", "materials.bin", "tiles.bin", "tile-colours.bin", "map.bin"};
    // When colours belong to the characters there is no tile-colours.bin, and the map moves up to
    // index 4.
    const QStringList noColours{"charset.bin", "attributes.bin", "materials.bin", "tiles.bin", "map.bin"};
    // The length must be given: both strings contain a zero byte at the very start, where a
    // constructor without a length would stop.
    const QByteArray major("\x00\x01\x02\x03\x04\x05\x10\x11\x12\x13\x14\x15\x20\x21\x22\x23\x24\x25", 18);
    // Cell 0 of all three tiles comes first, then cell 1 of all three, and so on.
    const QByteArray split("\x00\x10\x20\x01\x11\x21\x02\x12\x22\x03\x13\x23\x04\x14\x24\x05\x15\x25", 18);
    QTest::newRow("tile after tile") << TileLayout::TileAfterTile << tiles::Colouring::PerTileCell
                                     << screen::DisplayMode::Standard << all << major;
    QTest::newRow("split by cell") << TileLayout::SplitByCell << tiles::Colouring::PerTileCell
                                   << screen::DisplayMode::Multicolour << all << split;
    QTest::newRow("per character, Reverse") << TileLayout::TileAfterTile << tiles::Colouring::PerCharacter
                                            << screen::DisplayMode::Reverse << noColours << major;
}

void MapExportTest::rawFiles()
{
    QFETCH(TileLayout, layout);
    QFETCH(tiles::Colouring, colouring);
    QFETCH(screen::DisplayMode, mode);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, tileBytes);

    const charset::Bytes set = VariedSet();
    const tiles::TileSet tiles = ThreeTiles(colouring);
    const std::vector<mapexport::RawFile> files =
        mapexport::BuildMapRawFiles({.Set = set, .Tiles = tiles, .Map = SmallMap, .Mode = mode}, layout);
    QCOMPARE(FileNames(files), names);
    // In Reverse only the first half of the 2048 bytes is exported.
    const auto setSize = qsizetype(mode == screen::DisplayMode::Reverse ? 1024 : 2048);
    QCOMPARE(AsBytes(files[0].Bytes), QByteArray(reinterpret_cast<const char*>(set.data()), setSize));
    QCOMPARE(files[1].Bytes, std::vector<std::uint8_t>(tiles.CharacterColors.begin(), tiles.CharacterColors.end()));
    QCOMPARE(files[2].Bytes, std::vector<std::uint8_t>(tiles.Materials.begin(), tiles.Materials.end()));
    QCOMPARE(AsBytes(files[3].Bytes), tileBytes);
    // Without colours for each cell, files[4] is the map, so this check must not run.
    if (colouring == tiles::Colouring::PerTileCell) {
        // The expected colours are computed from the expected codes in place, so they follow
        // whichever layout the row asks for: 0x23 becomes 100 + 10 * 2 + 3 = 123.
        QByteArray colours = tileBytes;
        for (char& byte : colours)
            byte = char(100 + 10 * (byte >> 4) + (byte & 15));
        QCOMPARE(AsBytes(files[4].Bytes), colours);
    }
    // The map comes last in both lists of names, so back() finds it with or without the colour
    // file.
    QCOMPARE(files.back().Bytes, SmallMap.Tiles);
}

void MapExportTest::sourcesHoldTheRawBytes_data()
{
    QTest::addColumn<asmsource::Assembler>("assembler");
    QTest::addColumn<TileLayout>("layout");
    QTest::addColumn<tiles::Colouring>("colouring");
    QTest::addColumn<screen::DisplayMode>("mode");

    // Each assembler gets the same three cases, which between them use both layouts, both
    // colourings and all three modes.
    for (const asmsource::Assembler assembler : asmsource::Assemblers) {
        const std::string name(asmsource::AssemblerName(assembler));
        QTest::newRow((name + ", tile after tile").c_str())
            << assembler << TileLayout::TileAfterTile << tiles::Colouring::PerTileCell << screen::DisplayMode::Standard;
        QTest::newRow((name + ", split by cell").c_str())
            << assembler << TileLayout::SplitByCell << tiles::Colouring::PerTileCell
            << screen::DisplayMode::Multicolour;
        QTest::newRow((name + ", per character in Reverse").c_str())
            << assembler << TileLayout::SplitByCell << tiles::Colouring::PerCharacter << screen::DisplayMode::Reverse;
    }
}

void MapExportTest::sourcesHoldTheRawBytes()
{
    QFETCH(asmsource::Assembler, assembler);
    QFETCH(TileLayout, layout);
    QFETCH(tiles::Colouring, colouring);
    QFETCH(screen::DisplayMode, mode);

    const charset::Bytes set = VariedSet();
    const tiles::TileSet tiles = ThreeTiles(colouring);
    const mapexport::MapSource source{.Set = set, .Tiles = tiles, .Map = SmallMap, .Mode = mode};
    const std::string text = mapexport::BuildMapSource(assembler, source, layout);
    // Both sides come from the same source and layout. The comparison therefore shows that the
    // text and the raw files agree, while rawFiles() checks the raw bytes themselves.
    QCOMPARE(Assembled(assembler, text), RawAndRows(source, layout));
}

void MapExportTest::cSourcesHoldTheRawBytes_data()
{
    QTest::addColumn<TileLayout>("layout");
    QTest::addColumn<tiles::Colouring>("colouring");

    QTest::newRow("tile after tile") << TileLayout::TileAfterTile << tiles::Colouring::PerTileCell;
    QTest::newRow("split by cell") << TileLayout::SplitByCell << tiles::Colouring::PerTileCell;
    QTest::newRow("per character") << TileLayout::SplitByCell << tiles::Colouring::PerCharacter;
}

// cc65 compiles the source and ca65 assembles it; linked at Origin, its arrays are the
// raw files and its row table points into its map.
void MapExportTest::cSourcesHoldTheRawBytes()
{
    QFETCH(TileLayout, layout);
    QFETCH(tiles::Colouring, colouring);
    const QStringList tools{"cc65", "ca65", "ld65"};
    // The first tool that is missing skips the row instead of failing it, so the test also runs on
    // machines without cc65.
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable("cc65's '" + tool + "' is not on PATH; install the cc65 package"));

    const charset::Bytes set = VariedSet();
    const tiles::TileSet tiles = ThreeTiles(colouring);
    const mapexport::MapSource source{
        .Set = set, .Tiles = tiles, .Map = SmallMap, .Mode = screen::DisplayMode::Standard};
    // The header is saved under this same name beside level.c below; keep the two names equal.
    const mapexport::CSources sources = mapexport::BuildMapCSources(source, layout, "level.h");
    QVERIFY(sources.Header.find("#define MAP_WIDTH 4") != std::string::npos);
    // The array size is the 4 x 3 tiles of SmallMap.
    QVERIFY(sources.Header.find("extern const unsigned char map[12];") != std::string::npos);

    // The folder is removed when this object goes out of scope, also when a failed check returns
    // early.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(WriteFile(folder.filePath("level.h"), QByteArray::fromStdString(sources.Header)));
    QVERIFY(WriteFile(folder.filePath("level.c"), QByteArray::fromStdString(sources.Source)));
    // One memory area runs from $C000 to the top of the 64 KB, and %O sends it to the file named
    // by -o. No header or start-up code is placed in it, so the output can be compared byte for
    // byte. BSS has type bss and adds nothing to the file.
    QVERIFY(WriteFile(folder.filePath("plain.cfg"),
                      "MEMORY { M: start = $c000, size = $4000, file = %O; }\n"
                      "SEGMENTS { CODE: load = M, type = ro; RODATA: load = M, type = ro;\n"
                      "    DATA: load = M, type = rw; BSS: load = M, type = bss, define = no; }\n"));
    // Each step reads the file the step before wrote, so each is checked before the next starts.
    // With "-W error" a mere warning in the generated C fails the test too.
    const ToolRun compiled = RunTool(QStandardPaths::findExecutable("cc65"),
                                     {"-t", "plus4", "-W", "error", "-o", "level.s", "level.c"}, folder.path());
    QVERIFY2(compiled.succeeded(), compiled.errors.constData());
    const ToolRun assembled =
        RunTool(QStandardPaths::findExecutable("ca65"), {"-o", "level.o", "level.s"}, folder.path());
    QVERIFY2(assembled.succeeded(), assembled.errors.constData());
    const ToolRun linked =
        RunTool(QStandardPaths::findExecutable("ld65"), {"-C", "plain.cfg", "-o", "out.bin", "level.o"}, folder.path());
    QVERIFY2(linked.succeeded(), linked.errors.constData());
    QFile out(folder.filePath("out.bin"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), RawAndRows(source, layout));
}

void MapExportTest::sourceStatesSizesAndTotal()
{
    const charset::Bytes set = VariedSet();
    const tiles::TileSet tiles = ThreeTiles(tiles::Colouring::PerTileCell);
    const mapexport::MapSource source{
        .Set = set, .Tiles = tiles, .Map = SmallMap, .Mode = screen::DisplayMode::Reverse};
    const QString text = QString::fromStdString(
        mapexport::BuildMapSource(asmsource::Assembler::Ca65, source, TileLayout::TileAfterTile));
    // 1024 + 256 + 256 + 18 + 18 + 12 + 3 rows of 2.
    QVERIFY(text.contains("; 1590 bytes in all.\n"));
    QVERIFY(text.contains("on a 1 KB boundary"));
    // The sizes follow from the fixtures: 3 x 2 cells make 6, 3 tiles of 6 cells make 18, a map of
    // 4 x 3 makes 12, and 3 row addresses of 2 bytes make 6.
    const QStringList constants{"tile_width = 3",
                                "tile_height = 2",
                                "tile_cells = 6",
                                "tile_count = 3",
                                "map_width = 4",
                                "map_height = 3",
                                "charset_size = 1024",
                                "charset_align = 1024",
                                "charset_colors_size = 256",
                                "charset_materials_size = 256",
                                "tiles_size = 18",
                                "tile_colors_size = 18",
                                "map_size = 12",
                                "map_rows_size = 6"};
    // The newline in front ties the name to the start of a line, and the blank behind ends the
    // number, so "tile_width = 3" does not match "tile_width = 32".
    for (const QString& constant : constants)
        QVERIFY2(text.contains("\n" + constant + " "), qPrintable(constant));
}

QTEST_APPLESS_MAIN(MapExportTest)
#include "MapExportTest.moc"
