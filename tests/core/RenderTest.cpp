// Character bytes drawn into pixels: a character against its expected pixels at each
// scale and over each edge, in both pixel layouts; cells and sheet characters at their
// places; and the set's sheet and the screen as pictures, each the very picture the
// drawing code gave before it became one renderer.
#include "core/render/Render.h"

#include "core/machine/Palette.h"
#include "core/render/ScreenPicture.h"
#include "core/render/SetPicture.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// An F with a dot at its bottom right: mirrored, shifted or turned, it looks different.
constexpr charset::Rows Shape = {0xFE, 0x80, 0x80, 0xFC, 0x80, 0x80, 0x80, 0x01};
// A character at scale 2 is 16 x 16 pixels, more than the target holds, so at scales 2 and 3 at
// least one edge cuts it wherever it lands.
constexpr int TargetWidth = 12;
constexpr int TargetHeight = 10;
// Rows of the target lie further apart than its width, and what lies between must stay.
constexpr int TargetStride = 14;
// The top byte is A5, while a colour has 00 there in the core layout and FF in the Qt layout. No
// drawn pixel can therefore be taken for an untouched one.
constexpr std::uint32_t Untouched = 0xA5A5A5A5;
// RGB puts red in the lowest byte, so this is 0x00563412 as a TColor, while the Qt layout holds
// the same ink as 0xFF123456. Three different parts make a swap of red and blue visible.
constexpr TColor CellInk = RGB(0x12, 0x34, 0x56);
constexpr TColor CellBackground = RGB(0xAB, 0xCD, 0xEF);

// These two go into the sheet pictures behind the digests; other values would need other digests.
constexpr TColor Ink = RGB(0x12, 0x34, 0x56);
constexpr TColor Paper = RGB(0xFE, 0xDC, 0xBA);

// Bytes without a pattern, so that every row pattern turns up in some character.
charset::Bytes ScrambledSet()
{
    // Gives the same bytes on every run, because the seed is fixed. The digests of
    // picturesAsBefore depend on them, so the seed and both constants below must stay as they are.
    charset::Bytes set{};
    std::uint32_t state = 2024;
    for (std::uint8_t& row : set) {
        // Unsigned arithmetic wraps at 2^32, which the generator relies on. From 2024 the first
        // state is 87935527, whose top byte is 5. The top byte is taken because the low bits of
        // such a generator repeat after a few steps.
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
        // 13 is odd, so any 256 cells in a row go through all 256 colour codes, flashing ones
        // included. Cell 20 gets 260 - 256 = 4.
        data.ColorCodes[std::size_t(i)] = std::uint8_t(i * 13);
        // The added row number shifts the pattern from row to row, so a cell read from the wrong
        // row shows. With 40 columns, cell 40 gets 280 + 1 - 256 = 25.
        data.ScreenCodes[std::size_t(i)] = std::uint8_t(i * 7 + i / screen::ColumnCount);
    }
    return data;
}

// Hashes the colours as they lie in memory, so the byte order of the machine is part of the
// digest. Width and height are not: two pictures with the same run of pixels but different widths
// would agree, which is why the test compares the width separately.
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
    // The buffer covers the whole stride, 14 x 10 pixels, so the two pixels between one row and
    // the next are compared as well. A drawing call that runs past the width of 12 is caught there
    // instead of going unnoticed.
    std::vector<std::uint32_t> pixels(std::size_t(TargetStride * TargetHeight), Untouched);
    for (int y = 0; y < TargetHeight; ++y)
        for (int x = 0; x < TargetWidth; ++x) {
            // Needs ten lines of twelve characters. The pixel at 2, 1 goes to index 1 * 14 + 2 =
            // 16.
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
    // Works on its own copy, as the picture is passed by value, so one rendered screen serves
    // several cells. With a side of 16, cell 17, 9 keeps x from 272 to 287 and y from 144 to 159.
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (x / side != column || y / side != row)
                picture.At(x, y) = Untouched;
    return picture;
}

// The screen's colours in the mode tests, each its own palette index: the background
// '-', multicolour 1 '1', multicolour 2 '2', background 3 '3'.
constexpr std::uint8_t ModeBack = 0x71;
// None of the four screen colours has bit 7 set, so they can be looked up in the palette as they
// are.
constexpr std::uint8_t ModeMulticolour1 = 0x32;
constexpr std::uint8_t ModeMulticolour2 = 0x45;
constexpr std::uint8_t ModeBackground3 = 0x27;
// Cell colours: hi-res (bit 3 clear), multicolour (bit 3 set), and flashing.
constexpr std::uint8_t HiresColor = 0x16;
// 0x1D is 0001 1101: bit 3 set, bit 7 clear.
constexpr std::uint8_t MulticolourColor = 0x1D;
// The flashing colours are the two above with bit 7 added: 0x16 becomes 0x96 and 0x1D becomes
// 0x9D.
constexpr std::uint8_t FlashingColor = 0x96;
constexpr std::uint8_t FlashingMulticolourColor = 0x9D;

// Code 1 and its reverse 129 differ, as do 65 and 193, so a mode that takes the wrong
// glyph shows it.
charset::Bytes ModeSet()
{
    // A character's eight rows start at its code times 8. Codes 1, 65, 129 and 193 share their low
    // six bits and differ in the top two, which is what extended background mode tells apart. The
    // rows of 193 are expected nowhere in the table, so they turn up only if a mode picks the
    // wrong character.
    charset::Bytes set{};
    std::copy(Shape.begin(), Shape.end(), set.begin() + 8);
    std::fill_n(set.begin() + 65 * 8, 8, std::uint8_t(0x3C));
    std::fill_n(set.begin() + 129 * 8, 8, std::uint8_t(0x0F));
    std::fill_n(set.begin() + 193 * 8, 8, std::uint8_t(0xAA));
    return set;
}

// Shape in '#' on '-', as rows of characters.
const QStringList ShapeRows = {"#######-", "#-------", "#-------", "######--",
                               "#-------", "#-------", "#-------", "-------#"};

// Replaces both marks in one pass over a copy, so ink and background can even trade places: with
// '-' and '#' the picture comes out reversed, and ShapeRows itself stays as it is.
QStringList Painted(QStringList rows, QChar ink, QChar background)
{
    for (QString& row : rows)
        for (QChar& c : row)
            c = c == '#' ? ink : background;
    return rows;
}

QStringList Solid(QChar c) { return QStringList(8, QString(8, c)); }

}  // namespace

// Makes these types usable as test columns. The macros have to stand in the global namespace and
// ahead of the addColumn calls that name the types.
Q_DECLARE_METATYPE(pixels::Image)
Q_DECLARE_METATYPE(render::PixelLayout)
Q_DECLARE_METATYPE(screen::DisplayMode)
Q_DECLARE_METATYPE(render::FlashPhase)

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
        // The same colours in both layouts: the core layout has blue, green, red from the top, the
        // Qt layout an opaque alpha byte and then red, green, blue.
        QTest::newRow("scale 1, core layout")
            << QPoint(2, 1) << 1 << render::PixelLayout::TColor << wholeAtOne << 0x00563412u << 0x00EFCDABu;
        QTest::newRow("scale 1, Qt layout")
            << QPoint(2, 1) << 1 << render::PixelLayout::Argb32 << wholeAtOne << 0xFF123456u << 0xFFABCDEFu;
        // From x = 4, eight pixels are left, which is four character columns, and from y = 2 eight
        // lines, which is four rows. The last two lines therefore show the fourth row, 0xFC.
        QTest::newRow("scale 2 over the right and bottom edges")
            << QPoint(4, 2) << 2 << render::PixelLayout::Argb32
            << QStringList{"............", "............", "....########", "....########", "....##------",
                           "....##------", "....##------", "....##------", "....########", "....########"}
            << 0xFF123456u << 0xFFABCDEFu;
        // Five pixels are cut at the left, so the third column begins with half a block: 1 + 3 * 2
        // = 7 ink pixels in the row 0xFC. Three are cut at the top, so the second row has one line
        // left. The character ends at x = -5 + 16 = 11, and the last column stays untouched.
        QTest::newRow("scale 2 over the left and top edges, half blocks")
            << QPoint(-5, -3) << 2 << render::PixelLayout::TColor
            << QStringList{"-----------.", "-----------.", "-----------.", "#######----.", "#######----.",
                           "-----------.", "-----------.", "-----------.", "-----------.", "-----------."}
            << 0x00563412u << 0x00EFCDABu;
        // The character ends exactly at 12, 10, so the dot at its bottom right must fill the last
        // 2 x 2 pixels.
        QTest::newRow("scale 2 ending in the bottom right corner")
            << QPoint(-4, -6) << 2 << render::PixelLayout::Argb32
            << QStringList{"########----", "########----", "------------", "------------", "------------",
                           "------------", "------------", "------------", "----------##", "----------##"}
            << 0xFF123456u << 0xFFABCDEFu;
        // Nine pixels by six are left, which is three columns and two rows of the character.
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
        // A scale of 0 must draw nothing and must not be divided by.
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
        // The target refers to the vector's memory, so the vector must not be resized while the
        // target is in use.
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
            // The first cell, one in the middle and the last of 40 x 25, so both ends of the index
            // calculation are covered.
            for (const QPoint cell : {QPoint(0, 0), QPoint(17, 9), QPoint(39, 24)}) {
                // As large as the whole screen and filled with Untouched, so that a cell drawn at
                // the wrong place or beyond its block shows in the comparison.
                pixels::Image alone(screen.Width, screen.Height, Untouched);
                render::DrawScreenCell(render::TargetOf(alone), data, set, cell.x(), cell.y(), scale);
                QCOMPARE(alone.Colors, OnlyCell(screen, cell.x(), cell.y(), 8 * scale).Colors);
            }
            for (const int code : {0, 0x4B, 0xFF}) {
                pixels::Image alone(sheet.Width, sheet.Height, Untouched);
                render::DrawSheetCharacter(render::TargetOf(alone), set, std::uint8_t(code), CellInk, CellBackground,
                                           scale);
                // The sheet has 16 characters to a row: 0x4B is 75, which stands in column 11 of
                // row 4.
                QCOMPARE(alone.Colors, OnlyCell(sheet, code % 16, code / 16, 8 * scale).Colors);
            }
        }
    }

    // Each mode by the machine's rules, the cell drawn at the top left at scales 1 and 2.
    // In the pictures '#' is the cell's colour without the flash bit, 'P' its colour bits
    // 0-2 with its luminance, and '-', '1', '2', '3' the screen's four colours.
    void everyModeByTheMachinesRules_data()
    {
        using Mode = screen::DisplayMode;
        using Phase = render::FlashPhase;
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("color");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QStringList>("expected");
        const QStringList shape = ShapeRows;
        const QStringList reversed = Painted(ShapeRows, '-', '#');
        // Two bits make one double-width pixel: 00 is the background, 01 multicolour 1, 10
        // multicolour 2 and 11 the cell's colour. The first row, 0xFE, is 11 11 11 10 and so gives
        // PPPPPP22; the last, 0x01, ends in 01 and gives ------11.
        const QStringList pairs = {"PPPPPP22", "22------", "22------", "PPPPPP--",
                                   "22------", "22------", "22------", "------11"};
        const QStringList glyph129(8, "----####");

        QTest::newRow("standard: hi-res") << Mode::Standard << 1 << int(HiresColor) << Phase::On << shape;
        // Outside multicolour mode, bit 3 is simply part of the colour, so '#' stands for the
        // whole of 0x1D here.
        QTest::newRow("standard: multicolour colour is hi-res")
            << Mode::Standard << 1 << int(MulticolourColor) << Phase::On << shape;
        QTest::newRow("standard: flashing, on") << Mode::Standard << 1 << int(FlashingColor) << Phase::On << shape;
        QTest::newRow("standard: flashing, off")
            << Mode::Standard << 1 << int(FlashingColor) << Phase::Off << Solid('-');
        QTest::newRow("standard: 129 is its own character")
            << Mode::Standard << 129 << int(HiresColor) << Phase::On << glyph129;
        QTest::newRow("standard: 65 shows 65")
            << Mode::Standard << 65 << int(HiresColor) << Phase::On << QStringList(8, "--####--");

        QTest::newRow("reverse: hi-res") << Mode::Reverse << 1 << int(HiresColor) << Phase::On << shape;
        // With bit 7 taken off, 129 is 1, so the rows of character 129 itself must not appear.
        QTest::newRow("reverse: 129 is 1 reversed") << Mode::Reverse << 129 << int(HiresColor) << Phase::On << reversed;
        QTest::newRow("reverse: flashing, on") << Mode::Reverse << 1 << int(FlashingColor) << Phase::On << shape;
        QTest::newRow("reverse: flashing, off") << Mode::Reverse << 1 << int(FlashingColor) << Phase::Off << Solid('-');
        QTest::newRow("reverse: flashing reversed, on")
            << Mode::Reverse << 129 << int(FlashingColor) << Phase::On << reversed;
        // The off phase blanks the character before it is reversed, so the cell fills with its own
        // colour and not with the background.
        QTest::newRow("reverse: flashing reversed, off")
            << Mode::Reverse << 129 << int(FlashingColor) << Phase::Off << Solid('#');

        QTest::newRow("multicolour: hi-res cell") << Mode::Multicolour << 1 << int(HiresColor) << Phase::On << shape;
        QTest::newRow("multicolour: multicolour cell")
            << Mode::Multicolour << 1 << int(MulticolourColor) << Phase::On << pairs;
        // Bit 7 is set, but the character must stay in the off phase, in the colour without that
        // bit.
        QTest::newRow("multicolour: no flash for hi-res")
            << Mode::Multicolour << 1 << int(FlashingColor) << Phase::Off << shape;
        QTest::newRow("multicolour: no flash for pairs")
            << Mode::Multicolour << 1 << int(FlashingMulticolourColor) << Phase::Off << pairs;
        QTest::newRow("multicolour: 129 is its own character")
            << Mode::Multicolour << 129 << int(HiresColor) << Phase::On << glyph129;

        QTest::newRow("extended: code 1 on the background")
            << Mode::ExtendedBackground << 1 << int(HiresColor) << Phase::On << shape;
        // The top two bits of the code pick the background and the low six the character: 65 is 64
        // + 1, 129 is 2 * 64 + 1 and 193 is 3 * 64 + 1, so these rows all show character 1.
        QTest::newRow("extended: code 65 on multicolour 1")
            << Mode::ExtendedBackground << 65 << int(HiresColor) << Phase::On << Painted(ShapeRows, '#', '1');
        QTest::newRow("extended: code 129 on multicolour 2")
            << Mode::ExtendedBackground << 129 << int(HiresColor) << Phase::On << Painted(ShapeRows, '#', '2');
        QTest::newRow("extended: code 193 on background 3")
            << Mode::ExtendedBackground << 193 << int(HiresColor) << Phase::On << Painted(ShapeRows, '#', '3');
        QTest::newRow("extended: no flash")
            << Mode::ExtendedBackground << 1 << int(FlashingColor) << Phase::Off << shape;
        QTest::newRow("extended: no multicolour")
            << Mode::ExtendedBackground << 1 << int(MulticolourColor) << Phase::On << shape;
    }

    void everyModeByTheMachinesRules()
    {
        QFETCH(screen::DisplayMode, mode);
        QFETCH(int, code);
        QFETCH(int, color);
        QFETCH(render::FlashPhase, phase);
        QFETCH(QStringList, expected);
        screen::ScreenData data = screen::FreshScreen();
        screen::SetBackColor(data, ModeBack);
        data.Display = {.Mode = mode,
                        .Multicolour1 = ModeMulticolour1,
                        .Multicolour2 = ModeMulticolour2,
                        .Background3 = ModeBackground3,
                        .Border = 0};
        data.ScreenCodes[0] = std::uint8_t(code);
        data.ColorCodes[0] = std::uint8_t(color);
        // Turns the marks of the expected pictures into colours. '#' drops bit 7 alone, 'P' bit 3
        // as well: 0x1D and 0x9D both give 0x1D for '#' and 0x15 for 'P'. A mark missing here
        // makes at() throw.
        const std::map<QChar, TColor> colors = {
            {'#', palette::PaletteColor(color & 0x7F)},     {'P', palette::PaletteColor(color & 0x77)},
            {'-', palette::PaletteColor(ModeBack)},         {'1', palette::PaletteColor(ModeMulticolour1)},
            {'2', palette::PaletteColor(ModeMulticolour2)}, {'3', palette::PaletteColor(ModeBackground3)}};
        for (int scale = 1; scale <= 2; ++scale) {
            // Exactly one cell in size, so each pixel must be drawn; one left Untouched matches
            // none of the colours.
            pixels::Image picture(8 * scale, 8 * scale, Untouched);
            render::DrawScreenCell(render::TargetOf(picture), data, ModeSet(), 0, 0, scale, phase);
            for (int y = 0; y < picture.Height; ++y)
                for (int x = 0; x < picture.Width; ++x)
                    QVERIFY2(picture.At(x, y) == colors.at(expected[y / scale][x / scale]),
                             qPrintable(QString("pixel %1, %2 at scale %3").arg(x).arg(y).arg(scale)));
        }
    }

    // Pairs over every edge as hi-res characters are: two target pixels per pair at
    // scale 1, each pixel cut off where the target ends.
    void multicolourAtEveryPlace()
    {
        // Indexed by the value of the bit pair, 0 to 3. Four different values show which pair a
        // pixel was taken from.
        const render::PairColors pairColors = {0x000001, 0x000002, 0x000003, 0x000004};
        for (int scale = 1; scale <= 3; ++scale)
            for (int y = -8 * scale - 2; y <= TargetHeight + 2; ++y)
                for (int x = -8 * scale - 2; x <= TargetWidth + 2; ++x) {
                    std::vector<std::uint32_t> pixels(std::size_t(TargetStride * TargetHeight), Untouched);
                    const render::Target target{pixels.data(), TargetWidth, TargetHeight, TargetStride,
                                                render::PixelLayout::TColor};
                    render::DrawMulticolourCharacter(target, x, y, Shape, pairColors, scale);
                    std::vector<std::uint32_t> expected(pixels.size(), Untouched);
                    for (int ty = std::max(y, 0); ty < std::min(y + 8 * scale, TargetHeight); ++ty)
                        for (int tx = std::max(x, 0); tx < std::min(x + 8 * scale, TargetWidth); ++tx) {
                            // A pair covers 2 * scale target pixels, and tx - x stays below 8 *
                            // scale, so this runs from 0 to 3.
                            const int pair = (tx - x) / (2 * scale);
                            // The shift binds tighter than the mask. Pair 0 is in the top two
                            // bits, shifted by 6, and pair 3 in the lowest, shifted by 0: for 0xFE
                            // pair 3 gives 2.
                            const int bits = Shape[std::size_t((ty - y) / scale)] >> (6 - 2 * pair) & 3;
                            expected[std::size_t(ty * TargetStride + tx)] = pairColors[std::size_t(bits)];
                        }
                    QVERIFY2(pixels == expected, qPrintable(QString("at %1, %2, scale %3").arg(x).arg(y).arg(scale)));
                }
    }

    // The digests were taken of the pictures the sheet and screen exports drew before
    // the renderer; a picture that differs in any pixel changes its digest.
    void picturesAsBefore_data()
    {
        QTest::addColumn<pixels::Image>("picture");
        // The expected width: a sheet is 16 characters of 8 pixels, 128 at scale 1, and a screen
        // 40 cells, 320 at scale 1.
        QTest::addColumn<int>("side");
        QTest::addColumn<QByteArray>("digest");
        const charset::Bytes set = ScrambledSet();
        const screen::ScreenData data = VariedScreen();
        // The digests are written in lower case because toHex gives lower case and the byte arrays
        // are compared exactly.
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
        // Checked ahead of the digest, so a picture of the wrong size is reported as such and not
        // just as a different hash.
        QCOMPARE(picture.Width, side);
        QCOMPARE(Digest(picture), digest);
    }
};

// No application object is created; points, strings, hashes and the project's own pictures are
// used without one.
QTEST_APPLESS_MAIN(RenderTest)
#include "RenderTest.moc"
