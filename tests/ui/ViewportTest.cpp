// The designer's viewport on its own: which cell lies under a point of the view at each
// zoom and scroll, the view kept on its middle cell as the zoom changes, and what it asks
// to be drawn again.
#include "designer/Viewport.h"

#include "platform/Picture.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// The designer's room for the machine's screen, which a grid of 120 x 50 cells overflows
// at every zoom but the smallest.
constexpr QSize Room(640, 400);
constexpr QSize Extent(120, 50);

struct ViewportBench {
    std::unique_ptr<QWidget> room = std::make_unique<QWidget>();
    Picture* picture;
    QScrollBar* across;
    QScrollBar* down;
    Viewport* viewport;

    ViewportBench()
    {
        room->resize(Room);
        picture = new Picture(Room.width(), Room.height(), room.get());
        across = new QScrollBar(Qt::Horizontal, room.get());
        down = new QScrollBar(Qt::Vertical, room.get());
        viewport = new Viewport(picture, across, down);
        viewport->Fit(Extent);
    }

    void ZoomTo(int zoom)
    {
        while (viewport->Zoom() < zoom)
            viewport->ZoomIn();
        while (viewport->Zoom() > zoom)
            viewport->ZoomOut();
    }

    void ScrollTo(QPoint origin)
    {
        across->setValue(origin.x());
        down->setValue(origin.y());
    }
};

}  // namespace

Q_DECLARE_METATYPE(screen::Cell)

class ViewportTest : public QObject {
    Q_OBJECT

private slots:
    void thePointersCellFollowsTheZoomAndTheScroll_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<screen::Cell>("cell");
        QTest::newRow("the first pixel") << 2 << QPoint(0, 0) << QPoint(0, 0) << screen::Cell{0, 0};
        QTest::newRow("the last pixel of the first cell") << 2 << QPoint(0, 0) << QPoint(15, 15) << screen::Cell{0, 0};
        QTest::newRow("the first pixel of the next cell") << 2 << QPoint(0, 0) << QPoint(16, 16) << screen::Cell{1, 1};
        // Scrolled by parts of cells, the cell under the view's corner is cut.
        QTest::newRow("scrolled, the cut corner cell") << 2 << QPoint(100, 40) << QPoint(0, 0) << screen::Cell{6, 2};
        QTest::newRow("scrolled, its last pixel") << 2 << QPoint(100, 40) << QPoint(11, 7) << screen::Cell{6, 2};
        QTest::newRow("scrolled, past its last pixel") << 2 << QPoint(100, 40) << QPoint(12, 8) << screen::Cell{7, 3};
        QTest::newRow("the smallest zoom") << 1 << QPoint(80, 0) << QPoint(3, 11) << screen::Cell{10, 1};
        QTest::newRow("zoom 3") << 3 << QPoint(24 * 5 + 23, 24) << QPoint(1, 23) << screen::Cell{6, 1};
        QTest::newRow("the largest zoom") << 4 << QPoint(320, 64) << QPoint(31, 32) << screen::Cell{10, 3};
        // A drag beyond the view keeps to the nearest cell of the grid.
        QTest::newRow("above and left of the grid") << 4 << QPoint(0, 0) << QPoint(-5, -40) << screen::Cell{0, 0};
        QTest::newRow("past the grid's far corner")
            << 4 << QPoint(4000, 2000) << QPoint(5000, 5000) << screen::Cell{119, 49};
        QTest::newRow("past the smallest zoom's grid")
            << 1 << QPoint(0, 0) << QPoint(9999, 9999) << screen::Cell{119, 49};
    }

    void thePointersCellFollowsTheZoomAndTheScroll()
    {
        QFETCH(int, zoom);
        QFETCH(QPoint, scroll);
        QFETCH(QPoint, point);
        QFETCH(screen::Cell, cell);
        ViewportBench bench;
        bench.ZoomTo(zoom);
        bench.ScrollTo(scroll);
        QCOMPARE(bench.viewport->Zoom(), zoom);
        QCOMPARE(bench.viewport->CellAt(point), cell);
        // The cell's box in the view holds the point, where the point is in the view.
        const QRect box = bench.viewport->BoxOf({cell.Column, cell.Row, 1, 1});
        QCOMPARE(box.size(), QSize(8 * zoom, 8 * zoom));
        if (QRect(QPoint(0, 0), bench.viewport->Shown()).contains(point))
            QVERIFY(box.contains(point));
    }

    // The cell in the middle of the view stays there from each zoom to each other.
    void aZoomKeepsTheMiddleCellInTheMiddle_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("2 to 3") << 2 << 3;
        QTest::newRow("2 to 4") << 2 << 4;
        QTest::newRow("4 to 3") << 4 << 3;
        QTest::newRow("3 to 2") << 3 << 2;
    }

    void aZoomKeepsTheMiddleCellInTheMiddle()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        ViewportBench bench;
        bench.ZoomTo(from);
        bench.ScrollTo({8 * from * 30, 8 * from * 12});
        const auto middle = [&] {
            const QSize shown = bench.viewport->Shown();
            return bench.viewport->CellAt({shown.width() / 2, shown.height() / 2});
        };
        const screen::Cell before = middle();
        bench.ZoomTo(to);
        QCOMPARE(middle(), before);
    }

    // Scrolling and zooming ask for the view to be drawn once each; fitting the grid
    // asks for nothing, as whoever gave the new extent draws it.
    void onlyAMoveOfTheViewAsksForADrawing()
    {
        ViewportBench bench;
        QSignalSpy moved(bench.viewport, &Viewport::moved);
        QSignalSpy zoomed(bench.viewport, &Viewport::zoomChanged);
        bench.viewport->Fit({200, 100});
        QCOMPARE(moved.count(), 0);
        bench.across->setValue(32);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(bench.viewport->Origin(), QPoint(32, 0));
        bench.viewport->ZoomIn();
        QCOMPARE(moved.count(), 2);
        QCOMPARE(zoomed.count(), 1);
        QCOMPARE(zoomed.at(0).at(0).toInt(), 3);
        // At the largest zoom there is no further to go, and nothing to draw.
        bench.viewport->ZoomIn();
        bench.viewport->ZoomIn();
        QCOMPARE(zoomed.count(), 2);
        QCOMPARE(moved.count(), 3);
        // At the far edge a tick towards a point beyond it goes nowhere.
        bench.across->setValue(bench.across->maximum());
        const int movedBefore = int(moved.count());
        QVERIFY(!bench.viewport->ScrollTowards({bench.viewport->Shown().width() + 10, 0}));
        QCOMPARE(moved.count(), movedBefore);
        QVERIFY(bench.viewport->ScrollTowards({-10, 0}));
        QCOMPARE(bench.across->value(), bench.across->maximum() - 32);
        QCOMPARE(moved.count(), movedBefore + 1);
    }
};

QTEST_MAIN(ViewportTest)
#include "ViewportTest.moc"
