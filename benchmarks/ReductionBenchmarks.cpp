// Pictures made into screens within a budget of characters: their error beside the
// machine's own limit for the same picture and mode and beside today's lossy import,
// and their time beside mapping the same picture to the palette pixel by pixel.
#include "FigureReporter.h"
#include "core/formats/FileFormats.h"
#include "core/reduction/PerceptualColor.h"
#include "core/reduction/PictureReduction.h"
#include "core/render/ScreenPicture.h"
#include "files/FileBytes.h"
#include "picture/Png.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

// ImageMagick's built-in pictures scaled to 320 x 200 (convert rose: -resize 320x200!
// rose.png), which need more than the machine shows: a photograph, a drawing and a logo.
pixels::Image BenchPicture(const std::string& name)
{
    const Result<pixels::Image> image =
        png::DecodePng(filebytes::ReadFilePrefix(MOSAIKON_BENCH_PICTURES "/" + name + ".png", formats::LargestFile));
    if (!image)
        throw std::runtime_error(name + ": " + image.error());
    return *image;
}

reduction::Settings StandardIn256(dither::Dithering dithering)
{
    return {.Mode = screen::DisplayMode::Standard, .Characters = 256, .Dithering = dithering, .Fixed = {}};
}

void Report(benchmark::State& state, const reduction::Error& error)
{
    state.counters[PerceptualErrorCounter] = error.Perceptual;
    state.counters[RgbErrorCounter] = error.Rgb;
}

// The error of a picture made into a screen by `making`, reported as counters.
template <typename Making>
void ErrorOf(benchmark::State& state, const std::string& name, Making making)
{
    const pixels::Image picture = BenchPicture(name);
    reduction::Error error;
    for (auto _ : state) {
        error = making(picture);
        benchmark::DoNotOptimize(error);
    }
    Report(state, error);
}

reduction::Error Reduced256(const pixels::Image& picture)
{
    return reduction::ReducePicture(picture, StandardIn256(dither::Dithering::None))->Measured;
}

reduction::Error Limit(const pixels::Image& picture)
{
    return *reduction::MachineLimit(picture, StandardIn256(dither::Dithering::None));
}

// Today's exact import with its lossy item, which keeps each cell's most common colour.
reduction::Error Lossy(const pixels::Image& picture)
{
    const Result<screenpicture::ImportedScreen> imported = screenpicture::ImageToScreen(picture, true);
    return reduction::MeasureError(picture, screenpicture::RenderScreen(imported->Screen, imported->Set, 1));
}

void ReduceRose(benchmark::State& state) { ErrorOf(state, "rose", Reduced256); }
void RoseLimit(benchmark::State& state) { ErrorOf(state, "rose", Limit); }
void LossyRose(benchmark::State& state) { ErrorOf(state, "rose", Lossy); }
void ReduceLogo(benchmark::State& state) { ErrorOf(state, "logo", Reduced256); }
void LogoLimit(benchmark::State& state) { ErrorOf(state, "logo", Limit); }
void LossyLogo(benchmark::State& state) { ErrorOf(state, "logo", Lossy); }
void ReduceWizard(benchmark::State& state) { ErrorOf(state, "wizard", Reduced256); }
void WizardLimit(benchmark::State& state) { ErrorOf(state, "wizard", Limit); }
void LossyWizard(benchmark::State& state) { ErrorOf(state, "wizard", Lossy); }

void ReduceTimed(benchmark::State& state, dither::Dithering dithering)
{
    const pixels::Image picture = BenchPicture("wizard");
    for (auto _ : state)
        benchmark::DoNotOptimize(reduction::ReducePicture(picture, StandardIn256(dithering)));
}

void ReducePlain(benchmark::State& state) { ReduceTimed(state, dither::Dithering::None); }
void ReduceFloydSteinberg(benchmark::State& state) { ReduceTimed(state, dither::Dithering::FloydSteinberg); }

// The least any reduction does: each pixel to its nearest palette colour.
void MapToPalette(benchmark::State& state)
{
    const pixels::Image picture = BenchPicture("wizard");
    std::vector<std::uint8_t> indexes(picture.Colors.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < indexes.size(); ++i)
            indexes[i] = perceptual::Nearest(perceptual::PerceivedOf(picture.Colors[i]), perceptual::Space().Distinct);
        benchmark::ClobberMemory();
    }
}

}  // namespace

// The errors are the same each time, so two repetitions give their median.
BENCHMARK(ReduceRose)->Repetitions(2)->Iterations(1);
BENCHMARK(RoseLimit)->Repetitions(2)->Iterations(1);
BENCHMARK(ReduceLogo)->Repetitions(2)->Iterations(1);
BENCHMARK(LogoLimit)->Repetitions(2)->Iterations(1);
BENCHMARK(ReduceWizard)->Repetitions(2)->Iterations(1);
BENCHMARK(WizardLimit)->Repetitions(2)->Iterations(1);
BENCHMARK(LossyRose)->Repetitions(2)->Iterations(1);
BENCHMARK(LossyLogo)->Repetitions(2)->Iterations(1);
BENCHMARK(LossyWizard)->Repetitions(2)->Iterations(1);
BENCHMARK(ReducePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(ReduceFloydSteinberg)->Unit(benchmark::kMillisecond);
BENCHMARK(MapToPalette)->Unit(benchmark::kMillisecond);
