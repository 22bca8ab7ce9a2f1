// Mosaikon's benchmark: the real windows drawing into their real pictures, and the
// real start-up, each figure a ratio to a reference timed alongside it.
#include "ChildLauncher.h"
#include "DrawingWindows.h"
#include "FigureReporter.h"
#include "StartupBenchmarks.h"
#include "app/Session.h"
#include "designer/DesignerForm.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

// The drawing figures guard against regressions; a whole redraw of the screen takes well
// under a tenth of a millisecond, and their limits leave room for slower machines.
const std::vector<Figure> Figures = {
    {"sheet_ratio", "SheetDrawCharSet", "SheetFill", Measure::Time, 5},
    {"zoom_ratio", "ZoomDrawCurrentChar", "ZoomFill", Measure::Time, 10},
    {"screen_ratio", "ScreenRedrawRandom", "ScreenFill", Measure::Time, 12},
    {"screen_cached_ratio", "ScreenRedrawCleared", "ScreenFill", Measure::Time, 6},
    // A cell placed on a 1024 x 1024 screen and what the view shows of it drawn afresh,
    // against drawing the whole machine's screen of the same random cells.
    {"large_screen_ratio", "LargeScreenChangeRedraw", "ScreenRedrawRandom", Measure::Time, 1.5},
    // A cell of a tile drawn on the tile sheet, rewritten at its 16,384 places in a
    // 1024 x 1024 map, and what the view shows of them drawn afresh, against drawing the
    // whole machine's screen of random cells.
    {"tile_edit_ratio", "TileEditRedraw", "ScreenRedrawRandom", Measure::Time, 1.5},
    {"startup_ratio", "StartEditor", "StartBareWindow", Measure::Time, 1.2},
    {"rss_ratio", "StartEditor", "StartBareWindow", Measure::PeakRss, 1.15},
    {"convert_ratio", "ConvertFont", "CopyFont", Measure::Time, 2},
    {"project_open_ratio", "OpenProjectOfManyScreens", "ReadBytesOfManyScreens", Measure::Time, 3},
    {"project_save_ratio", "SaveProjectOfManyScreens", "WriteBytesOfManyScreens", Measure::Time, 3},
    {"large_screen_open_ratio", "OpenProjectOfLargeScreen", "ReadBytesOfLargeScreen", Measure::Time, 3},
    {"large_screen_save_ratio", "SaveProjectOfLargeScreen", "WriteBytesOfLargeScreen", Measure::Time, 3},
    {"large_map_open_ratio", "OpenProjectOfLargeMap", "ReadBytesOfLargeMap", Measure::Time, 3},
    {"large_map_save_ratio", "SaveProjectOfLargeMap", "WriteBytesOfLargeMap", Measure::Time, 3},
    // A picture made into 256 characters against the machine's limit for it and against
    // the lossy import, and the time of making it against mapping its pixels to the
    // palette one by one.
    {"rose_perceptual", "ReduceRose", "RoseLimit", Measure::PerceptualError, 1.5},
    {"rose_rgb", "ReduceRose", "RoseLimit", Measure::RgbError, 1.5},
    {"logo_perceptual", "ReduceLogo", "LogoLimit", Measure::PerceptualError, 1.5},
    {"logo_rgb", "ReduceLogo", "LogoLimit", Measure::RgbError, 1.5},
    {"wizard_perceptual", "ReduceWizard", "WizardLimit", Measure::PerceptualError, 1.5},
    {"wizard_rgb", "ReduceWizard", "WizardLimit", Measure::RgbError, 1.5},
    {"rose_vs_lossy", "ReduceRose", "LossyRose", Measure::PerceptualError, 1},
    {"rose_rgb_vs_lossy", "ReduceRose", "LossyRose", Measure::RgbError, 1},
    {"logo_vs_lossy", "ReduceLogo", "LossyLogo", Measure::PerceptualError, 1},
    {"logo_rgb_vs_lossy", "ReduceLogo", "LossyLogo", Measure::RgbError, 1},
    {"wizard_vs_lossy", "ReduceWizard", "LossyWizard", Measure::PerceptualError, 1},
    {"wizard_rgb_vs_lossy", "ReduceWizard", "LossyWizard", Measure::RgbError, 1},
    {"reduce_ratio", "ReducePlain", "MapToPalette", Measure::Time, 20},
    {"reduce_fs_ratio", "ReduceFloydSteinberg", "MapToPalette", Measure::Time, 20},
    {"map_from_screen_ratio", "MapFromLargeScreen", "CopyLargeScreen", Measure::Time, 10},
};

// Repetitions in random order put ours and its reference side by side over the
// same stretch of a noisy machine; the command line may still override these.
std::vector<char*> WithDefaultFlags(int argc, char* argv[])
{
    static char repetitions[] = "--benchmark_repetitions=15";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char minTime[] = "--benchmark_min_time=0.05";
    std::vector<char*> args{argv[0], repetitions, interleaving, minTime};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Both start-up programs run on the display when there is one, as users start the
    // editor: a real platform's own start is part of any program's, and leaving it out
    // would overstate the editor's share. The launcher keeps the environment it is
    // forked with; the drawing needs no display.
    const char* const startupPlatform = qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb";
    qputenv("QT_QPA_PLATFORM", startupPlatform);
    ChildLauncher launcher;
    RunStartupsThrough(launcher);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::printf("Start-up is measured on the %s platform.\n", startupPlatform);
    QApplication app(argc, argv);
    Session session;
    UseForDrawing(session.ProjectDocument(), session.Window());
    // Shown, as when the user works in them, so drawing schedules their repaints.
    session.Window().show();
    session.Window().Designer().show();
    QCoreApplication::processEvents();

    // Memory freed stays with the process and blocks of up to 32 MiB come from it, as in
    // an editor that has run a while: routine and reference alike then reuse warm pages,
    // so that a figure shows the work a routine does rather than page faults, and does
    // not hang on whether glibc's adaptive thresholds happened to keep a block's pages.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    std::vector<char*> args = WithDefaultFlags(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    FigureReporter reporter(Figures);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A missed or missing figure fails the run, so that ./bench shows a regression.
    return reporter.AllMet() ? 0 : 1;
}
