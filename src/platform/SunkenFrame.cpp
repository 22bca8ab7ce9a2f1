#include "platform/SunkenFrame.h"

#include <QPainter>

namespace {

constexpr int BevelWidth = 2;

}  // namespace

SunkenFrame::SunkenFrame(Shape shape, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(shape | QFrame::Sunken);
    if (shape == QFrame::Panel)
        setLineWidth(BevelWidth);
}

// Each edge is a row or column per step inwards; the light edges go on last, over the
// corners the dark ones reach, as a shaded panel of Qt's is drawn.
void SunkenFrame::DrawBevel(QPainter& painter, const QRect& frame, const QWidget& widget)
{
    const QColor dark = widget.palette().dark().color();
    const QColor light = widget.palette().light().color();
    const int left = frame.left();
    const int top = frame.top();
    const int right = frame.right();
    const int bottom = frame.bottom();
    for (int i = 0; i < BevelWidth; ++i) {
        painter.fillRect(QRect(QPoint(left, top + i), QPoint(right - 1 - i, top + i)), dark);
        painter.fillRect(QRect(QPoint(left + i, top + BevelWidth - i), QPoint(left + i, bottom - 1)), dark);
    }
    for (int i = 0; i < BevelWidth; ++i) {
        painter.fillRect(QRect(QPoint(left + i, bottom - i), QPoint(right, bottom - i)), light);
        painter.fillRect(QRect(QPoint(right - i, top + i), QPoint(right - i, bottom - BevelWidth)), light);
    }
}

// The rule's two rows lie across the middle of its height, the light one a pixel
// shorter, as a QFrame's do.
void SunkenFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (frameShape() == QFrame::Panel) {
        DrawBevel(painter, frameRect(), *this);
        return;
    }
    const QRect frame = frameRect();
    const int top = frame.top() + frame.height() / 2 - 1;
    painter.fillRect(QRect(frame.left(), top, frame.width(), 1), palette().dark());
    painter.fillRect(QRect(frame.left(), top + 1, frame.width() - 1, 1), palette().light());
}
