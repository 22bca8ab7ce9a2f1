// The frames as the player reads them: pairs of frames packed and read back by the model
// of the player's routine exactly, each later frame as the smaller of data and code;
// every way of looping; a stream cut short; and a real animation of 60 frames against
// its plain bytes.
#include "core/exports/AnimationPack.h"

#include <QTest>

#include <functional>
#include <vector>

// Builds small animations, packs them and compares what Unpack reads from the stream, screen and
// time, with the frames expected in playing order. The records that Pack returns beside the stream
// are checked too, for the kind chosen, the size and the place. Busy gives equal screens on each
// call, so a difference between two frames comes only from what a test changes. The declarations
// here let these types stand in the columns of Qt's test tables.
Q_DECLARE_METATYPE(animationpack::RecordKind)
Q_DECLARE_METATYPE(animation::Looping)
using Change = std::function<void(screen::ScreenData&)>;
// Has to be a named type, since the table compares a cell's type with its column's. That is why
// the rows wrap each lambda in Change.
Q_DECLARE_METATYPE(Change)

namespace {

// A fixed pattern with both runs of equal cells and cells unlike their neighbours, so that neither
// sort of content is left out.
screen::ScreenData Busy()
{
    screen::ScreenData data;
    data.BackColor = 0x71;
    data.Display = {.Mode = screen::DisplayMode::Standard, .Border = 0x1D};
    for (std::size_t i = 0; i < data.ColorCodes.size(); ++i) {
        // Stretches of 37 cells don't line up with rows of 40, so runs of colour cross row ends.
        // Cell 40 gets 120, as 40 / 37 is 1, while cells 0 to 36 get 0x32.
        data.ColorCodes[i] = std::uint8_t(i / 37 % 5 == 0 ? 0x32 : (i * 3) % 256);
        // Every third row, starting with the top one, is blank; cell 40 starts the second row and
        // gets 280 % 256 = 24.
        data.ScreenCodes[i] = std::uint8_t(i / 40 % 3 == 0 ? 32 : i * 7 % 256);
    }
    return data;
}

// The times 3 and 7 differ so that two frames with the same screen can still be told apart in the
// comparison.
animation::Animation TwoFrames(const screen::ScreenData& first, const screen::ScreenData& second,
                               animation::Looping loop)
{
    return {"pair", {{first, 3}, {second, 7}}, loop};
}

// Lists what the player should show, by frame number in playing order; a number may come up more
// than once.
std::vector<animationpack::Shown> ShownOf(const animation::Animation& played, std::vector<int> frames)
{
    std::vector<animationpack::Shown> shown;
    for (const int frame : frames)
        shown.push_back({played.Frames[std::size_t(frame)].Screen, played.Frames[std::size_t(frame)].Time});
    return shown;
}

// A title of 60 frames as a demo has one: a logo of blocks that builds up row by row, a
// line of text whose colours run along it, a ball bouncing over a starfield, and a
// change to multicolour for the second half.
animation::Animation Title()
{
    animation::Animation title{"title", {}, animation::Looping::Loop};
    for (int frame = 0; frame < 60; ++frame) {
        screen::ScreenData data = screen::BlankScreen(40, 25, 32, 0x71, 0x00);
        for (int star = 0; star < 60; ++star) {
            // 97 and 1000 share no factor, so the 60 stars fall on 60 different cells; star 11
            // lands on 1067 % 1000 = 67.
            const auto cell = std::size_t(star * 97 % 1000);
            data.ScreenCodes[cell] = 46;
            data.ColorCodes[cell] = std::uint8_t(0x61 + star % 3 * 0x10);
        }
        // One more row every third frame: one at frame 0, two at frame 3 and all eight from frame
        // 21 on. They fill screen rows 2 to 9.
        for (int row = 0; row < std::min(8, frame / 3 + 1); ++row)
            for (int column = 4; column < 36; ++column) {
                const auto cell = std::size_t(data.Index(column, 2 + row));
                data.ScreenCodes[cell] = std::uint8_t(160 + (column + row) % 6);
                data.ColorCodes[cell] = std::uint8_t(0x52 + row * 0x10);
            }
        for (int column = 0; column < 40; ++column) {
            const auto cell = std::size_t(data.Index(column, 14));
            data.ScreenCodes[cell] = std::uint8_t(1 + column % 26);
            // The codes stay the same from frame to frame while each colour moves one cell to the
            // left, so this row changes in its colours alone.
            data.ColorCodes[cell] = std::uint8_t(0x40 + (column + frame) % 16);
        }
        const int ballColumn = frame % 34;
        // Falls and rises within 12 frames, from row 22 at frame 0 to row 16 at frame 6. With its
        // three rows the ball reaches row 24 at the lowest, the last of 25, and stays below the
        // text in row 14.
        const int ballRow = 16 + std::abs(frame % 12 - 6);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                data.ScreenCodes[std::size_t(data.Index(ballColumn + x, ballRow + y))] = 81;
        // Looping back from frame 59 to frame 0 changes the mode a second time.
        data.Display.Mode = frame < 30 ? screen::DisplayMode::Standard : screen::DisplayMode::Multicolour;
        title.Frames.push_back({data, 2 + frame % 3});
    }
    return title;
}

}  // namespace

class AnimationPackTest : public QObject {
    Q_OBJECT

private slots:
    void pairsReadBackExactly_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<animationpack::RecordKind>("kind");
        // The most bytes the second frame's record may take.
        QTest::addColumn<int>("most");
        using enum animationpack::RecordKind;
        // Even a frame equal to the one before gets a record, because its time still has to be
        // shown.
        QTest::newRow("identical") << Change([](screen::ScreenData&) {}) << Changes << 12;
        QTest::newRow("one cell") << Change([](screen::ScreenData& data) { data.ScreenCodes[500] ^= 1; }) << Changes
                                  << 20;
        // The only change is in cell 999, the last one, where an error at the end of the screen
        // would show.
        QTest::newRow("the last cell") << Change([](screen::ScreenData& data) { data.ColorCodes[999] ^= 0x80; }) << Code
                                       << 18;
        // Adding 1 changes every value, as 255 wraps to 0. That makes 2000 new bytes, with 40 more
        // allowed for the record's own needs.
        QTest::newRow("every cell") << Change([](screen::ScreenData& data) {
            for (std::size_t i = 0; i < 1000; ++i) {
                data.ScreenCodes[i] = std::uint8_t(data.ScreenCodes[i] + 1);
                data.ColorCodes[i] = std::uint8_t(data.ColorCodes[i] + 1);
            }
        }) << Changes << 2040;
        // The limit of 40 for 1000 changed codes can only be met if a run of one value is stored
        // briefly.
        QTest::newRow("every cell to one code")
            << Change([](screen::ScreenData& data) { std::ranges::fill(data.ScreenCodes, 0xA0); }) << Changes << 40;
        // Cells 3, 12 and so on to 993 are 111 cells, none of which has 0x7E before. At three
        // bytes each, plus 17, the limit is 350.
        QTest::newRow("scattered colours to one") << Change([](screen::ScreenData& data) {
            for (std::size_t i = 3; i < 1000; i += 9)
                data.ColorCodes[i] = 0x7E;
        }) << Code << 10 + 2 + 5 + 111 * 3;
        // The codes stay equal, so the limit has room for 1000 colours and 40 bytes more, not for
        // both halves of the screen.
        QTest::newRow("colours only") << Change([](screen::ScreenData& data) {
            for (std::uint8_t& colour : data.ColorCodes)
                colour = std::uint8_t(colour ^ 0x80);
        }) << Changes << 1040;
        // No cell changes, and the limit is that of identical frames: new mode and colours may not
        // make the record longer than 12 bytes.
        QTest::newRow("mode and colours") << Change([](screen::ScreenData& data) {
            data.Display = {.Mode = screen::DisplayMode::ExtendedBackground,
                            .Multicolour1 = 1,
                            .Multicolour2 = 2,
                            .Background3 = 3,
                            .Border = 4};
            data.BackColor = 0x85;
        }) << Changes << 12;
        QTest::newRow("reverse") << Change([](screen::ScreenData& data) {
            data.Display.Mode = screen::DisplayMode::Reverse;
        }) << Changes << 12;
        QTest::newRow("multicolour") << Change([](screen::ScreenData& data) {
            data.Display.Mode = screen::DisplayMode::Multicolour;
        }) << Changes << 12;
    }
    // Read by the player, the stream shows the first frame, the second and, looping, the
    // first again as a change; then the two again from the record after the first.
    void pairsReadBackExactly()
    {
        QFETCH(Change, change);
        QFETCH(animationpack::RecordKind, kind);
        QFETCH(int, most);
        screen::ScreenData second = Busy();
        change(second);
        const animation::Animation played = TwoFrames(Busy(), second, animation::Looping::Loop);
        const animationpack::Packed packed = animationpack::Pack(played);
        QCOMPARE(animationpack::Unpack(packed.Stream), ShownOf(played, {0, 1, 0, 1, 0}));
        // One record for each frame and a third that turns the second frame back into the first.
        // Later rounds reuse the second and third.
        QCOMPARE(packed.Records.size(), std::size_t(3));
        QCOMPARE(packed.Records[1].Kind, kind);
        QVERIFY2(packed.Records[1].Size <= std::size_t(most), qPrintable(QString::number(packed.Records[1].Size)));
        // The first frame has no frame before it to build on, and it is stored as data.
        QCOMPARE(packed.Records[0].Kind, animationpack::RecordKind::Changes);
        QCOMPARE(packed.Records[2].Frame, 0);
        // The last record is followed by exactly 3 bytes, which end the stream. The test of cut
        // streams counts on the same 3.
        QCOMPARE(packed.Records[2].Offset + packed.Records[2].Size + 3, packed.Stream.size());
    }

    // Scattered cells of their own codes and colours are fewer bytes as data, which the
    // player reads too slowly for a frame of one TV frame: that one gets code.
    void dataTooSlowForItsTimeBecomesCode_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<animationpack::RecordKind>("kind");
        QTest::newRow("one TV frame") << 1 << animationpack::RecordKind::Code;
        QTest::newRow("a second") << 50 << animationpack::RecordKind::Changes;
    }
    void dataTooSlowForItsTimeBecomesCode()
    {
        QFETCH(int, time);
        QFETCH(animationpack::RecordKind, kind);
        screen::ScreenData second = Busy();
        // Touches 200 cells, four untouched ones after each, and gives neighbours in this series
        // different values: cell 5 gets code 16 and colour 26, cell 10 gets 31 and 51.
        for (std::size_t cell = 0; cell < 1000; cell += 5) {
            second.ScreenCodes[cell] = std::uint8_t(cell * 3 + 1);
            second.ColorCodes[cell] = std::uint8_t(cell * 5 + 1);
        }
        animation::Animation played = TwoFrames(Busy(), second, animation::Looping::Once);
        // Only the time differs between the two rows, so the choice of kind can depend on nothing
        // else here.
        played.Frames[1].Time = time;
        const animationpack::Packed packed = animationpack::Pack(played);
        QCOMPARE(packed.Records[1].Kind, kind);
        // Whichever kind was chosen, the player must show the same two screens.
        QCOMPARE(animationpack::Unpack(packed.Stream), ShownOf(played, {0, 1}));
    }

    void loopingSetsWhatFollowsTheLast_data()
    {
        QTest::addColumn<animation::Looping>("loop");
        QTest::addColumn<std::vector<int>>("frames");
        QTest::newRow("once") << animation::Looping::Once << std::vector{0, 1, 2};
        QTest::newRow("loop") << animation::Looping::Loop << std::vector{0, 1, 2, 0, 1, 2, 0};
        // The frames at which the direction turns are shown once each: 2 is followed by 1, and 0
        // by 1.
        QTest::newRow("ping-pong") << animation::Looping::PingPong << std::vector{0, 1, 2, 1, 0, 1, 2, 1, 0};
    }
    void loopingSetsWhatFollowsTheLast()
    {
        QFETCH(animation::Looping, loop);
        QFETCH(std::vector<int>, frames);
        // 65535 is the largest time that fits 16 bits, so a time cut to one byte would fail here.
        animation::Animation played{"three", {{Busy(), 1}, {Busy(), 2}, {Busy(), 65535}}, loop};
        // Cell 7 held 32 and colour 8 held 0x32, so both zeros are real changes and the three
        // screens differ.
        played.Frames[1].Screen.ScreenCodes[7] = 0;
        played.Frames[2].Screen.ColorCodes[8] = 0;
        QCOMPARE(animationpack::Unpack(animationpack::Pack(played).Stream), ShownOf(played, frames));
    }

    // A stream cut anywhere reads as far as it is whole and no further.
    void aStreamCutShortEndsEarly()
    {
        const animation::Animation played = TwoFrames(Busy(), screen::FreshScreen(), animation::Looping::Once);
        const animationpack::Packed packed = animationpack::Pack(played);
        for (std::size_t length = 0; length < packed.Stream.size(); ++length) {
            // The first frame counts once all bytes before the second record are there, the second
            // as soon as only the 3 closing bytes are missing. The full length is not tried, since
            // the loop stops one byte before it.
            const std::size_t whole = length < packed.Records[1].Offset ? 0 : length < packed.Stream.size() - 3 ? 1 : 2;
            QCOMPARE(animationpack::Unpack(std::span(packed.Stream).first(length)).size(), whole);
        }
    }

    void aRealAnimationPacksSmall()
    {
        const animation::Animation title = Title();
        // Makes sure the built animation is a valid one before its packing is judged.
        QVERIFY(!animation::Problem(title));
        const animationpack::Packed packed = animationpack::Pack(title);
        // Two full rounds and the first frame again make 121 entries, the same extent as Unpack
        // gives for a looping pair.
        std::vector<int> twice;
        for (int turn = 0; turn < 2; ++turn)
            for (int frame = 0; frame < 60; ++frame)
                twice.push_back(frame);
        twice.push_back(0);
        QCOMPARE(animationpack::Unpack(packed.Stream), ShownOf(title, twice));
        // Unpacked, a frame would take a code and a colour for each cell and 7 bytes more.
        const std::size_t plain = 60 * (2 * screen::CellCount + 7);
        int code = 0;
        for (const animationpack::Record& record : packed.Records)
            code += record.Kind == animationpack::RecordKind::Code;
        qInfo("60 frames: %zu bytes packed, %zu plain, %d of %zu records as code", packed.Stream.size(), plain, code,
              packed.Records.size());
        // With 40 x 25 cells the plain size is 60 * 2007 = 120420 bytes, so the stream may take at
        // most 12041.
        QVERIFY(packed.Stream.size() * 10 < plain);
    }
};

// No application object is needed here. The moc file has to be included below because the class
// with Q_OBJECT is defined in this source and not in a header.
QTEST_APPLESS_MAIN(AnimationPackTest)
#include "AnimationPackTest.moc"
