/*
 * Compares the listed colour table with values written out here, and the PAL and NTSC palettes
 * with the properties they must have. A code holds the hue in its low four bits and the luminance
 * in the three above, so code = luminance * 16 + hue and the next luminance is 16 codes on.
 * PaletteColor with a code alone reads the default table, while ColorIn picks a palette by its
 * kind. Brightness orders shades by a plain sum, and the later tests measure in CIELAB instead.
 */
#include "core/machine/Palette.h"

#include "core/machine/ColorDifference.h"
#include "core/machine/TColor.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QTest>

#include <cstdint>
#include <set>
#include <utility>

namespace {

// Gives the colour as six upper-case digits, red first, which is how the expected values are
// written. The casts to char keep the bit patterns, and toHex reads them back as unsigned.
QByteArray RrGgBb(TColor color)
{
    const char bytes[] = {char(RedOf(color)), char(GreenOf(color)), char(BlueOf(color))};
    return QByteArray(bytes, 3).toHex().toUpper();
}

// An unweighted sum from 0 to 765. It is good enough to order shades of one hue, but says little
// about two different hues.
int Brightness(TColor color) { return RedOf(color) + GreenOf(color) + BlueOf(color); }

}  // namespace

// Checks the colour table where a mistyped or misplaced entry would be easiest to miss.
class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void hueZeroAndBlackAreBlack_data();
    void hueZeroAndBlackAreBlack();
    void entries_data();
    void entries();
    void sharedColours_data();
    void sharedColours();
    void colourIsLaidOutRedInTheLowByte();
    void everyHueBrightensWithLuminance();
    void flashBitIsIgnored_data();
    void flashBitIsIgnored();
    void listedTableKeepsItsValues_data();
    void listedTableKeepsItsValues();
    void machineShowsDarkGreyForCodeOne_data();
    void machineShowsDarkGreyForCodeOne();
    void machineTellsTheThreeBluesApart_data();
    void machineTellsTheThreeBluesApart();
    void palShowsEveryHueAndLuminanceApart();
    void machineBrightensWithLuminance_data();
    void machineBrightensWithLuminance();
};

// The macro has to stand outside the unnamed namespace, which is why that is closed above and
// opened again below.
Q_DECLARE_METATYPE(palette::PaletteKind)

namespace {

// Shared by the three machine tests, which fetch the column "kind". The listed table is left out
// because it shows black for code 1 and a single blue for $06, $0D and $0E.
void AddMachinePalettes()
{
    QTest::addColumn<palette::PaletteKind>("kind");
    QTest::newRow("PAL") << palette::PaletteKind::PalPlus4;
    QTest::newRow("NTSC") << palette::PaletteKind::NtscPlus4;
}

TColor ColorIn(palette::PaletteKind kind, int code) { return palette::PaletteColor(palette::TableOf(kind), code); }

}  // namespace

void PaletteTest::hueZeroAndBlackAreBlack_data()
{
    QTest::addColumn<int>("index");

    // The multiples of 16 are hue 0 at the eight luminances; 1 is hue 1 at luminance 0, which the
    // listed table shows as black too.
    for (const int index : {0, 1, 16, 32, 48, 64, 80, 96, 112})
        QTest::addRow("%d", index) << index;
}

void PaletteTest::hueZeroAndBlackAreBlack()
{
    QFETCH(int, index);

    QCOMPARE(palette::PaletteColor(index), clBlack);
}

void PaletteTest::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("rrggbb");

    QTest::newRow("first colour") << 2 << QByteArray("300505");
    QTest::newRow("end of luminance 0") << 15 << QByteArray("001800");
    QTest::newRow("end of luminance 3") << 63 << QByteArray("2C781C");
    // 40 is 2 * 16 + 8, so luminance 2 and hue 8.
    QTest::newRow("40") << 40 << QByteArray("844804");
    QTest::newRow("brightest grey") << 113 << QByteArray("FCFCFC");
    QTest::newRow("116") << 116 << QByteArray("FF9FFF");
    QTest::newRow("122") << 122 << QByteArray("D0FF65");
    QTest::newRow("123") << 123 << QByteArray("FF408F");
    QTest::newRow("124") << 124 << QByteArray("00FFE0");
    QTest::newRow("last") << 127 << QByteArray("BAFF90");
}

void PaletteTest::entries()
{
    QFETCH(int, index);
    QFETCH(QByteArray, rrggbb);

    QCOMPARE(RrGgBb(palette::PaletteColor(index)), rrggbb);
}

void PaletteTest::sharedColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("sameAs");

    // These equal entries are intended: 5 and 15 are both 001800, and 21 and 31 are both 083804.
    QTest::newRow("5 and 15") << 5 << 15;
    QTest::newRow("6 and 13") << 6 << 13;
    QTest::newRow("6 and 14") << 6 << 14;
    QTest::newRow("21 and 31") << 21 << 31;
}

void PaletteTest::sharedColours()
{
    QFETCH(int, index);
    QFETCH(int, sameAs);

    QCOMPARE(palette::PaletteColor(index), palette::PaletteColor(sameAs));
}

void PaletteTest::colourIsLaidOutRedInTheLowByte()
{
    const TColor color = palette::PaletteColor(40);
    // Entry 40 is 844804 in red, green, blue order, so as a number the colour is 0x00044884 with a
    // zero top byte. Shifting instead of reading memory makes the check independent of the host's
    // byte order.
    const QByteArray lowByteFirst = QByteArray::fromHex("84480400");
    // at() returns a char, which may be signed; without the cast 0x84 could become negative and
    // fail the comparison.
    for (int k = 0; k < 4; ++k)
        QCOMPARE(int((color >> (8 * k)) & 0xFFu), int(std::uint8_t(lowByteFirst.at(k))));
}

// A row of the table shifted or swapped while typing breaks this order somewhere.
void PaletteTest::everyHueBrightensWithLuminance()
{
    // Hue 0 is left out because it stays black and can't brighten. Luminance starts at 1 so that
    // the entry one row below exists.
    for (int hue = 1; hue < palette::HueCount; ++hue)
        for (int luminance = 1; luminance < palette::PaletteSize / palette::HueCount; ++luminance) {
            const int index = luminance * palette::HueCount + hue;
            QVERIFY2(Brightness(palette::PaletteColor(index)) >
                         Brightness(palette::PaletteColor(index - palette::HueCount)),
                     qPrintable(QString::number(index)));
        }
}

void PaletteTest::flashBitIsIgnored_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");

    // Only the low seven bits choose the colour: 200 - 128 = 72, and -1 has all bits set, which
    // leaves 127.
    QTest::newRow("128") << 128 << 0;
    QTest::newRow("200") << 200 << 72;
    QTest::newRow("255") << 255 << 127;
    QTest::newRow("-1") << -1 << 127;
}

void PaletteTest::flashBitIsIgnored()
{
    QFETCH(int, code);
    QFETCH(int, index);

    QCOMPARE(palette::PaletteColor(code), palette::PaletteColor(index));
}

void PaletteTest::listedTableKeepsItsValues_data()
{
    QTest::addColumn<int>("luminance");
    QTest::addColumn<QByteArray>("row");

    // Each row is two literals that the compiler joins. The blank ending the first keeps the words
    // apart, as the test joins its sixteen words with single blanks.
    const char* rows[] = {
        "000000 000000 300505 001814 400040 001800 000040 181800 5A2A00 281400 18200C 480000 00302C 000040 000040 "
        "001800",
        "000000 242424 600808 003834 58085C 083804 08085C 383800 703400 482404 344018 640408 004C44 0C105C 080C5C "
        "083804",
        "000000 484848 7C1414 005854 741474 14580C 141874 585804 844804 643810 4C6024 7C0818 006C5C 1C2C74 181C74 "
        "18580C",
        "000000 6C6C6C 942424 007878 902490 207818 242890 787808 9C5804 845024 688034 941028 008878 344C90 2C3090 "
        "2C781C",
        "000000 909090 B03838 009894 AC3CAC 30982C 3C40AC 989410 B47008 A06838 809C40 B0183C 00A490 5470AC 484CAC "
        "489834",
        "000000 B4B4B4 C85050 00BCB4 C458C4 48BC40 5858C4 BCB414 CC840C C08854 9CBC4C C82458 00C0AC 7898C4 686CC4 "
        "68BC4C",
        "000000 D8D8D8 E06C6C 00DCDC E078E0 64DC5C 7878E0 DCD420 E49C14 DCA474 B4DC58 E03070 00E0C4 A4C0E0 9094E0 "
        "90DC6C",
        "000000 FCFCFC FC8C8C 00FCFC FF9FFF 80FC7C 9C9CFC FCF42C FCB418 FCC89C D0FF65 FF408F 00FFE0 D8ECFC BCC0FC "
        "BAFF90",
    };
    for (int luminance = 0; luminance < 8; ++luminance)
        QTest::addRow("luminance %d", luminance) << luminance << QByteArray(rows[luminance]);
}

// The listed table stays the default and every one of its entries as it was, beside
// the machine's palettes.
void PaletteTest::listedTableKeepsItsValues()
{
    QFETCH(int, luminance);
    QFETCH(QByteArray, row);

    QByteArrayList words;
    for (int hue = 0; hue < palette::HueCount; ++hue)
        words << RrGgBb(
            palette::PaletteColor(palette::TableOf(palette::PaletteKind::Listed), luminance * palette::HueCount + hue));
    QCOMPARE(words.join(' '), row);
    QCOMPARE(palette::Palettes.front().Kind, palette::PaletteKind::Listed);
}

void PaletteTest::machineShowsDarkGreyForCodeOne_data() { AddMachinePalettes(); }

// Where the table shows black, the machine shows grey, darker than at luminance 1.
void PaletteTest::machineShowsDarkGreyForCodeOne()
{
    QFETCH(palette::PaletteKind, kind);

    // 0x01 and 0x11 are hue 1 at luminance 0 and 1. Both palettes must give exactly 202020 for the
    // first.
    const TColor grey = ColorIn(kind, 0x01);
    QCOMPARE(RrGgBb(grey), QByteArray("202020"));
    QVERIFY(Brightness(grey) < Brightness(ColorIn(kind, 0x11)));
    QCOMPARE(ColorIn(kind, 0x00), clBlack);
}

void PaletteTest::machineTellsTheThreeBluesApart_data() { AddMachinePalettes(); }

// The table shows $06, $0D and $0E as one blue; the machine shows three, further apart
// than twice what the palette may be off the machine.
void PaletteTest::machineTellsTheThreeBluesApart()
{
    QFETCH(palette::PaletteKind, kind);

    // All three pairs are needed: two blues that each differ from $06 could still be the same as
    // each other.
    for (const auto& [one, other] : {std::pair{0x06, 0x0D}, std::pair{0x06, 0x0E}, std::pair{0x0D, 0x0E}}) {
        // CIEDE2000 measures how different two colours look, so the limit means the same for each
        // pair, which a difference of RGB values would not.
        const double difference = colordifference::Ciede2000(ColorIn(kind, one), ColorIn(kind, other));
        QVERIFY2(difference > 2.0, qPrintable(QString("%1 and %2: %3").arg(one).arg(other).arg(difference)));
    }
}

// Hue 0 is black at every luminance and every other code has a colour of its own: 121
// colours, where the table has 116.
void PaletteTest::palShowsEveryHueAndLuminanceApart()
{
    // A set keeps equal colours once, so its size is the number of distinct colours.
    std::set<TColor> colours;
    for (int code = 0; code < palette::PaletteSize; ++code) {
        const TColor colour = ColorIn(palette::PaletteKind::PalPlus4, code);
        if (code % palette::HueCount == 0)
            QCOMPARE(colour, clBlack);
        colours.insert(colour);
    }
    // Fifteen hues at eight luminances make 120, and black is one more. The listed table loses
    // five of these: code 1 is black, 5 equals 15, 6 equals both 13 and 14, and 21 equals 31.
    QCOMPARE(int(colours.size()), 121);
}

void PaletteTest::machineBrightensWithLuminance_data() { AddMachinePalettes(); }

// Each luminance is lighter than the one below in every hue, as the eye sees it.
void PaletteTest::machineBrightensWithLuminance()
{
    QFETCH(palette::PaletteKind, kind);

    // Hue 1 takes part from luminance 0 on, where these palettes show dark grey instead of black.
    for (int hue = 1; hue < palette::HueCount; ++hue)
        for (int luminance = 1; luminance < palette::PaletteSize / palette::HueCount; ++luminance) {
            const int code = luminance * palette::HueCount + hue;
            // L is the lightness of CIELAB, which weights the channels by how bright they look.
            // The plain sum of Brightness would count blue as much as green.
            QVERIFY2(colordifference::LabOf(ColorIn(kind, code)).L >
                         colordifference::LabOf(ColorIn(kind, code - palette::HueCount)).L,
                     qPrintable(QString::number(code)));
        }
}

// No application object is created, as nothing here needs one. The class is declared in a .cpp, so
// the moc output has to be included after it.
QTEST_APPLESS_MAIN(PaletteTest)
#include "PaletteTest.moc"
