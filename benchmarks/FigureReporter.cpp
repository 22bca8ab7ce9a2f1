/*
 * Turns Google Benchmark's results into a pass or fail verdict. ReportRuns files the medians under
 * each benchmark's function name, and Finalize looks up both sides of a figure by those names, so
 * the names in a Figure must match the registered functions exactly. Finalize must come after the
 * last ReportRuns, as the library calls them; only then does allMet_ hold the verdict.
 */
#include "FigureReporter.h"

#include <cstdio>
#include <utility>

FigureReporter::FigureReporter(std::vector<Figure> figures) : figures_(std::move(figures)) {}

bool FigureReporter::ReportContext(const Context&)
{
    std::fprintf(stderr, "Measuring; every figure is timed beside its reference, repeated and interleaved...\n");
    // Returning false here would make the library skip the benchmarks.
    return true;
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // The library works out a median only for a repeated benchmark, so without repetitions
        // medians_ stays empty and the figures count as missing.
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.error_occurred)
            continue;
        // The adjusted time is per iteration in the run's own unit; dividing by the unit's
        // multiplier brings it back to seconds, so 2.5 ms becomes 0.0025.
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        Median& median = medians_[run.run_name.function_name];
        median.seconds = seconds;
        for (const auto& [name, counter] : run.counters)
            median.counters[name] = counter.value;
    }
}

double FigureReporter::ValueOf(const Median& median, Measure measure)
{
    const auto counter = [&](const char* name) {
        const auto found = median.counters.find(name);
        // A counter the benchmark never set reads as zero rather than failing the lookup.
        return found == median.counters.end() ? 0.0 : found->second;
    };
    switch (measure) {
    case Measure::PeakRss: return counter(PeakRssCounter);
    case Measure::PerceptualError: return counter(PerceptualErrorCounter);
    case Measure::RgbError: return counter(RgbErrorCounter);
    case Measure::Time: break;
    }
    return median.seconds;
}

std::string FigureReporter::Shown(double value, Measure measure)
{
    char text[32];
    // Memory comes in KiB, so 1536 shows as 1.5 MiB; a time of 0.0025 shows as 2.5 ms and 0.00025
    // as 250.0 us.
    if (measure == Measure::PeakRss)
        std::snprintf(text, sizeof text, "%.1f MiB", value / 1024.0);
    else if (measure == Measure::PerceptualError || measure == Measure::RgbError)
        std::snprintf(text, sizeof text, "%.1f", value);
    else if (value >= 1e-3)
        std::snprintf(text, sizeof text, "%.1f ms", value * 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f us", value * 1e6);
    return text;
}

void FigureReporter::Finalize()
{
    std::vector<std::pair<std::string, double>> ratios;
    // Starts true and is only ever cleared below, so a single miss decides the verdict.
    allMet_ = true;
    std::printf("%-20s %12s %12s %7s %8s\n", "figure", "ours", "reference", "ratio", "target");
    for (const Figure& figure : figures_) {
        const auto ours = medians_.find(figure.ours);
        const auto reference = medians_.find(figure.reference);
        // A filter or a failed run leaves a figure without one of its two sides, and a
        // regression must not hide behind it.
        if (ours == medians_.end() || reference == medians_.end()) {
            std::printf("%-20s %12s %12s %7s %5s%-5g  missing\n", figure.name.c_str(), "-", "-", "-",
                        "<= ", figure.target);
            allMet_ = false;
            continue;
        }
        const double oursValue = ValueOf(ours->second, figure.measure);
        const double referenceValue = ValueOf(reference->second, figure.measure);
        const double ratio = oursValue / referenceValue;
        // Written so that a ratio that is no number, from a reference of nothing, misses.
        const bool met = ratio <= figure.target;
        std::printf("%-20s %12s %12s %7.2f %5s%-5g%s\n", figure.name.c_str(), Shown(oursValue, figure.measure).c_str(),
                    Shown(referenceValue, figure.measure).c_str(), ratio, "<= ", figure.target, met ? "" : "  missed");
        allMet_ = allMet_ && met;
        // A missed figure still gets its line in the list below; a missing one has no ratio and
        // appears in the table alone.
        ratios.emplace_back(figure.name, ratio);
    }
    std::printf("\n");
    for (const auto& [name, ratio] : ratios)
        std::printf("%s: %.2f\n", name.c_str(), ratio);
    std::fflush(stdout);
}
