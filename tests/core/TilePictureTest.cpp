// A tile drawn small: grown or shrunk to the square's side by whole pixels, a tile that is
// not square centred between bands, in both pixel layouts and clipped at the target's edge.
#include "core/tiles/TilePicture.h"

#include "core/machine/Palette.h"

#include <QTest>

#include <vector>

namespace {

constexpr std::uint8_t Corner = 1;
constexpr std::uint8_t Solid = 2;
constexpr std::uint8_t InkCode = 5;
constexpr TColor Background = RGB(0xAB, 0xCD, 0xEF);
constexpr TColor Padding = RGB(0x80, 0x80, 0x80);
constexpr int Side = 16;
// Beside the square, where nothing may be drawn.
constexpr std::uint32_t Untouched = 0xA5A5A5A5;

// Character 1 is its top-left pixel alone, character 2 solid, every other one empty.
charset::Bytes Characters()
{
    charset::Bytes set{};
    set[Corner * charset::RowsPerChar] = 0x80;
    std::fill_n(set.begin() + Solid * charset::RowsPerChar, charset::RowsPerChar, std::uint8_t{0xFF});
    return set;
}

// One tile of `width` x `height` cells, its first cell `first` and the others empty.
tiles::TileSet OneTile(int width, int height, std::uint8_t first)
{
    tiles::TileSet set;
    set.TileWidth = width;
    set.TileHeight = height;
    set.Codes = std::vector<std::uint8_t>(std::size_t(width * height), 32);
    set.Codes[0] = first;
    set.ColorCodes = std::vector<std::uint8_t>(std::size_t(width * height), InkCode);
    return set;
}

struct Drawn {
    std::vector<std::uint32_t> Pixels;
    int Width;
    render::PixelLayout Layout;
    std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y * Width + x)]; }
    std::uint32_t Of(TColor color) const { return render::InLayout(color, Layout); }
};

Drawn Draw(const tiles::TileSet& set, int x, int width, render::PixelLayout layout)
{
    Drawn drawn{std::vector<std::uint32_t>(std::size_t(width * Side), Untouched), width, layout};
    tiles::DrawTile({drawn.Pixels.data(), width, Side, width, layout}, x, 0, Side, set, 0, Characters(), {}, Background,
                    Padding);
    return drawn;
}

}  // namespace

Q_DECLARE_METATYPE(render::PixelLayout)

class TilePictureTest : public QObject {
    Q_OBJECT

private slots:
    void aSmallTileGrowsByWholePixels_data()
    {
        QTest::addColumn<render::PixelLayout>("layout");
        QTest::newRow("core picture") << render::PixelLayout::TColor;
        QTest::newRow("window picture") << render::PixelLayout::Argb32;
    }

    // One cell is 8 pixels: each of them is drawn 2 x 2.
    void aSmallTileGrowsByWholePixels()
    {
        QFETCH(render::PixelLayout, layout);
        const Drawn drawn = Draw(OneTile(1, 1, Corner), 0, Side, layout);
        const std::uint32_t ink = drawn.Of(palette::PaletteColor(InkCode));
        for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
            QCOMPARE(drawn.At(x, y), ink);
        for (const auto& [x, y] : {std::pair{2, 0}, {0, 2}, {15, 15}})
            QCOMPARE(drawn.At(x, y), drawn.Of(Background));
    }

    // 32 x 16 pixels shown as 16 x 8, every other one left out, between bands of 4 rows.
    void aWideTileShrinksAndIsCentred()
    {
        const Drawn drawn = Draw(OneTile(4, 2, Solid), 0, Side, render::PixelLayout::TColor);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const TColor expected = y < 4 || y >= 12 ? Padding
                    : x < 4 && y < 8                     ? palette::PaletteColor(InkCode)
                                                         : Background;
                QCOMPARE(drawn.At(x, y), expected);
            }
    }

    // Half the square lies left of the target: its right half, the tile's solid top-right
    // cell above an empty one, is drawn at the left edge, and nothing beyond the square.
    void theSquareIsClippedToTheTarget()
    {
        tiles::TileSet set = OneTile(2, 2, 32);
        set.Codes[1] = Solid;
        const Drawn drawn = Draw(set, -8, Side + 4, render::PixelLayout::TColor);
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < 8; ++x)
                QCOMPARE(drawn.At(x, y), y < 8 ? palette::PaletteColor(InkCode) : Background);
            for (int x = 8; x < Side + 4; ++x)
                QCOMPARE(drawn.At(x, y), Untouched);
        }
    }
};

QTEST_MAIN(TilePictureTest)
#include "TilePictureTest.moc"
