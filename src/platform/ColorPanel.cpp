#include "platform/ColorPanel.h"

#include "platform/Canvas.h"
#include "platform/SunkenFrame.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int MarkSide = 4;

// Black on light colours and white on dark ones, so that the mark shows on every colour.
QColor MarkColor(TColor color)
{
    const int brightness = (299 * RedOf(color) + 587 * GreenOf(color) + 114 * BlueOf(color)) / 1000;
    return brightness < 128 ? Qt::white : Qt::black;
}

}  // namespace

ColorPanel::ColorPanel(Border border, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(border == Border::Sunken ? QFrame::Panel | QFrame::Sunken : QFrame::Box | QFrame::Plain);
    setLineWidth(border == Border::Sunken ? 2 : 1);
}

void ColorPanel::SetColor(TColor color)
{
    color_ = color;
    update();
}

void ColorPanel::SetMarked(bool marked)
{
    marked_ = marked;
    update();
}

void ColorPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), QColor(ToQRgb(color_)));
        if (marked_) {
            const QPoint middle((width() - MarkSide) / 2, (height() - MarkSide) / 2);
            painter.fillRect(QRect(middle, QSize(MarkSide, MarkSide)), MarkColor(color_));
        }
        if (frameShadow() == QFrame::Sunken) {
            SunkenFrame::DrawBevel(painter, frameRect(), *this);
            return;
        }
    }
    QFrame::paintEvent(event);
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and release over the panel with the left button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
