// Character bytes drawn into pixels: a character against its expected pixels at each
// scale and over each edge, in both pixel layouts; cells and sheet characters at their
// places; and the set's sheet and the screen as pictures, each the very picture the
// drawing code gave before it became one renderer.
#include "core/Render.h"

#include "core/Palette.h"
#include "core/ScreenPicture.h"
#include "core/SetPicture.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// An F with a dot at its bottom right: mirrored, shifted or turned, it looks different.
constexpr charset::Rows Shape = {0xFE, 0x80, 0x80, 0xFC, 0x80, 0x80, 0x80, 0x01};
constexpr int TargetWidth = 12;
constexpr int TargetHeight = 10;
// Rows of the target lie further apart than its width, and what lies between must stay.
constexpr int TargetStride = 14;
constexpr std::uint32_t Untouched = 0xA5A5A5A5;
constexpr TColor CellInk = RGB(0x12, 0x34, 0x56);
constexpr TColor CellBackground = RGB(0xAB, 0xCD, 0xEF);

constexpr TColor Ink = RGB(0x12, 0x34, 0x56);
constexpr TColor Paper = RGB(0xFE, 0xDC, 0xBA);

// Bytes without a pattern, so that every row pattern turns up in some character.
charset::Bytes ScrambledSet()
{
    charset::Bytes set{};
    std::uint32_t state = 2024;
    for (std::uint8_t& row : set) {
        state = state * 1664525u + 1013904223u;
        row = std::uint8_t(state >> 24);
    }
    return set;
}

// Every code and colour code somewhere, the flash bit included, on a background with
// the flash bit set.
screen::ScreenData VariedScreen()
{
    screen::ScreenData data;
    data.BackColor = 0xF3;
    for (int i = 0; i < screen::CellCount; ++i) {
        data.ColorCodes[std::size_t(i)] = std::uint8_t(i * 13);
        data.ScreenCodes[std::size_t(i)] = std::uint8_t(i * 7 + i / screen::ColumnCount);
    }
    return data;
}

QByteArray Digest(const pixels::Image& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.Colors.data()),
                                qsizetype(image.Colors.size() * sizeof(TColor))));
    return hash.result().toHex();
}

// The pixels a picture of '#' for ink, '-' for background and '.' for untouched stands for.
std::vector<std::uint32_t> PixelsOf(const QStringList& lines, std::uint32_t ink, std::uint32_t background)
{
    std::vector<std::uint32_t> pixels(std::size_t(TargetStride * TargetHeight), Untouched);
    for (int y = 0; y < TargetHeight; ++y)
        for (int x = 0; x < TargetWidth; ++x) {
            const QChar c = lines[y][x];
            if (c != '.')
                pixels[std::size_t(y * TargetStride + x)] = c == '#' ? ink : background;
        }
    return pixels;
}

// Every pixel of the screen that lies outside the cell at `column`, `row` of `side`
// pixels set to Untouched.
pixels::Image OnlyCell(pixels::Image picture, int column, int row, int side)
{
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (x / side != column || y / side != row)
                picture.At(x, y) = Untouched;
    return picture;
}

}  // namespace

Q_DECLARE_METATYPE(pixels::Image)
Q_DECLARE_METATYPE(render::PixelLayout)

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    void characterPixels_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("scale");
        QTest::addColumn<render::PixelLayout>("layout");
        QTest::addColumn<QStringList>("expected");
        // Ink and background as each layout keeps them.
        QTest::addColumn<std::uint32_t>("ink");
        QTest::addColumn<std::uint32_t>("background");
        const QStringList wholeAtOne = {"............", "..#######-..", "..#-------..", "..#-------..", "..######--..",
                                        "..#-------..", "..#-------..", "..#-------..", "..-------#..", "............"};
        QTest::newRow("scale 1, core layout")
            << QPoint(2, 1) << 1 << render::PixelLayout::TColor << wholeAtOne << 0x00563412u << 0x00EFCDABu;
        QTest::newRow("scale 1, Qt layout")
            << QPoint(2, 1) << 1 << render::PixelLayout::Argb32 << wholeAtOne << 0xFF123456u << 0xFFABCDEFu;
        QTest::newRow("scale 2 over the right and bottom edges")
            << QPoint(4, 2) << 2 << render::PixelLayout::Argb32
            << QStringList{"............", "............", "....########", "....########", "....##------",
                           "....##------", "....##------", "....##------", "....########", "....########"}
            << 0xFF123456u << 0xFFABCDEFu;
        QTest::newRow("scale 2 over the left and top edges, half blocks")
            << QPoint(-5, -3) << 2 << render::PixelLayout::TColor
            << QStringList{"-----------.", "-----------.", "-----------.", "#######----.", "#######----.",
                           "-----------.", "-----------.", "-----------.", "-----------.", "-----------."}
            << 0x00563412u << 0x00EFCDABu;
        QTest::newRow("scale 2 ending in the bottom right corner")
            << QPoint(-4, -6) << 2 << render::PixelLayout::Argb32
            << QStringList{"########----", "########----", "------------", "------------", "------------",
                           "------------", "------------", "------------", "----------##", "----------##"}
            << 0xFF123456u << 0xFFABCDEFu;
        QTest::newRow("scale 3 over the right and bottom edges")
            << QPoint(3, 4) << 3 << render::PixelLayout::Argb32
            << QStringList{"............", "............", "............", "............", "...#########",
                           "...#########", "...#########", "...###------", "...###------", "...###------"}
            << 0xFF123456u << 0xFFABCDEFu;
        const QStringList nothing(TargetHeight, QString(TargetWidth, '.'));
        QTest::newRow("just past the right edge")
            << QPoint(TargetWidth, 0) << 1 << render::PixelLayout::Argb32 << nothing << 0xFF123456u << 0xFFABCDEFu;
        QTest::newRow("just above the top edge")
            << QPoint(0, -16) << 2 << render::PixelLayout::Argb32 << nothing << 0xFF123456u << 0xFFABCDEFu;
        QTest::newRow("scale 0") << QPoint(0, 0) << 0 << render::PixelLayout::Argb32 << nothing << 0xFF123456u
                                 << 0xFFABCDEFu;
    }

    void characterPixels()
    {
        QFETCH(QPoint, at);
        QFETCH(int, scale);
        QFETCH(render::PixelLayout, layout);
        QFETCH(QStringList, expected);
        QFETCH(std::uint32_t, ink);
        QFETCH(std::uint32_t, background);
        std::vector<std::uint32_t> pixels(std::size_t(TargetStride * TargetHeight), Untouched);
        const render::Target target{pixels.data(), TargetWidth, TargetHeight, TargetStride, layout};
        render::DrawCharacter(target, at.x(), at.y(), Shape, CellInk, CellBackground, scale);
        QCOMPARE(pixels, PixelsOf(expected, ink, background));
    }

    // At every place around the target, at the fast scales and a slow one, each pixel is
    // what the character's pixel over it says, and nothing outside the target changes.
    void everyPlaceAgainstEachPixel()
    {
        for (int scale = 1; scale <= 3; ++scale)
            for (int y = -8 * scale - 2; y <= TargetHeight + 2; ++y)
                for (int x = -8 * scale - 2; x <= TargetWidth + 2; ++x) {
                    std::vector<std::uint32_t> pixels(std::size_t(TargetStride * TargetHeight), Untouched);
                    const render::Target target{pixels.data(), TargetWidth, TargetHeight, TargetStride,
                                                render::PixelLayout::TColor};
                    render::DrawCharacter(target, x, y, Shape, CellInk, CellBackground, scale);
                    std::vector<std::uint32_t> expected(pixels.size(), Untouched);
                    for (int ty = std::max(y, 0); ty < std::min(y + 8 * scale, TargetHeight); ++ty)
                        for (int tx = std::max(x, 0); tx < std::min(x + 8 * scale, TargetWidth); ++tx)
                            expected[std::size_t(ty * TargetStride + tx)] =
                                charset::IsInk(Shape[std::size_t((ty - y) / scale)], (tx - x) / scale) ? CellInk
                                                                                                       : CellBackground;
                    QVERIFY2(pixels == expected, qPrintable(QString("at %1, %2, scale %3").arg(x).arg(y).arg(scale)));
                }
    }

    // Drawn alone, a cell or a sheet character is just its block of the whole picture.
    void cellsAtTheirPlaces()
    {
        const charset::Bytes set = ScrambledSet();
        const screen::ScreenData data = VariedScreen();
        for (int scale = 1; scale <= 3; ++scale) {
            const pixels::Image screen = screenpicture::RenderScreen(data, set, scale);
            const pixels::Image sheet = setpicture::RenderSheet(set, CellInk, CellBackground, scale);
            for (const QPoint cell : {QPoint(0, 0), QPoint(17, 9), QPoint(39, 24)}) {
                pixels::Image alone(screen.Width, screen.Height, Untouched);
                render::DrawScreenCell(render::TargetOf(alone), data, set, cell.x(), cell.y(), scale);
                QCOMPARE(alone.Colors, OnlyCell(screen, cell.x(), cell.y(), 8 * scale).Colors);
            }
            for (const int code : {0, 0x4B, 0xFF}) {
                pixels::Image alone(sheet.Width, sheet.Height, Untouched);
                render::DrawSheetCharacter(render::TargetOf(alone), set, std::uint8_t(code), CellInk, CellBackground,
                                           scale);
                QCOMPARE(alone.Colors, OnlyCell(sheet, code % 16, code / 16, 8 * scale).Colors);
            }
        }
    }

    // The digests were taken of the pictures the sheet and screen exports drew before
    // the renderer; a picture that differs in any pixel changes its digest.
    void picturesAsBefore_data()
    {
        QTest::addColumn<pixels::Image>("picture");
        QTest::addColumn<int>("side");
        QTest::addColumn<QByteArray>("digest");
        const charset::Bytes set = ScrambledSet();
        const screen::ScreenData data = VariedScreen();
        QTest::newRow("sheet at 1") << setpicture::RenderSheet(set, Ink, Paper, 1) << 128
                                    << QByteArray("0dd40e16c8953b187556dc984570cede513ed6c8");
        QTest::newRow("sheet at 2") << setpicture::RenderSheet(set, Ink, Paper, 2) << 256
                                    << QByteArray("90deac7e4704c663afbc2d782e47bebcd7bd21e4");
        QTest::newRow("sheet at 3") << setpicture::RenderSheet(set, Ink, Paper, 3) << 384
                                    << QByteArray("839bea8c43fe42eb33256197ea207bd2f801fc5a");
        QTest::newRow("screen at 1") << screenpicture::RenderScreen(data, set, 1) << 320
                                     << QByteArray("491975ffdc2d88fce7863f389e0f3114cf81d05d");
        QTest::newRow("screen at 2") << screenpicture::RenderScreen(data, set, 2) << 640
                                     << QByteArray("730b892ff25153a5b7891941bcf4578f64c29e69");
        QTest::newRow("screen at 3") << screenpicture::RenderScreen(data, set, 3) << 960
                                     << QByteArray("858bbeac02a9b44d423b8e2457f8a0ad6650a451");
    }

    void picturesAsBefore()
    {
        QFETCH(pixels::Image, picture);
        QFETCH(int, side);
        QFETCH(QByteArray, digest);
        QCOMPARE(picture.Width, side);
        QCOMPARE(Digest(picture), digest);
    }
};

QTEST_APPLESS_MAIN(RenderTest)
#include "RenderTest.moc"
