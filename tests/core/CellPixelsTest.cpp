/*
 * Checks the arithmetic between pixels and cells: which cell lies under a point, how much of a
 * picture a room shows once its scroll bars are counted, and which run of cells a stretch of
 * pixels touches. Each test slot reads its numbers from the rows of the _data slot of the same
 * name, which Qt Test runs first. The rows sit mostly on edges, such as the last pixel of a cell,
 * the first one past the picture or a bar that forces the other bar, because an error of one shows
 * there.
 */
#include "core/screen/CellPixels.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>

#include <climits>

// Points of the picture of a screen of the machine's 40 x 25 at 16 pixels a cell (640 x
// 400), and far beyond it; a view of a larger picture in a room of that size, with its
// scroll bars.
class CellPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void clampedCell_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");

        // Left of or above the picture counts as the first column or row.
        QTest::newRow("above left") << -5 << -5 << 0 << 0;
        QTest::newRow("origin") << 0 << 0 << 0 << 0;
        QTest::newRow("last pixel of first cell") << 15 << 15 << 0 << 0;
        QTest::newRow("first pixel of next column") << 16 << 15 << 1 << 0;
        QTest::newRow("first pixel of next row") << 15 << 16 << 0 << 1;
        // 639 / 16 is 39 and 399 / 16 is 24, the last cell. The next row's 640 and 400 would give
        // 40 and 25, so they must be held at 39 and 24.
        QTest::newRow("last pixel") << 639 << 399 << 39 << 24;
        QTest::newRow("just past the picture") << 640 << 400 << 39 << 24;
        // The two axes are clamped apart from each other: x goes to the last column while y goes
        // to the first row.
        QTest::newRow("far right, just above") << 100000 << -1 << 39 << 0;
        QTest::newRow("far left, inside vertically") << -100000 << 200 << 0 << 12;
        // The ends of int must clamp too, so the calculation may not overflow on its way to the
        // cell.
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

    // A view scrolled to (origin) of a grid at a zoom: the point's cell is the point plus
    // the origin, in cells of the zoom's side.
    void cellOfAScrolledView_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("1x") << 1 << QPoint(0, 0) << QPoint(17, 9) << QPoint(2, 1);
        // A cell is 8 pixels a side at 1x, so 24 here: (240 + 5) / 24 is column 10 and 48 / 24 is
        // row 2.
        QTest::newRow("3x, scrolled") << 3 << QPoint(240, 48) << QPoint(5, 0) << QPoint(10, 2);
        QTest::newRow("4x, scrolled to the last cell")
            << 4 << QPoint(120 * 32 - 600, 0) << QPoint(599, 399) << QPoint(119, 12);
        // At 16 pixels a cell the point is x 1320 + 700 = 2020, column 126, and y 900, row 56.
        // Both lie past the grid of 120 x 50 and come back as 119 and 49.
        QTest::newRow("2x, beyond the last cell")
            << 2 << QPoint(120 * 16 - 600, 0) << QPoint(700, 900) << QPoint(119, 49);
    }

    void cellOfAScrolledView()
    {
        QFETCH(int, zoom);
        QFETCH(QPoint, origin);
        QFETCH(QPoint, point);
        QFETCH(QPoint, cell);
        const QPoint p = origin + point;
        const screen::Cell got = cellpixels::ClampedCell(p.x(), p.y(), 120, 50, cellpixels::CellSide(zoom));
        QCOMPARE(QPoint(got.Column, got.Row), cell);
    }

    void fitView_data()
    {
        QTest::addColumn<QSize>("extent");
        QTest::addColumn<QRect>("view");
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("down");
        // The room is 640 x 400 and a bar 16 pixels thick.
        QTest::newRow("the machine's screen fills it") << QSize(640, 400) << QRect(0, 0, 640, 400) << false << false;
        QTest::newRow("a small screen") << QSize(80, 8) << QRect(0, 0, 80, 8) << false << false;
        QTest::newRow("too wide") << QSize(1920, 200) << QRect(0, 0, 640, 200) << true << false;
        QTest::newRow("too tall") << QSize(300, 800) << QRect(0, 0, 300, 400) << false << true;
        QTest::newRow("both") << QSize(1920, 800) << QRect(0, 0, 624, 384) << true << true;
        // The height of 390 fits the room of 400, but the horizontal bar leaves only 384, so a
        // vertical bar is needed as well, and that one takes 16 pixels from the width.
        QTest::newRow("wide, and the bar leaves too little height")
            << QSize(1920, 390) << QRect(0, 0, 624, 384) << true << true;
        // The same the other way round: 630 fits 640 until the vertical bar leaves 624.
        QTest::newRow("tall, and the bar leaves too little width")
            << QSize(630, 800) << QRect(0, 0, 624, 384) << true << true;
        // 400 - 16 is exactly 384, so an equal height still fits and brings no second bar.
        QTest::newRow("wide, and the height fits beside the bar")
            << QSize(1920, 384) << QRect(0, 0, 640, 384) << true << false;
    }

    void fitView()
    {
        QFETCH(QSize, extent);
        QFETCH(QRect, view);
        QFETCH(bool, across);
        QFETCH(bool, down);
        const cellpixels::ViewFit fit = cellpixels::FitView(640, 400, extent.width(), extent.height(), 16);
        QCOMPARE(QRect(0, 0, fit.Width, fit.Height), view);
        QCOMPARE(fit.HorizontalBar, across);
        QCOMPARE(fit.VerticalBar, down);
    }

    void shownSpan_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // 1024 cells of 16 pixels.
        QTest::newRow("from the start") << 0 << 640 << 0 << 39;
        // Pixels 8 to 647 are shown. Pixel 647 lies in cell 40, so 41 cells are touched although
        // the length is that of 40.
        QTest::newRow("cells in part at both ends") << 8 << 640 << 0 << 40;
        QTest::newRow("the end") << 1024 * 16 - 624 << 624 << 985 << 1023;
        // An empty span is 0 to -1 wherever it starts, so a loop from first to last runs no times.
        QTest::newRow("no length") << 100 << 0 << 0 << -1;
    }

    void shownSpan()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, first);
        QFETCH(int, last);
        // The parentheses around the braced span keep its comma from splitting the macro's
        // arguments.
        QCOMPARE(cellpixels::ShownSpan(start, length, 1024, 16), (cellpixels::Span{first, last}));
    }
};

QTEST_APPLESS_MAIN(CellPixelsTest)
#include "CellPixelsTest.moc"
