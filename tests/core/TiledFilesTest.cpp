#include "core/formats/TiledFiles.h"

#include "ExternalTool.h"
#include "core/render/ScreenPicture.h"
#include "core/tiles/TileMapping.h"
#include "picture/Png.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A set whose character c has rows of c mixed with the row number, so that each shows.
charset::Bytes MixedSet()
{
    charset::Bytes set{};
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t((i / 8) * 37 + (i % 8) * 11);
    return set;
}

// A map of 3 x 2 tiles of 2 x 2 cells in Multicolour mode, coloured per tile cell, with
// multicolour and flashing cells and every tile but one used twice.
project::Project MapProject()
{
    project::Project made;
    made.Set = MixedSet();
    made.Tiles.TileWidth = 2;
    made.Tiles.TileHeight = 2;
    made.Tiles.Codes = {1, 2, 3, 4, 65, 66, 67, 68, 200, 32, 7, 9};
    made.Tiles.ColorCodes = {0x0A, 0x32, 0x71, 0x59, 0x1E, 0x2D, 0x3C, 0x4B, 0x88, 0x70, 0x0F, 0x61};
    made.Tiles.Materials[65] = 3;
    made.Tiles.Materials[200] = 15;
    screen::ScreenData look = screen::BlankScreen(1, 1, 32, 0, 0x31);
    look.Display.Mode = screen::DisplayMode::Multicolour;
    look.Display.Border = 0x45;
    made.Screens.push_back({"level", look, tiles::TileMap{.Width = 3, .Height = 2, .Tiles = {0, 1, 2, 2, 1, 0}}});
    return made;
}

// A plain screen of 5 x 3 with a few codes in a few colours, some pairs repeated.
project::Project ScreenProject()
{
    project::Project made;
    made.Set = MixedSet();
    made.Tiles.Materials[1] = 7;
    screen::ScreenData data = screen::BlankScreen(5, 3, 32, 0x71, 0x06);
    for (int at = 0; at < data.CellCount(); ++at) {
        data.ScreenCodes[std::size_t(at)] = std::uint8_t(at % 4);
        data.ColorCodes[std::size_t(at)] = std::uint8_t(at % 3 == 0 ? 0x93 : 0x25);
    }
    made.Screens.push_back({"title <1>", data});
    return made;
}

screen::ScreenData CellsOf(const project::Project& made)
{
    const project::ProjectScreen& screen = made.Screens[0];
    return screen.Map ? tiles::ExpandMap(made.Tiles, *screen.Map, screen.Data.BackColor, screen.Data.Display)
                      : screen.Data;
}

// The map's picture put together from the tile set's picture as Tiled does: each place
// of the layer shows its tile's block of the picture.
pixels::Image Assembled(const nlohmann::json& map, const nlohmann::json& tileset, const pixels::Image& picture)
{
    const int tileWidth = tileset["tilewidth"];
    const int tileHeight = tileset["tileheight"];
    const int columns = tileset["columns"];
    const int width = map["width"];
    const int height = map["height"];
    const auto& data = map["layers"][0]["data"];
    pixels::Image made(width * tileWidth, height * tileHeight);
    for (int y = 0; y < made.Height; ++y)
        for (int x = 0; x < made.Width; ++x) {
            const int tile = int(data[std::size_t((y / tileHeight) * width + x / tileWidth)]) - 1;
            made.At(x, y) = picture.At((tile % columns) * tileWidth + x % tileWidth,
                                       (tile / columns) * tileHeight + y % tileHeight);
        }
    return made;
}

bool SamePixels(const pixels::Image& a, const pixels::Image& b)
{
    return a.Width == b.Width && a.Height == b.Height && a.Colors == b.Colors;
}

const tiled::FileNames Names{"level", "level.tsx", "level.png"};

}  // namespace

Q_DECLARE_METATYPE(project::Project)

// Checks that a map and a plain screen written for Tiled show, tile by tile, what the
// renderer shows of them, that Tiled's own map renderer draws the same, and that each
// Tiled tile carries its characters' codes, colours and materials.
class TiledFilesTest : public QObject {
    Q_OBJECT

private slots:
    void theTilesShowWhatTheRendererShows_data();
    void theTilesShowWhatTheRendererShows();
    void tilesCarryTheirCharacters();
    void tiledDrawsTheSamePicture_data();
    void tiledDrawsTheSamePicture();
};

void TiledFilesTest::theTilesShowWhatTheRendererShows_data()
{
    QTest::addColumn<project::Project>("made");
    QTest::addColumn<int>("tiles");
    QTest::newRow("map of tiles") << MapProject() << 3;
    QTest::newRow("plain screen") << ScreenProject() << 8;
}

void TiledFilesTest::theTilesShowWhatTheRendererShows()
{
    QFETCH(project::Project, made);
    QFETCH(int, tiles);

    const tiled::Files files = tiled::WriteTiled(made, 0, Names, tiled::Encoding::Json);
    const auto map = nlohmann::json::parse(files.Map);
    const auto tileset = nlohmann::json::parse(files.Tileset);

    QCOMPARE(tileset["tilecount"].get<int>(), tiles);
    QCOMPARE(tileset["imagewidth"].get<int>(), files.Picture.Width);
    QCOMPARE(tileset["imageheight"].get<int>(), files.Picture.Height);
    QCOMPARE(map["tilesets"][0]["source"].get<std::string>(), std::string("level.tsx"));
    QCOMPARE(tileset["image"].get<std::string>(), std::string("level.png"));
    QVERIFY(
        SamePixels(Assembled(map, tileset, files.Picture), screenpicture::RenderScreen(CellsOf(made), made.Set, 1)));
}

void TiledFilesTest::tilesCarryTheirCharacters()
{
    const auto mapTiles =
        nlohmann::json::parse(tiled::WriteTiled(MapProject(), 0, Names, tiled::Encoding::Json).Tileset);
    const auto& second = mapTiles["tiles"][1]["properties"];
    QCOMPARE(second[0]["value"].get<std::string>(), std::string("65,66,67,68"));
    QCOMPARE(second[1]["value"].get<std::string>(), std::string("30,45,60,75"));
    QCOMPARE(second[2]["value"].get<std::string>(), std::string("3,0,0,0"));

    const project::Project screen = ScreenProject();
    const tiled::Files files = tiled::WriteTiled(screen, 0, Names, tiled::Encoding::Json);
    const auto tileset = nlohmann::json::parse(files.Tileset);
    const auto& first = tileset["tiles"][1]["properties"];
    QCOMPARE(first[0]["name"].get<std::string>(), std::string("code"));
    QCOMPARE(first[0]["value"].get<int>(), 1);
    QCOMPARE(first[1]["value"].get<int>(), 0x25);
    QCOMPARE(first[2]["value"].get<int>(), 7);
    const auto map = nlohmann::json::parse(files.Map);
    QCOMPARE(map["properties"][0]["value"].get<std::string>(), std::string("Standard"));
    QCOMPARE(map["properties"][1]["value"].get<int>(), 6);
    // Names are written as they are, escaped where XML needs it.
    QVERIFY(tiled::WriteTiled(screen, 0, {"title <1>", "t.tsx", "t.png"}, tiled::Encoding::Xml)
                .Map.find("name=\"title &lt;1&gt;\"") != std::string::npos);
}

void TiledFilesTest::tiledDrawsTheSamePicture_data()
{
    QTest::addColumn<project::Project>("made");
    QTest::addColumn<tiled::Encoding>("encoding");
    QTest::newRow("map as .tmx") << MapProject() << tiled::Encoding::Xml;
    QTest::newRow("map as .tmj") << MapProject() << tiled::Encoding::Json;
    QTest::newRow("screen as .tmx") << ScreenProject() << tiled::Encoding::Xml;
}

// Tiled's own renderer, which Debian ships with Tiled, reads the files as Tiled does.
void TiledFilesTest::tiledDrawsTheSamePicture()
{
    QFETCH(project::Project, made);
    QFETCH(tiled::Encoding, encoding);
    const QString rasterizer = QStandardPaths::findExecutable("tmxrasterizer");
    if (rasterizer.isEmpty())
        QSKIP("Tiled's tmxrasterizer is not installed");
    QTemporaryDir folder;
    const bool xml = encoding == tiled::Encoding::Xml;
    const tiled::FileNames names{"level", xml ? "level.tsx" : "level.tsj", "level.png"};
    const tiled::Files files = tiled::WriteTiled(made, 0, names, encoding);
    const std::vector<std::uint8_t> png = png::EncodePng(files.Picture);
    const QString mapName = xml ? "level.tmx" : "level.tmj";
    QVERIFY(WriteFile(folder.filePath(mapName), QByteArray::fromStdString(files.Map)));
    QVERIFY(
        WriteFile(folder.filePath(QString::fromStdString(names.Tileset)), QByteArray::fromStdString(files.Tileset)));
    QVERIFY(WriteFile(folder.filePath("level.png"),
                      QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size()))));

    const ToolRun run = RunTool(rasterizer, {mapName, "drawn.png"}, folder.path());
    QVERIFY2(run.succeeded(), run.errors.constData());
    QFile drawn(folder.filePath("drawn.png"));
    QVERIFY(drawn.open(QIODevice::ReadOnly));
    const QByteArray bytes = drawn.readAll();
    const Result<pixels::Image> picture =
        png::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    QVERIFY(picture);
    QVERIFY(SamePixels(*picture, screenpicture::RenderScreen(CellsOf(made), made.Set, 1)));
}

QTEST_APPLESS_MAIN(TiledFilesTest)
#include "TiledFilesTest.moc"
