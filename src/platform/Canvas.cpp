#include "platform/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

TColor FromQRgb(QRgb rgb)
{
    return RGB(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
               static_cast<std::uint8_t>(qBlue(rgb)));
}

Canvas::Canvas(int width, int height)
    : image_(width, height, QImage::Format_RGB32), width_(width), height_(height),
      stride_(image_.bytesPerLine() / qsizetype(sizeof(QRgb)))
{
    Fill(clWhite);
}

bool Canvas::Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

void Canvas::PlotUnchecked(int x, int y, QRgb rgb) { reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb; }

QRgb* Canvas::Pixels() { return reinterpret_cast<QRgb*>(image_.bits()); }

void Canvas::FillRect(int x1, int y1, int x2, int y2, QRgb rgb)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width());
    y2 = std::min(y2, height());
    if (x1 >= x2 || y1 >= y2)
        return;
    // Down one column of eight pixels at a time, then single columns: the blocks and
    // lines the windows draw are narrow, and setting up a fill for every short row
    // would cost more than the row.
    const qsizetype stride = Stride();
    QRgb* const top = Pixels() + y1 * stride;
    const QRgb eight[8] = {rgb, rgb, rgb, rgb, rgb, rgb, rgb, rgb};
    int x = x1;
    for (; x + 8 <= x2; x += 8) {
        QRgb* pixel = top + x;
        for (int y = y1; y < y2; ++y, pixel += stride)
            std::memcpy(pixel, eight, sizeof eight);
    }
    for (; x < x2; ++x) {
        QRgb* pixel = top + x;
        for (int y = y1; y < y2; ++y, pixel += stride)
            *pixel = rgb;
    }
}

TColor Canvas::Pixel(int x, int y) const
{
    if (!Contains(x, y))
        return clBlack;
    return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Canvas::SetPixel(int x, int y, TColor color)
{
    if (Contains(x, y))
        PlotUnchecked(x, y, ToQRgb(color));
}

void Canvas::Fill(TColor color) { image_.fill(ToQRgb(color)); }

namespace {

// Pieces of a fixed size are copied inline, where a library call for each of the
// short rows of a cell would cost more than the copying; only for pixels that do
// not overlap.
void CopyPixels(QRgb* to, const QRgb* from, int count)
{
    int i = 0;
    for (; i + 16 <= count; i += 16)
        std::memcpy(to + i, from + i, 16 * sizeof(QRgb));
    for (; i < count; ++i)
        to[i] = from[i];
}

}  // namespace

void Canvas::CopyRect(int dx, int dy, const Canvas& source, int sx1, int sy1, int sx2, int sy2)
{
    // Clip against the source first, then against the target, moving both origins
    // together so the pixels stay aligned.
    const int clipLeft = std::max({0, -sx1, -dx});
    const int clipTop = std::max({0, -sy1, -dy});
    const int w = std::min({sx2, source.width()}) - sx1 - clipLeft;
    const int h = std::min({sy2, source.height()}) - sy1 - clipTop;
    const int copyWidth = std::min(w, width() - dx - clipLeft);
    const int copyHeight = std::min(h, height() - dy - clipTop);
    if (copyWidth <= 0 || copyHeight <= 0)
        return;
    const auto bytes = static_cast<std::size_t>(copyWidth) * sizeof(QRgb);
    const qsizetype fromStride = source.Stride();
    const qsizetype toStride = Stride();
    const auto* from =
        reinterpret_cast<const QRgb*>(source.image_.constBits()) + (sy1 + clipTop) * fromStride + sx1 + clipLeft;
    QRgb* to = Pixels() + (dy + clipTop) * toStride + dx + clipLeft;
    for (int row = 0; row < copyHeight; ++row, from += fromStride, to += toStride) {
        // Within one picture the rows may overlap.
        if (&source == this)
            std::memmove(to, from, bytes);
        else
            CopyPixels(to, from, copyWidth);
    }
}

void Canvas::DrawInside(int x, int y, const Canvas& source)
{
    const qsizetype fromStride = source.Stride();
    const qsizetype toStride = Stride();
    const auto* from = reinterpret_cast<const QRgb*>(source.image_.constBits());
    QRgb* to = Pixels() + y * toStride + x;
    const int width = source.width_;
    for (int row = 0; row < source.height_; ++row, from += fromStride, to += toStride)
        CopyPixels(to, from, width);
}

void Canvas::DrawCharCell(int x, int y, const std::uint8_t rows[8], TColor ink, TColor background)
{
    render::DrawCharacter(RenderTarget(), x, y, std::span<const std::uint8_t, charset::RowsPerChar>(rows, 8), ink,
                          background, 2);
}

render::Target Canvas::RenderTarget() { return {Pixels(), width_, height_, Stride(), render::PixelLayout::Argb32}; }

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    const QRgb pen = ToQRgb(pen_);
    const QRgb brush = ToQRgb(brush_);
    if (brushStyle_ == BrushStyle::Solid && pen == brush) {
        // An outline in the brush's own colour is just part of one fill.
        FillRect(x1, y1, x2, y2, pen);
        return;
    }
    if (brushStyle_ == BrushStyle::Solid)
        FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, brush);
    FillRect(x1, y1, x2, y1 + 1, pen);
    FillRect(x1, y2 - 1, x2, y2, pen);
    FillRect(x1, y1, x1 + 1, y2, pen);
    FillRect(x2 - 1, y1, x2, y2, pen);
}

void Canvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

namespace {

// The pixels from a towards b on one axis, b left out, as a half-open range.
std::pair<int, int> SpanTowards(int a, int b) { return a <= b ? std::pair(a, b) : std::pair(b + 1, a + 1); }

}  // namespace

void Canvas::LineTo(int x, int y)
{
    // Straight lines, such as the grid's, are a fill of the pixels Bresenham would visit.
    if (y == penY_ || x == penX_) {
        const auto [left, right] = y == penY_ ? SpanTowards(penX_, x) : std::pair(x, x + 1);
        const auto [top, bottom] = y == penY_ ? std::pair(y, y + 1) : SpanTowards(penY_, y);
        FillRect(left, top, right, bottom, ToQRgb(pen_));
        MoveTo(x, y);
        return;
    }
    // Bresenham over the whole line, stopping one step short of the end point.
    int cx = penX_;
    int cy = penY_;
    const int dx = std::abs(x - cx);
    const int dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1;
    const int sy = cy < y ? 1 : -1;
    int error = dx + dy;
    while (cx != x || cy != y) {
        SetPixel(cx, cy, pen_);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += sx;
        }
        if (twice <= dx) {
            error += dx;
            cy += sy;
        }
    }
    MoveTo(x, y);
}
