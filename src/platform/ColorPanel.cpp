#include "platform/ColorPanel.h"

#include "platform/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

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

void ColorPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), QColor(ToQRgb(color_)));
    }
    QFrame::paintEvent(event);
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and release over the panel with the left button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
