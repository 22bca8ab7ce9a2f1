/*
 * Draws a frame over the box between the cell where a button went down and the one under the
 * pointer. Press starts the drag, Move shifts its far corner, and Preview computes the patch that
 * Release commits.
 */
#include "tools/FrameTool.h"

namespace tools {

namespace {

bool HasCopiedFrame(const ToolContext& context)
{
    const std::optional<screentools::Brush> copied = context.CopiedRegion();
    return copied && screentools::IsFrameBrush(*copied);
}

// A frame copied from the screen, or else one of single lines, so that a first frame
// takes one drag.
screentools::Brush FrameSource(const ToolContext& context)
{
    return HasCopiedFrame(context) ? *context.CopiedRegion() : screentools::SingleLineFrame(context.PlacedColor());
}

}  // namespace

void FrameTool::Press(const PointerEvent& event)
{
    // The source is settled here, so a region copied during the drag does not change the frame.
    drag_ = Drag{event.Button, event.Cell, event.Cell, FrameSource(context_), !HasCopiedFrame(context_)};
}

void FrameTool::Move(const PointerEvent& event)
{
    if (drag_)
        drag_->Hovered = event.Cell;
}

void FrameTool::Release(const PointerEvent& event)
{
    if (!drag_ || drag_->Button != event.Button)
        return;
    // Taken before the reset, as Preview gives an empty patch without a drag.
    const screentools::Patch frame = Preview();
    drag_.reset();
    context_.Commit("Frame", frame);
}

screentools::Patch FrameTool::Preview() const
{
    if (!drag_)
        return {};
    // A ready frame passes true here whatever the brush option says; a copied one follows the
    // option.
    return screentools::Framed(context_.Grid(), drag_->Anchor, drag_->Hovered, drag_->Source,
                               drag_->Ready || context_.BrushOptions().TransparentSpaces);
}

QString FrameTool::Status() const
{
    if (drag_ || HasCopiedFrame(context_))
        return {};
    return "A frame of single lines; to frame with your own, copy a 3 x 3 region with Edit > Copy";
}

}  // namespace tools
