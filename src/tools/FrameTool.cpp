/*
 * Drags out a box drawn from the copied region, previews it and commits it on release. Press
 * stores the source in the drag, so a later copy does not change a box already begun.
 */
#include "tools/FrameTool.h"

namespace tools {

namespace {

std::optional<screentools::Brush> FrameSource(const ToolContext& context)
{
    std::optional<screentools::Brush> copied = context.CopiedRegion();
    if (copied && screentools::IsFrameBrush(*copied))
        return copied;
    return std::nullopt;
}

}  // namespace

void FrameTool::Press(const PointerEvent& event)
{
    // Without a suitable region no drag starts, and Move and Release then do nothing.
    if (std::optional<screentools::Brush> source = FrameSource(context_))
        drag_ = Drag{event.Button, event.Cell, event.Cell, std::move(*source)};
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
    // Taken before the reset, since Preview gives an empty patch once the drag is gone.
    const screentools::Patch frame = Preview();
    drag_.reset();
    context_.Commit("Frame", frame);
}

screentools::Patch FrameTool::Preview() const
{
    if (!drag_)
        return {};
    return screentools::Framed(context_.Grid(), drag_->Anchor, drag_->Hovered, drag_->Source,
                               context_.BrushOptions().TransparentSpaces);
}

QString FrameTool::Status() const
{
    if (drag_ || FrameSource(context_))
        return {};
    return "Frames are cut from a 3 x 3 region: select one and choose Edit > Copy";
}

}  // namespace tools
