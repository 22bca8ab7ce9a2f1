#pragma once

#include "core/machine/TColor.h"
#include "core/render/Render.h"

#include <QImage>

#include <cstdint>

// A picture that keeps what is drawn into it, with the drawing rules the windows
// rely on: rectangles leave out their right and bottom edge, lines leave out their
// end point, and pictures are copied opaquely and clipped to the target.
class Canvas {
public:
    enum class BrushStyle { Solid, Clear };

    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const QImage& image() const { return image_; }

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // Fills a whole picture; used for fresh pictures and by benchmarks as the
    // physical reference.
    void Fill(TColor color);

    // Copies all of `source` with its top-left corner at (x, y).
    void Draw(int x, int y, const Canvas& source)
    {
        // A screen redraw copies a thousand cells that all lie inside; they skip clipping.
        if (&source != this && x >= 0 && y >= 0 && x <= width_ - source.width_ && y <= height_ - source.height_)
            DrawInside(x, y, source);
        else
            CopyRect(x, y, source, 0, 0, source.width(), source.height());
    }

    // Copies the rectangle [sx1, sx2) x [sy1, sy2) of `source` onto the equally sized
    // rectangle starting at (dx, dy).
    void CopyRect(int dx, int dy, const Canvas& source, int sx1, int sy1, int sx2, int sy2);

    // Draws one 8 x 8 character with every pixel a 2 x 2 block, ink where a row bit
    // is set, through the core's renderer.
    void DrawCharCell(int x, int y, const std::uint8_t rows[8], TColor ink, TColor background);

    // The picture's pixels for the core's renderer to draw into.
    render::Target RenderTarget();

    void SetPenColor(TColor color) { pen_ = color; }
    void SetBrushColor(TColor color) { brush_ = color; }
    void SetBrushStyle(BrushStyle style) { brushStyle_ = style; }

    // Outline with the pen, inside with the brush, covering x1..x2-1 by y1..y2-1.
    void Rectangle(int x1, int y1, int x2, int y2);

    void MoveTo(int x, int y);
    // A one-pixel pen line from the current position to (x, y), without (x, y).
    void LineTo(int x, int y);

private:
    bool Contains(int x, int y) const;
    void DrawInside(int x, int y, const Canvas& source);
    void PlotUnchecked(int x, int y, QRgb rgb);
    // Drawing detaches the image once per call and then walks its rows by pointer;
    // asking the image for each row would detach it again every time.
    QRgb* Pixels();
    qsizetype Stride() const { return stride_; }
    // Fills [x1, x2) x [y1, y2), clipped to the picture; an inverted range is empty.
    void FillRect(int x1, int y1, int x2, int y2, QRgb rgb);

    QImage image_;
    // The image never changes its size; keeping it here saves drawing a call into Qt
    // for each number, which a thousand small copies would feel.
    int width_;
    int height_;
    qsizetype stride_;
    TColor pen_ = clBlack;
    TColor brush_ = clWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    int penX_ = 0;
    int penY_ = 0;
};

inline QRgb ToQRgb(TColor color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }
TColor FromQRgb(QRgb rgb);
