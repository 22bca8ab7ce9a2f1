/*
 * Turns maps into screens and screens into maps, and compares both directions with worked cells
 * and with random ones. ExpandMap lays each tile's cells at its place in the map, while
 * MapFromScreen goes the other way, looking each block up in the set and appending those it does
 * not find. The two should undo each other when the screen divides evenly into tiles and colours
 * are kept per cell, and several tests rest on that round trip. The last test rewrites single
 * tiles inside an expanded screen through PlacesOfTiles and WriteTileCellsAt, and expects the same
 * cells as a full expansion.
 */
#include "core/tiles/TileMapping.h"

#include "core/tiles/TileSheet.h"

#include <QTest>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Three 2 x 2 tiles whose codes and colours say which tile and cell they are.
tiles::TileSet ThreeTiles()
{
    tiles::TileSet set;
    // Tile n holds the codes 10n + 1 to 10n + 4, and each colour is its code plus 100. A wrong
    // cell in a result thus tells where it came from.
    set.Codes = {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24};
    set.ColorCodes = {101, 102, 103, 104, 111, 112, 113, 114, 121, 122, 123, 124};
    return set;
}

// Codes and colours are given row after row across the whole screen, width * height of each, not
// tile by tile. The 7 matches the background colour the tests hand to ExpandMap, as screens are
// compared whole.
screen::ScreenData Screen(int width, int height, Bytes codes, Bytes colors)
{
    screen::ScreenData data = screen::BlankScreen(width, height, 0, 0, 7);
    data.ScreenCodes = std::move(codes);
    data.ColorCodes = std::move(colors);
    return data;
}

tiles::TileSet EmptySet(int width, int height)
{
    tiles::TileSet set;
    set.TileWidth = width;
    set.TileHeight = height;
    return set;
}

// Handed to ExpandMap and ScreenFromMap, and expected back in the screens they return.
const screen::DisplaySettings Multicolour{.Mode = screen::DisplayMode::Multicolour, .Border = 9};

}  // namespace

Q_DECLARE_METATYPE(tiles::TileSet)
Q_DECLARE_METATYPE(tiles::TileMap)
Q_DECLARE_METATYPE(screen::ScreenData)

// Checks maps against the cells they show: expanding, making a plain screen of one and
// cutting a screen into tiles, equal tiles shared.
class TileMappingTest : public QObject {
    Q_OBJECT

private slots:
    void expandMap_data();
    void expandMap();
    void screenFromMapRefusesPastTheSide();
    void mapFromScreen_data();
    void mapFromScreen();
    void mapFromScreenRefusesTheTwoHundredAndFiftySeventhTile();
    void everyTileSizeCutsAndExpandsBack();
    void aTileWrittenAtItsPlacesShowsAsExpanded();
};

void TileMappingTest::expandMap_data()
{
    QTest::addColumn<tiles::TileSet>("set");
    QTest::addColumn<tiles::TileMap>("map");
    QTest::addColumn<screen::ScreenData>("cells");

    // Screen rows run across both tiles, so the top halves come first: 21, 22 of tile 2, then 1, 2
    // of tile 0, and only then the lower halves.
    QTest::newRow("2 x 1 tiles of 2 x 2")
        << ThreeTiles() << tiles::TileMap{.Width = 2, .Height = 1, .Tiles = {2, 0}}
        << Screen(4, 2, {21, 22, 1, 2, 23, 24, 3, 4}, {121, 122, 101, 102, 123, 124, 103, 104});
    // The set has tiles 0 to 2, so tile 3 shows as spaces in colour 0 and is no error.
    QTest::newRow("1 x 2, a tile past the set blank")
        << ThreeTiles() << tiles::TileMap{.Width = 1, .Height = 2, .Tiles = {1, 3}}
        << Screen(2, 4, {11, 12, 13, 14, 32, 32, 32, 32}, {111, 112, 113, 114, 0, 0, 0, 0});
    // Only characters 11 and 14 are given a colour, so 12 and 13 show 0. The cell colours 111 to
    // 114 stored in the tile play no part.
    tiles::TileSet perCharacter = ThreeTiles();
    perCharacter.Colours = tiles::Colouring::PerCharacter;
    perCharacter.CharacterColors[11] = 55;
    perCharacter.CharacterColors[14] = 66;
    QTest::newRow("colours per character") << perCharacter << tiles::TileMap{.Width = 1, .Height = 1, .Tiles = {1}}
                                           << Screen(2, 2, {11, 12, 13, 14}, {55, 0, 0, 66});
    // The tile is taller than wide, so swapping width and height anywhere in the expansion would
    // give other cells.
    tiles::TileSet tall = EmptySet(1, 3);
    tall.Codes = {5, 6, 7, 8, 9, 10};
    tall.ColorCodes = {1, 1, 1, 2, 2, 2};
    QTest::newRow("1 x 3 tiles") << tall << tiles::TileMap{.Width = 3, .Height = 1, .Tiles = {1, 0, 1}}
                                 << Screen(3, 3, {8, 5, 8, 9, 6, 9, 10, 7, 10}, {2, 1, 2, 2, 1, 2, 2, 1, 2});
}

void TileMappingTest::expandMap()
{
    QFETCH(tiles::TileSet, set);
    QFETCH(tiles::TileMap, map);
    QFETCH(screen::ScreenData, cells);
    // The rows build their screens without these settings, so they are put in before the screens
    // are compared whole.
    cells.Display = Multicolour;

    const screen::ScreenData expanded = tiles::ExpandMap(set, map, 7, Multicolour);
    // A failed comparison ends the test, so the single fields come first to say which one differs.
    // The whole comparison after them covers the rest, such as the background colour.
    QCOMPARE(expanded.Width, cells.Width);
    QCOMPARE(expanded.Height, cells.Height);
    QCOMPARE(expanded.ScreenCodes, cells.ScreenCodes);
    QCOMPARE(expanded.ColorCodes, cells.ColorCodes);
    QVERIFY(expanded == cells);
    // Within the size limit, both ways of making a screen have to agree.
    const Result<screen::ScreenData> plain = tiles::ScreenFromMap(set, map, 7, Multicolour);
    QVERIFY(plain && *plain == cells);
}

void TileMappingTest::screenFromMapRefusesPastTheSide()
{
    const tiles::TileMap wide = tiles::BlankMap(513, 1, 0);
    // 512 tiles of 2 cells reach exactly 1024 on both sides, the largest size accepted. One more
    // tile gives 1026.
    QVERIFY(tiles::ScreenFromMap(ThreeTiles(), tiles::BlankMap(512, 512, 0), 0, {}));
    const Result<screen::ScreenData> refused = tiles::ScreenFromMap(ThreeTiles(), wide, 0, {});
    QVERIFY(!refused);
    QCOMPARE(QString::fromStdString(refused.error()),
             "The map shows 1026 x 2 cells, and a screen has at most 1024 on each side");
    // The limit belongs to ScreenFromMap alone: ExpandMap shows the same map at its full width.
    QCOMPARE(tiles::ExpandMap(ThreeTiles(), wide, 0, {}).Width, 1026);
}

void TileMappingTest::mapFromScreen_data()
{
    QTest::addColumn<tiles::TileSet>("set");
    QTest::addColumn<screen::ScreenData>("screen");
    QTest::addColumn<tiles::TileMap>("map");
    QTest::addColumn<Bytes>("newCodes");
    QTest::addColumn<Bytes>("newColors");

    const tiles::TileSet empty;
    QTest::newRow("equal tiles shared") << empty << Screen(4, 2, {1, 2, 1, 2, 3, 4, 3, 4}, {5, 5, 5, 5, 5, 5, 5, 5})
                                        << tiles::TileMap{.Width = 2, .Height = 1, .Tiles = {0, 0}} << Bytes{1, 2, 3, 4}
                                        << Bytes{5, 5, 5, 5};
    // Only the last colour differs, 6 in place of 5, and that makes the right half a tile of its
    // own with the same codes.
    QTest::newRow("a colour makes another tile")
        << empty << Screen(4, 2, {1, 2, 1, 2, 3, 4, 3, 4}, {5, 5, 5, 5, 5, 5, 5, 6})
        << tiles::TileMap{.Width = 2, .Height = 1, .Tiles = {0, 1}} << Bytes{1, 2, 3, 4, 1, 2, 3, 4}
        << Bytes{5, 5, 5, 5, 5, 5, 5, 6};
    // The left half equals tile 1 of the set and is not added again. The right half is new and
    // gets number 3, the first one free behind the three tiles.
    QTest::newRow("the set's own tiles used again")
        << ThreeTiles() << Screen(4, 2, {11, 12, 9, 9, 13, 14, 9, 9}, {111, 112, 1, 1, 113, 114, 1, 1})
        << tiles::TileMap{.Width = 2, .Height = 1, .Tiles = {1, 3}} << Bytes{9, 9, 9, 9} << Bytes{1, 1, 1, 1};
    // A width of 3 and a height of 1 are rounded up to 2 x 1 tiles, and cells outside the screen
    // are filled with spaces in colour 0.
    QTest::newRow("edges past the screen blank")
        << empty << Screen(3, 1, {1, 2, 3}, {4, 5, 6}) << tiles::TileMap{.Width = 2, .Height = 1, .Tiles = {0, 1}}
        << Bytes{1, 2, 32, 32, 3, 32, 32, 32} << Bytes{4, 5, 0, 0, 6, 0, 0, 0};
    // The halves have the same codes but colours 5 and 6, and still share one tile. Its stored
    // colours are those of the first half met.
    tiles::TileSet perCharacter;
    perCharacter.Colours = tiles::Colouring::PerCharacter;
    QTest::newRow("per character, colours aside")
        << perCharacter << Screen(4, 2, {1, 2, 1, 2, 3, 4, 3, 4}, {5, 5, 6, 6, 5, 5, 6, 6})
        << tiles::TileMap{.Width = 2, .Height = 1, .Tiles = {0, 0}} << Bytes{1, 2, 3, 4} << Bytes{5, 5, 5, 5};
    // The first row repeats a tile next to itself. The second puts another tile in between, so the
    // match for its last tile has to be found further back than the neighbour.
    tiles::TileSet wide = EmptySet(3, 1);
    QTest::newRow("3 x 1 tiles, runs and repeats")
        << wide << Screen(6, 2, {1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1}, Bytes(12, 0))
        << tiles::TileMap{.Width = 2, .Height = 2, .Tiles = {0, 0, 1, 0}} << Bytes{1, 1, 1, 2, 2, 2} << Bytes(6, 0);
}

void TileMappingTest::mapFromScreen()
{
    QFETCH(tiles::TileSet, set);
    QFETCH(screen::ScreenData, screen);
    QFETCH(tiles::TileMap, map);
    QFETCH(Bytes, newCodes);
    QFETCH(Bytes, newColors);

    const Result<tiles::ScreenCut> cut = tiles::MapFromScreen(set, screen);
    QVERIFY(cut);
    QCOMPARE(cut->Map.Width, map.Width);
    QCOMPARE(cut->Map.Height, map.Height);
    QCOMPARE(cut->Map.Tiles, map.Tiles);
    // New tiles are appended, so the cells behind the original length are exactly the added ones.
    QCOMPARE(Bytes(cut->Set.Codes.begin() + long(set.Codes.size()), cut->Set.Codes.end()), newCodes);
    QCOMPARE(Bytes(cut->Set.ColorCodes.begin() + long(set.ColorCodes.size()), cut->Set.ColorCodes.end()), newColors);
    QCOMPARE(cut->NewTiles, int(newCodes.size() / set.CellsPerTile()));
    // The set's own tiles have to stay in front and unchanged, or maps already using them would
    // show something else.
    QCOMPARE(Bytes(cut->Set.Codes.begin(), cut->Set.Codes.begin() + long(set.Codes.size())), set.Codes);
    // Expanding gives the screen back only under these conditions. Colours per character can
    // replace the cells' colours, and a 3 x 1 screen cut into 2 x 2 tiles would come back as 4 x
    // 2.
    if (set.Colours == tiles::Colouring::PerTileCell && screen.Width % set.TileWidth == 0 &&
        screen.Height % set.TileHeight == 0)
        QVERIFY(tiles::ExpandMap(cut->Set, cut->Map, screen.BackColor, screen.Display) == screen);
}

void TileMappingTest::mapFromScreenRefusesTheTwoHundredAndFiftySeventhTile()
{
    tiles::TileSet single = EmptySet(1, 1);
    // 256 cells with codes 0 to 255 in one colour give 256 different tiles, which fills the set
    // exactly.
    screen::ScreenData screen = screen::BlankScreen(16, 16, 0, 0, 0);
    for (int cell = 0; cell < 256; ++cell)
        screen.ScreenCodes[std::size_t(cell)] = std::uint8_t(cell);
    const Result<tiles::ScreenCut> all = tiles::MapFromScreen(single, screen);
    QVERIFY(all);
    QCOMPARE(all->NewTiles, 256);
    // The last cell now shows code 0 in colour 1. Tile 0 has that code in colour 0, so it does not
    // match, and a 257th tile would be needed. The tile of code 255 is no longer shown but still
    // takes up its number.
    screen.ColorCodes[255] = 1;
    screen.ScreenCodes[255] = 0;
    const Result<tiles::ScreenCut> more = tiles::MapFromScreen(all->Set, screen);
    QVERIFY(!more);
    QCOMPARE(QString::fromStdString(more.error()),
             "The screen needs more than 256 different tiles of 1 x 1 cells, the most a set holds");
}

void TileMappingTest::everyTileSizeCutsAndExpandsBack()
{
    // The fixed seed makes a failure come back on the next run with the same library.
    std::mt19937 random(77);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int width = 1; width <= tiles::MaxTileSide; ++width)
        for (int height = 1; height <= tiles::MaxTileSide; ++height) {
            // Five tiles of random cells laid at random over a screen of 7 x 5 tiles.
            tiles::TileSet source = EmptySet(width, height);
            for (std::size_t cell = 0; cell < 5 * source.CellsPerTile(); ++cell) {
                source.Codes.push_back(std::uint8_t(byte(random)));
                source.ColorCodes.push_back(std::uint8_t(byte(random)));
            }
            tiles::TileMap laid = tiles::BlankMap(7, 5, 0);
            for (std::uint8_t& tile : laid.Tiles)
                tile = std::uint8_t(byte(random) % 5);
            const screen::ScreenData screen = tiles::ExpandMap(source, laid, 7, Multicolour);

            // Cutting starts from an empty set, so tiles are numbered as they are met and need not
            // match the source's numbers. That is why the screens are compared and not the maps.
            const Result<tiles::ScreenCut> cut = tiles::MapFromScreen(EmptySet(width, height), screen);
            QVERIFY(cut);
            QVERIFY2(tiles::ExpandMap(cut->Set, cut->Map, 7, Multicolour) == screen,
                     qPrintable(QString("%1 x %2").arg(width).arg(height)));
            // There can be fewer than five: a tile may be laid nowhere, and two random tiles may
            // be equal, which is likeliest at 1 x 1.
            QVERIFY(cut->NewTiles <= 5);
        }
}

// Every tile of a map redrawn at the places PlacesOfTiles names, in another set, gives the
// map expanded in that set: the places are the tile's, all of them, and each is written
// whole, at every tile size and with tiles past the set.
void TileMappingTest::aTileWrittenAtItsPlacesShowsAsExpanded()
{
    std::mt19937 random(78);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const auto& [width, height] : {std::pair{1, 1}, {2, 2}, {3, 2}, {1, 8}, {8, 8}}) {
        tiles::TileSet before = EmptySet(width, height);
        for (std::size_t cell = 0; cell < 4 * before.CellsPerTile(); ++cell) {
            before.Codes.push_back(std::uint8_t(byte(random)));
            before.ColorCodes.push_back(std::uint8_t(byte(random)));
        }
        // The copy keeps the colours and gets new codes, so tile numbers and sizes fit both sets.
        tiles::TileSet after = before;
        for (std::uint8_t& code : after.Codes)
            code = std::uint8_t(byte(random));
        // Tile 4 is past both sets, and tile 5 is laid nowhere.
        tiles::TileMap map = tiles::BlankMap(9, 6, 0);
        for (std::uint8_t& tile : map.Tiles)
            tile = std::uint8_t(byte(random) % 5);
        // The places of tile t are the entries of Indexes from Start[t] up to, but not including,
        // Start[t + 1]. Start therefore needs one entry more than there are tile numbers.
        const tiles::TilePlaces places = tiles::PlacesOfTiles(map.Tiles);
        // Tiles 0 to 4 take up all 54 places of the 9 x 6 map, so the ranges of tile 5 and those
        // behind it are empty.
        QCOMPARE(places.Start[5], map.TileCount());
        QCOMPARE(places.Start[256], map.TileCount());

        screen::ScreenData cells = tiles::ExpandMap(before, map, 7, Multicolour);
        // The loop includes tile 4, which neither set has, so writing it has to leave blank cells
        // as the expansion does.
        for (int tile = 0; tile < 5; ++tile) {
            const std::span<const int> at(places.Indexes.data() + places.Start[std::size_t(tile)],
                                          places.Indexes.data() + places.Start[std::size_t(tile) + 1]);
            QVERIFY(std::ranges::is_sorted(at));
            for (const int index : at)
                QCOMPARE(int(map.Tiles[std::size_t(index)]), tile);
            // The map's width is needed to turn an index into a place: index 12 in a map 9 wide is
            // column 3, row 1.
            tiles::WriteTileCellsAt(cells, after, tile, at, map.Width);
        }
        // Cells left over from the first set, or written outside their tile, would make the
        // screens differ.
        QVERIFY2(cells == tiles::ExpandMap(after, map, 7, Multicolour),
                 qPrintable(QString("%1 x %2").arg(width).arg(height)));
    }
}

QTEST_APPLESS_MAIN(TileMappingTest)
#include "TileMappingTest.moc"
