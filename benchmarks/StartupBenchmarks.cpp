// Runs of a program from its start until its first window is shown: the editor's
// start beside a bare Qt program's, each run a child process so that its peak
// resident memory is its own.
#include "StartupBenchmarks.h"

#include "ChildLauncher.h"
#include "FigureReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

ChildLauncher* Launcher = nullptr;

void TimeStartup(benchmark::State& state, const char* program)
{
    long peakRssKib = 0;
    for (auto _ : state) {
        const ChildRun run = Launcher->Run(program);
        if (!run.succeeded) {
            state.SkipWithError("the start-up program did not show its window and end cleanly");
            break;
        }
        state.SetIterationTime(run.seconds);
        peakRssKib = std::max(peakRssKib, run.peakRssKib);
    }
    state.counters[PeakRssCounter] = static_cast<double>(peakRssKib);
}

void StartEditor(benchmark::State& state) { TimeStartup(state, MOSAIKON_EDITOR_START); }

void StartBareWindow(benchmark::State& state) { TimeStartup(state, MOSAIKON_BARE_WINDOW); }

}  // namespace

void RunStartupsThrough(ChildLauncher& launcher) { Launcher = &launcher; }

BENCHMARK(StartEditor)->UseManualTime()->Iterations(1);
BENCHMARK(StartBareWindow)->UseManualTime()->Iterations(1);
