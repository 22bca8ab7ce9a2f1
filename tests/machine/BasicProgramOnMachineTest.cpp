// The BASIC program of a screen on an emulated Plus/4: LOADed and RUN, its DATA lines
// show the screen as the renderer draws it, in the machine's font or in the set it
// carries, and a key gives the machine back as it started; the machine's banner frees
// the bytes the export counts against.
#include "MachineRecord.h"
#include "TestFiles.h"
#include "core/exports/BasicProgram.h"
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

// Every code in hi-res and multicolour colours (bit 3) of luminance 1 and up; none
// flashes, so every pixel is compared.
screen::ScreenData Screen(screen::DisplayMode mode)
{
    constexpr std::array<std::uint8_t, 8> colours{0x12, 0x1D, 0x26, 0x3E, 0x43, 0x5C, 0x69, 0x7B};
    screen::ScreenData data;
    data.BackColor = 0x71;
    for (std::size_t i = 0; i < std::size_t(screen::CellCount); ++i) {
        data.ScreenCodes[i] = std::uint8_t(i * 7 + i / 40);
        data.ColorCodes[i] = colours[i % colours.size()];
    }
    data.Display = {.Mode = mode, .Multicolour1 = 0x32, .Multicolour2 = 0x5E, .Background3 = 0x27, .Border = 0x1D};
    return data;
}

// A screen and the set its program carries.
struct Run {
    screen::ScreenData Screen;
    std::optional<charset::Bytes> Set;
};

}  // namespace

class BasicProgramOnMachineTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;
    MachineRecord machine_;
    const std::vector<Run> runs_{{Screen(screen::DisplayMode::Multicolour), RandomSet(5)},
                                 {Screen(screen::DisplayMode::ExtendedBackground), RandomSet(9)}};

private slots:
    void initTestCase()
    {
        QVERIFY(work_.isValid());
        QStringList programs;
        for (std::size_t run = 0; run < runs_.size(); ++run) {
            const Result<basic::Program> program =
                basic::BuildBasicProgram(runs_[run].Screen, runs_[run].Set ? &*runs_[run].Set : nullptr);
            QVERIFY(program);
            programs << "--settle=40000" << work_.filePath(QString("basic%1.prg").arg(run));
            QVERIFY(WriteWholeFile(programs.last(), AsBytes(program->Prg)));
        }
        machine_.Record(work_.filePath("out"), programs);
    }

    void screenShowsInItsSet_data()
    {
        QTest::addColumn<int>("run");
        QTest::newRow("multicolour") << 1;
        QTest::newRow("extended background") << 2;
    }

    // Every pixel of the frame, border included, is the renderer's, in one machine colour
    // per palette colour.
    void screenShowsInItsSet()
    {
        QFETCH(int, run);
        const Run& shown = runs_[std::size_t(run - 1)];
        const QImage frame = machine_.Frame(QString("%1-shown.png").arg(run));
        const pixels::Image picture =
            screenpicture::RenderScreenWithBorder(shown.Screen, *shown.Set, 1, render::FlashPhase::On);
        ColourMatch colours;
        if (const std::optional<QString> difference = colours.FirstDifference(frame, picture, picture))
            QFAIL(qPrintable(QString("%1-shown.png: ").arg(run) + *difference));
    }

    // What the export counts the program against is what the machine frees.
    void bannerFreesThePlus4sBytes()
    {
        QVERIFY2(machine_.Banner().contains(QString::number(basic::Plus4Free) + " BYTES FREE"),
                 qPrintable(machine_.Banner()));
    }

    void keyGivesTheMachineBack_data() { screenShowsInItsSet_data(); }

    void keyGivesTheMachineBack()
    {
        QFETCH(int, run);
        machine_.CompareGivenBack(run);
    }
};

QTEST_GUILESS_MAIN(BasicProgramOnMachineTest)
#include "BasicProgramOnMachineTest.moc"
