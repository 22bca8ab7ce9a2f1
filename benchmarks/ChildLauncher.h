#pragma once

#include <string>
#include <vector>

// One run of a program: how long it took to show its window (or, for a program without
// one, to end), the most memory it held, and whether it ended as it should.
struct ChildRun {
    double seconds = 0;
    long peakRssKib = 0;
    bool succeeded = false;
};

// Starts the start-up programs from a small process forked before the benchmark
// grows. Linux keeps a process's peak resident memory across exec, so a program
// started straight from the benchmark would report at least the benchmark's own
// peak; started from this launcher it reports its own, as wait4 gives it.
class ChildLauncher {
public:
    // Forks the launcher; made before the windows exist, while the benchmark is small.
    ChildLauncher();
    ~ChildLauncher();
    ChildLauncher(const ChildLauncher&) = delete;
    ChildLauncher& operator=(const ChildLauncher&) = delete;

    // What a run is timed up to.
    enum class Until { ShownLine, Exit };

    // Runs the program of `argv[0]` with `argv`, its errors discarded, and waits for
    // its end.
    ChildRun Run(const std::vector<std::string>& argv, Until until);

private:
    [[noreturn]] static void Serve(int requests, int replies);

    int requests_ = -1;
    int replies_ = -1;
    int pid_ = -1;
};
