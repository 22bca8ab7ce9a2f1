/*
 * Keeps two corners of a rectangle: a press sets the anchor, moves stretch the region from it, and
 * a release drops the anchor while the region stays until Esc, a new press or Leave().
 */
#include "tools/SelectTool.h"

namespace tools {

void SelectTool::Press(const PointerEvent& event)
{
    anchor_ = event.Cell;
    selection_ = screentools::RegionBetween(event.Cell, event.Cell);
}

void SelectTool::Move(const PointerEvent& event)
{
    // Moves arrive with no button held too, so a missing anchor means the pointer is just passing
    // and a finished selection must stay as it is.
    if (anchor_)
        selection_ = screentools::RegionBetween(*anchor_, event.Cell);
}

EscapeOutcome SelectTool::Escape()
{
    if (!selection_)
        return EscapeOutcome::Ignored;
    // Leave() drops the anchor as well, so moving on with the button still down does not bring the
    // region back.
    Leave();
    return EscapeOutcome::Ended;
}

void SelectTool::Leave()
{
    anchor_.reset();
    selection_.reset();
}

}  // namespace tools
