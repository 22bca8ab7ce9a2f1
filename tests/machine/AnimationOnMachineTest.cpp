// The animation's runnable program on an emulated Plus/4: each frame of an animation in
// every display mode, with a character cycle running, shows for its time as the
// renderer draws it, border and flashing included; frames of 1, 2 and 50 TV frames last
// exactly that on PAL and on NTSC machines, counted against the emulator's own frames;
// a frame changing as many cells as the manual says a PAL frame takes keeps its one TV
// frame; and a key gives the machine back as it started.
#include "MachineRecord.h"
#include "TestFiles.h"
#include "core/exports/AnimationPrg.h"
#include "core/render/ScreenPicture.h"
#include "viewer/AnimationPlayerProgram.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

namespace {

using machinerecord::AsBytes;
using machinerecord::ColourMatch;
using machinerecord::MachineRecord;

// How many changed cells, each a new code in a new colour, the manual says a frame of
// one TV frame takes on a PAL machine: every one.
constexpr int CellsPerPalFrame = screen::CellCount;

charset::Bytes FixtureSet()
{
    std::mt19937 generator(35);
    std::uniform_int_distribution<int> byte(0, 255);
    charset::Bytes set{};
    for (std::uint8_t& row : set)
        row = std::uint8_t(byte(generator));
    return set;
}

// Every code, colours of both kinds of multicolour cell and cells that flash, in `mode`.
screen::ScreenData ModeScreen(screen::DisplayMode mode, int seed)
{
    constexpr std::array<std::uint8_t, 12> colours{0x00, 0x0A, 0x12, 0x1D, 0x26, 0x3E,
                                                   0x43, 0x4C, 0x55, 0x69, 0x77, 0x7B};
    screen::ScreenData data;
    data.BackColor = std::uint8_t(0x71 - seed * 0x10);
    for (int i = 0; i < screen::CellCount; ++i) {
        data.ScreenCodes[std::size_t(i)] = std::uint8_t(i * 7 + i / 40);
        const std::uint8_t colour = colours[std::size_t(i) % colours.size()];
        data.ColorCodes[std::size_t(i)] = std::uint8_t(colour | (i % 11 == 3 ? 0x80 : 0));
    }
    data.Display = {.Mode = mode,
                    .Multicolour1 = std::uint8_t(0x32 + seed),
                    .Multicolour2 = 0x5E,
                    .Background3 = 0x27,
                    .Border = std::uint8_t(0x1D + seed * 0x10)};
    return data;
}

constexpr int ModesFrameTime = 25;

// Four frames, one for each mode, each changing part of the one before it: a block of
// cells, scattered colours (which the player gets as code), and every code.
animation::Animation ModesAnimation()
{
    using enum screen::DisplayMode;
    animation::Animation modes{"modes", {}, animation::Looping::Loop};
    screen::ScreenData data = ModeScreen(Standard, 0);
    modes.Frames.push_back({data, ModesFrameTime});
    TakeLook(data, LookOf(ModeScreen(Multicolour, 1)));
    for (int row = 5; row < 12; ++row)
        for (int column = 10; column < 30; ++column)
            data.ScreenCodes[std::size_t(data.Index(column, row))] = std::uint8_t(row * 40 + column);
    modes.Frames.push_back({data, ModesFrameTime});
    TakeLook(data, LookOf(ModeScreen(ExtendedBackground, 2)));
    for (std::size_t cell = 2; cell < data.ColorCodes.size(); cell += 13)
        data.ColorCodes[cell] = 0x6B;
    modes.Frames.push_back({data, ModesFrameTime});
    TakeLook(data, LookOf(ModeScreen(Reverse, 3)));
    for (std::uint8_t& code : data.ScreenCodes)
        code = std::uint8_t(code + 1);
    modes.Frames.push_back({data, ModesFrameTime});
    return modes;
}

const std::vector<animation::CharacterCycle> ModesCycles{{"water", 1, 4, animation::Direction::Forwards, 50},
                                                         {"belt", 200, 202, animation::Direction::PingPong, 25}};

// Frames of 50, 1 and 2 TV frames, each changing a cell, looping; the first is long, so
// that the watch has begun before the short ones come.
animation::Animation TimingAnimation()
{
    animation::Animation timing{"timing", {}, animation::Looping::Loop};
    for (const int time : {50, 1, 2}) {
        screen::ScreenData data = ModeScreen(screen::DisplayMode::Standard, 0);
        data.ScreenCodes[std::size_t(time)] = 0;
        timing.Frames.push_back({data, time});
    }
    return timing;
}

// Two frames of one TV frame that differ in CellsPerPalFrame cells at random places, in
// random codes and colours, so that each record changes that many.
animation::Animation BusyAnimation()
{
    std::mt19937 generator(50);
    std::uniform_int_distribution<int> byte(0, 255);
    animation::Animation busy{"busy", {}, animation::Looping::Loop};
    screen::ScreenData data = ModeScreen(screen::DisplayMode::Standard, 0);
    busy.Frames.push_back({data, 1});
    std::vector<int> cells(screen::CellCount);
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), generator);
    for (int i = 0; i < CellsPerPalFrame; ++i) {
        const auto cell = std::size_t(cells[std::size_t(i)]);
        data.ScreenCodes[cell] = std::uint8_t(data.ScreenCodes[cell] + 1 + byte(generator) % 255);
        data.ColorCodes[cell] = std::uint8_t(data.ColorCodes[cell] ^ (1 + byte(generator) % 127));
    }
    busy.Frames.push_back({data, 1});
    return busy;
}

// The play order's frame times from the first record on, as the player goes through them.
std::vector<int> RecordTimes(const animation::Animation& played, int records)
{
    std::vector<int> order = animation::PlayOrder(played);
    std::vector<int> times;
    for (int record = 0; record < records; ++record)
        times.push_back(played.Frames[std::size_t(order[std::size_t(record) % order.size()])].Time);
    return times;
}

}  // namespace

class AnimationOnMachineTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;
    const charset::Bytes set_ = FixtureSet();
    const animation::Animation modes_ = ModesAnimation();
    const animation::Animation timing_ = TimingAnimation();
    const animation::Animation busy_ = BusyAnimation();
    static constexpr int ModesRecords = 6;
    static constexpr int TimingRecords = 10;
    static constexpr int BusyRecords = 12;
    // The runs on PAL, then on NTSC.
    MachineRecord pal_;
    MachineRecord ntsc_;

    QString Watch(int records) const
    {
        return QString("--watch=%1,%2,%3,%4")
            .arg(player::ShownAddress)
            .arg(player::ShownAtAddress)
            .arg(player::ClockAddress)
            .arg(records);
    }

    QString Program(const QString& name, const animation::Animation& played,
                    const std::vector<animation::CharacterCycle>& cycles)
    {
        const Result<runnable::AnimationProgram> program = runnable::BuildAnimationPrg(set_, played, cycles);
        if (!program)
            qFatal("%s", program.error().c_str());
        const QString file = work_.filePath(name + ".prg");
        if (!WriteWholeFile(file, AsBytes(program->File)))
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }

    // The records seen from the first shown on, by their count; the watch may begin
    // before the player has shown any.
    static std::vector<QJsonObject> Records(const MachineRecord& record, int run)
    {
        std::vector<QJsonObject> records;
        for (const QJsonValue& sample : record.Run(run)["watch"].toArray())
            if (sample["shown"].toInt() > 0)
                records.push_back(sample.toObject());
        return records;
    }

    // Each record shows from the TV frame the one before it ended: its time after it.
    static void CheckTimes(const MachineRecord& record, int run, const std::vector<int>& times, const char* machine)
    {
        const std::vector<QJsonObject> records = Records(record, run);
        QStringList seen;
        for (const QJsonObject& record : records)
            seen << QString("%1 at %2").arg(record["shown"].toInt()).arg(record["shownAt"].toInt());
        QVERIFY2(records.size() >= times.size(), qPrintable(QString(machine) + " saw " + seen.join(", ")));
        for (std::size_t record = 0; record + 1 < times.size(); ++record) {
            QCOMPARE(records[record]["shown"].toInt(), int(record) + 1);
            QVERIFY2(records[record + 1]["shownAt"].toInt() - records[record]["shownAt"].toInt() == times[record],
                     qPrintable(QString("%1: record %2 of %3 TV frames showed for %4")
                                    .arg(machine)
                                    .arg(record + 1)
                                    .arg(times[record])
                                    .arg(records[record + 1]["shownAt"].toInt() - records[record]["shownAt"].toInt())));
        }
        // The player's count of TV frames is the emulator's.
        const QJsonObject& first = records.front();
        const QJsonObject& last = records.back();
        const int counted = last["clock"].toInt() - first["clock"].toInt();
        const int emulated = last["frame"].toInt() - first["frame"].toInt();
        QVERIFY2(std::abs(counted - emulated) <= 2,
                 qPrintable(QString("%1: %2 TV frames counted in %3").arg(machine).arg(counted).arg(emulated)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work_.isValid());
        const QString timing = Program("timing", timing_, {});
        pal_.Record(work_.filePath("pal"),
                    {Watch(ModesRecords), Program("modes", modes_, ModesCycles), Watch(TimingRecords), timing,
                     Watch(BusyRecords), Program("busy", busy_, {})});
        ntsc_.Record(work_.filePath("ntsc"), {Watch(TimingRecords), timing}, "PLUS4 NTSC");
    }

    // Each record's picture is its frame as the renderer draws it, in the set as the
    // cycles have moved it by then, in one machine colour per palette colour.
    void everyFrameShowsAsRendered()
    {
        const std::vector<QJsonObject> records = Records(pal_, 1);
        QVERIFY(records.size() >= std::size_t(ModesRecords));
        QCOMPARE(records.front()["shown"].toInt(), 1);
        const int start = records.front()["shownAt"].toInt();
        const std::vector<int> order = animation::PlayOrder(modes_);
        ColourMatch colours;
        for (int record = 1; record <= ModesRecords; ++record) {
            const QImage shown = pal_.Frame(QString("1-record-%1.png").arg(record));
            QVERIFY2(!shown.isNull(), qPrintable(QString("record %1 was not pictured while it showed").arg(record)));
            const long tick = records[std::size_t(record - 1)]["shownAt"].toInt() - start;
            const screen::ScreenData& frame =
                modes_.Frames[std::size_t(order[std::size_t(record - 1) % order.size()])].Screen;
            const charset::Bytes cycled = animation::CycledSet(set_, ModesCycles, tick);
            const pixels::Image on = screenpicture::RenderScreenWithBorder(frame, cycled, 1, render::FlashPhase::On);
            const pixels::Image off = screenpicture::RenderScreenWithBorder(frame, cycled, 1, render::FlashPhase::Off);
            if (const std::optional<QString> difference = colours.FirstDifference(shown, on, off))
                QFAIL(qPrintable(QString("record %1 at TV frame %2: %3").arg(record).arg(tick).arg(*difference)));
        }
        QCOMPARE(records[1]["shownAt"].toInt() - start, ModesFrameTime);
    }

    void framesLastTheirTimes()
    {
        CheckTimes(pal_, 2, RecordTimes(timing_, TimingRecords), "PAL");
        CheckTimes(ntsc_, 1, RecordTimes(timing_, TimingRecords), "NTSC");
    }

    void aPalFrameTakesTheCellsTheManualSays() { CheckTimes(pal_, 3, RecordTimes(busy_, BusyRecords), "PAL"); }

    void keyGivesTheMachineBack_data()
    {
        QTest::addColumn<int>("run");
        QTest::newRow("modes") << 1;
        QTest::newRow("timing") << 2;
        QTest::newRow("busy") << 3;
    }
    void keyGivesTheMachineBack()
    {
        QFETCH(int, run);
        pal_.CompareGivenBack(run);
    }
};

QTEST_MAIN(AnimationOnMachineTest)
#include "AnimationOnMachineTest.moc"
