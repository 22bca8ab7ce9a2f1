// The benchmark's verdict: it passes only when every figure was measured and kept
// within its target, so that ./bench fails on a regression and on a figure left out.
#include "FigureReporter.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

using Run = benchmark::BenchmarkReporter::Run;

// Builds the kind of run ReportRuns keeps: a median aggregate without an error. Changing the type
// or the aggregate name would make the reporter skip it.
Run Median(const std::string& name, double seconds, double peakRssKib = 0, double perceptualError = 0)
{
    Run run;
    run.run_name.function_name = name;
    run.run_type = Run::RT_Aggregate;
    run.aggregate_name = "median";
    // One iteration, timed in seconds, makes the reporter's conversion give back exactly the
    // seconds passed in.
    run.iterations = 1;
    run.time_unit = benchmark::kSecond;
    run.real_accumulated_time = seconds;
    run.counters[PeakRssCounter] = peakRssKib;
    run.counters[PerceptualErrorCounter] = perceptualError;
    return run;
}

const std::vector<Figure> Figures = {
    {"sheet_ratio", "Sheet", "Fill", Measure::Time, 5},
    {"rss_ratio", "Start", "Bare", Measure::PeakRss, 1.15},
    {"rose_perceptual", "Reduce", "Limit", Measure::PerceptualError, 1.5},
};

}  // namespace

// Feeds hand-made medians through ReportRuns and Finalize in the library's order and checks AllMet
// alone, not the printed text.
class FigureReporterTest : public QObject {
    Q_OBJECT

private slots:
    void verdict_data()
    {
        QTest::addColumn<double>("sheetSeconds");
        QTest::addColumn<double>("startRssKib");
        QTest::addColumn<bool>("withFill");
        QTest::addColumn<double>("reducedError");
        QTest::addColumn<bool>("met");
        // The references in verdict() are 1 second, 1000 KiB and an error of 100, so this row
        // gives ratios of 4, 1.1 and 1.4 against targets of 5, 1.15 and 1.5.
        QTest::newRow("all within their targets") << 4.0 << 1100.0 << true << 140.0 << true;
        // The ratios equal their targets, 5, 1.15 and 1.5, which pins the comparison as "at most"
        // rather than "below".
        QTest::newRow("just at the target") << 5.0 << 1150.0 << true << 150.0 << true;
        QTest::newRow("time over its target") << 5.1 << 1100.0 << true << 140.0 << false;
        QTest::newRow("memory over its target") << 4.0 << 1200.0 << true << 140.0 << false;
        // Each failing row breaks one figure only; here 151 / 100 = 1.51 exceeds 1.5 while the
        // other two stay within their targets.
        QTest::newRow("error over its target") << 4.0 << 1100.0 << true << 151.0 << false;
        QTest::newRow("a reference not measured") << 4.0 << 1100.0 << false << 140.0 << false;
    }

    void verdict()
    {
        QFETCH(double, sheetSeconds);
        QFETCH(double, startRssKib);
        QFETCH(bool, withFill);
        QFETCH(double, reducedError);
        QFETCH(bool, met);
        FigureReporter reporter(Figures);
        std::vector<Run> runs = {Median("Sheet", sheetSeconds), Median("Start", 0.2, startRssKib),
                                 Median("Bare", 0.1, 1000), Median("Reduce", 0.1, 0, reducedError),
                                 Median("Limit", 0.3, 0, 100)};
        // Without this run the sheet figure has no reference, so it must fail although its own
        // time is there.
        if (withFill)
            runs.push_back(Median("Fill", 1));
        reporter.ReportRuns(runs);
        reporter.Finalize();
        QCOMPARE(reporter.AllMet(), met);
    }

    // With no runs reported, all the figures are missing, which must clear the true that Finalize
    // starts from.
    void nothingRunMisses()
    {
        FigureReporter reporter(Figures);
        reporter.Finalize();
        QVERIFY(!reporter.AllMet());
    }
};

QTEST_APPLESS_MAIN(FigureReporterTest)
#include "FigureReporterTest.moc"
