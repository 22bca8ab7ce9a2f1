#include "core/CellPixels.h"

#include <QTest>

#include <climits>

// Points of the designer's 640 x 400 picture of the screen, and far beyond it.
class CellPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void clampedCell_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");

        QTest::newRow("above left") << -5 << -5 << 0 << 0;
        QTest::newRow("origin") << 0 << 0 << 0 << 0;
        QTest::newRow("last pixel of first cell") << 15 << 15 << 0 << 0;
        QTest::newRow("first pixel of next column") << 16 << 15 << 1 << 0;
        QTest::newRow("first pixel of next row") << 15 << 16 << 0 << 1;
        QTest::newRow("last pixel") << 639 << 399 << 39 << 24;
        QTest::newRow("just past the picture") << 640 << 400 << 39 << 24;
        QTest::newRow("far right, just above") << 100000 << -1 << 39 << 0;
        QTest::newRow("far left, inside vertically") << -100000 << 200 << 0 << 12;
        QTest::newRow("int extremes") << INT_MIN << INT_MAX << 0 << 24;
    }

    void clampedCell()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, column);
        QFETCH(int, row);

        const screen::Cell cell = cellpixels::ClampedCell(x, y, screen::ColumnCount, screen::RowCount, 16);
        QCOMPARE(cell.Column, column);
        QCOMPARE(cell.Row, row);
    }
};

QTEST_APPLESS_MAIN(CellPixelsTest)
#include "CellPixelsTest.moc"
