// A picture becomes a screen and its set: colours matched to the palette, the
// background found, equal shapes shared, and pictures that do not fit refused by name.
#include "core/machine/Palette.h"
#include "core/render/ScreenPicture.h"

#include <QTest>

#include <functional>

namespace {

using screenpicture::ImageToScreen;

// Each ink is fetched by its palette index so that the checks can expect the same index back: a
// white ground must come out as BackColor 113, red ink as 50. That needs entries which are the
// lowest of their equals, because the nearest-colour search answers with the lowest index.
const TColor White = palette::PaletteColor(113);
const TColor Black = palette::PaletteColor(0);
const TColor Red = palette::PaletteColor(50);
const TColor Green = palette::PaletteColor(85);
// One byte a row from the top, 28 ink pixels in all. Each row is symmetrical, so the shape is the
// same from whichever end of the byte it is read.
constexpr charset::Rows LetterA = {0x18, 0x3C, 0x66, 0x7E, 0x66, 0x66, 0x66, 0x00};

// A machine-sized picture on a white ground.
struct Picture {
    pixels::Image image{screenpicture::MachineWidth, screenpicture::MachineHeight, White};

    // Writes the ink pixels and leaves the others as they were, so a second call on the same cell
    // lays one colour over another. Column must be 0 to 39 and row 0 to 24; cell (39, 24) ends at
    // pixel (319, 199).
    void Paint(int column, int row, const charset::Rows& shape, TColor ink)
    {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (charset::IsInk(shape[std::size_t(y)], x))
                    image.At(column * 8 + x, row * 8 + y) = ink;
    }
};

// A distinct, non-empty shape for every number up to 65535.
charset::Rows NumberedShape(int n) { return {std::uint8_t(n & 0xFF), std::uint8_t(0x80 | (n >> 8)), 0, 0, 0, 0, 0, 0}; }

// Integer division makes each pixel a 2 × 2 block: (4, 2), (5, 2), (4, 3) and (5, 3) of the result
// all read (2, 1) of the source.
pixels::Image Doubled(const pixels::Image& small)
{
    pixels::Image big(small.Width * 2, small.Height * 2);
    for (int y = 0; y < big.Height; ++y)
        for (int x = 0; x < big.Width; ++x)
            big.At(x, y) = small.At(x / 2, y / 2);
    return big;
}

// The set keeps the eight rows of a character together, in code order, so code 33 starts at byte
// 264. The caller must give a code inside the set.
charset::Rows CharacterOf(const charset::Bytes& set, int code)
{
    charset::Rows rows;
    std::copy_n(set.begin() + code * 8, 8, rows.begin());
    return rows;
}

std::uint8_t CodeAt(const screenpicture::ImportedScreen& s, int column, int row)
{
    return s.Screen.ScreenCodes[std::size_t(s.Screen.Index(column, row))];
}

std::uint8_t ColorAt(const screenpicture::ImportedScreen& s, int column, int row)
{
    return s.Screen.ColorCodes[std::size_t(s.Screen.Index(column, row))];
}

}  // namespace

using Check = std::function<void(const screenpicture::ImportedScreen&)>;
Q_DECLARE_METATYPE(pixels::Image)
Q_DECLARE_METATYPE(Check)

class ScreenPictureTest : public QObject {
    Q_OBJECT

private slots:
    void picturesBecomeScreens_data()
    {
        QTest::addColumn<pixels::Image>("image");
        QTest::addColumn<bool>("lossy");
        QTest::addColumn<Check>("check");

        Picture twoColours;
        twoColours.Paint(3, 2, LetterA, Black);
        // Two rows use this check, so the doubled picture has to give the very same screen as the
        // small one. The single shape takes code 0, while empty cells get 32, the place held for
        // the empty shape.
        const Check letterOnWhite = [](const screenpicture::ImportedScreen& s) {
            QCOMPARE(s.Screen.BackColor, 113);
            QCOMPARE(CodeAt(s, 3, 2), 0);
            QCOMPARE(ColorAt(s, 3, 2), 0);
            QCOMPARE(CharacterOf(s.Set, 0), LetterA);
            QCOMPARE(CodeAt(s, 0, 0), 32);
            QCOMPARE(CodeAt(s, 39, 24), 32);
            QCOMPARE(CharacterOf(s.Set, 32), charset::Rows{});
            QCOMPARE(s.ChangedCells, 0);
        };
        QTest::newRow("two colours") << twoColours.image << false << letterOnWhite;
        QTest::newRow("640 x 400 scaled down") << Doubled(twoColours.image) << false << letterOnWhite;

        Picture shared;
        const TColor inks[] = {Black, Red, Green};
        // The inks are dealt out in turn, black, red, green, so neighbours differ in colour but
        // not in shape. All thirty cells must take code 0, and code 1 must stay empty, as a second
        // copy of the letter would land there.
        for (int column = 0; column < 30; ++column)
            shared.Paint(column, 10, LetterA, inks[column % 3]);
        QTest::newRow("a shared shape in many colours")
            << shared.image << false << Check([](const screenpicture::ImportedScreen& s) {
                   for (int column = 0; column < 30; ++column)
                       QCOMPARE(CodeAt(s, column, 10), 0);
                   QCOMPARE(ColorAt(s, 0, 10), 0);
                   QCOMPARE(ColorAt(s, 1, 10), 50);
                   QCOMPARE(ColorAt(s, 2, 10), 85);
                   QCOMPARE(CharacterOf(s.Set, 1), charset::Rows{});
               });

        Picture dark;
        // The ground is now black and the white letter covers just 28 pixels, so a background
        // assumed to be white would fail here.
        dark.image.Colors.assign(dark.image.Colors.size(), Black);
        dark.Paint(0, 0, LetterA, White);
        QTest::newRow("the most common colour is the background")
            << dark.image << false << Check([](const screenpicture::ImportedScreen& s) {
                   QCOMPARE(s.Screen.BackColor, 0);
                   QCOMPARE(ColorAt(s, 0, 0), 113);
                   QCOMPARE(CharacterOf(s.Set, CodeAt(s, 0, 0)), LetterA);
               });

        Picture threeColours;
        threeColours.Paint(5, 3, LetterA, Black);
        // Two red pixels replace the letter's top row, leaving 26 black ones. The lossy import
        // keeps black as the ink, counts the red pixels as ink too, and so gives back the whole
        // letter with one changed cell.
        threeColours.Paint(5, 3, {0x18, 0, 0, 0, 0, 0, 0, 0}, Red);
        QTest::newRow("three colours, lossy keeps the most common")
            << threeColours.image << true << Check([](const screenpicture::ImportedScreen& s) {
                   QCOMPARE(s.ChangedCells, 1);
                   QCOMPARE(ColorAt(s, 5, 3), 0);
                   QCOMPARE(CharacterOf(s.Set, CodeAt(s, 5, 3)), LetterA);
               });

        Picture fullSet;
        // Shapes 0 to 254 and the empty one make exactly 256. Code 32 is held for the empty shape,
        // so shapes 0 to 31 keep their number and later ones move up by one: shape 32 gets 33, and
        // shape 254, at column 14 of row 6, gets 255.
        for (int n = 0; n < 255; ++n)
            fullSet.Paint(n % 40, n / 40, NumberedShape(n), Black);
        QTest::newRow("255 shapes and the empty one fill the set around 32")
            << fullSet.image << false << Check([](const screenpicture::ImportedScreen& s) {
                   QCOMPARE(CodeAt(s, 31, 0), 31);
                   QCOMPARE(CodeAt(s, 32, 0), 33);
                   QCOMPARE(CodeAt(s, 14, 6), 255);
                   QCOMPARE(CodeAt(s, 15, 6), 32);
                   QCOMPARE(CharacterOf(s.Set, 33), NumberedShape(32));
               });
    }

    void picturesBecomeScreens()
    {
        QFETCH(pixels::Image, image);
        QFETCH(bool, lossy);
        QFETCH(Check, check);
        const Result<screenpicture::ImportedScreen> imported = ImageToScreen(image, lossy);
        // The message argument may be evaluated even when the check passes, so error() is read
        // only for a failed import.
        QVERIFY2(bool(imported), imported ? "" : imported.error().c_str());
        check(*imported);
    }

    void picturesThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<pixels::Image>("image");
        QTest::addColumn<QString>("reason");

        Picture threeColours;
        threeColours.Paint(5, 3, LetterA, Black);
        threeColours.Paint(5, 3, {0x18, 0, 0, 0, 0, 0, 0, 0}, Red);
        // Green on white is a cell that fits, so the message must still name column 5, row 3.
        threeColours.Paint(9, 7, LetterA, Green);
        QTest::newRow("three colours name the first such cell")
            << threeColours.image << "The cell at column 5, row 3 has more than one colour besides the background";

        Picture tooManyShapes;
        // Shapes 0 to 256 are 257 different ones; the second byte carries the high bits, which
        // keeps 256 apart from 0.
        for (int n = 0; n < 257; ++n)
            tooManyShapes.Paint(n % 40, n / 40, NumberedShape(n), Black);
        // The other cells repeat shape 0, since a cell left blank would add the empty shape and
        // make the count 258.
        for (int n = 257; n < screen::CellCount; ++n)
            tooManyShapes.Paint(n % 40, n / 40, NumberedShape(0), Black);
        QTest::newRow("257 shapes") << tooManyShapes.image << "The picture needs 257 different character shapes";

        QTest::newRow("not a screen's size") << pixels::Image(321, 200) << "The picture is 321 × 200 pixels";
        QTest::newRow("a multiple in one direction only") << pixels::Image(640, 200) << "The picture is 640 × 200";
        // Zero is a whole multiple of any size, so a test for multiples alone would let this
        // picture through.
        QTest::newRow("empty") << pixels::Image() << "The picture is 0 × 0";

        pixels::Image uneven = Doubled(Picture().image);
        // This is the bottom right pixel of the block starting at (100, 50), which a look at only
        // the first pixel of each block would miss.
        uneven.At(101, 51) = Black;
        QTest::newRow("640 x 400 with a block of two colours") << uneven << "not made of 2 × 2 blocks of one colour";
    }

    void picturesThatDoNotFitAreRefused()
    {
        QFETCH(pixels::Image, image);
        QFETCH(QString, reason);
        const Result<screenpicture::ImportedScreen> imported = ImageToScreen(image, false);
        QVERIFY(!imported);
        QVERIFY2(QString::fromStdString(imported.error()).contains(reason), imported.error().c_str());
    }

    void nearestPaletteColour_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<int>("index");
        QTest::newRow("black is the first of the blacks") << RGB(0, 0, 0) << 0;
        QTest::newRow("pure white") << RGB(255, 255, 255) << 113;
        QTest::newRow("an exact entry") << palette::PaletteColor(114) << 114;
        QTest::newRow("near an entry") << RGB(0xFA, 0x8A, 0x8E) << 114;
        QTest::newRow("equal entries give the lowest") << palette::PaletteColor(14) << 6;
    }

    void nearestPaletteColour()
    {
        QFETCH(TColor, color);
        QFETCH(int, index);
        QCOMPARE(screenpicture::NearestPaletteIndex(color), index);
    }

    void renderedScreenImportsAsItself()
    {
        Picture picture;
        picture.Paint(0, 0, LetterA, Red);
        picture.Paint(39, 24, NumberedShape(7), Green);
        const Result<screenpicture::ImportedScreen> first = ImageToScreen(picture.image, false);
        QVERIFY(bool(first));
        // At scale 3 the second import has to undo a factor of three. The codes themselves can be
        // compared, not just the shapes, because both imports meet the same shapes in the same
        // places.
        const pixels::Image rendered = screenpicture::RenderScreen(first->Screen, first->Set, 3);
        QCOMPARE(rendered.Width, 960);
        const Result<screenpicture::ImportedScreen> again = ImageToScreen(rendered, false);
        QVERIFY(bool(again));
        QCOMPARE(again->Screen.BackColor, first->Screen.BackColor);
        QVERIFY(again->Screen.ColorCodes == first->Screen.ColorCodes);
        QVERIFY(again->Screen.ScreenCodes == first->Screen.ScreenCodes);
        QVERIFY(again->Set == first->Set);
    }

    // The frame is the border's colour all round the screen, which sits where the machine
    // shows it, drawn exactly as without the border.
    void borderFramesTheScreen()
    {
        Picture picture;
        picture.Paint(0, 0, LetterA, Red);
        picture.Paint(39, 24, LetterA, Green);
        const Result<screenpicture::ImportedScreen> imported = ImageToScreen(picture.image, false);
        QVERIFY(bool(imported));
        screen::ScreenData data = imported->Screen;
        // Black is entry 0 and the ground is white, so frame and screen can be told apart at their
        // edge.
        data.Display.Border = 0;
        const int scale = 2;
        const pixels::Image inside = screenpicture::RenderScreen(data, imported->Set, scale);
        const pixels::Image framed = screenpicture::RenderScreenWithBorder(data, imported->Set, scale);

        // Across, 32 + 320 + 32 pixels make 384; down, 40 + 200 + 48 make 288, so the frame is 8
        // pixels deeper below the screen than above it.
        QCOMPARE(framed.Width, 384 * scale);
        QCOMPARE(framed.Height, 288 * scale);
        const int left = 32 * scale;
        const int top = 40 * scale;
        for (int y = 0; y < framed.Height; ++y)
            for (int x = 0; x < framed.Width; ++x) {
                const bool onScreen = x >= left && x < left + inside.Width && y >= top && y < top + inside.Height;
                const TColor expected = onScreen ? inside.At(x - left, y - top) : Black;
                // A plain comparison keeps the loop over 768 × 576 pixels quick, and QFAIL leaves
                // the test at the first wrong pixel with its place.
                if (framed.At(x, y) != expected)
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
    }
};

QTEST_APPLESS_MAIN(ScreenPictureTest)
#include "ScreenPictureTest.moc"
