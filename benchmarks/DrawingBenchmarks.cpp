// The drawing routines of the windows, each beside filling a picture of the same
// size with one colour: the fastest anything can cover those pixels.
#include "Designer.h"
#include "Main.h"
#include "core/ScreenFile.h"
#include "platform/Canvas.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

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
    Randomize(CharSet);
    for (auto _ : state) {
        MainForm->DrawCharSet();
        benchmark::ClobberMemory();
    }
}

void SheetFill(benchmark::State& state) { FillPicture(state, 256, 256); }

void ZoomDrawCurrentChar(benchmark::State& state)
{
    Randomize(CharSet);
    CurrentIndex = SelectedCharacter;
    ShowGrid = true;
    for (auto _ : state) {
        MainForm->DrawCurrentChar();
        benchmark::ClobberMemory();
    }
}

void ZoomFill(benchmark::State& state) { FillPicture(state, 128, 128); }

void RedrawDesignerScreen(benchmark::State& state)
{
    for (auto _ : state) {
        DesignerForm->RedrawScreen();
        benchmark::ClobberMemory();
    }
}

// Random codes in random colours: hardly two neighbours share a rendering.
void ScreenRedrawRandom(benchmark::State& state)
{
    Randomize(CharSet);
    Randomize(Designer.Screen.ScreenCodes);
    Randomize(Designer.Screen.ColorCodes);
    RedrawDesignerScreen(state);
}

// A screen cleared to spaces in one colour: every cell after the first is a copy.
void ScreenRedrawCleared(benchmark::State& state)
{
    Randomize(CharSet);
    Designer.Screen.ScreenCodes.fill(32);
    Designer.Screen.ColorCodes.fill(0);
    RedrawDesignerScreen(state);
}

void ScreenFill(benchmark::State& state) { FillPicture(state, screen::PictureWidth, screen::PictureHeight); }

}  // namespace

BENCHMARK(SheetDrawCharSet);
BENCHMARK(SheetFill);
BENCHMARK(ZoomDrawCurrentChar);
BENCHMARK(ZoomFill);
BENCHMARK(ScreenRedrawRandom);
BENCHMARK(ScreenRedrawCleared);
BENCHMARK(ScreenFill);
