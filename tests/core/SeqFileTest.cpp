#include "core/formats/SeqFile.h"

#include <QByteArray>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The colour bytes the sixteen keys give.
const Bytes KeyColours{0x00, 0x71, 0x32, 0x63, 0x44, 0x35, 0x46, 0x77, 0x48, 0x29, 0x5A, 0x6B, 0x5C, 0x6D, 0x2E, 0x5F};

// A screen whose cells run through every code, the quote and the last two cells among
// them, in the keys' colours, some flashing.
screen::ScreenData EveryCode()
{
    screen::ScreenData data = screen::FreshScreen();
    for (std::size_t i = 0; i < data.ScreenCodes.size(); ++i) {
        data.ScreenCodes[i] = std::uint8_t(i * 3 + i / 256);
        data.ColorCodes[i] = std::uint8_t(KeyColours[(i * 5 + i / 7) % 16] | (i % 11 == 0 ? 0x80 : 0));
    }
    data.ScreenCodes[998] = 34;
    data.ScreenCodes[999] = 0xA2;
    data.ScreenCodes[500] = 34;
    data.ScreenCodes[501] = 34;
    return data;
}

// A screen that was there before the stream: every cell 'X' in green.
screen::ScreenData Before() { return screen::BlankScreen(40, 25, 24, 0x35, 0x71); }

QByteArray AsBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

Q_DECLARE_METATYPE(Bytes)

// Checks that a screen written as a SEQ stream prints back to the same cells, that
// colours no key gives are named, and that the reader prints as the screen editor does.
class SeqFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackTheSameScreen();
    void namesColoursNoKeyGives();
    void printsAsTheScreenEditor_data();
    void printsAsTheScreenEditor();
};

void SeqFileTest::readsBackTheSameScreen()
{
    const screen::ScreenData written = EveryCode();
    const seq::Written stream = seq::WriteSeq(written);
    QVERIFY(stream.Unsaid.empty());
    const screen::ScreenData read = seq::ReadSeq(stream.Bytes, Before());
    QCOMPARE(AsBytes(read.ScreenCodes), AsBytes(written.ScreenCodes));
    QCOMPARE(AsBytes(read.ColorCodes), AsBytes(written.ColorCodes));
    // Nothing is printed past the last cell, so the screen never scrolled.
    QCOMPARE(stream.Bytes.front(), std::uint8_t(147));
}

void SeqFileTest::namesColoursNoKeyGives()
{
    screen::ScreenData written = EveryCode();
    written.ColorCodes[41] = 0x72;
    written.ColorCodes[999] = 0x83;
    const seq::Written stream = seq::WriteSeq(written);
    QCOMPARE(stream.Unsaid, (std::vector<screen::Cell>{{1, 1}, {39, 24}}));
    QCOMPARE(QString::fromStdString(seq::UnsaidText(stream)),
             QString("The colours of 2 cells have no colour key (row 2, column 2; row 25, column 40): they are "
                     "written in the key of their colour's number, at its luminance"));
    const screen::ScreenData read = seq::ReadSeq(stream.Bytes, Before());
    QCOMPARE(read.ColorCodes[41], std::uint8_t(0x32));
    QCOMPARE(read.ColorCodes[999], std::uint8_t(0xE3));
}

void SeqFileTest::printsAsTheScreenEditor_data()
{
    QTest::addColumn<Bytes>("stream");
    QTest::addColumn<Bytes>("firstCodes");  // of the first row's first four cells
    QTest::addColumn<Bytes>("firstColours");  // and their colours

    // 'A' is printed as 65 and shows screen code 1; the screen keeps what is not printed over.
    QTest::newRow("over the screen") << Bytes{65, 66} << Bytes{1, 2, 24, 24} << Bytes{0x71, 0x71, 0x35, 0x35};
    QTest::newRow("clear, colour keys, flash")
        << Bytes{147, 28, 65, 130, 30, 66, 132, 67} << Bytes{1, 2, 3, 32} << Bytes{0x32, 0xB5, 0x35, 0x71};
    QTest::newRow("reverse until return")
        << Bytes{147, 18, 65, 13, 19, 29, 66} << Bytes{0x81, 2, 32, 32} << Bytes{0x71, 0x71, 0x71, 0x71};
    QTest::newRow("home, right, left, insert, delete")
        << Bytes{147, 65, 66, 67, 19, 29, 148, 68, 29, 29, 20} << Bytes{1, 4, 2, 32} << Bytes{0x71, 0x71, 0x71, 0x71};
    QTest::newRow("graphics codes") << Bytes{147, 96, 160, 192, 255} << Bytes{64, 96, 64, 94}
                                    << Bytes{0x71, 0x71, 0x71, 0x71};
    Bytes scrolled{147, 66};
    scrolled.insert(scrolled.end(), 24, 17);
    scrolled.push_back(13);
    QTest::newRow("down past the bottom scrolls") << scrolled << Bytes{32, 32, 32, 32} << Bytes{0x71, 0x71, 0x71, 0x71};
}

void SeqFileTest::printsAsTheScreenEditor()
{
    QFETCH(Bytes, stream);
    QFETCH(Bytes, firstCodes);
    QFETCH(Bytes, firstColours);
    const screen::ScreenData read = seq::ReadSeq(stream, Before());
    QCOMPARE(AsBytes(Bytes(read.ScreenCodes.begin(), read.ScreenCodes.begin() + 4)), AsBytes(firstCodes));
    QCOMPARE(AsBytes(Bytes(read.ColorCodes.begin(), read.ColorCodes.begin() + 4)), AsBytes(firstColours));
}

QTEST_APPLESS_MAIN(SeqFileTest)
#include "SeqFileTest.moc"
