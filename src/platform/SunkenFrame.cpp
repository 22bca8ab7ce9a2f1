#include "platform/SunkenFrame.h"

#include <QPainter>

namespace {

constexpr int BevelWidth = 2;

}  // namespace

SunkenFrame::SunkenFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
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

void SunkenFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBevel(painter, frameRect(), *this);
}
