#pragma once

#include "core/screen/CellPixels.h"
#include "core/screen/Screen.h"
#include "core/screen/ScreenTools.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class Picture;
class QScrollBar;
class QWheelEvent;

// The part of a grid's picture that a frame has room for: the zoom its cells are drawn
// at, the pixel of the whole picture at the view's top left (the origin, as the scroll
// bars say), how the view and its bars fit the frame, and which cell lies under a point
// of the view. It draws nothing; whoever draws the cells follows `moved`.
class Viewport : public QObject {
    Q_OBJECT
public:
    // The bars share the room of the picture's parent, whose size the view follows.
    Viewport(Picture* picture, QScrollBar* acrossBar, QScrollBar* downBar);

    // Each machine pixel is Zoom() x Zoom() pixels, from cellpixels::MinZoom to MaxZoom.
    int Zoom() const { return zoom_; }
    int CellSide() const { return cellpixels::CellSide(zoom_); }
    QPoint Origin() const { return origin_; }
    // The pixels the view shows, which the picture has.
    QSize Shown() const;

    // The grid's cells across and down: the view and its bars fit their room again,
    // keeping the origin where the bars still reach it; nothing is drawn.
    void Fit(QSize extent);
    // The cell under a point of the view; a point beyond it counts as the nearest cell,
    // so that a drag that leaves the view goes on along its edge.
    screen::Cell CellAt(QPoint point) const;
    // Where a region of cells lies in the view's pixels, in part or wholly outside it.
    QRect BoxOf(const screentools::Region& cells) const;
    QPoint CornerOf(screen::Cell cell) const;
    // Whether any pixel of the cell is in the view.
    bool Shows(screen::Cell cell) const;
    // The columns and rows the view shows, whole or in part.
    cellpixels::Span ShownColumns() const;
    cellpixels::Span ShownRows() const;

    // A cell towards a point beyond the view along each side it is beyond; false when
    // the view went nowhere, being at that edge already.
    bool ScrollTowards(QPoint point);

public slots:
    void ZoomIn();
    void ZoomOut();
    void DefaultZoom();

signals:
    // The origin, the zoom or the view's size changed: every shown cell is to be drawn.
    void moved();
    void zoomChanged(int zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The middle of the view stays in the middle.
    void SetZoom(int zoom);
    void FitToRoom();
    void ReadOrigin();
    void Scrolled();
    void Wheeled(const QWheelEvent& event);

    Picture* picture_;
    QScrollBar* acrossBar_;
    QScrollBar* downBar_;
    int zoom_ = cellpixels::DefaultZoom;
    QSize extent_;
    QPoint origin_;
};
