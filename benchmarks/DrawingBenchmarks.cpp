// The drawing routines of the windows, each beside filling a picture of the same
// size with one colour: the fastest anything can cover those pixels.
#include "DrawingWindows.h"
#include "core/formats/ScreenFile.h"
#include "core/screen/CellPixels.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSheet.h"
#include "designer/DesignerForm.h"
#include "designer/ScreenView.h"
#include "document/ProjectDocument.h"
#include "main/MainForm.h"
#include "main/ZoomedCharacter.h"
#include "platform/Canvas.h"

#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <random>

namespace {

ProjectDocument* benchProject = nullptr;
TMainForm* benchWindow = nullptr;

constexpr TColor FillColor = RGB(12, 34, 56);
constexpr int SelectedCharacter = 0x41;

template <typename Bytes>
void Randomize(Bytes& bytes)
{
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(random));
}

void LoadRandomSet()
{
    charset::Bytes set{};
    Randomize(set);
    BenchProject().Set().Restore(set, "Untitled", {}, true);
}

// Puts a screen in place the way a restored one is, without a step of the history.
void LoadScreen(const screen::ScreenData& data) { BenchProject().ScreenAt(0).Restore(data, true); }

void FillPicture(benchmark::State& state, int width, int height)
{
    Canvas picture(width, height);
    for (auto _ : state) {
        picture.Fill(FillColor);
        benchmark::ClobberMemory();
    }
}

void SheetDrawCharSet(benchmark::State& state)
{
    LoadRandomSet();
    for (auto _ : state) {
        BenchMainWindow().DrawCharSet();
        benchmark::ClobberMemory();
    }
}

void SheetFill(benchmark::State& state) { FillPicture(state, 256, 256); }

void ZoomDrawCurrentChar(benchmark::State& state)
{
    LoadRandomSet();
    BenchMainWindow().View().Select(SelectedCharacter);
    BenchMainWindow().View().SetShowGrid(true);
    ZoomedCharacter& zoomed = *BenchMainWindow().findChild<ZoomedCharacter*>();
    for (auto _ : state) {
        zoomed.Draw();
        benchmark::ClobberMemory();
    }
}

void ZoomFill(benchmark::State& state) { FillPicture(state, 128, 128); }

void RedrawDesignerScreen(benchmark::State& state)
{
    ScreenView& view = *BenchMainWindow().Designer().findChild<ScreenView*>();
    for (auto _ : state) {
        view.RedrawScreen();
        benchmark::ClobberMemory();
    }
}

// Random codes in random colours: hardly two neighbours share a rendering.
void ScreenRedrawRandom(benchmark::State& state)
{
    LoadRandomSet();
    screen::ScreenData data = BenchProject().ScreenAt(0).Data();
    Randomize(data.ScreenCodes);
    Randomize(data.ColorCodes);
    LoadScreen(data);
    RedrawDesignerScreen(state);
}

// A screen cleared to spaces in one colour: every cell after the first is a copy.
void ScreenRedrawCleared(benchmark::State& state)
{
    LoadRandomSet();
    screen::ScreenData data = BenchProject().ScreenAt(0).Data();
    std::ranges::fill(data.ScreenCodes, 32);
    std::ranges::fill(data.ColorCodes, 0);
    LoadScreen(data);
    RedrawDesignerScreen(state);
}

// The largest screen scrolled to its middle: a cell placed there, as one stroke, and the
// view drawn afresh, which draws only the cells it shows.
void LargeScreenChangeRedraw(benchmark::State& state)
{
    LoadRandomSet();
    screen::ScreenData data = screen::BlankScreen(screen::MaxSide, screen::MaxSide, 0, 0, 0);
    Randomize(data.ScreenCodes);
    Randomize(data.ColorCodes);
    LoadScreen(data);
    TDesignerForm& designer = BenchMainWindow().Designer();
    for (const char* name : {"ScreenAcrossBar", "ScreenDownBar"}) {
        auto* bar = designer.findChild<QScrollBar*>(name);
        bar->setValue(bar->maximum() / 2);
    }
    ScreenView& view = *designer.findChild<ScreenView*>();
    const screen::Cell middle{screen::MaxSide / 2, screen::MaxSide / 2};
    std::uint8_t code = 0;
    for (auto _ : state) {
        BenchProject().Screen().ChangeCells("Place", {{middle, {++code, 1}}}, 1);
        view.RedrawScreen();
        benchmark::ClobberMemory();
    }
    LoadScreen(screen::FreshScreen());
}

// The largest map, of 2 x 2 tiles laid at random, scrolled to its middle: a cell of the
// tile shown there drawn on the tile sheet, as one stroke, and what the view shows of
// that tile drawn afresh from the map's signal, as every change of the tiles reaches it.
void TileEditRedraw(benchmark::State& state)
{
    LoadRandomSet();
    tiles::TileSet set;
    set.Codes.resize(64 * set.CellsPerTile());
    set.ColorCodes.resize(set.Codes.size());
    Randomize(set.Codes);
    Randomize(set.ColorCodes);
    tiles::TileMap map = tiles::BlankMap(tiles::MaxMapSide, tiles::MaxMapSide, 0);
    Randomize(map.Tiles);
    for (std::uint8_t& tile : map.Tiles)
        tile %= 64;
    ProjectDocument& project = BenchProject();
    project.TileSet().Apply(set);
    project.InsertMap(1, "Level", map, screen::LookOf(screen::FreshScreen()));
    TDesignerForm& designer = BenchMainWindow().Designer();
    for (const char* name : {"ScreenAcrossBar", "ScreenDownBar"}) {
        auto* bar = designer.findChild<QScrollBar*>(name);
        bar->setValue(bar->maximum() / 2);
    }
    const int middle = map.Tiles[map.Index(tiles::MaxMapSide / 2, tiles::MaxMapSide / 2)];
    const screen::Cell onSheet{(middle % tiles::SheetTilesAcross) * set.TileWidth,
                               (middle / tiles::SheetTilesAcross) * set.TileHeight};
    std::uint8_t code = 0;
    for (auto _ : state) {
        project.TileSheet().ChangeCells("Draw", {{onSheet, {++code, 1}}}, 1);
        benchmark::ClobberMemory();
    }
    project.RemoveScreen(1);
    project.TileSet().Apply({});
}

void ScreenFill(benchmark::State& state)
{
    constexpr int Side = cellpixels::CellSide(cellpixels::DefaultZoom);
    FillPicture(state, Side * screen::ColumnCount, Side * screen::RowCount);
}

}  // namespace

ProjectDocument& BenchProject() { return *benchProject; }

TMainForm& BenchMainWindow() { return *benchWindow; }

void UseForDrawing(ProjectDocument& project, TMainForm& window)
{
    benchProject = &project;
    benchWindow = &window;
}

BENCHMARK(SheetDrawCharSet);
BENCHMARK(SheetFill);
BENCHMARK(ZoomDrawCurrentChar);
BENCHMARK(ZoomFill);
BENCHMARK(ScreenRedrawRandom);
BENCHMARK(ScreenRedrawCleared);
BENCHMARK(ScreenFill);
BENCHMARK(LargeScreenChangeRedraw);
BENCHMARK(TileEditRedraw);
