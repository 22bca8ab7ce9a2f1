#pragma once

#include <QIcon>
#include <QSize>

#include <functional>
#include <span>

class QPainter;

// A speed button's glyph, drawn afresh for each size in screen pixels it is shown at
// instead of enlarged from one bitmap, so it is as sharp at 200 % as at 100 %.
// `draw` paints it in its own pixels, 0..size; smoothing is off, so every screen pixel
// holds one of the colours drawn or the ground. `mirrored` turns the drawing left to
// right, pixel for pixel.
QIcon DrawnGlyph(QSize size, std::function<void(QPainter&)> draw, bool mirrored = false);

// A square glyph drawn from rows of text, one character a pixel: '#' ink, 'o' the shape's
// fill, anything else the ground.
QIcon PixelArtGlyph(std::span<const char* const> rows);
