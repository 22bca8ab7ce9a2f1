// Whole program runs, each a child process so that its peak resident memory is its own:
// the editor's start until its first window is shown, beside a bare Qt program's; and
// one conversion by mosaikon-convert until it ends, beside a cp of the same file.
#include "StartupBenchmarks.h"

#include "ChildLauncher.h"
#include "FigureReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

ChildLauncher* Launcher = nullptr;

void TimeRuns(benchmark::State& state, const std::vector<std::string>& argv, ChildLauncher::Until until)
{
    long peakRssKib = 0;
    for (auto _ : state) {
        const ChildRun run = Launcher->Run(argv, until);
        if (!run.succeeded) {
            state.SkipWithError("the program did not run to its end cleanly");
            break;
        }
        state.SetIterationTime(run.seconds);
        peakRssKib = std::max(peakRssKib, run.peakRssKib);
    }
    state.counters[PeakRssCounter] = static_cast<double>(peakRssKib);
}

void StartEditor(benchmark::State& state) { TimeRuns(state, {MOSAIKON_EDITOR_START}, ChildLauncher::Until::ShownLine); }

void StartBareWindow(benchmark::State& state)
{
    TimeRuns(state, {MOSAIKON_BARE_WINDOW}, ChildLauncher::Until::ShownLine);
}

// A folder with a set file in it, made once for all conversion runs and removed at the
// benchmark's end.
class FontFolder {
public:
    FontFolder()
    {
        if (mkdtemp(path_.data()) == nullptr)
            std::abort();
        std::ofstream(path_ + "/font.chr", std::ios::binary) << std::string(2048, '\x3c');
    }
    ~FontFolder()
    {
        for (const char* name : {"/font.chr", "/font.prg", "/copy.chr"})
            std::remove((path_ + name).c_str());
        rmdir(path_.c_str());
    }
    FontFolder(const FontFolder&) = delete;
    FontFolder& operator=(const FontFolder&) = delete;

    std::string File(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_ = "/tmp/mosaikon-bench-XXXXXX";
};

const FontFolder& Fonts()
{
    static const FontFolder folder;
    return folder;
}

void ConvertFont(benchmark::State& state)
{
    TimeRuns(state, {MOSAIKON_CONVERT, Fonts().File("font.chr"), "-o", Fonts().File("font.prg")},
             ChildLauncher::Until::Exit);
}

void CopyFont(benchmark::State& state)
{
    TimeRuns(state, {"/bin/cp", Fonts().File("font.chr"), Fonts().File("copy.chr")}, ChildLauncher::Until::Exit);
}

}  // namespace

void RunStartupsThrough(ChildLauncher& launcher) { Launcher = &launcher; }

BENCHMARK(StartEditor)->UseManualTime()->Iterations(1);
BENCHMARK(StartBareWindow)->UseManualTime()->Iterations(1);
// A conversion takes a millisecond or two, so each repetition takes the median's worth
// of many.
BENCHMARK(ConvertFont)->UseManualTime()->Iterations(20);
BENCHMARK(CopyFont)->UseManualTime()->Iterations(20);
