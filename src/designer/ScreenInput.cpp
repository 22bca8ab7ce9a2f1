#include "designer/ScreenInput.h"

#include "designer/Viewport.h"
#include "document/ProjectDocument.h"
#include "platform/Picture.h"
#include "tools/ToolBox.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

namespace {

// A drag held beyond the view scrolls a cell this often.
constexpr int EdgeScrollMilliseconds = 40;

bool IsModifierAlone(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock: return true;
    default: return false;
    }
}

// A modifier alone is the start of a shortcut, and a shortcut whose item is disabled
// (Undo with nothing to take back) still belongs to the menu; neither reaches the tools.
bool BelongsToMenus(const QWidget& window, const QKeyEvent& event)
{
    if (IsModifierAlone(event.key()))
        return true;
    const QKeySequence pressed(event.keyCombination());
    const QList<QAction*> actions = window.findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&](const QAction* action) {
        return !action->shortcut().isEmpty() && action->shortcut() == pressed;
    });
}

}  // namespace

ScreenInput::ScreenInput(const ProjectDocument& project, tools::ToolBox& tools, Viewport& viewport, Picture* screen,
                         QWidget* window)
    : QObject(screen), project_(project), tools_(tools), viewport_(viewport), screenImage_(screen)
{
    connect(screenImage_, &Picture::mouseDown, this,
            [this](Qt::MouseButton button, int, int, Qt::KeyboardModifiers modifiers) { Pressed(button, modifiers); });
    connect(screenImage_, &Picture::mouseMove, this, &ScreenInput::Moved);
    connect(screenImage_, &Picture::mouseUp, this,
            [this](Qt::MouseButton button, int, int, Qt::KeyboardModifiers modifiers) { Released(button, modifiers); });
    edgeScroll_.setInterval(EdgeScrollMilliseconds);
    connect(&edgeScroll_, &QTimer::timeout, this, &ScreenInput::ScrollTowardsPointer);
    window->installEventFilter(this);
    screenImage_->installEventFilter(this);
}

bool ScreenInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == screenImage_) {
        if (event->type() == QEvent::Leave)
            pointer_.reset();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress)
        return KeyPressed(static_cast<QKeyEvent&>(*event));
    if (event->type() == QEvent::Hide)
        EndDrag();
    return QObject::eventFilter(watched, event);
}

screen::Cell ScreenInput::ShownCell() const
{
    const tiles::TileGeometry geometry = project_.Screen().ToolGeometry();
    const screen::Cell hovered = tools_.Hovered();
    return geometry.TileOf(pointed_) == hovered ? pointed_ : geometry.FirstCellOf(hovered);
}

void ScreenInput::FitGrid()
{
    const screentools::CellGrid& shown = project_.Screen().Shown();
    pointed_ = {std::min(pointed_.Column, shown.Columns() - 1), std::min(pointed_.Row, shown.Rows() - 1)};
}

bool ScreenInput::KeyPressed(const QKeyEvent& event)
{
    if (BelongsToMenus(*screenImage_->window(), event))
        return true;
    tools_.Key(event.key(), event.text().toStdU32String());
    return true;
}

void ScreenInput::Pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A menu chosen with Alt and a letter can leave the menu bar holding the keyboard,
    // where the next plain letter would open a menu instead of being typed.
    QWidget* window = screenImage_->window();
    if (qobject_cast<QMenuBar*>(window->focusWidget()))
        window->setFocus(Qt::MouseFocusReason);
    // The click's own position is not used: the cell is the one the last move entered.
    dragging_ = true;
    tools_.Press(tools_.Hovered(), button, modifiers);
}

void ScreenInput::Moved(int x, int y, Qt::KeyboardModifiers modifiers)
{
    // A drag that leaves the picture keeps reporting positions beyond it; it goes on
    // along the nearest cells.
    pointer_ = QPoint(x, y);
    if (!dragging_ || screenImage_->rect().contains(*pointer_))
        edgeScroll_.stop();
    else if (!edgeScroll_.isActive())
        edgeScroll_.start();
    const screen::Cell shown = viewport_.CellAt(*pointer_);
    const screen::Cell cell = project_.Screen().ToolGeometry().TileOf(shown);
    const bool pointedMoved = shown != pointed_;
    pointed_ = shown;
    const screen::Cell left = tools_.Hovered();
    if (cell == left) {
        // Within a map's tile only what is said of the cell changes.
        if (pointedMoved)
            emit this->pointedMoved();
        return;
    }
    tools_.Move(cell, modifiers);
    emit hoverMoved(left);
}

void ScreenInput::Released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    EndDrag();
    tools_.Release(button, modifiers);
}

void ScreenInput::EndDrag()
{
    dragging_ = false;
    edgeScroll_.stop();
}

// A cell a tick towards the pointer, so that a drag reaches cells beyond the view.
void ScreenInput::ScrollTowardsPointer()
{
    if (!pointer_ || !dragging_ || !viewport_.ScrollTowards(*pointer_))
        edgeScroll_.stop();
}

void ScreenInput::FollowPointer()
{
    if (pointer_)
        Moved(pointer_->x(), pointer_->y(), QGuiApplication::keyboardModifiers());
}
