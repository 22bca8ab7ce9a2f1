#include "core/exports/BasicProgram.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

screen::ScreenData Patterned()
{
    screen::ScreenData data = screen::FreshScreen();
    for (std::size_t i = 0; i < data.ScreenCodes.size(); ++i) {
        data.ScreenCodes[i] = std::uint8_t(i * 7);
        data.ColorCodes[i] = std::uint8_t(i * 3 + 128);
    }
    data.Display.Mode = screen::DisplayMode::Multicolour;
    data.Display.Border = 0x45;
    return data;
}

charset::Bytes MixedSet()
{
    charset::Bytes set{};
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i * 13 + i / 256);
    return set;
}

// The numbers of the listing's DATA lines, in their order.
std::vector<int> DataValues(const std::string& listing)
{
    std::vector<int> values;
    for (const QString& line : QString::fromStdString(listing).split('\n', Qt::SkipEmptyParts)) {
        const qsizetype data = line.indexOf(" DATA");
        if (data < 0)
            continue;
        for (const QString& value : line.mid(data + 5).split(','))
            values.push_back(value.toInt());
    }
    return values;
}

struct WalkedLine {
    int Number;
    std::vector<std::uint8_t> Bytes;
};

// The program's lines as BASIC walks them from $1001 by each line's link; a link that
// points anywhere but at the next line fails.
std::vector<WalkedLine> Walked(const std::vector<std::uint8_t>& prg)
{
    std::vector<WalkedLine> lines;
    std::size_t at = 2;
    while (at + 1 < prg.size() && (prg[at] | prg[at + 1]) != 0) {
        const std::size_t link = std::size_t(prg[at] | prg[at + 1] << 8) - 0x1001 + 2;
        const std::size_t end = std::size_t(std::find(prg.begin() + long(at) + 4, prg.end(), 0) - prg.begin());
        if (link != end + 1)
            return {};
        lines.push_back({prg[at + 2] | prg[at + 3] << 8, {prg.begin() + long(at) + 4, prg.begin() + long(end)}});
        at = link;
    }
    return lines;
}

}  // namespace

// Checks the BASIC program of a screen: a listing whose lines the screen editor takes,
// DATA of the set, the codes, the colours and the registers in that order, lines BASIC can
// walk with their keywords as tokens, and its size said against both machines.
class BasicProgramTest : public QObject {
    Q_OBJECT

private slots:
    void holdsTheScreenInLinesBasicTakes_data();
    void holdsTheScreenInLinesBasicTakes();
    void refusesAScreenOfAnotherSize();
};

void BasicProgramTest::holdsTheScreenInLinesBasicTakes_data()
{
    QTest::addColumn<bool>("withSet");
    QTest::addColumn<QString>("size");
    QTest::newRow("screen alone") << false << ", so it runs on either.";
    QTest::newRow("with its set") << true << ", so it runs on the Plus/4 only.";
}

void BasicProgramTest::holdsTheScreenInLinesBasicTakes()
{
    QFETCH(bool, withSet);
    QFETCH(QString, size);
    const screen::ScreenData screen = Patterned();
    const charset::Bytes set = MixedSet();
    const Result<basic::Program> program = basic::BuildBasicProgram(screen, withSet ? &set : nullptr);
    QVERIFY(program);

    QCOMPARE(program->Prg[0], std::uint8_t(0x01));
    QCOMPARE(program->Prg[1], std::uint8_t(0x10));
    const QStringList lines = QString::fromStdString(program->Listing).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        QVERIFY2(line.size() <= qsizetype(basic::LongestLine), qPrintable(line));

    std::vector<int> expected;
    if (withSet)
        expected.assign(set.begin(), set.end());
    expected.insert(expected.end(), screen.ScreenCodes.begin(), screen.ScreenCodes.end());
    expected.insert(expected.end(), screen.ColorCodes.begin(), screen.ColorCodes.end());
    const std::vector<int> values = DataValues(program->Listing);
    QCOMPARE(std::vector<int>(values.begin(), values.begin() + long(expected.size())), expected);
    // Then the registers: the mode's bits, the set's place when it goes along, the colours.
    const std::vector<int> registers(values.begin() + long(expected.size()), values.end());
    QCOMPARE(registers.size(), std::size_t(withSet ? 27 : 21));
    QCOMPARE(std::vector<int>(registers.begin(), registers.begin() + 6), (std::vector<int>{6, 0xBF, 0, 7, 0x6F, 0x90}));
    QCOMPARE(std::vector<int>(registers.end() - 3, registers.end()), (std::vector<int>{0x19, 0, 0x45}));

    const std::vector<WalkedLine> walked = Walked(program->Prg);
    QCOMPARE(qsizetype(walked.size()), lines.size());
    for (std::size_t i = 0; i < walked.size(); ++i) {
        QCOMPARE(QString::number(walked[i].Number), lines[qsizetype(i)].section(' ', 0, 0));
        if (i > 0)
            QVERIFY(walked[i].Number > walked[i - 1].Number);
        // Every keyword is a token, so no letters of one are left.
        const std::string text(walked[i].Bytes.begin(), walked[i].Bytes.end());
        for (const char* keyword : {"FOR", "POKE", "PEEK", "READ", "NEXT", "DATA", "PRINT", "THEN", "AND"})
            QVERIFY2(text.find(keyword) == std::string::npos, text.c_str());
    }
    // The last line's end, then the link of none.
    QCOMPARE(std::vector<std::uint8_t>(program->Prg.end() - 3, program->Prg.end()),
             (std::vector<std::uint8_t>{0, 0, 0}));

    QCOMPARE(QString::fromStdString(basic::SizeText(*program)),
             QString("The BASIC program needs %1 bytes of BASIC's memory: the C16 has 12277 and the Plus/4 60671")
                     .arg(program->Needed) +
                 size);
}

void BasicProgramTest::refusesAScreenOfAnotherSize()
{
    const Result<basic::Program> program = basic::BuildBasicProgram(screen::BlankScreen(41, 25, 32, 0, 0), nullptr);
    QVERIFY(!program);
    QCOMPARE(QString::fromStdString(program.error()),
             QString("A BASIC program shows a screen of 40 × 25 cells, and this one is 41 × 25."));
}

QTEST_APPLESS_MAIN(BasicProgramTest)
#include "BasicProgramTest.moc"
