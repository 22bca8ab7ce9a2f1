// A character as text and as a picture, the forms it takes on the clipboard.
#include "core/charset/CharacterTransfer.h"
#include "core/screen/GridLine.h"

#include <QByteArray>
#include <QTest>

#include <vector>

namespace {

// Gives 16 lower-case hex digits, two a row from the top, so that a failed comparison prints
// something readable.
QByteArray Hex(const charset::Rows& rows) { return QByteArray(reinterpret_cast<const char*>(rows.data()), 8).toHex(); }

// The block of eight over `size` pixels that pixel `at` falls in: block b starts at
// b * size / 8, rounded down.
int BlockOf(int at, int size)
{
    // Block 0 starts at 0, so the search downwards ends for any pixel in the picture. With size 13
    // the blocks start at 0, 1, 3, 4, 6, 8, 9 and 11, and pixel 5 falls in block 3.
    int block = 7;
    while (block * size / 8 > at)
        --block;
    return block;
}

// A picture of eight hex rows stretched to `width` x `height`, ink `inkGrey` on white.
std::vector<std::uint8_t> Picture(const QByteArray& rows, int width, int height, std::uint8_t inkGrey)
{
    // Starts all white; the loops then darken each pixel whose block has its bit set, 0x80 being
    // the leftmost column. The rows are eight raw bytes, already decoded from hex.
    std::vector<std::uint8_t> greys(std::size_t(width * height), 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (std::uint8_t(rows[BlockOf(y, height)]) & (0x80 >> BlockOf(x, width)))
                greys[std::size_t(y * width + x)] = inkGrey;
    return greys;
}

}  // namespace

class CharacterTransferTest : public QObject {
    Q_OBJECT

private slots:
    void formatsOneLineOfHexBytes()
    {
        const charset::Rows rows{0x3c, 0x66, 0x6e, 0x6e, 0x60, 0x62, 0x3c, 0x00};
        QCOMPARE(QString::fromStdString(transfer::FormatRows(rows)), QString("$3c,$66,$6e,$6e,$60,$62,$3c,$00"));
        // The text that was written must also read back to the same eight rows, so copying and
        // pasting a character loses nothing.
        QCOMPARE(Hex(*transfer::ParseRows(transfer::FormatRows(rows))), Hex(rows));
    }

    void parsesEightNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rows");
        QTest::newRow("dollar hex, commas") << "$3c,$66,$6e,$6e,$60,$62,$3c,$00"
                                            << "3c666e6e60623c00";
        QTest::newRow("0x hex, upper case, comma and space") << "0x3C, 0X66, 0xFF, 0x0, 0x1, 0x2, 0x3, 0x4"
                                                             << "3c66ff0001020304";
        // Both kinds of line end separate numbers, and one after the last number is allowed. 60
        // and 102 are 3c and 66.
        QTest::newRow("decimal, new lines") << "60\n102\r\n110\n110\n96\n98\n60\n0\n"
                                            << "3c666e6e60623c00";
        // Runs of mixed separators count as one, also before the first number and after the last:
        // eight numbers are found here, not more with empty ones between the commas.
        QTest::newRow("mixed, spaces and tabs, leading separators") << "  255 $80\t0x01 ,, 0 1 2 3 4 "
                                                                    << "ff80010001020304";
        // The value decides, not the number of digits. A leading zero does not mean octal either:
        // 000255 is 255, or ff.
        QTest::newRow("leading zeros") << "000255 $0ff 0x00ff 0 0 0 0 0"
                                       << "ffffff0000000000";
    }

    void parsesEightNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, rows);
        const std::optional<charset::Rows> parsed = transfer::ParseRows(text.toStdString());
        // Checked before the value is taken out, since a refusal comes back as an empty optional.
        QVERIFY(parsed);
        QCOMPARE(QString(Hex(*parsed)), rows);
    }

    void refusesAnythingElse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("seven numbers") << "1,2,3,4,5,6,7";
        QTest::newRow("nine numbers") << "1,2,3,4,5,6,7,8,9";
        QTest::newRow("256") << "256,0,0,0,0,0,0,0";
        QTest::newRow("$100") << "$100,0,0,0,0,0,0,0";
        // Eight good numbers follow the dollar, so a reader that merely skipped it would accept
        // this line.
        QTest::newRow("bare dollar") << "$,0,0,0,0,0,0,0,0";
        // Seven numbers follow, so taking the bare prefix for a zero would make up the eight.
        QTest::newRow("bare 0x") << "0x,1,2,3,4,5,6,7";
        QTest::newRow("negative") << "-1,0,0,0,0,0,0,0";
        // Some of these, such as 66 and 60, would pass as decimal; 3c does not, and one bad number
        // refuses the whole text.
        QTest::newRow("hex digits without prefix") << "3c,66,6e,6e,60,62,3c,00";
        // Eight words, so the count alone cannot be the ground for refusing them.
        QTest::newRow("words") << "the quick brown fox jumps over the dog";
        QTest::newRow("semicolons") << "1;2;3;4;5;6;7;8";
        QTest::newRow("assembler directive") << ".byte $3c,$66,$6e,$6e,$60,$62,$3c,$00";
    }

    void refusesAnythingElse()
    {
        QFETCH(QString, text);
        QVERIFY(!transfer::ParseRows(text.toStdString()));
    }

    void readsPicturesOfAnySize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("inkGrey");
        QTest::newRow("8 x 8 black") << 8 << 8 << 0;
        QTest::newRow("16 x 16 dark grey") << 16 << 16 << 100;
        QTest::newRow("24 x 40, uneven scale") << 24 << 40 << 0;
        // Neither side divides by eight, so blocks are one or two pixels wide and high, and the
        // reader has to place their edges where Picture did.
        QTest::newRow("13 x 11, blocks of unequal size") << 13 << 11 << 0;
    }

    void readsPicturesOfAnySize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, inkGrey);
        const QByteArray letter = QByteArray::fromHex("3c666e6e60623c00");
        const std::vector<std::uint8_t> greys = Picture(letter, width, height, std::uint8_t(inkGrey));
        const std::optional<charset::Rows> rows = transfer::RowsFromGreys(width, height, greys);
        QVERIFY(rows);
        QCOMPARE(Hex(*rows), letter.toHex());
    }

    void judgesABlockByItsMeanAgainstMidGrey()
    {
        // A 16 x 8 picture: each block is two pixels, whose mean decides.
        std::vector<std::uint8_t> greys(16 * 8, 255);
        greys[0] = 0;  // with 255: mean 127.5, not darker than mid-grey
        greys[2] = 0;
        greys[3] = 254;  // mean 127: ink
        greys[4] = 127;
        greys[5] = 127;  // mean 127: ink
        greys[6] = 128;
        greys[7] = 128;  // mean 128: background
        // Blocks 1 and 2 are ink, bits 0x40 and 0x20, hence 60. Block 0 shows that the mean may
        // not be rounded down first: 127.5 would become 127 and count as ink.
        QCOMPARE(Hex(*transfer::RowsFromGreys(16, 8, greys)), QByteArray("6000000000000000"));
    }

    void aPictureSmallerThanACharacterStillGivesOne()
    {
        // Dark at the top left and bottom right. Each pixel spreads over four columns and four
        // rows, giving f0 four times and then 0f four times.
        const std::vector<std::uint8_t> greys{0, 255, 255, 0};
        QCOMPARE(Hex(*transfer::RowsFromGreys(2, 2, greys)), QByteArray("f0f0f0f00f0f0f0f"));
        // A picture without pixels gives no character at all.
        QVERIFY(!transfer::RowsFromGreys(0, 0, {}));
    }

    void linesJoinEveryCellBetweenTheirEnds_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("one cell") << QPoint(3, 3) << QPoint(3, 3);
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(7, 7);
        // The longer way is 13 cells, from 9 down to -4, so the line has 14. Coordinates below
        // zero are cells like any other.
        QTest::newRow("steep, backwards") << QPoint(5, 9) << QPoint(2, -4);
        QTest::newRow("shallow, leftwards") << QPoint(39, 1) << QPoint(0, 5);
    }

    void linesJoinEveryCellBetweenTheirEnds()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        const std::vector<grid::Point> line = grid::LineBetween({from.x(), from.y()}, {to.x(), to.y()});
        QVERIFY(line.front() == (grid::Point{from.x(), from.y()}));
        QVERIFY(line.back() == (grid::Point{to.x(), to.y()}));
        // No gaps and no cell twice: each next cell is one of the eight around the last.
        QCOMPARE(int(line.size()), std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) + 1);
        // With the length fixed above, steps of at most one leave no slack: along the longer axis
        // each step must move by exactly one.
        for (std::size_t i = 1; i < line.size(); ++i) {
            QVERIFY(std::abs(line[i].X - line[i - 1].X) <= 1);
            QVERIFY(std::abs(line[i].Y - line[i - 1].Y) <= 1);
        }
    }
};

QTEST_MAIN(CharacterTransferTest)
#include "CharacterTransferTest.moc"
