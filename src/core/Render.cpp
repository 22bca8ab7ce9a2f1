#include "core/Render.h"

#include "core/Palette.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace render {

namespace {

using Pixel = std::uint32_t;
// Positions on the target, wide enough that no scale or place overflows.
using Wide = std::int64_t;
using CharacterRows = std::span<const std::uint8_t, charset::RowsPerChar>;
constexpr int CharacterSide = charset::RowsPerChar;

// Ink and background as the target keeps them, converted once for a whole character.
struct Pens {
    Pixel Ink;
    Pixel Background;
};

Pixel InLayout(TColor color, PixelLayout layout)
{
    if (layout == PixelLayout::TColor)
        return color;
    return 0xFF000000u | Pixel{RedOf(color)} << 16 | Pixel{GreenOf(color)} << 8 | Pixel{BlueOf(color)};
}

Pens PensFor(const Target& target, TColor ink, TColor background)
{
    return {InLayout(ink, target.Layout), InLayout(background, target.Layout)};
}

// A text mode is two rules: what a screen cell shows (LookOfCell) and how a row byte
// becomes pixels (PaintRow). Hi-res is the only mode yet; another is added as its own
// pair of rules, chosen in these two places.

// The character a cell shows and the colours it is shown in.
struct CellLook {
    CharacterRows Rows;
    TColor Ink;
    TColor Background;
};

// Hi-res: the cell's character in the colour of its colour code on the screen's background.
CellLook LookOfCell(const screen::ScreenData& screen, const charset::Bytes& set, int cell)
{
    const std::size_t code = screen.ScreenCodes[std::size_t(cell)];
    return {CharacterRows(set.data() + code * CharacterSide, CharacterSide),
            palette::PaletteColor(screen.ColorCodes[std::size_t(cell)]), palette::PaletteColor(screen.BackColor)};
}

// For each pattern of four character pixels, all ones in the lanes of its ink pixels,
// each pixel `Scale` lanes wide. With them a row is two lookups and a select, which the
// compiler turns into a few vector steps; the masks know no colour, so they are made once.
template <int Scale>
constexpr auto InkMasks = [] {
    std::array<std::array<Pixel, CharacterSide / 2 * Scale>, 16> masks{};
    for (std::size_t bits = 0; bits < masks.size(); ++bits)
        for (std::size_t lane = 0; lane < masks[bits].size(); ++lane)
            masks[bits][lane] = (bits << (4 + lane / Scale)) & 0x80 ? ~Pixel{0} : 0;
    return masks;
}();

template <int Scale>
using RowPixels = std::array<Pixel, CharacterSide * Scale>;

// Hi-res: ink for a set bit, background for a clear one.
template <int Scale>
RowPixels<Scale> PaintRow(std::uint8_t bits, Pens pens)
{
    const Pixel inkBits = pens.Ink ^ pens.Background;
    const auto& left = InkMasks<Scale>[bits >> 4];
    const auto& right = InkMasks<Scale>[bits & 15];
    RowPixels<Scale> pixels;
    for (std::size_t lane = 0; lane < left.size(); ++lane)
        pixels[lane] = pens.Background ^ (left[lane] & inkBits);
    for (std::size_t lane = 0; lane < right.size(); ++lane)
        pixels[left.size() + lane] = pens.Background ^ (right[lane] & inkBits);
    return pixels;
}

// A character wholly inside the target at one of the scales the windows draw at, with
// each row of blocks made once and stored down. Stored pixel by pixel, the row stays in
// vector registers; a memcpy or std::copy would take it through memory first.
template <int Scale>
void DrawInside(Pixel* topLeft, std::ptrdiff_t stride, CharacterRows rows, Pens pens)
{
    Pixel* line = topLeft;
    for (const std::uint8_t bits : rows) {
        const RowPixels<Scale> row = PaintRow<Scale>(bits, pens);
        for (int copy = 0; copy < Scale; ++copy, line += stride)
            for (std::size_t i = 0; i < row.size(); ++i)
                line[i] = row[i];
    }
}

// Any scale at any place: each row of blocks is made once in its first visible line,
// within the target's columns, and copied to the rest of its visible lines.
void DrawClipped(const Target& target, Wide x, Wide y, CharacterRows rows, Pens pens, int scale)
{
    const Wide left = std::max(x, Wide{0});
    const Wide right = std::min(x + CharacterSide * Wide{scale}, Wide{target.Width});
    if (left >= right)
        return;
    const auto bytes = std::size_t(right - left) * sizeof(Pixel);
    for (int r = 0; r < CharacterSide; ++r) {
        const Wide top = std::max(y + r * Wide{scale}, Wide{0});
        const Wide bottom = std::min(y + (r + 1) * Wide{scale}, Wide{target.Height});
        if (top >= bottom)
            continue;
        const RowPixels<1> row = PaintRow<1>(rows[std::size_t(r)], pens);
        Pixel* const first = target.Pixels + top * target.Stride;
        for (Wide column = left; column < right; ++column)
            first[column] = row[std::size_t((column - x) / scale)];
        for (Wide line = top + 1; line < bottom; ++line)
            std::memcpy(target.Pixels + line * target.Stride + left, first + left, bytes);
    }
}

void DrawRows(const Target& target, Wide x, Wide y, CharacterRows rows, Pens pens, int scale)
{
    if (scale < 1)
        return;
    const Wide side = CharacterSide * Wide{scale};
    const bool inside = x >= 0 && y >= 0 && x + side <= target.Width && y + side <= target.Height;
    Pixel* const topLeft = inside ? target.Pixels + y * target.Stride + x : nullptr;
    if (inside && scale == 1)
        DrawInside<1>(topLeft, target.Stride, rows, pens);
    else if (inside && scale == 2)
        DrawInside<2>(topLeft, target.Stride, rows, pens);
    else
        DrawClipped(target, x, y, rows, pens, scale);
}

void DrawSheetRows(const Target& target, const charset::Bytes& set, std::uint8_t code, Pens pens, int scale)
{
    const Wide side = CharacterSide * Wide{scale};
    DrawRows(target, code % SheetColumns * side, code / SheetColumns * side,
             CharacterRows(set.data() + std::size_t(code) * CharacterSide, CharacterSide), pens, scale);
}

}  // namespace

Target TargetOf(pixels::Image& image)
{
    return {image.Colors.data(), image.Width, image.Height, image.Width, PixelLayout::TColor};
}

void DrawCharacter(const Target& target, int x, int y, std::span<const std::uint8_t, charset::RowsPerChar> rows,
                   TColor ink, TColor background, int scale)
{
    DrawRows(target, x, y, rows, PensFor(target, ink, background), scale);
}

void DrawSheetCharacter(const Target& target, const charset::Bytes& set, std::uint8_t code, TColor ink,
                        TColor background, int scale)
{
    DrawSheetRows(target, set, code, PensFor(target, ink, background), scale);
}

void DrawSheet(const Target& target, const charset::Bytes& set, TColor ink, TColor background, int scale)
{
    const Pens pens = PensFor(target, ink, background);
    for (int code = 0; code < charset::CharCount; ++code)
        DrawSheetRows(target, set, std::uint8_t(code), pens, scale);
}

void DrawScreenCell(const Target& target, const screen::ScreenData& screen, const charset::Bytes& set, int column,
                    int row, int scale)
{
    const CellLook look = LookOfCell(screen, set, screen::CellIndex(column, row));
    const Wide side = CharacterSide * Wide{scale};
    DrawRows(target, column * side, row * side, look.Rows, PensFor(target, look.Ink, look.Background), scale);
}

void DrawScreen(const Target& target, const screen::ScreenData& screen, const charset::Bytes& set, int scale)
{
    for (int row = 0; row < screen::RowCount; ++row)
        for (int column = 0; column < screen::ColumnCount; ++column)
            DrawScreenCell(target, screen, set, column, row, scale);
}

}  // namespace render
