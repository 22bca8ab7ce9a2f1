#include "platform/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

QRgb ToQRgb(TColor color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

TColor FromQRgb(QRgb rgb)
{
    return RGB(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
               static_cast<std::uint8_t>(qBlue(rgb)));
}

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32)
{
    Fill(clWhite);
}

bool Canvas::Contains(int x, int y) const
{
    return x >= 0 && y >= 0 && x < width() && y < height();
}

void Canvas::PlotUnchecked(int x, int y, QRgb rgb)
{
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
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

void Canvas::Draw(int x, int y, const Canvas& source)
{
    CopyRect(x, y, source, 0, 0, source.width(), source.height());
}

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
    for (int row = 0; row < copyHeight; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.image_.constScanLine(sy1 + clipTop + row));
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(dy + clipTop + row));
        std::memmove(to + dx + clipLeft, from + sx1 + clipLeft, bytes);
    }
}

void Canvas::DrawCharCell(int x, int y, const std::uint8_t rows[8], TColor ink, TColor background)
{
    if (x < 0 || y < 0 || x + 16 > width() || y + 16 > height()) {
        Canvas cell(16, 16);
        cell.DrawCharCell(0, 0, rows, ink, background);
        Draw(x, y, cell);
        return;
    }
    const QRgb colors[2] = {ToQRgb(background), ToQRgb(ink)};
    for (int r = 0; r < 8; ++r) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y + 2 * r)) + x;
        for (int k = 0; k < 8; ++k) {
            const QRgb rgb = colors[(rows[r] >> (7 - k)) & 1];
            line[2 * k] = rgb;
            line[2 * k + 1] = rgb;
        }
        std::memcpy(image_.scanLine(y + 2 * r + 1) + x * sizeof(QRgb), line, 16 * sizeof(QRgb));
    }
}

void Canvas::FillSpan(int x1, int x2, int y, TColor color)
{
    if (y < 0 || y >= height())
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width());
    const QRgb rgb = ToQRgb(color);
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + std::min(x1, x2), line + x2, rgb);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    if (brushStyle_ == BrushStyle::Solid)
        for (int y = y1 + 1; y < y2 - 1; ++y)
            FillSpan(x1 + 1, x2 - 1, y, brush_);
    FillSpan(x1, x2, y1, pen_);
    FillSpan(x1, x2, y2 - 1, pen_);
    for (int y = y1; y < y2; ++y) {
        SetPixel(x1, y, pen_);
        SetPixel(x2 - 1, y, pen_);
    }
}

void Canvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int x, int y)
{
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
