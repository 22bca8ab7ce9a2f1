#pragma once

#include "tools/Tool.h"
#include "tools/ToolContext.h"

#include <optional>

namespace tools {

// Marks a rectangle of cells by dragging across it, for Cut, Copy and Delete; the
// rectangle is the grid's selection, kept where the commands read it.
class SelectTool final : public Tool {
public:
    explicit SelectTool(ToolContext& context) : context_(context) {}

    void Press(const PointerEvent& event) override;
    void Move(const PointerEvent& event) override;
    void Release(const PointerEvent&) override { anchor_.reset(); }
    EscapeOutcome Escape() override;
    void Leave() override;

    ToolMarks Marks() const override { return {context_.Selection(), std::nullopt, std::nullopt}; }

private:
    ToolContext& context_;
    std::optional<screen::Cell> anchor_;
};

}  // namespace tools
