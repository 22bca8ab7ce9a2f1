// A slideshow of a project's screens shown in two sets, on an emulated Plus/4: each
// screen is the renderer's picture in its own set, whether the set lies right after the
// viewer or under the machine's ROMs, and the key after the last gives the machine back
// in its own font.
#include "MachineRecord.h"
#include "TestFiles.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/Project.h"
#include "core/render/Render.h"
#include "core/render/ScreenPicture.h"

#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

using namespace machinerecord;

namespace {

charset::Bytes RandomSet(unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    charset::Bytes set{};
    for (std::uint8_t& row : set)
        row = std::uint8_t(byte(generator));
    return set;
}

constexpr std::array<screen::DisplayMode, 4> Modes{screen::DisplayMode::Standard, screen::DisplayMode::Multicolour,
                                                   screen::DisplayMode::ExtendedBackground,
                                                   screen::DisplayMode::Reverse};

// Every character in the mode, in hi-res and multicolour colours (bit 3) of luminance 1
// and up; none flashes, so every pixel is compared.
screen::ScreenData SlideScreen(std::size_t number)
{
    constexpr std::array<std::uint8_t, 10> colours{0x12, 0x1D, 0x26, 0x3E, 0x43, 0x4C, 0x55, 0x69, 0x77, 0x7B};
    screen::ScreenData data;
    data.BackColor = 0x71;
    for (std::size_t i = 0; i < std::size_t(screen::CellCount); ++i) {
        data.ScreenCodes[i] = std::uint8_t(i * 7 + i / 40 + number);
        data.ColorCodes[i] = colours[(i + number) % colours.size()];
    }
    data.Display = {.Mode = Modes[number % Modes.size()],
                    .Multicolour1 = 0x32,
                    .Multicolour2 = 0x5E,
                    .Background3 = 0x27,
                    .Border = 0x1D};
    return data;
}

// A project of the title's set and the level's, with a screen in each set named.
project::Project ProjectOf(const std::vector<std::size_t>& setNumbers)
{
    project::Project project;
    project.Set = RandomSet(12);
    project.SetName = "Title";
    project.OtherSets = {{.Set = RandomSet(34), .Name = "Level", .ExportAddress = "3000"}};
    for (std::size_t screen = 0; screen < setNumbers.size(); ++screen)
        project.Screens.push_back({.Name = "Screen " + std::to_string(screen + 1),
                                   .Data = SlideScreen(screen),
                                   .SetNumber = setNumbers[screen]});
    return project;
}

std::vector<runnable::Slide> SlidesOf(const project::Project& project)
{
    std::vector<runnable::Slide> slides;
    for (const project::ProjectScreen& screen : project.Screens)
        slides.push_back({.Set = &project::SetOf(project, screen), .Screen = &screen.Data});
    return slides;
}

QString SlideFrame(int run, int slide)
{
    return slide == 0 ? QString("%1-shown.png").arg(run) : QString("%1-slide-%2.png").arg(run).arg(slide + 1);
}

}  // namespace

class SlideshowSetsOnMachineTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;
    MachineRecord machine_;
    // The first run switches from set to set and back; in the second, 13 screens put the
    // level's set at $9000, under BASIC's ROM.
    const std::vector<project::Project> runs_{ProjectOf({0, 1, 0}),
                                              ProjectOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})};

private slots:
    void initTestCase()
    {
        QVERIFY(work_.isValid());
        QStringList programs;
        for (std::size_t run = 0; run < runs_.size(); ++run) {
            const Result<std::vector<std::uint8_t>> program = runnable::BuildSlideshowPrg(SlidesOf(runs_[run]));
            QVERIFY(program);
            programs << QString("--slides=%1").arg(runs_[run].Screens.size())
                     << work_.filePath(QString("slides%1.prg").arg(run));
            QVERIFY(WriteWholeFile(programs.last(), AsBytes(*program)));
        }
        machine_.Record(work_.filePath("out"), programs);
    }

    void screenShowsInItsOwnSet_data()
    {
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("slide");
        QTest::newRow("first screen, title's set") << 1 << 0;
        QTest::newRow("second screen, level's set") << 1 << 1;
        QTest::newRow("third screen, title's set again") << 1 << 2;
        QTest::newRow("a screen before the set under the ROM") << 2 << 12;
        QTest::newRow("level's set under the ROM") << 2 << 13;
    }

    // Every pixel of the frame, border included, is the renderer's in the screen's set,
    // in one machine colour per palette colour; the other set's picture is not.
    void screenShowsInItsOwnSet()
    {
        QFETCH(int, run);
        QFETCH(int, slide);
        const project::Project& project = runs_[std::size_t(run - 1)];
        const project::ProjectScreen& screen = project.Screens[std::size_t(slide)];
        const QImage frame = machine_.Frame(SlideFrame(run, slide));
        const auto rendered = [&](const charset::Bytes& set) {
            return screenpicture::RenderScreenWithBorder(screen.Data, set, 1, render::FlashPhase::On);
        };
        const pixels::Image own = rendered(project::SetOf(project, screen));
        ColourMatch colours;
        if (const std::optional<QString> difference = colours.FirstDifference(frame, own, own))
            QFAIL(qPrintable(SlideFrame(run, slide) + ": " + *difference));

        const pixels::Image other = rendered(screen.SetNumber == 0 ? project.OtherSets[0].Set : project.Set);
        QVERIFY(ColourMatch().FirstDifference(frame, other, other));
    }

    void keyGivesTheMachineBack_data()
    {
        QTest::addColumn<int>("run");
        QTest::newRow("three screens") << 1;
        QTest::newRow("fourteen screens") << 2;
    }

    void keyGivesTheMachineBack()
    {
        QFETCH(int, run);
        machine_.CompareGivenBack(run);
    }
};

QTEST_GUILESS_MAIN(SlideshowSetsOnMachineTest)
#include "SlideshowSetsOnMachineTest.moc"
