/*
 * Checks the two steps from screen colours to a perceived distance separately: LabOf turns an sRGB
 * colour into CIELAB, and Ciede2000 measures how far two CIELAB colours are apart. The distance is
 * tried on Lab values typed in directly, so a slip in the conversion cannot hide or cause a
 * failure there. Both tests are driven by tables and allow for the rounding of the numbers in
 * them.
 */
#include "core/machine/ColorDifference.h"

#include "core/machine/TColor.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(colordifference::Lab)

// CIEDE2000 against the published test pairs, which were chosen to catch the formula's
// usual slips (the hue's mean and step across 0 degrees, greys, the rotation near blue),
// and sRGB read as CIELAB under D65.
class ColorDifferenceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: that one runs first, and
    // the test then runs once for each row it added.
    void publishedPairs_data();
    void publishedPairs();
    void labOfSrgb_data();
    void labOfSrgb();
};

void ColorDifferenceTest::publishedPairs_data()
{
    QTest::addColumn<colordifference::Lab>("first");
    QTest::addColumn<colordifference::Lab>("second");
    QTest::addColumn<double>("difference");

    // Sharma, Wu and Dalal (2005), table 1: pairs 1-34 with their differences.
    struct Pair {
        colordifference::Lab First;
        colordifference::Lab Second;
        double Difference;
    };
    // The order matters, as the row numbers are taken from it. Pairs 9 to 12 have hues about 180
    // degrees apart: moving the last B from 0.0010 to 0.0011 lifts the difference from 7.1792 to
    // 7.2195, because the mean hue flips to the other side. Pairs 7 and 8 are the same two colours
    // in either order, one of them a grey without a hue.
    const Pair pairs[] = {
        {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
        {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
        {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
        {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
        {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
        {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
        {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
        {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
        {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    // Counts from 1, so a failing row carries the number it has in the table.
    int number = 1;
    for (const Pair& pair : pairs)
        QTest::addRow("pair %d", number++) << pair.First << pair.Second << pair.Difference;
}

// The published differences are rounded to four decimals; the formula is the same
// either way round.
void ColorDifferenceTest::publishedPairs()
{
    QFETCH(colordifference::Lab, first);
    QFETCH(colordifference::Lab, second);
    QFETCH(double, difference);

    const double forward = colordifference::Ciede2000(first, second);
    // Rounding to four decimals can be off by up to 0.00005; the limit leaves just a little more
    // than that.
    QVERIFY2(std::abs(forward - difference) < 0.00006, qPrintable(QString::number(forward, 'f', 6)));
    // Swapping the colours compares two computed values, with no printed rounding between them, so
    // the limit can be far tighter.
    QVERIFY2(std::abs(colordifference::Ciede2000(second, first) - forward) < 1e-9,
             qPrintable(QString::number(colordifference::Ciede2000(second, first), 'f', 6)));
}

void ColorDifferenceTest::labOfSrgb_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<colordifference::Lab>("lab");

    QTest::newRow("black") << RGB(0, 0, 0) << colordifference::Lab{0.0, 0.0, 0.0};
    QTest::newRow("white") << RGB(255, 255, 255) << colordifference::Lab{100.0, 0.0, 0.0};
    // A grey has no colour, so A and B are 0, while L is not linear in the byte: 128 is about half
    // of 255 but gives 53.585.
    QTest::newRow("middle grey") << RGB(128, 128, 128) << colordifference::Lab{53.585, 0.0, 0.0};
    QTest::newRow("red") << RGB(255, 0, 0) << colordifference::Lab{53.2408, 80.0925, 67.2032};
    QTest::newRow("blue") << RGB(0, 0, 255) << colordifference::Lab{32.2970, 79.1875, -107.8602};
    // Below the linear segment's end in both sRGB's and CIELAB's companding.
    QTest::newRow("near black") << RGB(2, 2, 2) << colordifference::Lab{0.5483, 0.0, 0.0};
}

void ColorDifferenceTest::labOfSrgb()
{
    QFETCH(TColor, color);
    QFETCH(colordifference::Lab, lab);

    // For RGB(2, 2, 2), 2 / 255 = 0.00784 lies on the straight part of the sRGB curve, so it is
    // divided by 12.92 to 0.000607; CIELAB's straight part then gives L = 903.3 * 0.000607 =
    // 0.548.
    const colordifference::Lab seen = colordifference::LabOf(color);
    // Each message carries all three values, whichever one is off.
    const QString text = QString("%1 %2 %3").arg(seen.L).arg(seen.A).arg(seen.B);
    QVERIFY2(std::abs(seen.L - lab.L) < 0.01, qPrintable(text));
    QVERIFY2(std::abs(seen.A - lab.A) < 0.01, qPrintable(text));
    QVERIFY2(std::abs(seen.B - lab.B) < 0.01, qPrintable(text));
}

QTEST_APPLESS_MAIN(ColorDifferenceTest)
#include "ColorDifferenceTest.moc"
