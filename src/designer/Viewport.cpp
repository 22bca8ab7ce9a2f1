/*
 * Keeps the scroll bars, the picture's size and the origin in step. The bars hold the position:
 * code that scrolls sets their values, lets them clamp to their range and reads the origin back. A
 * bar's own move arrives through valueChanged, while zooming, fitting and dragging beyond the edge
 * block the bars' signals, so that one `moved` at most follows, with the new origin already in
 * place.
 */
#include "designer/Viewport.h"

#include "platform/Picture.h"

#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// A notch of the wheel scrolls three cells, as a text view scrolls three lines.
constexpr int CellsPerWheelNotch = 3;
// Qt gives wheel turns in eighths of a degree; 120 of them are the usual notch of 15 degrees.
constexpr int WheelNotch = 120;

}  // namespace

Viewport::Viewport(Picture* picture, QScrollBar* acrossBar, QScrollBar* downBar)
    : QObject(picture), picture_(picture), acrossBar_(acrossBar), downBar_(downBar)
{
    for (QScrollBar* bar : {acrossBar_, downBar_})
        connect(bar, &QScrollBar::valueChanged, this, &Viewport::Scrolled);
    // The picture is watched for the wheel, its parent for changes of size.
    picture_->installEventFilter(this);
    picture_->parentWidget()->installEventFilter(this);
}

bool Viewport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture_ && event->type() == QEvent::Wheel) {
        Wheeled(static_cast<QWheelEvent&>(*event));
        return true;
    }
    if (watched == picture_->parentWidget() && event->type() == QEvent::Resize) {
        FitToRoom();
        // Called directly because FitToRoom keeps the bars silent, and the view's size may change
        // while their values do not.
        Scrolled();
    }
    return QObject::eventFilter(watched, event);
}

QSize Viewport::Shown() const { return picture_->size(); }

void Viewport::Fit(QSize extent)
{
    extent_ = extent;
    FitToRoom();
}

screen::Cell Viewport::CellAt(QPoint point) const
{
    const QPoint at = point + origin_;
    return cellpixels::ClampedCell(at.x(), at.y(), extent_.width(), extent_.height(), CellSide());
}

QRect Viewport::BoxOf(const screentools::Region& cells) const
{
    const int side = CellSide();
    return QRect(side * cells.Column, side * cells.Row, side * cells.Width, side * cells.Height).translated(-origin_);
}

QPoint Viewport::CornerOf(screen::Cell cell) const { return CellSide() * QPoint(cell.Column, cell.Row) - origin_; }

bool Viewport::Shows(screen::Cell cell) const
{
    const QPoint at = CornerOf(cell);
    const int side = CellSide();
    // With cells of 16 pixels, a corner at -15 still shows one column of pixels and one at -16
    // none.
    return at.x() > -side && at.y() > -side && at.x() < picture_->width() && at.y() < picture_->height();
}

cellpixels::Span Viewport::ShownColumns() const
{
    return cellpixels::ShownSpan(origin_.x(), picture_->width(), extent_.width(), CellSide());
}

cellpixels::Span Viewport::ShownRows() const
{
    return cellpixels::ShownSpan(origin_.y(), picture_->height(), extent_.height(), CellSide());
}

void Viewport::FitToRoom()
{
    const QRect room = picture_->parentWidget()->contentsRect();
    const int side = CellSide();
    const QSize pixels = side * extent_;
    const int bar = acrossBar_->sizeHint().height();
    const cellpixels::ViewFit fit =
        cellpixels::FitView(room.width(), room.height(), pixels.width(), pixels.height(), bar);
    picture_->Resize(fit.Width, fit.Height);
    picture_->move(room.topLeft());
    // The view is drawn once after the bars moved, not once for each of them.
    const QSignalBlocker acrossBlocked(acrossBar_);
    const QSignalBlocker downBlocked(downBar_);
    acrossBar_->setGeometry(room.left(), room.top() + fit.Height, fit.Width, bar);
    downBar_->setGeometry(room.left() + fit.Width, room.top(), bar, fit.Height);
    acrossBar_->setVisible(fit.HorizontalBar);
    downBar_->setVisible(fit.VerticalBar);
    // The last position puts the picture's end at the view's end: 640 pixels in a view of 400
    // scroll from 0 to 240.
    acrossBar_->setRange(0, pixels.width() - fit.Width);
    downBar_->setRange(0, pixels.height() - fit.Height);
    acrossBar_->setPageStep(fit.Width);
    downBar_->setPageStep(fit.Height);
    acrossBar_->setSingleStep(side);
    downBar_->setSingleStep(side);
    // A smaller range may have pulled a bar's value back unheard, so the origin is read again.
    ReadOrigin();
}

void Viewport::ReadOrigin() { origin_ = {acrossBar_->value(), downBar_->value()}; }

void Viewport::Scrolled()
{
    ReadOrigin();
    emit moved();
}

void Viewport::Wheeled(const QWheelEvent& event)
{
    QPoint delta = event.angleDelta();
    // Shift turns the wheel sideways, where the desktop has not already done so.
    if (event.modifiers() & Qt::ShiftModifier && delta.x() == 0)
        delta = {delta.y(), 0};
    const int step = CellsPerWheelNotch * CellSide();
    // Multiplying first keeps parts of a notch: with cells of 16 pixels a step is 48, and a turn
    // of 60 scrolls 24. A positive turn scrolls back towards the start.
    for (const auto& [bar, turned] : {std::pair{acrossBar_, delta.x()}, std::pair{downBar_, delta.y()}})
        if (turned != 0)
            bar->setValue(bar->value() - turned * step / WheelNotch);
}

bool Viewport::ScrollTowards(QPoint point)
{
    // `length` itself is already beyond, the last pixel being length - 1.
    const auto towards = [](int at, int length) { return at < 0 ? -1 : at >= length ? 1 : 0; };
    const QPoint before = origin_;
    const int side = CellSide();
    {
        const QSignalBlocker acrossBlocked(acrossBar_);
        const QSignalBlocker downBlocked(downBar_);
        acrossBar_->setValue(acrossBar_->value() + side * towards(point.x(), picture_->width()));
        downBar_->setValue(downBar_->value() + side * towards(point.y(), picture_->height()));
    }
    ReadOrigin();
    if (origin_ == before)
        return false;
    emit moved();
    return true;
}

void Viewport::ZoomIn() { SetZoom(zoom_ + 1); }

void Viewport::ZoomOut() { SetZoom(zoom_ - 1); }

void Viewport::DefaultZoom() { SetZoom(cellpixels::DefaultZoom); }

void Viewport::SetZoom(int zoom)
{
    zoom = std::clamp(zoom, cellpixels::MinZoom, cellpixels::MaxZoom);
    if (zoom == zoom_)
        return;
    const QPoint middle = origin_ + QPoint(picture_->width() / 2, picture_->height() / 2);
    const int before = zoom_;
    zoom_ = zoom;
    // Gives the bars their new ranges first; the old ones could cut off the values set below.
    FitToRoom();
    {
        const QSignalBlocker acrossBlocked(acrossBar_);
        const QSignalBlocker downBlocked(downBar_);
        // Moves the middle to the new scale: from zoom 2 to 3, with the origin at 100 and a view
        // 200 wide, the middle goes from 200 to 300 and the origin to 200.
        acrossBar_->setValue(middle.x() * zoom / before - picture_->width() / 2);
        downBar_->setValue(middle.y() * zoom / before - picture_->height() / 2);
    }
    ReadOrigin();
    emit zoomChanged(zoom_);
    emit moved();
}
