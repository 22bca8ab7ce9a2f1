/*
 * Makes icons from a drawing function that is kept and run again for each pixmap asked for. The
 * engine scales the painter from the glyph's own size to the pixels wanted, and text rows are just
 * one such function, handed to DrawnGlyph like any other.
 */
#include "platform/Glyph.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

class GlyphEngine final : public QIconEngine {
public:
    GlyphEngine(QSize size, std::function<void(QPainter&)> draw, bool mirrored)
        : size_(size), draw_(std::move(draw)), mirrored_(mirrored)
    {}

    // `size` is in screen pixels: Qt asks for the logical size times the display's ratio.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is mirrored or converted.
            QPainter painter(&image);
            // A glyph of 16 asked for at 32 gets a factor of 2, so one drawn unit fills two by two
            // pixels.
            painter.scale(qreal(size.width()) / size_.width(), qreal(size.height()) / size_.height());
            draw_(painter);
        }
        return QPixmap::fromImage(mirrored_ ? image.mirrored(true, false) : image);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is in logical units: 16 at a ratio of 2 needs a pixmap of 32, which the
        // ratio set below brings back to 16.
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap glyph = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        glyph.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), glyph);
    }

    QIconEngine* clone() const override { return new GlyphEngine(*this); }

private:
    QSize size_;
    std::function<void(QPainter&)> draw_;
    bool mirrored_;
};

}  // namespace

QIcon DrawnGlyph(QSize size, std::function<void(QPainter&)> draw, bool mirrored)
{
    // The icon takes ownership of the engine.
    return QIcon(new GlyphEngine(size, std::move(draw), mirrored));
}

QIcon PixelArtGlyph(std::span<const char* const> rows)
{
    const int side = int(rows.size());
    // The span is captured, not the text, so the rows must outlive the icon; each ends with a null
    // character.
    return DrawnGlyph({side, side}, [rows](QPainter& painter) {
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (int x = 0; rows[y][x] != '\0'; ++x) {
                if (rows[y][x] == '#')
                    painter.fillRect(x, int(y), 1, 1, QColor(32, 32, 32));
                else if (rows[y][x] == 'o')
                    painter.fillRect(x, int(y), 1, 1, QColor(96, 160, 255));
            }
    });
}
