/*
 * Press anchors a region of one cell, later moves stretch it from that anchor, and release drops
 * only the anchor, so the selection outlives the drag until Escape or Leave clears it.
 */
#include "tools/SelectTool.h"

namespace tools {

void SelectTool::Press(const PointerEvent& event)
{
    anchor_ = event.Cell;
    context_.Select(screentools::RegionBetween(event.Cell, event.Cell));
}

void SelectTool::Move(const PointerEvent& event)
{
    if (anchor_)
        context_.Select(screentools::RegionBetween(*anchor_, event.Cell));
}

EscapeOutcome SelectTool::Escape()
{
    if (!context_.Selection())
        return EscapeOutcome::Ignored;
    Leave();
    return EscapeOutcome::Ended;
}

void SelectTool::Leave()
{
    anchor_.reset();
    context_.Select(std::nullopt);
}

}  // namespace tools
