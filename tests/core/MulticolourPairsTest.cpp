// Characters as multicolour pixel pairs: reading and writing one pair, Flip X and the
// shifts by one pair with wrap.
#include "core/charset/MulticolourPairs.h"

#include <QTest>

class MulticolourPairsTest : public QObject {
    Q_OBJECT

private slots:
    void pairsAreTwoBitsFromTheLeft_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("row");
        QTest::newRow("left pair 11") << 0 << 3 << 0b11000000;
        QTest::newRow("second pair 01") << 1 << 1 << 0b00010000;
        QTest::newRow("third pair 10") << 2 << 2 << 0b00001000;
        QTest::newRow("right pair 01") << 3 << 1 << 0b00000001;
    }

    void pairsAreTwoBitsFromTheLeft()
    {
        QFETCH(int, pair);
        QFETCH(int, value);
        QFETCH(int, row);
        QCOMPARE(int(multicolour::WithPair(0, pair, value)), row);
        QCOMPARE(multicolour::PairOf(std::uint8_t(row), pair), value);
        // Writing a pair leaves the other three alone.
        QCOMPARE(int(multicolour::WithPair(0xFF, pair, 0)), 0xFF & ~(3 << (6 - 2 * pair)));
    }

    void flipAndShiftsMovePairsWhole()
    {
        // Pairs 01 10 00 11, then a row of one pair 11 at the right edge.
        const charset::Rows rows = {0b01100011, 0b00000011, 0, 0, 0, 0, 0, 0b11000000};
        const charset::Rows flipped = {0b11001001, 0b11000000, 0, 0, 0, 0, 0, 0b00000011};
        const charset::Rows left = {0b10001101, 0b00001100, 0, 0, 0, 0, 0, 0b00000011};
        const charset::Rows right = {0b11011000, 0b11000000, 0, 0, 0, 0, 0, 0b00110000};
        QVERIFY(multicolour::FlipPairs(rows) == flipped);
        QVERIFY(multicolour::ShiftPairsLeft(rows) == left);
        QVERIFY(multicolour::ShiftPairsRight(rows) == right);
        QVERIFY(multicolour::ShiftPairsLeft(multicolour::ShiftPairsRight(rows)) == rows);
    }
};

QTEST_APPLESS_MAIN(MulticolourPairsTest)
#include "MulticolourPairsTest.moc"
