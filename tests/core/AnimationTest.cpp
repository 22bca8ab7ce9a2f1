// Frames in time and characters in cycles: which frame a TV frame shows for each way of
// looping, which shape each code of a cycle shows at each step in each direction, what
// is refused, and TV frames as milliseconds on either machine.
#include "core/animation/Animation.h"
#include "core/animation/CharacterCycle.h"
#include "core/animation/Timing.h"

#include <QTest>

#include <vector>

// The data rows hold these enums and nested vectors, which QTest can only store once they are
// known as metatypes.
Q_DECLARE_METATYPE(animation::Looping)
Q_DECLARE_METATYPE(animation::Direction)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<std::vector<int>>)

namespace {

// Builds frames that differ only in how long they stay, since play order and timing are what the
// tests look at.
animation::Animation AnimationOf(std::vector<int> times, animation::Looping loop)
{
    animation::Animation result;
    result.Loop = loop;
    for (const int time : times)
        result.Frames.push_back({screen::FreshScreen(), time});
    return result;
}

// A set whose character n is eight bytes of n, so a shape names the code it came from.
charset::Bytes NumberedSet()
{
    // There are 2048 bytes, so i / 8 runs from 0 to 255 and each character's number fits its bytes
    // exactly.
    charset::Bytes set{};
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i / charset::RowsPerChar);
    return set;
}

}  // namespace

class AnimationTest : public QObject {
    Q_OBJECT

private slots:
    void framesShowInPlayOrderForTheirTimes_data()
    {
        QTest::addColumn<std::vector<int>>("times");
        QTest::addColumn<animation::Looping>("loop");
        QTest::addColumn<std::vector<int>>("order");
        // The frame shown at each TV frame from 0 on.
        QTest::addColumn<std::vector<int>>("shown");
        using enum animation::Looping;
        QTest::newRow("one frame") << std::vector{2} << Loop << std::vector{0} << std::vector{0, 0, 0, 0};
        // The times add up to 4, so TV frame 4 shows frame 0 again; frame 1 fills TV frames 1 and
        // 2.
        QTest::newRow("loop") << std::vector{1, 2, 1} << Loop << std::vector{0, 1, 2}
                              << std::vector{0, 1, 1, 2, 0, 1, 1, 2, 0};
        QTest::newRow("once stays on the last")
            << std::vector{1, 2} << Once << std::vector{0, 1} << std::vector{0, 1, 1, 1, 1, 1};
        // A turn leaves out the second showing of both ends, so four frames give six steps. With 0
        // and 3 repeated, the picture would rest there twice as long.
        QTest::newRow("ping-pong shows each end once a turn")
            << std::vector{1, 1, 1, 1} << PingPong << std::vector{0, 1, 2, 3, 2, 1}
            << std::vector{0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2};
        // With two frames there is nothing between the ends to show on the way back, so the order
        // is the same as for Loop. A turn takes 2 + 1 = 3 TV frames.
        QTest::newRow("ping-pong of two")
            << std::vector{2, 1} << PingPong << std::vector{0, 1} << std::vector{0, 0, 1, 0, 0, 1};
        QTest::newRow("ping-pong of one") << std::vector{3} << PingPong << std::vector{0} << std::vector{0, 0, 0, 0};
    }
    void framesShowInPlayOrderForTheirTimes()
    {
        QFETCH(std::vector<int>, times);
        QFETCH(animation::Looping, loop);
        QFETCH(std::vector<int>, order);
        QFETCH(std::vector<int>, shown);
        const animation::Animation played = AnimationOf(times, loop);
        QCOMPARE(animation::PlayOrder(played), order);
        std::vector<int> seen;
        // Each TV frame is asked for on its own, and the ticks run past one turn or past the end,
        // so wrapping and staying on the last frame are both covered.
        for (long tick = 0; tick < long(shown.size()); ++tick)
            seen.push_back(animation::FrameAt(played, tick));
        QCOMPARE(seen, shown);
    }

    void problemsAreNamed_data()
    {
        QTest::addColumn<int>("secondWidth");
        QTest::addColumn<int>("secondTime");
        QTest::addColumn<QString>("problem");
        // The longest time allowed is the largest 16-bit number; the last row goes one beyond it.
        // Messages count frames from 1, so index 1 is named Frame 2.
        QTest::newRow("fine") << 40 << 65535 << "";
        QTest::newRow("another size") << 41 << 1 << "Frame 2 is 41 x 25 cells, and the first is 40 x 25.";
        QTest::newRow("no time") << 40 << 0 << "Frame 2 stays 0 TV frames; a frame stays 1 to 65535.";
        QTest::newRow("too long") << 40 << 65536 << "Frame 2 stays 65536 TV frames; a frame stays 1 to 65535.";
    }
    void problemsAreNamed()
    {
        QFETCH(int, secondWidth);
        QFETCH(int, secondTime);
        QFETCH(QString, problem);
        // The first frame is valid in every row, so a problem can only come from the second.
        animation::Animation checked = AnimationOf({5, secondTime}, animation::Looping::Loop);
        checked.Frames[1].Screen = screen::BlankScreen(secondWidth, 25, 32, 0, 0);
        // An animation without a problem gives no value, which value_or turns into the empty text
        // of the row "fine".
        QCOMPARE(QString::fromStdString(animation::Problem(checked).value_or("")), problem);
        QCOMPARE(QString::fromStdString(animation::Problem(animation::Animation{}).value_or("")),
                 QString("An animation needs a frame."));
    }

    void cyclesMoveTheShapes_data()
    {
        QTest::addColumn<animation::Direction>("turn");
        QTest::addColumn<int>("every");
        // Which shape codes 10, 11, 12, 13 show at each TV frame, as the code it came from.
        QTest::addColumn<std::vector<std::vector<int>>>("shapes");
        using enum animation::Direction;
        // Forwards moves each shape to the next higher code, and the last shape comes round to the
        // first code: after one step code 10 shows shape 13 and code 11 shows shape 10. Four steps
        // bring everything back.
        QTest::newRow("forwards") << Forwards << 1
                                  << std::vector<std::vector<int>>{{10, 11, 12, 13},
                                                                   {13, 10, 11, 12},
                                                                   {12, 13, 10, 11},
                                                                   {11, 12, 13, 10},
                                                                   {10, 11, 12, 13}};
        // A step happens at TV frames 2 and 4 only, and each shape moves to the next lower code,
        // so code 10 shows 11 and then 12.
        QTest::newRow("backwards every two")
            << Backwards << 2
            << std::vector<std::vector<int>>{
                   {10, 11, 12, 13}, {10, 11, 12, 13}, {11, 12, 13, 10}, {11, 12, 13, 10}, {12, 13, 10, 11}};
        // The shift goes 0, 1, 2, 3 and back 2, 1, 0, so a cycle of four characters repeats after
        // six steps.
        QTest::newRow("ping-pong") << PingPong << 1
                                   << std::vector<std::vector<int>>{
                                          {10, 11, 12, 13}, {13, 10, 11, 12}, {12, 13, 10, 11}, {11, 12, 13, 10},
                                          {12, 13, 10, 11}, {13, 10, 11, 12}, {10, 11, 12, 13}, {13, 10, 11, 12}};
    }
    void cyclesMoveTheShapes()
    {
        QFETCH(animation::Direction, turn);
        QFETCH(int, every);
        QFETCH(std::vector<std::vector<int>>, shapes);
        const charset::Bytes set = NumberedSet();
        const std::vector<animation::CharacterCycle> cycles{{"water", 10, 13, turn, every}};
        for (std::size_t tick = 0; tick < shapes.size(); ++tick) {
            // Every tick starts again from the untouched set, so the result depends on the tick
            // alone and not on the ticks asked for before.
            const charset::Bytes shown = animation::CycledSet(set, cycles, long(tick));
            std::vector<int> codes;
            // The last row of each character is read here and the first row of the neighbours 9
            // and 14 below, so a copy that is too short or runs over an edge shows.
            for (int code = 10; code <= 13; ++code)
                codes.push_back(shown[std::size_t(code * charset::RowsPerChar + 7)]);
            QCOMPARE(codes, shapes[tick]);
            QCOMPARE(int(shown[9 * charset::RowsPerChar]), 9);
            QCOMPARE(int(shown[14 * charset::RowsPerChar]), 14);
        }
    }

    // Where two ranges meet, the later cycle's shapes show; a cycle the player could not
    // run moves nothing.
    void laterCyclesWinAndBrokenOnesStay()
    {
        const charset::Bytes set = NumberedSet();
        using enum animation::Direction;
        // Both valid cycles take their shapes from the original set. After one step "wide" gives
        // codes 0 to 3 the shapes 3, 0, 1, 2; then "narrow" swaps 2 and 3, giving 3, 0, 3, 2. Had
        // it turned the shapes "wide" left behind, the result would be 3, 0, 2, 1.
        const std::vector<animation::CharacterCycle> cycles{{"wide", 0, 3, Forwards, 1},
                                                            {"narrow", 2, 3, Backwards, 1},
                                                            {"backwards", 9, 5, Forwards, 1},
                                                            {"never", 20, 21, Forwards, 0}};
        const charset::Bytes shown = animation::CycledSet(set, cycles, 1);
        QCOMPARE(std::vector<int>({shown[0], shown[8], shown[16], shown[24]}), std::vector<int>({3, 0, 3, 2}));
        // Codes 5 and 9 are the ends of the reversed range, 20 and 21 those of the cycle with a
        // step time of 0.
        for (const int code : {5, 9, 20, 21})
            QCOMPARE(int(shown[std::size_t(code * 8)]), code);
        QVERIFY(animation::Problem(cycles[2]).has_value());
        QVERIFY(animation::Problem(cycles[3]).has_value());
        QVERIFY(!animation::Problem(cycles[0]).has_value());
    }

    void tvFramesAsMilliseconds_data()
    {
        QTest::addColumn<long>("frames");
        QTest::addColumn<long>("pal");
        QTest::addColumn<long>("ntsc");
        // PAL shows 50 frames a second and NTSC 60, with milliseconds rounded to the nearest: 1000
        // / 60 = 16.7 becomes 17 and 2000 / 60 = 33.3 becomes 33.
        QTest::newRow("one") << 1L << 20L << 17L;
        QTest::newRow("two") << 2L << 40L << 33L;
        QTest::newRow("a second on PAL") << 50L << 1000L << 833L;
        QTest::newRow("a second on NTSC") << 60L << 1200L << 1000L;
    }
    void tvFramesAsMilliseconds()
    {
        QFETCH(long, frames);
        QFETCH(long, pal);
        QFETCH(long, ntsc);
        QCOMPARE(animation::Milliseconds(frames, animation::TvStandard::Pal), pal);
        QCOMPARE(animation::Milliseconds(frames, animation::TvStandard::Ntsc), ntsc);
        // The way back has to round as well. 33 ms on NTSC are 1.98 TV frames, which would turn
        // into 1 instead of 2 if the fraction were cut off.
        QCOMPARE(animation::TvFrames(pal, animation::TvStandard::Pal), frames);
        QCOMPARE(animation::TvFrames(ntsc, animation::TvStandard::Ntsc), frames);
        // A frame cannot stay for no time, so 0 ms still gives one TV frame.
        QCOMPARE(animation::TvFrames(0, animation::TvStandard::Pal), 1L);
    }
};

QTEST_APPLESS_MAIN(AnimationTest)
#include "AnimationTest.moc"
