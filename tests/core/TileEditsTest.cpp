/*
 * Runs each edit on small hand-made tile sets and compares the resulting cells, map numbers and
 * counts with worked values. A set keeps its codes and colours in two flat arrays, one tile's
 * cells after another, so a tile's number is its position and dropping a tile shifts those behind
 * it. Edits that drop tiles therefore take the maps along and return them renumbered with the new
 * set. The table-driven tests pair a _data method, which fills the rows, with a method of the same
 * name that runs once for each row.
 */
#include "core/tiles/TileEdits.h"

#include <QTest>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// 1 x 2 tiles, so a tile's cells read as two bytes.
tiles::TileSet Tall(Bytes codes, Bytes colors)
{
    // Sets made without this helper in the tests below rely on the default tile size of 2 x 2.
    tiles::TileSet set;
    set.TileWidth = 1;
    set.TileHeight = 2;
    set.Codes = std::move(codes);
    set.ColorCodes = std::move(colors);
    return set;
}

// Initialisers run in the order written, so the width is read before the vector is moved away.
// Taking Tiles first would leave the width to be read from a moved-from vector.
tiles::TileMap Row(Bytes tiles) { return {.Width = int(tiles.size()), .Height = 1, .Tiles = std::move(tiles)}; }

}  // namespace

Q_DECLARE_METATYPE(tiles::TileSet)

// Checks the edits of a whole tile set: tiles dropped and merged with the maps
// renumbered, colouring per character, tiles taken from a selection and re-laid.
class TileEditsTest : public QObject {
    Q_OBJECT

private slots:
    void removeUnusedTiles();
    void mergeIdenticalTiles_data();
    void mergeIdenticalTiles();
    void colourPerCharacter();
    void tilesFromRegion_data();
    void tilesFromRegion();
    void relayTiles_data();
    void relayTiles();
    void blankTile_data();
    void blankTile();
};

void TileEditsTest::removeUnusedTiles()
{
    const tiles::TileSet set = Tall({1, 1, 2, 2, 3, 3, 4, 4}, {5, 5, 6, 6, 7, 7, 8, 8});
    // Use is gathered over both maps: tiles 1 and 3 are needed, 0 and 2 go. Tile 1 becomes 0 and
    // tile 3 becomes 1, so the map 3, 1 turns into 1, 0.
    const tiles::TileEdit edit = tiles::RemoveUnusedTiles(set, {Row({3, 1}), Row({3, 3})});
    QCOMPARE(edit.Count, 2);
    QCOMPARE(edit.Set.Codes, Bytes({2, 2, 4, 4}));
    QCOMPARE(edit.Set.ColorCodes, Bytes({6, 6, 8, 8}));
    QCOMPARE(edit.Maps[0].Tiles, Bytes({1, 0}));
    QCOMPARE(edit.Maps[1].Tiles, Bytes({1, 1}));
    // Without maps no tile is in use, so the set ends up empty.
    QCOMPARE(tiles::RemoveUnusedTiles(set, {}).Set.TileCount(), 0);
}

void TileEditsTest::mergeIdenticalTiles_data()
{
    QTest::addColumn<tiles::TileSet>("set");
    QTest::addColumn<Bytes>("codes");
    QTest::addColumn<Bytes>("mapped");
    QTest::addColumn<int>("merged");

    // The map is 0, 1, 2, 3, 4 and reads as the tiles each became.
    QTest::newRow("two pairs") << Tall({1, 1, 2, 2, 1, 1, 3, 3, 2, 2}, Bytes(10, 0)) << Bytes{1, 1, 2, 2, 3, 3}
                               << Bytes{0, 1, 0, 2, 1} << 2;
    // Tile 1 differs from tiles 0 and 2 only in the colour of its lower cell, which is enough to
    // keep it. Tile 2 still merges into 0, and tile 4 into 3, which is then numbered 2.
    QTest::newRow("colour tells apart") << Tall({1, 1, 1, 1, 1, 1, 2, 2, 2, 2}, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0})
                                        << Bytes{1, 1, 1, 1, 2, 2} << Bytes{0, 1, 0, 2, 2} << 2;
    // The same cells as in the row before, but colours now belong to the characters. The cells'
    // own colours no longer count, so tiles 0, 1 and 2 become one and three tiles in all are
    // merged away.
    tiles::TileSet perCharacter = Tall({1, 1, 1, 1, 1, 1, 2, 2, 2, 2}, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    perCharacter.Colours = tiles::Colouring::PerCharacter;
    QTest::newRow("per character, cells' colours aside")
        << perCharacter << Bytes{1, 1, 2, 2} << Bytes{0, 0, 0, 1, 1} << 3;
    QTest::newRow("none equal") << Tall({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, Bytes(10, 0))
                                << Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << Bytes{0, 1, 2, 3, 4} << 0;
}

void TileEditsTest::mergeIdenticalTiles()
{
    QFETCH(tiles::TileSet, set);
    QFETCH(Bytes, codes);
    QFETCH(Bytes, mapped);
    QFETCH(int, merged);

    // The map names each tile once in order, so afterwards it reads as the table from old numbers
    // to new ones.
    const tiles::TileEdit edit = tiles::MergeIdenticalTiles(set, {Row({0, 1, 2, 3, 4})});
    QCOMPARE(edit.Set.Codes, codes);
    QCOMPARE(edit.Maps[0].Tiles, mapped);
    QCOMPARE(edit.Count, merged);
}

void TileEditsTest::colourPerCharacter()
{
    // Three cells have to change: the 9 under character 2 becomes 8, and both 5s under character 1
    // become 4.
    tiles::TileSet set = Tall({1, 2, 1, 1, 2, 3, 1, 2}, {4, 9, 5, 5, 8, 6, 4, 8});
    // No tile uses character 7, so its colour has to come through untouched.
    set.CharacterColors[7] = 77;
    const tiles::Recoloured recoloured = tiles::ColourPerCharacter(set);
    // Character 1 holds 4 twice and 5 twice: the lower wins; 2 holds 8 twice, 3 only 6.
    QCOMPARE(recoloured.Set.CharacterColors[1], std::uint8_t(4));
    QCOMPARE(recoloured.Set.CharacterColors[2], std::uint8_t(8));
    QCOMPARE(recoloured.Set.CharacterColors[3], std::uint8_t(6));
    QCOMPARE(recoloured.Set.CharacterColors[7], std::uint8_t(77));
    QCOMPARE(recoloured.Set.ColorCodes, Bytes({4, 8, 4, 4, 8, 6, 4, 8}));
    QCOMPARE(recoloured.ChangedCells, 3);
    QVERIFY(recoloured.Set.Colours == tiles::Colouring::PerCharacter);
    // A second run finds each cell already in its character's colour, so nothing is left to
    // change.
    QCOMPARE(tiles::ColourPerCharacter(recoloured.Set).ChangedCells, 0);
}

void TileEditsTest::tilesFromRegion_data()
{
    QTest::addColumn<screentools::Region>("region");
    QTest::addColumn<Bytes>("codes");
    QTest::addColumn<QString>("refusal");

    // The screen's codes are 0..15 row after row, 4 a row; the tiles are 2 x 2.
    QTest::newRow("one tile") << screentools::Region{1, 1, 2, 2} << Bytes{5, 6, 9, 10} << QString();
    // Each tile's four cells stay together in the result: 0, 1, 4, 5 is the top left tile, and 2,
    // 3, 6, 7 the one to its right. Copying the selection row by row would give 0, 1, 2, 3 first.
    QTest::newRow("four tiles in reading order")
        << screentools::Region{0, 0, 4, 4} << Bytes{0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15} << QString();
    QTest::newRow("no multiple") << screentools::Region{0, 0, 3, 2} << Bytes{}
                                 << "The selection of 3 x 2 cells is no multiple of the tiles' 2 x 2 cells";
    // Both sides have to divide: the width of 2 fits here, but the height of 1 does not.
    QTest::newRow("smaller than a tile") << screentools::Region{0, 0, 2, 1} << Bytes{}
                                         << "The selection of 2 x 1 cells is no multiple of the tiles' 2 x 2 cells";
}

void TileEditsTest::tilesFromRegion()
{
    QFETCH(screentools::Region, region);
    QFETCH(Bytes, codes);
    QFETCH(QString, refusal);

    screen::ScreenData screen = screen::BlankScreen(4, 4, 0, 0, 0);
    for (std::size_t cell = 0; cell < 16; ++cell) {
        screen.ScreenCodes[cell] = std::uint8_t(cell);
        // The colour is the code plus 100, so the colour expected in a copied cell can be worked
        // out from its code alone.
        screen.ColorCodes[cell] = std::uint8_t(100 + cell);
    }
    tiles::TileSet set;
    // The set already holds one tile, so new tiles are numbered from 1 and their cells start at
    // index 4.
    set.Codes = {7, 7, 7, 7};
    set.ColorCodes = {1, 1, 1, 1};
    const Result<tiles::TilesAdded> added = tiles::TilesFromRegion(set, screen, region);
    // For a refused selection there is no set to look at, so the test ends after comparing the
    // message.
    if (!refusal.isEmpty()) {
        QVERIFY(!added);
        QCOMPARE(QString::fromStdString(added.error()), refusal);
        return;
    }
    QVERIFY(added);
    QCOMPARE(added->First, 1);
    QCOMPARE(added->Count, int(codes.size() / 4));
    QCOMPARE(Bytes(added->Set.Codes.begin() + 4, added->Set.Codes.end()), codes);
    for (std::size_t cell = 4; cell < added->Set.Codes.size(); ++cell)
        QCOMPARE(added->Set.ColorCodes[cell], std::uint8_t(100 + added->Set.Codes[cell]));
}

void TileEditsTest::relayTiles_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Bytes>("codes");
    QTest::addColumn<Bytes>("colors");
    QTest::addColumn<int>("tilesCut");
    QTest::addColumn<int>("cellsCut");

    // Two 2 x 2 tiles: 1 2 / 3 4 and 5 space / space space.
    QTest::newRow("grown") << 3 << 3 << Bytes{1, 2, 32, 3, 4, 32, 32, 32, 32, 5, 32, 32, 32, 32, 32, 32, 32, 32}
                           << Bytes{9, 9, 0, 9, 9, 0, 0, 0, 0, 9, 9, 0, 9, 9, 0, 0, 0, 0} << 0 << 0;
    // The first tile loses 2 and 4. The second loses only spaces, so it counts neither as a cut
    // tile nor towards the cut cells.
    QTest::newRow("narrower, blanks not counted") << 1 << 2 << Bytes{1, 3, 5, 32} << Bytes{9, 9, 9, 9} << 1 << 2;
    QTest::newRow("1 x 1") << 1 << 1 << Bytes{1, 5} << Bytes{9, 9} << 1 << 3;
    QTest::newRow("wider, lower") << 4 << 1 << Bytes{1, 2, 32, 32, 5, 32, 32, 32} << Bytes{9, 9, 0, 0, 9, 9, 0, 0} << 1
                                  << 2;
}

void TileEditsTest::relayTiles()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Bytes, codes);
    QFETCH(Bytes, colors);
    QFETCH(int, tilesCut);
    QFETCH(int, cellsCut);

    tiles::TileSet set;
    set.Codes = {1, 2, 3, 4, 5, 32, 32, 32};
    set.ColorCodes = {9, 9, 9, 9, 9, 9, 9, 9};
    const tiles::Relaid relaid = tiles::RelayTiles(set, width, height);
    QCOMPARE(relaid.Set.TileWidth, width);
    QCOMPARE(relaid.Set.TileHeight, height);
    QCOMPARE(relaid.Set.Codes, codes);
    // Both tiles stay, in their order, even where cells were cut, so tile numbers in a map keep
    // their meaning.
    QCOMPARE(relaid.Set.TileCount(), 2);
    QCOMPARE(relaid.Set.ColorCodes, colors);
    QCOMPARE(relaid.Cut.Tiles, tilesCut);
    QCOMPARE(relaid.Cut.Cells, cellsCut);
}

void TileEditsTest::blankTile_data()
{
    QTest::addColumn<tiles::TileSet>("set");
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("made");
    QTest::newRow("no tiles") << Tall({}, {}) << 0 << true;
    QTest::newRow("the first of spaces, whatever its colour")
        << Tall({1, 32, 32, 32, 32, 32}, {0, 0, 9, 9, 3, 3}) << 1 << false;
    // One space is not enough: the lower cell holds code 1, so a blank tile is added behind it as
    // number 1.
    QTest::newRow("none of spaces alone") << Tall({32, 1}, {0, 0}) << 1 << true;
    // 512 cells at two a tile are 256 tiles, which leaves no room for another. The -1 stands for
    // no result at all.
    QTest::newRow("full") << Tall(Bytes(512, 1), Bytes(512, 0)) << -1 << false;
}

void TileEditsTest::blankTile()
{
    QFETCH(tiles::TileSet, set);
    QFETCH(int, tile);
    QFETCH(bool, made);
    // The 7 is the colour a newly made tile gets.
    const std::optional<tiles::BlankTile> blank = tiles::FindOrMakeBlankTile(set, 7);
    QCOMPARE(blank.has_value(), tile >= 0);
    if (!blank)
        return;
    QCOMPARE(blank->Tile, tile);
    QCOMPARE(blank->Made, made);
    QCOMPARE(blank->Set.TileCount(), set.TileCount() + (made ? 1 : 0));
    for (int row = 0; row < 2; ++row) {
        // A tile that was found may have any colours, such as the 9s in the second row of the
        // table, so the colour is compared only for one that was made.
        QCOMPARE(blank->Set.Codes[blank->Set.CellIndex(tile, 0, row)], tiles::BlankCode);
        if (made)
            QCOMPARE(blank->Set.ColorCodes[blank->Set.CellIndex(tile, 0, row)], std::uint8_t(7));
    }
}

QTEST_APPLESS_MAIN(TileEditsTest)
#include "TileEditsTest.moc"
