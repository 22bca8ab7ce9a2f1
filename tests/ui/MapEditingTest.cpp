// Maps edited in tiles with the designer's tools, and the tile sheet whose edits every
// map shows at once and whose history alone takes them back.
#include "Forms.h"

#include "core/exports/MapExport.h"
#include "core/exports/RunnablePrg.h"
#include "core/render/ScreenPicture.h"
#include "core/tiles/TileMapping.h"
#include "platform/Picture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }

// Three tiles of 2 x 2: tile t holds the characters 4t+1 .. 4t+4 in colour t+1.
tiles::TileSet ThreeTiles()
{
    tiles::TileSet set;
    for (int tile = 0; tile < 3; ++tile)
        for (int cell = 0; cell < 4; ++cell) {
            set.Codes.push_back(std::uint8_t(4 * tile + cell + 1));
            set.ColorCodes.push_back(std::uint8_t(tile + 1));
        }
    return set;
}

// A map of 4 x 3 tiles, all tile 0 but tile 1 at the top right, as the current screen.
ScreenDocument& MapOfThreeTiles()
{
    ProjectDocument& project = TheProject();
    project.TileSheet().ChangeTiles("Tiles", ThreeTiles());
    tiles::TileMap map = tiles::BlankMap(4, 3, 0);
    map.Tiles[3] = 1;
    return project.InsertMap(1, "Level", map, project.Screen().Look());
}

// What the map shows, expanded from its numbers through the tile set as it is.
screen::Codes ExpectedCodes(const ScreenDocument& map)
{
    return tiles::ExpandMap(TheProject().Tiles(), *map.Map(), 0, {}).ScreenCodes;
}

}  // namespace

class MapEditingTest : public QObject {
    Q_OBJECT

private slots:
    void toolsPlaceTileNumbersOnAMap_data()
    {
        QTest::addColumn<QByteArray>("tool");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<std::vector<std::uint8_t>>("tiles");
        // Cells are the view's; the tools work on the tiles holding them.
        QTest::newRow("draw") << QByteArray("DrawToolAction") << QPoint(3, 1) << QPoint(3, 1)
                              << std::vector<std::uint8_t>{0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("fill") << QByteArray("FillToolAction") << QPoint(0, 5) << QPoint(0, 5)
                              << std::vector<std::uint8_t>{2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2};
        QTest::newRow("box") << QByteArray("BoxToolAction") << QPoint(0, 0) << QPoint(5, 5)
                             << std::vector<std::uint8_t>{2, 2, 2, 1, 2, 0, 2, 0, 2, 2, 2, 0};
    }

    void toolsPlaceTileNumbersOnAMap()
    {
        QFETCH(QByteArray, tool);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(std::vector<std::uint8_t>, tiles);
        FormsFixture forms;
        OpenDesigner();
        ScreenDocument& map = MapOfThreeTiles();
        ThePlacing().SetLeftChar(2);
        Action(tool.constData())->trigger();
        DragCells(from, to);

        QCOMPARE(map.Map()->Tiles, tiles);
        QCOMPARE(map.Data().ScreenCodes, ExpectedCodes(map));
        // What the view shows is the renderer's picture of the map's cells.
        const Canvas& shown = std::as_const(*Find<Picture>(DesignerForm(), "ScreenImage")).canvas();
        const pixels::Image rendered = screenpicture::RenderScreen(map.Data(), TheProject().Set().Bytes(), 2);
        for (const QPoint at : {QPoint(36, 4), QPoint(70, 20), QPoint(3, 90)})
            QCOMPARE(shown.Pixel(at.x(), at.y()), rendered.Colors[std::size_t(rendered.Width * at.y() + at.x())]);
        map.History().undo();
        QCOMPARE(map.Map()->Tiles[1], std::uint8_t{0});
    }

    void aRegionOfTilesIsCopiedAndStampedAsABrushOfTiles()
    {
        FormsFixture forms;
        OpenDesigner();
        ScreenDocument& map = MapOfThreeTiles();
        Action("SelectToolAction")->trigger();
        DragCells({6, 0}, {7, 3});
        Action("CopyAction")->trigger();
        Action("PasteAction")->trigger();
        ClickCell(0, 2);
        QCOMPARE(map.Map()->Tiles, (std::vector<std::uint8_t>{0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
        Action("SelectToolAction")->trigger();
        DragCells({0, 2}, {1, 2});
        Action("DeleteAction")->trigger();
        QCOMPARE(map.Map()->Tiles[4], std::uint8_t{0});

        // A screen's cells are not pasted on a map as tile numbers; what the clipboard
        // offers a map of them is their text.
        TheProject().SetCurrentScreen(0);
        Action("SelectToolAction")->trigger();
        DragCells({0, 0}, {1, 1});
        Action("CopyAction")->trigger();
        TheProject().SetCurrentScreen(1);
        Action("PasteAction")->trigger();
        QCOMPARE(forms.dialogs.informations,
                 QStringList{"The clipboard holds text, and a map holds tiles: paste text on a screen."});
        ClickCell(0, 0);
        QCOMPARE(map.Map()->Tiles[0], std::uint8_t{0});
    }

    void aTileDrawnOnTheSheetShowsInEveryMapAndIsTakenBackThere()
    {
        FormsFixture forms;
        OpenDesigner();
        ScreenDocument& map = MapOfThreeTiles();
        ProjectDocument& project = TheProject();
        const int mapSteps = map.History().count();
        Action("DrawToolAction")->trigger();
        project.EditTiles(true);
        QVERIFY(IsTileSheet(project.Screen()));
        ThePlacing().SetLeftChar(90);
        // Tile 1's top-left cell lies at 2, 0 of the sheet.
        ClickCell(2, 0);

        QCOMPARE(project.Tiles().Codes[4], std::uint8_t{90});
        QCOMPARE(map.Data().ScreenCodes[6], std::uint8_t{90});
        QCOMPARE(map.History().count(), mapSteps);
        QVERIFY(project.ProjectModified());

        // A tile past the set's last one is made by drawing in its place.
        ClickCell(8, 0);
        QCOMPARE(project.Tiles().TileCount(), 5);
        QCOMPARE(project.Tiles().Codes[16], std::uint8_t{90});

        project.TileSheet().History().undo();
        project.TileSheet().History().undo();
        QCOMPARE(project.Tiles(), ThreeTiles());
        QCOMPARE(map.Data().ScreenCodes, ExpectedCodes(map));
        QCOMPARE(map.Data().ScreenCodes[6], std::uint8_t{5});
    }

    void renumberingTilesTakesTheMapsAlongInOneStep()
    {
        FormsFixture forms;
        OpenDesigner();
        ScreenDocument& map = MapOfThreeTiles();
        ProjectDocument& project = TheProject();
        // Tile 2 is unused: dropping it and swapping 0 and 1 renumbers the map.
        tiles::TileSet swapped = ThreeTiles();
        swapped.Codes.resize(8);
        swapped.ColorCodes.resize(8);
        std::swap_ranges(swapped.Codes.begin(), swapped.Codes.begin() + 4, swapped.Codes.begin() + 4);
        std::swap_ranges(swapped.ColorCodes.begin(), swapped.ColorCodes.begin() + 4, swapped.ColorCodes.begin() + 4);
        tiles::TileMap renumbered = *map.Map();
        for (std::uint8_t& tile : renumbered.Tiles)
            tile = tile == 0 ? 1 : 0;
        const screen::Codes before = map.Data().ScreenCodes;
        project.TileSheet().ChangeTiles("Swap", swapped, {{&map, renumbered}});

        QCOMPARE(map.Map()->Tiles, renumbered.Tiles);
        QCOMPARE(map.Data().ScreenCodes, before);
        QVERIFY(map.IsModified());
        project.TileSheet().History().undo();
        QCOMPARE(project.Tiles(), ThreeTiles());
        QCOMPARE(map.Map()->Tiles[3], std::uint8_t{1});
        QCOMPARE(map.Data().ScreenCodes, before);
    }

    // The designer's exports of a map write what the core makes of the map as it is now.
    void theMapExportsAsChosenAndAsItsScrollingProgram()
    {
        FormsFixture forms;
        OpenDesigner();
        ScreenDocument& map = MapOfThreeTiles();
        QTemporaryDir folder;
        forms.dialogs.mapExportAnswers.push_back(
            MapExportChoice{MapOutput::RawFiles, asmsource::Assembler::Ca65, mapexport::TileLayout::SplitByCell});
        forms.dialogs.folderAnswers.push_back(folder.path());
        Action("ExportMapAction")->trigger();
        const tiles::TileMap numbers = *map.Map();
        const mapexport::MapSource source{TheProject().Set().Bytes(), TheProject().Tiles(), numbers,
                                          screen::DisplayMode::Standard};
        const std::vector<mapexport::RawFile> raw =
            mapexport::BuildMapRawFiles(source, mapexport::TileLayout::SplitByCell);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), qsizetype(raw.size()));
        for (const mapexport::RawFile& file : raw) {
            QFile written(QDir(folder.path()).filePath(QString::fromStdString(file.Name)));
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(),
                     QByteArray(reinterpret_cast<const char*>(file.Bytes.data()), qsizetype(file.Bytes.size())));
        }

        const QString program = folder.filePath("level.prg");
        forms.dialogs.fileAnswers.push_back(program);
        Action("ExportRunnableAction")->trigger();
        QFile written(program);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const std::vector<std::uint8_t> expected = *runnable::BuildMapViewerPrg(
            TheProject().Set().Bytes(), TheProject().Tiles(), numbers, map.Edited().BackColor, map.Edited().Display);
        QCOMPARE(written.readAll(),
                 QByteArray(reinterpret_cast<const char*>(expected.data()), qsizetype(expected.size())));
    }

    // Closed, a project leaves its current screen on show: a map keeps its tiles then,
    // a screen drops them.
    void closingTheProjectKeepsTheTilesOfAMapLeftOnShow()
    {
        FormsFixture forms;
        OpenDesigner();
        MapOfThreeTiles();
        const screen::Codes shown = CurrentScreen().Data().ScreenCodes;
        forms.dialogs.confirmAnswers.push_back(true);
        ActionOf(MainForm(), "CloseProjectAction")->trigger();
        QCOMPARE(TheProject().ScreenCount(), 1);
        QCOMPARE(TheProject().Tiles(), ThreeTiles());
        QCOMPARE(CurrentScreen().Data().ScreenCodes, shown);

        TheProject().InsertScreen(0, "Title", screen::FreshScreen());
        TheProject().EditTiles(true);
        forms.dialogs.confirmAnswers.push_back(true);
        ActionOf(MainForm(), "CloseProjectAction")->trigger();
        QVERIFY(!TheProject().EditsTiles());
        QCOMPARE(TheProject().Tiles(), tiles::TileSet{});
    }

    // Saved before any tile is drawn, a new map opens again as it was.
    void aMapOfTilesNotYetDrawnIsSavedAndOpenedAgain()
    {
        FormsFixture forms;
        OpenDesigner();
        ProjectDocument& project = TheProject();
        project.InsertMap(1, "Level", tiles::BlankMap(3, 2, 5), project.Screen().Look());
        QTemporaryDir folder;
        const QString path = folder.filePath("early.mosaikon");
        forms.dialogs.fileAnswers.push_back(path);
        ActionOf(MainForm(), "SaveProjectAction")->trigger();
        forms.dialogs.fileAnswers.push_back(path);
        ActionOf(MainForm(), "OpenProjectAction")->trigger();
        QVERIFY(forms.dialogs.errors.isEmpty());
        QCOMPARE(project.ScreenCount(), 2);
        QCOMPARE(project.ScreenAt(1).Map(), tiles::BlankMap(3, 2, 5));
    }

    void aMapAndAScreenKeepTheirOwnPlacedCodes()
    {
        FormsFixture forms;
        OpenDesigner();
        ProjectDocument& project = TheProject();
        ThePlacing().SetLeftChar(65);
        MapOfThreeTiles();
        QCOMPARE(ThePlacing().LeftChar(), 0);
        ThePlacing().SetLeftChar(2);
        project.SetCurrentScreen(0);
        QCOMPARE(ThePlacing().LeftChar(), 65);
        project.SetCurrentScreen(1);
        QCOMPARE(ThePlacing().LeftChar(), 2);
    }
};

QTEST_MAIN(MapEditingTest)
#include "MapEditingTest.moc"
