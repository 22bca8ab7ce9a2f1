// The designer on a map: the F1..F8 strip, the mouse buttons' pictures and the chooser
// show and pick tiles, the status bar names the tile under the pointer, and the cells'
// materials are written over them on screens, maps and the tile sheet alike.
#include "Forms.h"
#include "core/machine/Palette.h"
#include "core/tiles/TileMapping.h"
#include "dialogs/ChooserForm.h"

#include <QLabel>
#include <QTest>

namespace {

QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }
const Canvas& PictureOf(const QObject* window, const char* name) { return Find<Picture>(window, name)->canvas(); }
QString StatusText(int panel)
{
    return Find<QLabel>(DesignerForm(), QString("StatusPanel%1").arg(panel).toLatin1().constData())->text();
}

// The grids a test runs on.
enum class GridKind { Screen, Map, TileSheet };

constexpr std::uint8_t SolidCharacter = 1;
constexpr std::uint8_t TileInk = 2;

// Character 1 solid and every other one empty, so each cell shows as ink or background.
void LoadSolidCharacter()
{
    charset::Bytes set{};
    std::fill_n(set.begin() + SolidCharacter * charset::RowsPerChar, charset::RowsPerChar, std::uint8_t{0xFF});
    LoadIntoEditor(set);
}

// 2 x 2 tiles, tile n's solid cell the n-th of its four (and tile 0 none).
tiles::TileSet QuarterTiles()
{
    tiles::TileSet set;
    for (int tile = 0; tile < 5; ++tile)
        for (int cell = 0; cell < 4; ++cell) {
            set.Codes.push_back(cell + 1 == tile ? SolidCharacter : std::uint8_t{32});
            set.ColorCodes.push_back(TileInk);
        }
    return set;
}

// A map of 3 x 2 tiles made current after the first screen, the tiles those of `set`.
void InsertMap(const tiles::TileSet& set, const tiles::TileMap& map)
{
    TheProject().TileSet().Apply(set);
    TheProject().InsertMap(1, "Level", map, screen::LookOf(screen::FreshScreen()));
}

// Whether the 16 x 16 place at `x` of `canvas` shows ink in exactly the quarter `quarter`
// (0-3, row by row), and the map's background elsewhere.
bool ShowsQuarter(const Canvas& canvas, int x, int y, int quarter)
{
    const TColor ink = palette::PaletteColor(TileInk);
    const TColor background = TheProject().Screen().ShownBackground();
    for (int down = 0; down < 16; ++down)
        for (int across = 0; across < 16; ++across) {
            const bool inQuarter = (down / 8) * 2 + across / 8 == quarter;
            if (canvas.Pixel(x + across, y + down) != (inQuarter ? ink : background))
                return false;
        }
    return true;
}

QImage Copy(const Canvas& canvas) { return canvas.image().copy(); }

}  // namespace

class DesignerTilesTest : public QObject {
    Q_OBJECT

private slots:
    void theStripAndTheChooserShowAndPickTilesOnAMap()
    {
        FormsFixture forms;
        LoadSolidCharacter();
        OpenDesigner();
        ThePlacing().SetLeftChar(SolidCharacter);
        const QImage leftOnScreen = Copy(PictureOf(DesignerForm(), "LeftCharImage"));
        const QImage stripOnScreen = Copy(PictureOf(DesignerForm(), "KeySetImage"));
        InsertMap(QuarterTiles(), tiles::BlankMap(3, 2, 0));

        // Tile n shows ink in its n-th quarter, where character n would fill the place.
        ThePlacing().SetLeftChar(1);
        ThePlacing().SetRightChar(4);
        QVERIFY(ShowsQuarter(PictureOf(DesignerForm(), "LeftCharImage"), 0, 0, 0));
        QVERIFY(ShowsQuarter(PictureOf(DesignerForm(), "RightCharImage"), 0, 0, 3));
        for (int tile = 1; tile < 5; ++tile)
            QVERIFY(ShowsQuarter(PictureOf(DesignerForm(), "KeySetImage"), 16 * tile, 0, tile - 1));
        QTest::mouseClick(Find(DesignerForm(), "KeySetImage"), Qt::LeftButton, {}, QPoint(16 * 3 + 3, 3));
        QCOMPARE(ThePlacing().LeftChar(), 3);
        // A change of a tile the pictures show is drawn at once.
        tiles::TileSet turned = QuarterTiles();
        std::swap(turned.Codes[4 * 4 + 3], turned.Codes[4 * 4 + 0]);
        TheProject().TileSet().Apply(turned);
        QVERIFY(ShowsQuarter(PictureOf(DesignerForm(), "RightCharImage"), 0, 0, 0));
        QVERIFY(ShowsQuarter(PictureOf(DesignerForm(), "KeySetImage"), 16 * 4, 0, 0));

        Action("ChooseCharactersAction")->trigger();
        auto* chooser = DesignerForm()->findChild<TChooserForm*>();
        QCOMPARE(chooser->windowTitle(), QString("Choose tiles"));
        QVERIFY(ShowsQuarter(PictureOf(chooser, "SheetImage"), 16 * 2, 0, 1));
        // A place past the set's last tile shows blank cells.
        QVERIFY(!ShowsQuarter(PictureOf(chooser, "SheetImage"), 16 * 4, 16 * 12, 0));
        QTest::mouseClick(Find(chooser, "SheetImage"), Qt::LeftButton, {}, QPoint(16 * 2 + 3, 16 * 1 + 3));
        QCOMPARE(ThePlacing().LeftChar(), 18);
        QCOMPARE(ThePlacing().KeySet(), 2);
        QTest::mouseClick(Find(chooser, "SheetImage"), Qt::RightButton, {}, QPoint(16 * 2 + 3, 3));
        QCOMPARE(ThePlacing().RightChar(), 2);
        QVERIFY(ShowsQuarter(PictureOf(DesignerForm(), "RightCharImage"), 0, 0, 1));

        // With the chooser open, a change of any tile shows at once.
        tiles::TileSet changed = QuarterTiles();
        std::swap(changed.Codes[2 * 4 + 1], changed.Codes[2 * 4 + 2]);
        TheProject().TileSet().Apply(changed);
        QVERIFY(ShowsQuarter(PictureOf(DesignerForm(), "RightCharImage"), 0, 0, 2));
        QVERIFY(ShowsQuarter(PictureOf(chooser, "SheetImage"), 16 * 2, 0, 2));

        // The screen's characters are as they were, drawn as before.
        Action("PreviousScreenAction")->trigger();
        QCOMPARE(ThePlacing().LeftChar(), int(SolidCharacter));
        QCOMPARE(chooser->windowTitle(), QString("Choose characters"));
        QCOMPARE(Copy(PictureOf(DesignerForm(), "LeftCharImage")), leftOnScreen);
        QCOMPARE(Copy(PictureOf(DesignerForm(), "KeySetImage")), stripOnScreen);
    }

    // The map is changed between two strokes on the sheet, so the second one finds the
    // tile at the place it was laid since; undone, the map shows the tile as before.
    void aTileDrawnOnTheSheetShowsAtEveryPlaceOfItInTheMap()
    {
        FormsFixture forms;
        OpenDesigner();
        InsertMap(QuarterTiles(), tiles::TileMap{3, 2, {0, 1, 2, 3, 4, 0}});
        ScreenDocument& map = TheProject().ScreenAt(1);
        const auto expanded = [&] {
            return tiles::ExpandMap(TheProject().Tiles(), *map.Map(), map.Edited().BackColor, map.Edited().Display);
        };
        TheProject().TileSheet().ChangeCells("Draw", {{{0, 0}, {SolidCharacter, 3}}}, 0);
        QCOMPARE(map.Data().ScreenCodes[map.Data().Index(4, 2)], SolidCharacter);
        QCOMPARE(map.Data(), expanded());

        map.ChangeCells("Place", {{{1, 0}, {0, 0}}}, 0);
        const screen::ScreenData placed = map.Data();
        TheProject().TileSheet().ChangeCells("Draw", {{{1, 1}, {SolidCharacter, 4}}}, 0);
        QCOMPARE(map.Data().ColorCodes[map.Data().Index(3, 1)], std::uint8_t{4});
        QCOMPARE(map.Data(), expanded());
        TheProject().TileSheet().History().undo();
        QCOMPARE(map.Data(), placed);
    }

    void theStatusBarNamesTheTileUnderThePointer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("lastPanel");
        QTest::newRow("screen: the cell alone") << int(GridKind::Screen) << QPoint(3, 4) << QString("Color code: 7");
        QTest::newRow("map: the tile and its place")
            << int(GridKind::Map) << QPoint(3, 2) << QString("Color code: 2    Tile 4 at 1, 1");
        QTest::newRow("map: another cell of the same tile")
            << int(GridKind::Map) << QPoint(2, 3) << QString("Color code: 2    Tile 4 at 1, 1");
        QTest::newRow("tile sheet: the tile's number")
            << int(GridKind::TileSheet) << QPoint(3, 4) << QString("Color code: 0    Tile 33");
    }

    void theStatusBarNamesTheTileUnderThePointer()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, cell);
        QFETCH(QString, lastPanel);
        FormsFixture forms;
        OpenDesigner();
        SetUpScreen([](screen::ScreenData& data) { std::ranges::fill(data.ColorCodes, 7); });
        if (kind != int(GridKind::Screen))
            InsertMap(QuarterTiles(), tiles::TileMap{3, 2, {0, 1, 2, 3, 4, 0}});
        if (kind == int(GridKind::TileSheet))
            TheProject().EditTiles(true);
        // The cell's neighbour first, so that the move to the cell itself is one within a
        // map's tile as well.
        MoveIntoCell(cell.x() ^ 1, cell.y());
        MoveIntoCell(cell.x(), cell.y());
        const screentools::CellGrid& shown = TheProject().Screen().Shown();
        QTRY_COMPARE(StatusText(0), QString("X: %1    Y: %2").arg(cell.x()).arg(cell.y()));
        QCOMPARE(StatusText(1), QString("Character code: %1").arg(shown.At({cell.x(), cell.y()}).Code));
        QCOMPARE(StatusText(2), lastPanel);
    }

    void theCellsMaterialsAreWrittenOverThem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("screen") << int(GridKind::Screen);
        QTest::newRow("map") << int(GridKind::Map);
        QTest::newRow("tile sheet") << int(GridKind::TileSheet);
    }

    // Cells 0, 0 and 1, 0 hold characters 5 and 6, which look alike: only a material tells
    // them apart. Their top-left quarters are compared without their top and left edges,
    // where the sheet draws its tiles' and the hovered cell's outline does not reach.
    void theCellsMaterialsAreWrittenOverThem()
    {
        QFETCH(int, kind);
        FormsFixture forms;
        LoadIntoEditor(charset::Bytes{});
        OpenDesigner();
        tiles::TileSet set;
        set.Codes = {5, 6, 6, 6};
        set.ColorCodes = {0, 0, 0, 0};
        set.Materials[5] = 10;
        if (kind == int(GridKind::Screen)) {
            TheProject().TileSet().Apply(set);
            SetUpScreen([](screen::ScreenData& data) {
                std::ranges::fill(data.ScreenCodes, 6);
                std::ranges::fill(data.ColorCodes, 0);
                data.ScreenCodes[0] = 5;
            });
        } else {
            InsertMap(set, tiles::BlankMap(3, 2, 0));
        }
        if (kind == int(GridKind::TileSheet))
            TheProject().EditTiles(true);
        const Canvas& view = PictureOf(DesignerForm(), "ScreenImage");
        const auto inner = [&](int column) { return view.image().copy(16 * column + 1, 1, 8, 8); };
        QCOMPARE(inner(0), inner(1));

        TheView().SetShowMaterials(true);
        // Material 10 is an A: its top row has the middle pixel alone, in a black box at 1, 1.
        QCOMPARE(view.Pixel(1, 1), clBlack);
        QCOMPARE(view.Pixel(2, 2), clBlack);
        QCOMPARE(view.Pixel(3, 2), clWhite);
        QCOMPARE(view.Pixel(4, 2), clBlack);
        QCOMPARE(view.Pixel(2, 3), clWhite);
        QVERIFY(inner(0) != inner(1));
        const QImage shownA = inner(0);

        // A material given to a character shows on its cells at once.
        set.Materials[6] = 10;
        TheProject().TileSet().Apply(set);
        QCOMPARE(inner(1), shownA);

        TheView().SetShowMaterials(false);
        QCOMPARE(inner(0), inner(1));
        QCOMPARE(view.Pixel(3, 2), TheProject().Screen().ShownBackground());
    }
};

QTEST_MAIN(DesignerTilesTest)
#include "DesignerTilesTest.moc"
