#pragma once

#include "core/screen/Screen.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <optional>

class ProjectDocument;
class Picture;
class QKeyEvent;
class QWidget;
class Viewport;

namespace tools {
class ToolBox;
}

// The pointer and the keys on the designer's screen picture, handed to the tools: the
// cell under the pointer found through the viewport and given to the tools once it is
// another, a drag held beyond the view scrolling towards the pointer, and the keys typed
// in the window that belong to no menu.
class ScreenInput : public QObject {
    Q_OBJECT
public:
    // `window` is where the keys are typed.
    ScreenInput(const ProjectDocument& project, tools::ToolBox& tools, Viewport& viewport, Picture* screen,
                QWidget* window);

    // The shown cell under the pointer: on a map one of the hovered tile's cells, the one
    // pointed at while it is in the hovered tile.
    screen::Cell ShownCell() const;
    // The cell under the pointer may be another one once the view moved under it.
    void FollowPointer();
    // The grid took another size: the cell pointed at moves to the nearest one on it.
    void FitGrid();

signals:
    // The tools' hovered cell is another than `left`.
    void hoverMoved(screen::Cell left);
    // The pointer entered another shown cell of the hovered one.
    void pointedMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Moved(int x, int y, Qt::KeyboardModifiers modifiers);
    void Released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    bool KeyPressed(const QKeyEvent& event);
    void ScrollTowardsPointer();
    void EndDrag();

    const ProjectDocument& project_;
    tools::ToolBox& tools_;
    Viewport& viewport_;
    Picture* screenImage_;
    // Where the pointer was last over the picture, in its pixels; nothing once it left.
    std::optional<QPoint> pointer_;
    // A button is held on the picture; held beyond it, the view scrolls towards the pointer.
    bool dragging_ = false;
    QTimer edgeScroll_;
    // The shown cell the pointer entered last, which a map's hovered tile may not hold
    // once the screen changed under it.
    screen::Cell pointed_{0, 0};
};
