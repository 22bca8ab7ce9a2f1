// The animation's runnable program: the BASIC line, the set on its boundary, the cycles'
// table and shapes and the packed frames where the player reads them; the sizes it
// reports and the machines it fits; and what it refuses, with the sizes.
#include "core/exports/AnimationPrg.h"

#include "core/exports/AnimationPack.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QTest>

#include <vector>

// QTest::addColumn and QFETCH pass values through Qt's metatype system, so both types have to be
// declared before a data row can hold them.
Q_DECLARE_METATYPE(animation::Animation)
Q_DECLARE_METATYPE(std::vector<animation::CharacterCycle>)

namespace {

constexpr int BasicStart = 0x1001;

charset::Bytes SetOf(std::uint8_t seed)
{
    // Seven is odd, so each run of 256 bytes holds every value once and then repeats: character 32
    // has the same bytes as character 0.
    charset::Bytes set;
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i * 7 + seed);
    return set;
}

// `count` frames each changing every cell, so each takes about a screen's bytes.
animation::Animation Changing(int count)
{
    animation::Animation changing{"changing", {}, animation::Looping::Once};
    for (int frame = 0; frame < count; ++frame) {
        // From one frame to the next the codes move on by 101 and the colours by 31. Neither is a
        // multiple of 256, so no cell keeps its code or colour between neighbours.
        screen::ScreenData data;
        for (std::size_t i = 0; i < data.ScreenCodes.size(); ++i) {
            data.ScreenCodes[i] = std::uint8_t(i * 13 + std::size_t(frame) * 101);
            data.ColorCodes[i] = std::uint8_t(i * 7 + std::size_t(frame) * 31);
        }
        changing.Frames.push_back({data, 50});
    }
    return changing;
}

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Finds where the expected bytes lie in memory once the program is loaded, or gives -1 when they
// are absent. The file starts with a two-byte load address, so the search begins at offset 2 and
// that offset stands for $1001. Bytes at file offset 2049 thus lie at 2049 - 2 + $1001 = $1800.
// Only the first match counts.
int AddressOf(const std::vector<std::uint8_t>& program, const QByteArray& expected)
{
    const qsizetype at = AsBytes(program).indexOf(expected, 2);
    return at < 0 ? -1 : int(at) - 2 + BasicStart;
}

}  // namespace

class AnimationPrgTest : public QObject {
    Q_OBJECT

private slots:
    void carriesThePartsWhereThePlayerReadsThem()
    {
        const charset::Bytes set = SetOf(3);
        const animation::Animation played = Changing(3);
        // The first cycle covers four characters, 32 bytes from offset 10 * 8 = 80 of the set; the
        // second covers one, 8 bytes from offset 200 * 8 = 1600.
        const std::vector<animation::CharacterCycle> cycles{{"a", 10, 13, animation::Direction::Backwards, 6},
                                                            {"b", 200, 200, animation::Direction::PingPong, 1}};
        const Result<runnable::AnimationProgram> program = runnable::BuildAnimationPrg(set, played, cycles);
        QVERIFY(program);
        const std::vector<std::uint8_t>& file = program->File;
        // The load address $1001 comes first, then the link to $100b, line number 10, the SYS
        // token and the digits 4109. These twelve bytes after the load address fill $1001 to
        // $100c, so the machine code starts at $100d, which is 4109.
        QCOMPARE(AsBytes(file).left(14).toHex(' '), QByteArray("01 10 0b 10 0a 00 9e 34 31 30 39 00 00 00"));
        QCOMPARE(AddressOf(file, QByteArray(reinterpret_cast<const char*>(set.data()), 2048)), 0x1800);
        // The cycles' own shapes, then the frames.
        QCOMPARE(AddressOf(file,
                           QByteArray(reinterpret_cast<const char*>(set.data()) + 80, 32) +
                               QByteArray(reinterpret_cast<const char*>(set.data()) + 1600, 8) +
                               AsBytes(animationpack::Pack(played).Stream)),
                 0x2000);
        // The table: a field of 16 for each cycle, the first codes, then the lengths, the
        // steps, the directions and where the shapes lie.
        const QByteArray table = QByteArray::fromHex("020ac8") + QByteArray(14, 0) + QByteArray::fromHex("0401") +
            QByteArray(14, 0) + QByteArray::fromHex("0601") + QByteArray(14, 0) + QByteArray::fromHex("0102") +
            QByteArray(14, 0) + QByteArray::fromHex("0020") + QByteArray(14, 0) + QByteArray::fromHex("2020");
        // The addresses of the shapes are split into low bytes and high bytes: $2000 for the first
        // cycle and $2020 for the second, because the first takes 32 bytes.
        QVERIFY(AddressOf(file, table) > BasicStart);
        // The player's size runs from the BASIC line up to the set, $1800 - $1001 = 2047 bytes, so
        // with the 2048 of the set it ends at $2000.
        QCOMPARE(program->Player + program->Font, std::size_t(0x2000 - BasicStart));
        QCOMPARE(program->Shapes, std::size_t(40));
        // The load address is not part of the reported total, as it takes no room in the machine.
        QCOMPARE(program->Total(), file.size() - 2);
        QVERIFY(program->FitsC16);
        QCOMPARE(QString::fromStdString(runnable::SizeReport(*program)),
                 QString("The program is %1 bytes: the player 2047 bytes, the set 2048 bytes, the cycles' shapes 40 "
                         "bytes and the frames %2 bytes. It runs on a C16 (16 KB) and a Plus/4 (64 KB).")
                     .arg(file.size() - 2)
                     .arg(program->Frames));
    }

    void saysWhichMachinesItFits_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("c16");
        QTest::addColumn<bool>("plus4");
        // At about 2000 bytes a frame, and 4095 bytes for player and set, four frames come to
        // about 12100 bytes, eight to about 20100 and forty to about 84100.
        QTest::newRow("a few frames") << 4 << true << true;
        QTest::newRow("beyond a C16") << 8 << false << true;
        QTest::newRow("beyond a Plus/4") << 40 << false << false;
    }
    void saysWhichMachinesItFits()
    {
        QFETCH(int, frames);
        QFETCH(bool, c16);
        QFETCH(bool, plus4);
        const Result<runnable::AnimationProgram> program = runnable::BuildAnimationPrg(SetOf(1), Changing(frames), {});
        // Only a program too big for both machines is refused; one that fits just the Plus/4 is
        // still built, with FitsC16 false.
        QCOMPARE(bool(program), plus4);
        if (!program) {
            // Counted from $1001, the 12277 bytes end just below $3ff6 and the 60671 bytes just
            // below $fd00.
            QVERIFY2(QString::fromStdString(program.error())
                         .contains(QRegularExpression("^The animation's program would be \\d+ bytes: the player 2047 "
                                                      "bytes, the set 2048 bytes, the cycles' shapes 0 bytes and the "
                                                      "frames \\d+ bytes. It fits neither a C16 \\(16 KB\\), which "
                                                      "holds 12277 bytes, nor a Plus/4 \\(64 KB\\), which holds "
                                                      "60671 bytes.$")),
                     program.error().c_str());
            return;
        }
        QCOMPARE(program->FitsC16, c16);
        QCOMPARE(QString::fromStdString(runnable::SizeReport(*program)).endsWith("not on a C16 (16 KB)."), !c16);
    }

    void refusesWhatCannotPlay_data()
    {
        QTest::addColumn<animation::Animation>("played");
        QTest::addColumn<std::vector<animation::CharacterCycle>>("cycles");
        QTest::addColumn<QString>("error");
        animation::Animation wide = Changing(1);
        wide.Frames[0].Screen = screen::BlankScreen(41, 25, 32, 0, 0);
        QTest::newRow("no frame") << animation::Animation{} << std::vector<animation::CharacterCycle>{}
                                  << "An animation needs a frame.";
        QTest::newRow("another size") << wide << std::vector<animation::CharacterCycle>{}
                                      << "The player shows frames of 40 x 25, and these are 41 x 25.";
        QTest::newRow("a broken cycle") << Changing(1) << std::vector<animation::CharacterCycle>{{"x", 5, 4}}
                                        << "The cycle \"x\" ends at code 4, before its first, 5.";
        // One more than the limit, which is also the width of each field in the cycles' table.
        QTest::newRow("too many cycles") << Changing(1) << std::vector<animation::CharacterCycle>(17)
                                         << "The player runs at most 16 character cycles, and there are 17.";
    }
    void refusesWhatCannotPlay()
    {
        QFETCH(animation::Animation, played);
        QFETCH(std::vector<animation::CharacterCycle>, cycles);
        QFETCH(QString, error);
        const Result<runnable::AnimationProgram> program = runnable::BuildAnimationPrg(SetOf(1), played, cycles);
        QVERIFY(!program);
        QCOMPARE(QString::fromStdString(program.error()), error);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QTEST_APPLESS_MAIN(AnimationPrgTest)
#include "AnimationPrgTest.moc"
