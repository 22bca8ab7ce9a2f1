#include "tools/DrawTool.h"

namespace tools {

void DrawTool::Press(const PointerEvent& event)
{
    stroke_ = Stroke{event.Button, context_.NewGesture(), event.Cell};
    Place(event.Cell);
}

void DrawTool::Move(const PointerEvent& event)
{
    if (!stroke_)
        return;
    std::vector<screen::Cell> passed = screentools::LineCells(stroke_->Last, event.Cell);
    passed.erase(passed.begin());
    stroke_->Last = event.Cell;
    for (const screen::Cell cell : passed)
        Place(cell);
}

void DrawTool::Release(const PointerEvent& event)
{
    if (stroke_ && stroke_->Button == event.Button)
        stroke_.reset();
}

// Each cell is its own change within the stroke's step, so the screen shows every cell
// as soon as it is passed.
void DrawTool::Place(screen::Cell cell)
{
    context_.CommitInGesture("Place", stroke_->Gesture,
                             screentools::Painted(context_.Grid(), {cell}, context_.Placed(stroke_->Button)));
}

}  // namespace tools
