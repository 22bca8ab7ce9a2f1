#include "core/render/Render.h"

#include "core/machine/ColorCode.h"
#include "core/machine/Palette.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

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

Pens PensFor(const Target& target, TColor ink, TColor background)
{
    return {InLayout(ink, target.Layout), InLayout(background, target.Layout)};
}

// A text mode is two rules: what a screen cell shows (LookOfCode, in the colours of
// ColouredLook) and how a row byte becomes pixels (PaintRow for hi-res, the pairs of
// DrawPairs for multicolour).

// The character a cell shows and the colours it is shown in: hi-res with ink and
// background, or multicolour pairs.
struct CellLook {
    CharacterRows Rows;
    TColor Ink;
    TColor Background;
    std::optional<PairColors> Pairs;
};

CharacterRows RowsOf(const charset::Bytes& set, int code)
{
    return CharacterRows(set.data() + std::size_t(code) * CharacterSide, CharacterSide);
}

TColor ColorOf(BackgroundRegister shownIn, const screen::DisplaySettings& display, TColor background,
               const palette::PaletteTable& colors)
{
    switch (shownIn) {
    case BackgroundRegister::Background: break;
    case BackgroundRegister::Multicolour1: return palette::PaletteColor(colors, display.Multicolour1);
    case BackgroundRegister::Multicolour2: return palette::PaletteColor(colors, display.Multicolour2);
    case BackgroundRegister::Background3: return palette::PaletteColor(colors, display.Background3);
    }
    return background;
}

CellLook ColouredLook(const charset::Bytes& set, std::uint8_t code, std::uint8_t color,
                      const screen::DisplaySettings& display, TColor background, FlashPhase flash,
                      const palette::PaletteTable& colors)
{
    const CodeLook look = LookOfCode(code, color, display.Mode);
    const CharacterRows rows = RowsOf(set, look.Glyph);
    const TColor ink = palette::PaletteColor(colors, color);
    if (look.Pairs)
        return {rows, ink, background,
                PairColors{background, palette::PaletteColor(colors, display.Multicolour1),
                           palette::PaletteColor(colors, display.Multicolour2),
                           palette::PaletteColor(colors, colorcode::PairInk(color))}};
    const TColor shownBackground = ColorOf(look.Background, display, background, colors);
    // Reversed, the clear pixels show the ink; a hidden glyph then turns into a block of ink.
    const TColor ground = look.Reversed ? ink : shownBackground;
    const TColor figure = look.Reversed ? shownBackground : ink;
    const bool inkHidden = look.Flashing && flash == FlashPhase::Off;
    return {rows, inkHidden ? ground : figure, ground, {}};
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
// `pixelsOfRow(r)` gives the eight pixels of character row r.
template <typename PixelsOfRow>
void DrawClippedRows(const Target& target, Wide x, Wide y, int scale, PixelsOfRow pixelsOfRow)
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
        const RowPixels<1> row = pixelsOfRow(r);
        Pixel* const first = target.Pixels + top * target.Stride;
        for (Wide column = left; column < right; ++column)
            first[column] = row[std::size_t((column - x) / scale)];
        for (Wide line = top + 1; line < bottom; ++line)
            std::memcpy(target.Pixels + line * target.Stride + left, first + left, bytes);
    }
}

void DrawClipped(const Target& target, Wide x, Wide y, CharacterRows rows, Pens pens, int scale)
{
    DrawClippedRows(target, x, y, scale, [&](int r) { return PaintRow<1>(rows[std::size_t(r)], pens); });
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

using PairPens = std::array<Pixel, 4>;

PairPens PairPensFor(const Target& target, const PairColors& colors)
{
    return {InLayout(colors[0], target.Layout), InLayout(colors[1], target.Layout), InLayout(colors[2], target.Layout),
            InLayout(colors[3], target.Layout)};
}

// Multicolour at any scale and place, clipped as DrawClipped clips: the pairs are far
// rarer than hi-res characters, so one plain path does.
void DrawPairs(const Target& target, Wide x, Wide y, CharacterRows rows, const PairPens& pens, int scale)
{
    if (scale < 1)
        return;
    DrawClippedRows(target, x, y, scale, [&](int r) {
        const std::uint8_t bits = rows[std::size_t(r)];
        RowPixels<1> pixels;
        for (int column = 0; column < CharacterSide; ++column)
            pixels[std::size_t(column)] = pens[std::size_t((bits >> (6 - 2 * (column / 2))) & 3)];
        return pixels;
    });
}

void DrawSheetRows(const Target& target, const charset::Bytes& set, std::uint8_t code, Pens pens, int scale)
{
    const Wide side = CharacterSide * Wide{scale};
    DrawRows(target, code % SheetColumns * side, code / SheetColumns * side, RowsOf(set, code), pens, scale);
}

void DrawSheetPairs(const Target& target, const charset::Bytes& set, std::uint8_t code, const PairPens& pens, int scale)
{
    const Wide side = CharacterSide * Wide{scale};
    DrawPairs(target, code % SheetColumns * side, code / SheetColumns * side, RowsOf(set, code), pens, scale);
}

void DrawLook(const Target& target, Wide x, Wide y, const CellLook& look, int scale)
{
    if (look.Pairs)
        DrawPairs(target, x, y, look.Rows, PairPensFor(target, *look.Pairs), scale);
    else
        DrawRows(target, x, y, look.Rows, PensFor(target, look.Ink, look.Background), scale);
}

// Most screens are Standard and still: their cells take the hi-res path straight.
inline void DrawCodeAt(const Target& target, Wide x, Wide y, const charset::Bytes& set, std::uint8_t code,
                       std::uint8_t color, const screen::DisplaySettings& display, TColor background, int scale,
                       FlashPhase flash, const palette::PaletteTable& colors)
{
    if (display.Mode == screen::DisplayMode::Standard && (flash == FlashPhase::On || !colorcode::Flashes(color)))
        DrawRows(target, x, y, RowsOf(set, code), PensFor(target, palette::PaletteColor(colors, color), background),
                 scale);
    else
        DrawLook(target, x, y, ColouredLook(set, code, color, display, background, flash, colors), scale);
}

}  // namespace

std::uint32_t InLayout(TColor color, PixelLayout layout)
{
    if (layout == PixelLayout::TColor)
        return color;
    return 0xFF000000u | Pixel{RedOf(color)} << 16 | Pixel{GreenOf(color)} << 8 | Pixel{BlueOf(color)};
}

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

void DrawMulticolourCharacter(const Target& target, int x, int y,
                              std::span<const std::uint8_t, charset::RowsPerChar> rows, const PairColors& colors,
                              int scale)
{
    DrawPairs(target, x, y, rows, PairPensFor(target, colors), scale);
}

void DrawMulticolourSheetCharacter(const Target& target, const charset::Bytes& set, std::uint8_t code,
                                   const PairColors& colors, int scale)
{
    DrawSheetPairs(target, set, code, PairPensFor(target, colors), scale);
}

void DrawMulticolourSheet(const Target& target, const charset::Bytes& set, const PairColors& colors, int scale)
{
    const PairPens pens = PairPensFor(target, colors);
    for (int code = 0; code < charset::CharCount; ++code)
        DrawSheetPairs(target, set, std::uint8_t(code), pens, scale);
}

void DrawCode(const Target& target, int x, int y, const charset::Bytes& set, std::uint8_t code, std::uint8_t color,
              const screen::DisplaySettings& display, TColor background, int scale, FlashPhase flash,
              const palette::PaletteTable& colors)
{
    DrawCodeAt(target, x, y, set, code, color, display, background, scale, flash, colors);
}

void DrawScreenCell(const Target& target, const screen::ScreenData& screen, const charset::Bytes& set, int column,
                    int row, int scale, FlashPhase flash, const palette::PaletteTable& colors)
{
    const auto cell = std::size_t(screen.Index(column, row));
    const std::uint8_t code = screen.ScreenCodes[cell];
    const std::uint8_t color = screen.ColorCodes[cell];
    const TColor background = palette::PaletteColor(colors, screen.BackColor);
    const Wide side = CharacterSide * Wide{scale};
    DrawCodeAt(target, column * side, row * side, set, code, color, screen.Display, background, scale, flash, colors);
}

void DrawScreen(const Target& target, const screen::ScreenData& screen, const charset::Bytes& set, int scale,
                FlashPhase flash, const palette::PaletteTable& colors)
{
    const TColor background = palette::PaletteColor(colors, screen.BackColor);
    const Wide side = CharacterSide * Wide{scale};
    for (int row = 0; row < screen.Height; ++row)
        for (int column = 0; column < screen.Width; ++column) {
            const auto cell = std::size_t(screen.Index(column, row));
            DrawCodeAt(target, column * side, row * side, set, screen.ScreenCodes[cell], screen.ColorCodes[cell],
                       screen.Display, background, scale, flash, colors);
        }
}

}  // namespace render
