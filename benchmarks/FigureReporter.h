#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// What a figure compares of two benchmarks: their time per iteration, or what they
// report as a counter: the peak resident memory of a start-up, or the mean error per
// pixel of a picture made into a screen, perceptual or in plain RGB.
enum class Measure { Time, PeakRss, PerceptualError, RgbError };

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
inline const char* const PerceptualErrorCounter = "perceptual_error";
inline const char* const RgbErrorCounter = "rgb_error";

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
        std::map<std::string, double> counters;
    };

    static double ValueOf(const Median& median, Measure measure);
    static std::string Shown(double value, Measure measure);

    std::vector<Figure> figures_;
    std::map<std::string, Median> medians_;
    bool allMet_ = false;
};
