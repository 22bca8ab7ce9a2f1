/*
 * Takes a colour byte apart and puts one together, with plain numbers on both sides. The low four
 * bits are the hue, the next three the luminance and bit 7 the flash; bit 3 belongs to the hue but
 * is also what a Multicolour screen reads as the cell's kind. The first test reads these parts,
 * and the second sets or clears the two switches on a given colour.
 */
#include "core/machine/ColorCode.h"

#include <QTest>

#include <cstdint>

// Checks the bits of a colour code, as read and as placed.
class ColorCodeTest : public QObject {
    Q_OBJECT

private slots:
    void bitsOfAColour_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("luminance");
        QTest::addColumn<bool>("flashes");
        QTest::addColumn<bool>("multicolourCell");
        QTest::addColumn<int>("pairInk");

        QTest::newRow("black") << 0x00 << 0 << 0 << false << false << 0x00;
        QTest::newRow("hue 15, darkest") << 0x0F << 15 << 0 << false << true << 0x07;
        QTest::newRow("white") << 0x71 << 1 << 7 << false << false << 0x71;
        // 0x3A has hue 10, binary 1010, so bit 3 is set. The ink of a pair leaves that bit out:
        // 0x3A becomes 0x32, hue 2 at the same luminance.
        QTest::newRow("hue 10, luminance 3") << 0x3A << 10 << 3 << false << true << 0x32;
        QTest::newRow("flash bit alone") << 0x80 << 0 << 0 << true << false << 0x00;
        QTest::newRow("every bit") << 0xFF << 15 << 7 << true << true << 0x77;
    }

    void bitsOfAColour()
    {
        QFETCH(int, color);
        QFETCH(int, hue);
        QFETCH(int, luminance);
        QFETCH(bool, flashes);
        QFETCH(bool, multicolourCell);
        QFETCH(int, pairInk);
        const auto code = std::uint8_t(color);

        QCOMPARE(colorcode::Hue(code), hue);
        QCOMPARE(colorcode::Luminance(code), luminance);
        QCOMPARE(colorcode::Flashes(code), flashes);
        QCOMPARE(colorcode::IsMulticolourCell(code), multicolourCell);
        QCOMPARE(int(colorcode::PairInk(code)), pairInk);
    }

    // A placed colour keeps its hue and luminance but for the bit a Multicolour screen
    // reads as the cell's kind.
    void placedColours_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("flashing");
        QTest::addColumn<int>("multicolourCell");

        QTest::newRow("hue 5, off") << 0x35 << false << 0x35 << 0x35;
        // Flashing adds 0x80 and gives 0xB5. The Multicolour kind adds 0x08 and gives 0x3D, which
        // turns hue 5 into hue 13.
        QTest::newRow("hue 5, on") << 0x35 << true << 0xB5 << 0x3D;
        // Switched off, bit 3 is cleared even where the hue had it, so hue 10 becomes hue 2; the
        // flash leaves the hue alone.
        QTest::newRow("hue 10, off") << 0x3A << false << 0x3A << 0x32;
        QTest::newRow("hue 10, on") << 0x3A << true << 0xBA << 0x3A;
        QTest::newRow("brightest hue 15, on") << 0x7F << true << 0xFF << 0x7F;
    }

    void placedColours()
    {
        QFETCH(int, color);
        QFETCH(bool, on);
        QFETCH(int, flashing);
        QFETCH(int, multicolourCell);

        QCOMPARE(int(colorcode::Flashing(std::uint8_t(color), on)), flashing);
        QCOMPARE(int(colorcode::MulticolourCell(std::uint8_t(color), on)), multicolourCell);
    }
};

QTEST_APPLESS_MAIN(ColorCodeTest)
#include "ColorCodeTest.moc"
