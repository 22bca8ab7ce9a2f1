#pragma once

#include "tools/Tool.h"
#include "tools/ToolContext.h"

namespace tools {

// The brush a paste gives: it follows the pointer over whatever tool is chosen, and each
// left click stamps it.
class BrushTool final : public Tool {
public:
    BrushTool(ToolContext& context, screentools::Brush brush, screen::Cell at)
        : context_(context), brush_(std::move(brush)), at_(at)
    {}

    void Press(const PointerEvent& event) override;
    void Move(const PointerEvent& event) override { at_ = event.Cell; }
    EscapeOutcome Escape() override { return EscapeOutcome::PutDown; }
    screentools::Patch Preview() const override;
    ToolMarks Marks() const override;
    QString Status() const override { return "Click to stamp, Esc to drop the brush"; }

private:
    ToolContext& context_;
    screentools::Brush brush_;
    screen::Cell at_;
};

}  // namespace tools
