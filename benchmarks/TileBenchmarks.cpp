// Map from screen on the largest screen, beside copying that screen's bytes once: the
// least any pass over its cells can take.
#include "core/tiles/TileMapping.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

namespace {

// A level of 1024 x 1024 cells: 64 different tiles of 2 x 2 laid at random, so that no
// run of one tile helps.
const screen::ScreenData& LargeLevel()
{
    static const screen::ScreenData level = [] {
        tiles::TileSet set;
        for (int tile = 0; tile < 64; ++tile)
            for (int cell = 0; cell < 4; ++cell) {
                set.Codes.push_back(std::uint8_t(tile * 4 + cell));
                set.ColorCodes.push_back(std::uint8_t(tile));
            }
        tiles::TileMap map = tiles::BlankMap(screen::MaxSide / 2, screen::MaxSide / 2, 0);
        std::mt19937 random(2024);
        std::uniform_int_distribution<int> tile(0, 63);
        for (std::uint8_t& placed : map.Tiles)
            placed = std::uint8_t(tile(random));
        return tiles::ExpandMap(set, map, 0, {});
    }();
    return level;
}

void MapFromLargeScreen(benchmark::State& state)
{
    const screen::ScreenData& level = LargeLevel();
    const tiles::TileSet empty;
    for (auto _ : state) {
        Result<tiles::ScreenCut> cut = tiles::MapFromScreen(empty, level);
        benchmark::DoNotOptimize(cut);
    }
}

void CopyLargeScreen(benchmark::State& state)
{
    const screen::ScreenData& level = LargeLevel();
    screen::Codes codes(level.ScreenCodes.size());
    screen::Codes colors(level.ColorCodes.size());
    for (auto _ : state) {
        std::memcpy(codes.data(), level.ScreenCodes.data(), codes.size());
        std::memcpy(colors.data(), level.ColorCodes.data(), colors.size());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(MapFromLargeScreen);
BENCHMARK(CopyLargeScreen);
