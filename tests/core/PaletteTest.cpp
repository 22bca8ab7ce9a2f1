#include "core/machine/Palette.h"

#include "core/machine/TColor.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <cstdint>

namespace {

QByteArray RrGgBb(TColor color)
{
    const char bytes[] = {char(RedOf(color)), char(GreenOf(color)), char(BlueOf(color))};
    return QByteArray(bytes, 3).toHex().toUpper();
}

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
};

void PaletteTest::hueZeroAndBlackAreBlack_data()
{
    QTest::addColumn<int>("index");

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
    const QByteArray lowByteFirst = QByteArray::fromHex("84480400");
    for (int k = 0; k < 4; ++k)
        QCOMPARE(int((color >> (8 * k)) & 0xFFu), int(std::uint8_t(lowByteFirst.at(k))));
}

// A row of the table shifted or swapped while typing breaks this order somewhere.
void PaletteTest::everyHueBrightensWithLuminance()
{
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

QTEST_APPLESS_MAIN(PaletteTest)
#include "PaletteTest.moc"
