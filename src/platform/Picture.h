#pragma once

#include "platform/Canvas.h"

#include <QWidget>

// A control that shows a Canvas and reports mouse presses, moves and releases in the
// canvas's own pixels. What is drawn stays in the canvas; painting only shows it.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(int width, int height, QWidget* parent = nullptr);

    // Drawing through this reference schedules the control to show the result.
    // Asking Qt for a repaint walks up to the window; a redraw of a thousand cells
    // asks once, and the one repaint shows all of it.
    Canvas& canvas()
    {
        if (!repaintScheduled_)
            ScheduleRepaint();
        return canvas_;
    }
    const Canvas& canvas() const { return canvas_; }
    // Gives the picture another size; it holds nothing drawn until it is drawn afresh.
    void Resize(int width, int height);

signals:
    // With the keys held, for gestures that Shift or Ctrl turn into another.
    void mouseDown(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers = {});
    void mouseMove(int x, int y, Qt::KeyboardModifiers modifiers = {});
    void mouseUp(Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ScheduleRepaint();

    Canvas canvas_;
    // Set until the next paint; a hidden picture is painted in full when shown.
    bool repaintScheduled_ = false;
};
