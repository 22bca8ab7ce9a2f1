// Pictures of known answers become screens and sets within a budget in every mode:
// what fits comes out exact (today's bytes where today's import takes it), what does not
// loses as little as the merging finds, and each mode's own limits are used.
#include "core/machine/ColorCode.h"
#include "core/machine/Palette.h"
#include "core/reduction/PerceptualColor.h"
#include "core/reduction/PictureReduction.h"
#include "core/render/ScreenPicture.h"

#include <QTest>

#include <functional>
#include <random>
#include <set>

namespace {

using reduction::Reduced;
using reduction::Settings;
using screen::DisplayMode;

// The colours are palette entries, so a picture painted in them can be shown without any error.
// The checks below name them by index: 113 for White, 0 for Black, 50 for Red, 85 for Green and 70
// for Blue. Changing an index here means changing the numbers expected there.
const TColor White = palette::PaletteColor(113);
const TColor Black = palette::PaletteColor(0);
const TColor Red = palette::PaletteColor(50);
const TColor Green = palette::PaletteColor(85);
const TColor Blue = palette::PaletteColor(70);
// The first row is 0x18 and not 0, which lets a check tell this letter from a blank character by
// one byte of the set.
constexpr charset::Rows LetterA = {0x18, 0x3C, 0x66, 0x7E, 0x66, 0x66, 0x66, 0x00};
constexpr charset::Rows Solid = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Builds a test picture cell by cell on a plain ground. Both painting methods return the picture
// itself, so calls chain on a temporary. The temporary lives only to the end of the statement, so
// the rows copy its image out at once.
struct Picture {
    pixels::Image image;

    // Without arguments the picture has the machine's own size, 40 x 25 cells, and is entirely
    // background.
    explicit Picture(TColor ground = White, int width = screenpicture::MachineWidth,
                     int height = screenpicture::MachineHeight)
        : image(width, height, ground)
    {}

    // Only the ink pixels are written; the rest keep what was painted before. Layers therefore
    // work: Solid in Black and then LetterA in White gives the letter reversed. The whole cell
    // should lie in the picture: in one of 400 x 123 pixels, cell 49, 14 covers 392 to 399 across
    // and 112 to 119 down.
    Picture& Paint(int column, int row, const charset::Rows& shape, TColor ink)
    {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (charset::IsInk(shape[std::size_t(y)], x))
                    image.At(column * 8 + x, row * 8 + y) = ink;
        return *this;
    }

    // A multicolour cell: each pair of pixels in one of four colours, row after row.
    Picture& PaintPairs(int column, int row, const std::array<TColor, 4>& colors)
    {
        // Halving x gives both pixels of a pair the same colour, and adding y shifts the colours
        // by one pair per row: row 0 reads 0 1 2 3, row 1 reads 1 2 3 0. Each colour thus covers
        // 16 of the 64 pixels.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.At(column * 8 + x, row * 8 + y) = colors[std::size_t((x / 2 + y) % 4)];
        return *this;
    }
};

// Three rows of the number's bits: any two of them differ in three pixels at least.
charset::Rows SpreadShape(int n)
{
    // Only the low 8 bits count, so 0 to 255 give 256 different shapes and 256 would be 0 again.
    // Shape 0 is the blank cell. Repeating the byte in three rows turns a difference of one bit
    // into three pixels.
    const auto bits = std::uint8_t(n);
    return {bits, bits, bits, 0, 0, 0, 0, 0};
}

// The budget is optional so that leaving it out means the mode's own limit, while an explicit 0
// still reaches the reducer and can be tested as a refusal.
Settings In(DisplayMode mode, std::optional<int> characters = std::nullopt,
            dither::Dithering dithering = dither::Dithering::None)
{
    Settings settings;
    settings.Mode = mode;
    settings.Characters = characters.value_or(reduction::CharacterLimit(mode));
    settings.Dithering = dithering;
    return settings;
}

// Takes the settings by value and returns the changed copy, so it wraps around In(). Entry 1 is
// expected back as the screen's Multicolour1 and entry 2 as its Multicolour2; entry 0 is left as
// it was.
Settings Fixed(Settings settings, std::uint8_t first, std::uint8_t second)
{
    settings.Fixed[1] = first;
    settings.Fixed[2] = second;
    return settings;
}

std::uint8_t CodeAt(const Reduced& r, int column, int row)
{
    return r.Screen.ScreenCodes[std::size_t(r.Screen.Index(column, row))];
}
std::uint8_t ColorAt(const Reduced& r, int column, int row)
{
    return r.Screen.ColorCodes[std::size_t(r.Screen.Index(column, row))];
}

// The cells whose pixels the screen shows otherwise than the picture has them.
std::set<std::pair<int, int>> WrongCells(const pixels::Image& picture, const Reduced& r)
{
    // The screen is drawn at scale 1, so the same coordinates mean the same pixel in both images.
    // The screen consists of whole cells and may be larger than the picture, 16 x 16 pixels for
    // one of 13 x 9, so the loops run over the picture's size. A cell with several wrong pixels
    // enters the set once.
    const pixels::Image shown = screenpicture::RenderScreen(r.Screen, r.Set, 1);
    std::set<std::pair<int, int>> wrong;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (shown.At(x, y) != picture.At(x, y))
                wrong.emplace(x / 8, y / 8);
    return wrong;
}

// QCOMPARE allows doubles a tolerance relative to the smaller value, which is nothing against 0.0,
// so both errors must be exactly zero. A failed comparison normally returns from this helper only;
// the failure is recorded and the caller goes on.
void CheckExact(const pixels::Image& picture, const Reduced& r)
{
    QCOMPARE(WrongCells(picture, r).size(), std::size_t{0});
    QCOMPARE(r.Measured.Perceptual, 0.0);
    QCOMPARE(r.Measured.Rgb, 0.0);
}

pixels::Image Noise(int width, int height)
{
    // The fixed seed gives the same picture on each call, so two reductions of it can be compared
    // and a failure can be repeated. Nearly all of the 24-bit colours drawn lie outside the
    // palette, so an exact result is not to be expected.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> color(0, 0xFFFFFF);
    pixels::Image image(width, height);
    for (TColor& pixel : image.Colors)
        pixel = color(random);
    return image;
}

}  // namespace

using Check = std::function<void(const pixels::Image&, const Reduced&)>;
// QTest's data columns carry values as metatypes. Check is a std::function so that a row can bring
// its own expectations along with its picture and settings.
Q_DECLARE_METATYPE(pixels::Image)
Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(Check)

class PictureReductionTest : public QObject {
    Q_OBJECT

private slots:
    void picturesThatFitGiveTodaysBytes_data()
    {
        QTest::addColumn<pixels::Image>("image");
        QTest::addColumn<Settings>("settings");

        // Two cells with the same shape in different inks need one character between them, since
        // the ink is kept per cell. With the blank this makes two characters, which is why the row
        // with a budget of 3 still fits.
        pixels::Image letters = Picture().Paint(3, 2, LetterA, Black).Paint(4, 2, LetterA, Red).image;
        QTest::newRow("two letters") << letters << In(DisplayMode::Standard);
        QTest::newRow("dithering changes nothing that fits")
            << letters << In(DisplayMode::Standard, 256, dither::Dithering::FloydSteinberg);
        QTest::newRow("ordered neither") << letters << In(DisplayMode::Standard, 3, dither::Dithering::Ordered);
        Picture full;
        // The 255 cells get shapes 1 to 255, the last one at column 14 of row 6. The untouched
        // cells after it supply the blank shape 0, which makes exactly 256 and fills the set
        // without any merging. The ink alternates to show that colour does not add shapes.
        for (int n = 0; n < 255; ++n)
            full.Paint(n % 40, n / 40, SpreadShape(n + 1), n % 2 ? Black : Green);
        QTest::newRow("256 shapes") << full.image << In(DisplayMode::Standard);
        pixels::Image doubled(640, 400);
        // Each pixel of the letters becomes a block of 2 x 2. The test still expects 40 x 25 cells
        // for it, not the 80 x 50 that 640 x 400 pixels would otherwise make.
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 640; ++x)
                doubled.At(x, y) = letters.At(x / 2, y / 2);
        QTest::newRow("a screenshot at twice its size") << doubled << In(DisplayMode::Standard);
    }

    void picturesThatFitGiveTodaysBytes()
    {
        QFETCH(pixels::Image, image);
        QFETCH(Settings, settings);
        // The existing import is the yardstick: the reducer must give its screen and its set byte
        // for byte, including which code each shape gets, not merely a screen that looks the same.
        const Result<screenpicture::ImportedScreen> today = screenpicture::ImageToScreen(image, false);
        QVERIFY(bool(today));
        const Result<Reduced> reduced = reduction::ReducePicture(image, settings);
        // The conditional asks for the error text only when there is one; a result that holds a
        // value has no error to read.
        QVERIFY2(bool(reduced), reduced ? "" : reduced.error().c_str());
        QVERIFY(reduced->Screen == today->Screen);
        QVERIFY(reduced->Set == today->Set);
        QCOMPARE(reduced->Measured.Perceptual, 0.0);
        QCOMPARE(reduction::ScreenSizeOf(image).Columns, 40);
        QCOMPARE(reduction::ScreenSizeOf(image).Rows, 25);
    }

    void picturesBecomeScreens_data()
    {
        QTest::addColumn<pixels::Image>("image");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<Check>("check");

        // The letter has 28 ink pixels, and repainting its top row leaves 26 black and 2 red. With
        // the white ground that is three colours, while a Standard cell shows the background and
        // one ink. Black must win, and only this cell may come out wrong.
        QTest::newRow("a third colour in one cell")
            << Picture().Paint(5, 3, LetterA, Black).Paint(5, 3, {0x18, 0, 0, 0, 0, 0, 0, 0}, Red).image
            << In(DisplayMode::Standard) << Check([](const pixels::Image& picture, const Reduced& r) {
                   QCOMPARE(WrongCells(picture, r), (std::set<std::pair<int, int>>{{5, 3}}));
                   QCOMPARE(r.Screen.BackColor, 113);
                   QCOMPARE(ColorAt(r, 5, 3), 0);
                   QVERIFY(r.Measured.Perceptual > 0);
                   QVERIFY(r.Measured.Rgb > 0);
                   QCOMPARE(r.CharactersUsed, 2);
               });

        Picture tooMany;
        for (int n = 0; n < 256; ++n)
            tooMany.Paint(n % 40, n / 40, SpreadShape(n), Black);
        // Shape 5 with one pixel more, placed in cell 256, the first one free. It is one pixel
        // away from shape 5 and at least four from the other shapes, which differ among themselves
        // by at least three. Merging it with shape 5 is therefore the single cheapest way down
        // from 257 to 256.
        charset::Rows nearFive = SpreadShape(5);
        nearFive[6] = 0x01;
        tooMany.Paint(16, 6, nearFive, Black);
        QTest::newRow("257 shapes in 256 characters merge the nearest pair")
            << tooMany.image << In(DisplayMode::Standard) << Check([](const pixels::Image& picture, const Reduced& r) {
                   QCOMPARE(r.CharactersUsed, 256);
                   QCOMPARE(CodeAt(r, 16, 6), CodeAt(r, 5, 0));
                   const std::set<std::pair<int, int>> wrong = WrongCells(picture, r);
                   // Each of the two shapes is used by one cell and costs one pixel to give up, so
                   // either may survive.
                   QVERIFY(wrong == (std::set<std::pair<int, int>>{{16, 6}}) ||
                           wrong == (std::set<std::pair<int, int>>{{5, 0}}));
                   // The measured error is a mean over the 320 x 200 pixels of the picture.
                   // Multiplied by 64000 it gives the sum, which is here the distance of the one
                   // pixel that shows black for white or the reverse.
                   QCOMPARE(
                       r.Measured.Perceptual * 64000,
                       double(perceptual::Distance(perceptual::PerceivedOf(Black), perceptual::PerceivedOf(White))));
               });
        // Of the 1000 cells 998 are blank and two hold the letter, so the blank must stay and both
        // letters vanish. The first row of the surviving character is 0, where the letter would
        // have 0x18.
        QTest::newRow("a budget of one keeps the shape most cells need")
            << Picture().Paint(0, 0, LetterA, Black).Paint(1, 0, LetterA, Red).image << In(DisplayMode::Standard, 1)
            << Check([](const pixels::Image& picture, const Reduced& r) {
                   QCOMPARE(r.CharactersUsed, 1);
                   QCOMPARE(WrongCells(picture, r).size(), std::size_t{2});
                   QCOMPARE(r.Set[std::size_t(CodeAt(r, 0, 0)) * 8], std::uint8_t{0});
               });

        const std::array<TColor, 4> pairColors{White, Red, Green, Blue};
        const Check hiresAndPairs = [](const pixels::Image& picture, const Reduced& r) {
            CheckExact(picture, r);
            QCOMPARE(r.Screen.Display.Mode, DisplayMode::Multicolour);
            QCOMPARE(ColorAt(r, 1, 1), 0);
            QVERIFY(colorcode::IsMulticolourCell(ColorAt(r, 2, 1)));
            // White is the background, and it is left open which two of the other colours are
            // shared and which one is the cell's own. The three are therefore compared as a set.
            QCOMPARE((std::set<int>{r.Screen.Display.Multicolour1, r.Screen.Display.Multicolour2,
                                    colorcode::PairInk(ColorAt(r, 2, 1))}),
                     (std::set<int>{50, 85, 70}));
        };
        const pixels::Image multicolour =
            Picture().Paint(1, 1, LetterA, Black).PaintPairs(2, 1, pairColors).PaintPairs(7, 7, pairColors).image;
        QTest::newRow("multicolour: hi-res and multicolour cells, shared colours found")
            << multicolour << In(DisplayMode::Multicolour) << hiresAndPairs;
        QTest::newRow("multicolour: shared colours fixed")
            << multicolour << Fixed(In(DisplayMode::Multicolour), 85, 50)
            << Check([hiresAndPairs](const pixels::Image& picture, const Reduced& r) {
                   hiresAndPairs(picture, r);
                   QCOMPARE(r.Screen.Display.Multicolour1, 85);
                   QCOMPARE(r.Screen.Display.Multicolour2, 50);
               });

        // Four quarters of the screen in four colours, a letter in each.
        Picture extended;
        const TColor grounds[] = {White, Red, Green, Blue};
        // Column / 10 picks the ground, so columns 0 to 9 are white, 10 to 19 red, 20 to 29 green
        // and 30 to 39 blue. The letters then go to columns 0, 10, 20 and 30.
        for (int column = 0; column < 40; ++column)
            for (int row = 0; row < 25; ++row)
                extended.Paint(column, row, Solid, grounds[column / 10]);
        for (int quarter = 0; quarter < 4; ++quarter)
            extended.Paint(quarter * 10, 0, LetterA, Black);
        QTest::newRow("extended: four backgrounds under one character")
            << extended.image << In(DisplayMode::ExtendedBackground)
            << Check([](const pixels::Image& picture, const Reduced& r) {
                   CheckExact(picture, r);
                   QCOMPARE(r.CharactersUsed, 2);
                   std::set<int> glyphs;
                   std::set<int> registers;
                   for (int quarter = 0; quarter < 4; ++quarter) {
                       // In this mode a code's low six bits name the character and its top two
                       // bits the background: code 65 is character 1 on background 1. The four
                       // letters must share the first part and differ in the second. Which colour
                       // lies in which register is left open.
                       glyphs.insert(CodeAt(r, quarter * 10, 0) % 64);
                       registers.insert(CodeAt(r, quarter * 10, 0) / 64);
                   }
                   QCOMPARE(glyphs.size(), std::size_t{1});
                   QCOMPARE(registers, (std::set<int>{0, 1, 2, 3}));
                   QCOMPARE((std::set<int>{r.Screen.BackColor, r.Screen.Display.Multicolour1,
                                           r.Screen.Display.Multicolour2, r.Screen.Display.Background3}),
                            (std::set<int>{113, 50, 85, 70}));
               });

        // Cell 1 is the letter in white on black and cell 2 is solid red, the reverse of a blank.
        // Adding 128 to a code shows its character reversed, so the blank at 32 and the letter
        // serve all the cells.
        QTest::newRow("reverse: a letter and its reverse share a character")
            << Picture()
                   .Paint(0, 0, LetterA, Black)
                   .Paint(1, 0, Solid, Black)
                   .Paint(1, 0, LetterA, White)
                   .Paint(2, 0, Solid, Red)
                   .image
            << In(DisplayMode::Reverse) << Check([](const pixels::Image& picture, const Reduced& r) {
                   CheckExact(picture, r);
                   QCOMPARE(r.CharactersUsed, 2);
                   QCOMPARE(CodeAt(r, 1, 0), CodeAt(r, 0, 0) + 128);
                   QCOMPARE(CodeAt(r, 2, 0), 32 + 128);
                   QCOMPARE(CodeAt(r, 3, 0), 32);
               });

        // Sizes round up to whole cells: 123 rows of pixels make 15 full cells and 3 rows over, so
        // the screen is 16 high. The letter in cell 49, 14 proves that cells beyond column 39 are
        // kept.
        QTest::newRow("larger than the machine's screen: a screen of its size")
            << Picture(White, 400, 123).Paint(49, 14, LetterA, Black).image << In(DisplayMode::Standard)
            << Check([](const pixels::Image& picture, const Reduced& r) {
                   QCOMPARE(r.Screen.Width, 50);
                   QCOMPARE(r.Screen.Height, 16);
                   CheckExact(picture, r);
               });
        QTest::newRow("a small picture: its cells only") << Picture(Green, 13, 9).image << In(DisplayMode::Multicolour)
                                                         << Check([](const pixels::Image& picture, const Reduced& r) {
                                                                QCOMPARE(r.Screen.Width, 2);
                                                                QCOMPARE(r.Screen.Height, 2);
                                                                CheckExact(picture, r);
                                                            });
    }

    void picturesBecomeScreens()
    {
        QFETCH(pixels::Image, image);
        QFETCH(Settings, settings);
        QFETCH(Check, check);
        const Result<Reduced> reduced = reduction::ReducePicture(image, settings);
        QVERIFY2(bool(reduced), reduced ? "" : reduced.error().c_str());
        check(image, *reduced);
        // These hold for every row, whatever its own check looks at: the budget is never passed,
        // and the size announced beforehand is the size of the screen delivered.
        QVERIFY(reduced->CharactersUsed <= settings.Characters);
        QCOMPARE(reduction::ScreenSizeOf(image).Columns, reduced->Screen.Width);
        QCOMPARE(reduction::ScreenSizeOf(image).Rows, reduced->Screen.Height);
    }

    // The same picture and settings give the same bytes, and the figure is the error of
    // the screen as the renderer draws it.
    void reductionIsDeterministicAndMeasured_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::newRow("standard, Floyd-Steinberg") << In(DisplayMode::Standard, 40, dither::Dithering::FloydSteinberg);
        QTest::newRow("reverse, ordered") << In(DisplayMode::Reverse, 30, dither::Dithering::Ordered);
        QTest::newRow("multicolour") << In(DisplayMode::Multicolour, 50);
        QTest::newRow("extended, Floyd-Steinberg")
            << In(DisplayMode::ExtendedBackground, 20, dither::Dithering::FloydSteinberg);
    }

    void reductionIsDeterministicAndMeasured()
    {
        QFETCH(Settings, settings);
        // The picture takes 11 x 8 cells, the last ones only partly covered. Its 88 noisy cells
        // are more than any of the budgets, 20 to 50, so the reducer is expected to use the budget
        // in full.
        const pixels::Image noise = Noise(83, 61);
        const Result<Reduced> first = reduction::ReducePicture(noise, settings);
        const Result<Reduced> second = reduction::ReducePicture(noise, settings);
        QVERIFY(first && second);
        QVERIFY(first->Screen == second->Screen);
        QVERIFY(first->Set == second->Set);
        QCOMPARE(first->CharactersUsed, settings.Characters);

        const pixels::Image shown = screenpicture::RenderScreen(first->Screen, first->Set, 1);
        double perceived = 0;
        double rgb = 0;
        // The error is summed afresh from the drawn screen over the picture's 5063 pixels. The
        // part of the last cells that lies outside the picture, up to 88 x 64, must not enter the
        // mean.
        for (int y = 0; y < noise.Height; ++y)
            for (int x = 0; x < noise.Width; ++x) {
                perceived += perceptual::Distance(perceptual::PerceivedOf(noise.At(x, y)),
                                                  perceptual::PerceivedOf(shown.At(x, y)));
                rgb += perceptual::RgbDistance(noise.At(x, y), shown.At(x, y));
            }
        QCOMPARE(first->Measured.Perceptual, perceived / (83 * 61));
        QCOMPARE(first->Measured.Rgb, rgb / (83 * 61));
    }

    void budgetAgainstTheMachinesLimit()
    {
        // This makes 20 x 12 cells, so with 256 characters each of the 240 can have its own, and
        // what error remains comes from the mode's colours. With 16 characters cells must share,
        // which has to cost more; hence the strict comparison there.
        const pixels::Image noise = Noise(160, 96);
        const Result<reduction::Error> limit = reduction::MachineLimit(noise, In(DisplayMode::Standard));
        const Result<Reduced> all = reduction::ReducePicture(noise, In(DisplayMode::Standard, 256));
        const Result<Reduced> few = reduction::ReducePicture(noise, In(DisplayMode::Standard, 16));
        QVERIFY(limit && all && few);
        QVERIFY(limit->Perceptual <= all->Measured.Perceptual);
        QVERIFY(all->Measured.Perceptual < few->Measured.Perceptual);
    }

    void settingsOutOfRangeAreRefused_data()
    {
        QTest::addColumn<pixels::Image>("image");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("reason");
        const pixels::Image picture = Picture().image;
        QTest::newRow("empty") << pixels::Image() << In(DisplayMode::Standard) << "The picture is empty";
        // The refused values lie just outside their ranges: 8193 pixels, 0 and 257 characters, 129
        // in Reverse, 65 in Extended background and palette index 128. A limit that is off by one
        // therefore shows.
        QTest::newRow("too wide") << pixels::Image(8193, 8) << In(DisplayMode::Standard)
                                  << "The picture is 8193 × 8 pixels; a screen is at most 8192 × 8192 pixels";
        QTest::newRow("no characters") << picture << In(DisplayMode::Standard, 0)
                                       << "A set in Standard mode holds 1 to 256 characters, not 0";
        QTest::newRow("257 characters") << picture << In(DisplayMode::Standard, 257) << "not 257";
        QTest::newRow("129 in reverse") << picture << In(DisplayMode::Reverse, 129)
                                        << "A set in Reverse mode holds 1 to 128 characters";
        QTest::newRow("65 in extended") << picture << In(DisplayMode::ExtendedBackground, 65)
                                        << "A set in Extended background mode holds 1 to 64 characters";
        QTest::newRow("a colour past the palette")
            << picture << Fixed(In(DisplayMode::Multicolour), 128, 0) << "a palette index 0 to 127, not 128";
    }

    void settingsOutOfRangeAreRefused()
    {
        QFETCH(pixels::Image, image);
        QFETCH(Settings, settings);
        QFETCH(QString, reason);
        const Result<Reduced> reduced = reduction::ReducePicture(image, settings);
        QVERIFY(!reduced);
        // A row may give only the telling part of the message, such as "not 257", so the text is
        // searched for and not compared whole.
        QVERIFY2(QString::fromStdString(reduced.error()).contains(reason), reduced.error().c_str());
    }
};

// No application object is created, so these tests must not use anything that needs one.
QTEST_APPLESS_MAIN(PictureReductionTest)
#include "PictureReductionTest.moc"
