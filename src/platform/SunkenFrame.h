#pragma once

#include <QFrame>

class QPainter;

// The sunken shapes of the windows: the panel two pixels deep around the sheets, the
// zoomed character and the colours (dark edges above and left, light ones below and
// right) and the rule under a menu bar (a dark row over a light one), in the widget's
// palette. It draws the very pixels of a QFrame of that shape, as filled rows and
// columns, which the first paint of a window draws in a fraction of the time that
// stroking the same lines takes.
class SunkenFrame : public QFrame {
    Q_OBJECT
public:
    // `shape` is QFrame::Panel or QFrame::HLine.
    explicit SunkenFrame(Shape shape, QWidget* parent = nullptr);

    // The bevel of a sunken panel around `frame`, in the palette of `widget`.
    static void DrawBevel(QPainter& painter, const QRect& frame, const QWidget& widget);

protected:
    void paintEvent(QPaintEvent* event) override;
};
