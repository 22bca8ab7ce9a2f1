// The canvas's fast drawing paths against the pixel rules the windows rely on, each
// rule written out here one pixel at a time.
#include "platform/Canvas.h"

#include "core/machine/Palette.h"

#include <QCryptographicHash>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

// Patterned multiplies coordinates by ten, so the largest values are 230 across and 190 down and
// fit a byte. Both sides exceed the 16 pixels of a character cell, so a cell can lie wholly
// inside.
constexpr int Width = 24;
constexpr int Height = 20;
// The last component of Pen and Brush is 10 while Patterned uses 77, so a painted pixel can't be
// mistaken for an untouched one.
constexpr TColor Pen = RGB(200, 10, 10);
constexpr TColor Brush = RGB(10, 200, 10);

// Every pixel differs, so a stray write or a missing one shows in the comparison.
Canvas Patterned()
{
    Canvas canvas(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            canvas.SetPixel(x, y, RGB(std::uint8_t(10 * x), std::uint8_t(10 * y), 77));
    return canvas;
}

// The right and bottom corners are exclusive: corners 2 and 10 paint columns 2 to 9. Coordinates
// off the canvas go to SetPixel unchecked, so this rule relies on SetPixel ignoring them.
void ExpectRectangle(Canvas& expected, QRect corners, bool solid, TColor pen, TColor brush)
{
    const int x1 = std::min(corners.left(), corners.right());
    const int x2 = std::max(corners.left(), corners.right());
    const int y1 = std::min(corners.top(), corners.bottom());
    const int y2 = std::max(corners.top(), corners.bottom());
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            // With x2 = x1 + 1 both x tests hit the same column, so a rectangle one pixel wide is
            // all pen. At two by two each pixel is still an edge.
            const bool edge = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
            if (edge || solid)
                expected.SetPixel(x, y, edge ? pen : brush);
        }
}

// Each bit becomes a block of 2 by 2 pixels, stamp 0 to 3 giving the offsets (0,0), (1,0), (0,1)
// and (1,1). Bit 7 is leftmost, so 0x81 inks columns 0, 1, 14 and 15. Clear bits paint the
// background, which makes the cell opaque.
Canvas ExpectedCell(QPoint at, const std::uint8_t rows[8], TColor ink, TColor background)
{
    Canvas expected = Patterned();
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 8; ++k)
            for (int stamp = 0; stamp < 4; ++stamp)
                expected.SetPixel(at.x() + 2 * k + stamp % 2, at.y() + 2 * r + stamp / 2,
                                  (rows[r] >> (7 - k)) & 1 ? ink : background);
    return expected;
}

// Bytes without a pattern, so that every row pattern turns up in some character.
std::array<std::uint8_t, 2048> ScrambledSet()
{
    std::array<std::uint8_t, 2048> set{};
    // The fixed start and the unsigned arithmetic, which wraps modulo 2^32, give the same set in
    // each run. The digests below depend on it, so another seed or constant changes them all.
    std::uint32_t state = 2024;
    for (std::uint8_t& row : set) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods; the lowest byte would cycle every 256 steps.
        row = std::uint8_t(state >> 24);
    }
    return set;
}

QByteArray Digest(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Hashing row by row, width times four bytes each, leaves out any padding at the end of a scan
    // line. It presumes 32-bit pixels, and all four bytes of a pixel count.
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                    qsizetype(image.width()) * qsizetype(sizeof(QRgb))));
    return hash.result().toHex();
}

}  // namespace

// The first four tests paint one Patterned canvas by the plain rule and another through the fast
// call, then compare whole images, so strokes outside the shape fail too. The last test compares
// digests instead. Qt runs each _data slot first and the test once per row, and QFETCH finds a
// column by its variable's name.
class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    // A QRect here carries the two corners as given: (left, top) and (right, bottom).
    void rectangleDrawsOutlineAndInside_data()
    {
        QTest::addColumn<QRect>("corners");
        QTest::addColumn<bool>("solid");
        QTest::addColumn<TColor>("brush");
        // Building from two points keeps the corners as given, even reversed, and right() returns
        // the second x. The form with width and height would give x + width - 1.
        auto corners = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
        QTest::newRow("block in one colour") << corners(2, 3, 18, 19) << true << Pen;
        QTest::newRow("outline and inside") << corners(2, 3, 10, 9) << true << Brush;
        QTest::newRow("clear brush") << corners(2, 3, 10, 9) << false << Brush;
        QTest::newRow("corners the other way") << corners(10, 9, 2, 3) << true << Brush;
        QTest::newRow("one pixel wide") << corners(5, 2, 6, 12) << true << Brush;
        QTest::newRow("one pixel high") << corners(3, 7, 15, 8) << true << Brush;
        QTest::newRow("two by two") << corners(4, 4, 6, 6) << true << Brush;
        QTest::newRow("empty") << corners(5, 5, 5, 9) << true << Brush;
        // The left and top edges fall outside, so column 0 and row 0 show the brush; pen appears
        // just in column 4 and row 5. Clipping the corners before finding the edges would draw an
        // outline along the canvas border.
        QTest::newRow("clipped left and top") << corners(-3, -2, 5, 6) << true << Brush;
        QTest::newRow("clipped right and bottom") << corners(20, 15, 40, 40) << false << Brush;
        QTest::newRow("wholly outside") << corners(30, 3, 40, 9) << true << Brush;
    }

    void rectangleDrawsOutlineAndInside()
    {
        QFETCH(QRect, corners);
        QFETCH(bool, solid);
        QFETCH(TColor, brush);
        Canvas expected = Patterned();
        ExpectRectangle(expected, corners, solid, Pen, brush);

        Canvas canvas = Patterned();
        canvas.SetPenColor(Pen);
        canvas.SetBrushColor(brush);
        // The brush colour is set even for the clear style, so a Rectangle that ignored the style
        // would show it inside.
        canvas.SetBrushStyle(solid ? Canvas::BrushStyle::Solid : Canvas::BrushStyle::Clear);
        canvas.Rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
        QCOMPARE(canvas.image(), expected.image());
    }

    void straightLineLeavesOutItsEnd_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("right") << QPoint(2, 5) << QPoint(12, 5);
        QTest::newRow("left") << QPoint(12, 5) << QPoint(2, 5);
        QTest::newRow("down") << QPoint(7, 1) << QPoint(7, 15);
        QTest::newRow("up") << QPoint(7, 15) << QPoint(7, 1);
        QTest::newRow("no length") << QPoint(7, 7) << QPoint(7, 7);
        QTest::newRow("off the right") << QPoint(20, 3) << QPoint(30, 3);
        QTest::newRow("in from above") << QPoint(4, -6) << QPoint(4, 6);
        // The line runs upward from row 30, so rows 19 to 13 are painted and row 12, its end,
        // stays as it was.
        QTest::newRow("past the bottom") << QPoint(9, 30) << QPoint(9, 12);
    }

    void straightLineLeavesOutItsEnd()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        Canvas expected = Patterned();
        // Each difference of comparisons gives -1, 0 or 1. The rows must be horizontal or
        // vertical, since a slanted line could step past its end and never stop.
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint p = from; p != to; p += step)
            expected.SetPixel(p.x(), p.y(), Pen);

        Canvas canvas = Patterned();
        canvas.SetPenColor(Pen);
        canvas.MoveTo(from.x(), from.y());
        canvas.LineTo(to.x(), to.y());
        QCOMPARE(canvas.image(), expected.image());
    }

    void copyRectClipsToBothPictures_data()
    {
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QRect>("source");
        // Here QRect takes a position and a size: (1, 2, 6, 5) covers columns 1 to 6 and rows 2 to
        // 6, and right() is 6.
        QTest::newRow("inside") << QPoint(3, 4) << QRect(1, 2, 6, 5);
        QTest::newRow("off the target's top left") << QPoint(-2, -3) << QRect(1, 2, 6, 5);
        QTest::newRow("off the target's bottom right") << QPoint(20, 17) << QRect(1, 2, 6, 5);
        // Source pixels that don't exist leave the target alone but still hold their place: source
        // (0,0) lands at (5,5), not at (3,4).
        QTest::newRow("beyond the source's edges") << QPoint(3, 4) << QRect(-2, -1, 20, 20);
    }

    void copyRectClipsToBothPictures()
    {
        QFETCH(QPoint, target);
        QFETCH(QRect, source);
        Canvas from(10, 8);
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x)
                from.SetPixel(x, y, RGB(std::uint8_t(x), std::uint8_t(y), 200));
        Canvas expected = Patterned();
        for (int y = source.top(); y <= source.bottom(); ++y)
            for (int x = source.left(); x <= source.right(); ++x)
                if (x >= 0 && y >= 0 && x < from.width() && y < from.height())
                    expected.SetPixel(target.x() + x - source.left(), target.y() + y - source.top(), from.Pixel(x, y));

        Canvas canvas = Patterned();
        // QRect's right and bottom are inclusive and CopyRect is given exclusive ones, so the
        // first row passes 1, 2, 7, 7.
        canvas.CopyRect(target.x(), target.y(), from, source.left(), source.top(), source.right() + 1,
                        source.bottom() + 1);
        QCOMPARE(canvas.image(), expected.image());
    }

    void charCellStampsTwoByTwoBlocks_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("inside") << QPoint(3, 2);
        // Five pixels are cut off, an odd number, so the block of the third bit is split and just
        // its right half shows.
        QTest::newRow("over the left edge") << QPoint(-5, 2);
        QTest::newRow("over the bottom right") << QPoint(15, 9);
    }

    void charCellStampsTwoByTwoBlocks()
    {
        QFETCH(QPoint, at);
        const std::uint8_t rows[8] = {0x81, 0x42, 0xF0, 0x0F, 0x5A, 0xA5, 0xFF, 0x00};
        Canvas canvas = Patterned();
        // Each change of either colour must reach the pixels, however the last pair
        // was kept.
        const std::pair<TColor, TColor> colours[] = {{Pen, Brush}, {Pen, clWhite}, {Brush, clWhite}};
        // The second pair changes just the background and the third just the ink. One canvas
        // serves all three draws, which works because a cell covers everything the last one
        // painted.
        for (const auto& [ink, background] : colours) {
            canvas.DrawCharCell(at.x(), at.y(), rows, ink, background);
            QCOMPARE(canvas.image(), ExpectedCell(at, rows, ink, background).image());
        }
    }

    // The digests were taken of the cells as the canvas drew them before the renderer;
    // a picture that differs in any pixel changes its digest.
    void charCellsAsBefore_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QByteArray>("digest");
        const auto set = ScrambledSet();
        // The pointer leads into the local set, so it is good only while this function runs; the
        // rows keep finished images.
        const auto rowsOf = [&](int code) { return &set[std::size_t(8 * code)]; };

        Canvas sheet(256, 256);
        for (int c = 0; c < 256; ++c)
            sheet.DrawCharCell((c % 16) * 16, (c / 16) * 16, rowsOf(c), Pen, Brush);
        QTest::newRow("sheet") << sheet.image() << QByteArray("901b64b3e5b1282278ebbe1ea834ffddf9140819");

        Canvas screen(640, 400);
        // Cell 41 is drawn at (16,16) with code (287 + 1) % 256 = 32. The ink's argument changes
        // from cell to cell while the background's stays put.
        for (int cell = 0; cell < 1000; ++cell)
            screen.DrawCharCell((cell % 40) * 16, (cell / 40) * 16, rowsOf((cell * 7 + cell / 40) % 256),
                                palette::PaletteColor(cell * 13), palette::PaletteColor(0xF3));
        QTest::newRow("screen in changing colours")
            << screen.image() << QByteArray("783ce6c32492e90e9d9cb1188bc904c73f9f8430");

        Canvas edges = Patterned();
        // Some cells touch nothing, such as (-16,5), and (-15,-15) and (23,19) leave a single
        // pixel. Cells overlap, so their order is part of the digest.
        const QPoint places[] = {{-5, -3},         {-16, 5},  {30, -10}, {Width - 16, Height - 16},
                                 {-3, Height - 4}, {10, 5},   {23, 19},  {Width, 0},
                                 {0, Height},      {-15, -15}};
        int code = 0;
        for (const QPoint place : places) {
            edges.DrawCharCell(place.x(), place.y(), rowsOf(code), palette::PaletteColor(code + 40),
                               palette::PaletteColor(code + 90));
            // Ten places use codes 0 to 207. More than twelve would pass 255 and read beyond the
            // set.
            code += 23;
        }
        QTest::newRow("cells over every edge")
            << edges.image() << QByteArray("d827722e99e3bba01087a5c02145bded0dac5534");
    }

    void charCellsAsBefore()
    {
        QFETCH(QImage, picture);
        QFETCH(QByteArray, digest);
        QCOMPARE(Digest(picture), digest);
    }
};

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
