#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// What a figure compares of two benchmarks: their time per iteration, or the peak
// resident memory that a start-up benchmark reports as a counter.
enum class Measure { Time, PeakRss };

// One figure: our routine beside its reference measured in the same run, judged by
// the ratio of their medians.
struct Figure {
    std::string name;
    std::string ours;
    std::string reference;
    Measure measure;
    double target;
};

inline const char* const PeakRssCounter = "peak_rss_kib";

// Keeps the median of every benchmark's repetitions and, once all have run, prints
// a short table and then one "name: ratio" line per figure for scripts to read.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    explicit FigureReporter(std::vector<Figure> figures);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Whether, once finalized, every figure was measured and kept within its target.
    bool AllMet() const { return allMet_; }

private:
    struct Median {
        double seconds;
        double peakRssKib;
    };

    static double ValueOf(const Median& median, Measure measure);
    static std::string Shown(double value, Measure measure);

    std::vector<Figure> figures_;
    std::map<std::string, Median> medians_;
    bool allMet_ = false;
};
