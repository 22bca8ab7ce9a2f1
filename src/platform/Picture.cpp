/*
 * Copies a canvas to the widget at each paint and turns mouse events into signals with whole pixel
 * coordinates. The flag repaintScheduled_ links drawing and painting: it is set when a repaint is
 * asked for and cleared by the paint.
 */
#include "platform/Picture.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

Picture::Picture(int width, int height, QWidget* parent) : QWidget(parent), canvas_(width, height)
{
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture::Resize(int width, int height)
{
    if (width == canvas_.width() && height == canvas_.height())
        return;
    canvas_ = Canvas(width, height);
    setFixedSize(width, height);
    ScheduleRepaint();
}

void Picture::ScheduleRepaint()
{
    update();
    repaintScheduled_ = true;
}

void Picture::paintEvent(QPaintEvent*)
{
    repaintScheduled_ = false;
    // No smoothing: at any display scale each picture pixel stays a sharp block.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Reads canvas_ itself: canvas() would pick the non-const overload here and, with the flag
    // just cleared, ask for another repaint from within each paint.
    painter.drawImage(rect(), canvas_.image());
}

static QPoint PixelOf(const QMouseEvent* event)
{
    const QPointF p = event->position();
    // Rounds down, not towards zero: in a drag past the left edge -0.5 becomes -1, outside the
    // picture, where a plain cast would give 0.
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit mouseDown(event->button(), p.x(), p.y(), event->modifiers());
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit mouseMove(p.x(), p.y(), event->modifiers());
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit mouseUp(event->button(), p.x(), p.y(), event->modifiers());
}
