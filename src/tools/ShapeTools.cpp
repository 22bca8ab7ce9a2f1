/*
 * Turns a press, moves and a release into one patch of cells. The drag remembers its button, both
 * end cells and the Shift state; Preview() builds the patch from them on the grid as it is now,
 * and Release() commits that same patch, so the step is what was shown.
 */
#include "tools/ShapeTools.h"

namespace tools {

namespace {

bool ShiftHeld(const PointerEvent& event) { return event.Modifiers.testFlag(Qt::ShiftModifier); }

}  // namespace

void DraggedShapeTool::Press(const PointerEvent& event)
{
    // A second button pressed during a drag starts over from its own cell, and the first button's
    // release is then ignored.
    drag_ = Drag{event.Button, event.Cell, event.Cell, ShiftHeld(event)};
}

void DraggedShapeTool::Move(const PointerEvent& event)
{
    if (!drag_)
        return;
    drag_->Hovered = event.Cell;
    drag_->Filled = ShiftHeld(event);
}

void DraggedShapeTool::Release(const PointerEvent& event)
{
    if (!drag_ || drag_->Button != event.Button)
        return;
    // The order matters: Shift is read first so that the last preview has it, the patch is taken
    // while the drag still exists, since Preview() is empty without one, and the drag is gone
    // before the grid changes.
    drag_->Filled = ShiftHeld(event);
    const screentools::Patch shape = Preview();
    drag_.reset();
    context_.Commit(StepName(), shape);
}

screentools::Patch DraggedShapeTool::Preview() const
{
    if (!drag_)
        return {};
    return screentools::Painted(context_.Grid(), Shape(drag_->Anchor, drag_->Hovered, drag_->Filled),
                                context_.Placed(drag_->Button));
}

}  // namespace tools
