// What writing on the tile sheet changes of the set, kept as the cells it touched: taken
// back it gives the set as it was, repeated the set as written, and it names the tiles
// that show differently as a comparison of the two whole sets does.
#include "core/tiles/TileSheet.h"

#include <QTest>

Q_DECLARE_METATYPE(tiles::TileSet)
Q_DECLARE_METATYPE(screentools::Patch)

namespace {

// Two tiles of 2 x 2 cells: tile 0 all character 1 in colour 1, tile 1 all character 5 in
// colour 2; character 5's own colour is 2.
tiles::TileSet TwoTiles()
{
    tiles::TileSet set;
    set.Codes = {1, 1, 1, 1, 5, 5, 5, 5};
    set.ColorCodes = {1, 1, 1, 1, 2, 2, 2, 2};
    set.CharacterColors[5] = 2;
    return set;
}

}  // namespace

class TileSheetTest : public QObject {
    Q_OBJECT

private slots:
    void aPatchOnTheSheetIsKeptAsTheCellsItChanged_data()
    {
        QTest::addColumn<tiles::TileSet>("before");
        QTest::addColumn<screentools::Patch>("patch");
        QTest::addColumn<tiles::TileSet>("after");

        tiles::TileSet oneCell = TwoTiles();
        oneCell.Codes[1] = 9;
        oneCell.ColorCodes[1] = 3;
        QTest::newRow("a cell of the first tile") << TwoTiles() << screentools::Patch{{{1, 0}, {9, 3}}} << oneCell;

        // Tile 3 lies at column 6 of the sheet's first row of tiles; tile 2 comes blank.
        tiles::TileSet grown = TwoTiles();
        grown.Codes.insert(grown.Codes.end(), {32, 32, 32, 32, 32, 32, 32, 9});
        grown.ColorCodes.insert(grown.ColorCodes.end(), {0, 0, 0, 0, 0, 0, 0, 4});
        QTest::newRow("past the last tile") << TwoTiles() << screentools::Patch{{{7, 1}, {9, 4}}} << grown;

        tiles::TileSet perCharacter = TwoTiles();
        perCharacter.Colours = tiles::Colouring::PerCharacter;
        tiles::TileSet recoloured = perCharacter;
        recoloured.Codes[0] = 5;
        recoloured.ColorCodes[0] = 7;
        recoloured.CharacterColors[5] = 7;
        QTest::newRow("a character's own colour, shown in another tile too")
            << perCharacter << screentools::Patch{{{0, 0}, {5, 7}}} << recoloured;

        QTest::newRow("what the cells hold already")
            << TwoTiles() << screentools::Patch{{{0, 0}, {1, 1}}} << TwoTiles();
    }

    void aPatchOnTheSheetIsKeptAsTheCellsItChanged()
    {
        QFETCH(tiles::TileSet, before);
        QFETCH(screentools::Patch, patch);
        QFETCH(tiles::TileSet, after);
        tiles::TileSet set = before;
        const tiles::SheetChanges changes = tiles::WriteOnSheet(set, patch);
        QCOMPARE(set, after);
        QCOMPARE(changes.Empty(), before == after);
        QCOMPARE(tiles::TilesShownBy(set, changes), tiles::TilesShownDifferently(before, after));
        tiles::ApplySheetChanges(set, changes, screen::Side::Before);
        QCOMPARE(set, before);
        tiles::ApplySheetChanges(set, changes, screen::Side::After);
        QCOMPARE(set, after);
    }

    // A stroke's steps join into one that takes the cell drawn twice back to its first
    // state and the set back to its first size.
    void joinedChangesTakeAStrokeBackWhole()
    {
        const tiles::TileSet before = TwoTiles();
        tiles::TileSet set = before;
        tiles::SheetChanges stroke = tiles::WriteOnSheet(set, {{{1, 0}, {9, 3}}});
        stroke.Join(tiles::WriteOnSheet(set, {{{1, 0}, {8, 4}}, {{4, 0}, {7, 5}}}));
        QCOMPARE(stroke.Cells.size(), std::size_t{2});
        QCOMPARE(stroke.TilesAfter, 3);
        const tiles::TileSet drawn = set;
        tiles::ApplySheetChanges(set, stroke, screen::Side::Before);
        QCOMPARE(set, before);
        tiles::ApplySheetChanges(set, stroke, screen::Side::After);
        QCOMPARE(set, drawn);
    }

    void theSheetShowsEachTileAtItsPlace_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("color");
        QTest::newRow("tile 0") << QPoint(1, 1) << 1 << 1;
        QTest::newRow("tile 1") << QPoint(2, 0) << 5 << 2;
        QTest::newRow("a place past the last tile") << QPoint(4, 0) << int(tiles::BlankCode) << 0;
        QTest::newRow("the second row of tiles") << QPoint(0, 2) << int(tiles::BlankCode) << 0;
    }

    void theSheetShowsEachTileAtItsPlace()
    {
        QFETCH(QPoint, cell);
        QFETCH(int, code);
        QFETCH(int, color);
        const screentools::Content shown = tiles::SheetCellAt(TwoTiles(), {cell.x(), cell.y()});
        QCOMPARE(int(shown.Code), code);
        QCOMPARE(int(shown.Color), color);
    }
};

QTEST_MAIN(TileSheetTest)
#include "TileSheetTest.moc"
