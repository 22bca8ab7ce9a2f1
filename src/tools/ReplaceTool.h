#pragma once

#include "tools/Tool.h"
#include "tools/ToolContext.h"

namespace tools {

// A click gives every cell of the grid that holds what the clicked cell holds the
// button's character, connected or not.
class ReplaceTool final : public Tool {
public:
    explicit ReplaceTool(ToolContext& context) : context_(context) {}

    void Press(const PointerEvent& event) override
    {
        context_.Commit("Replace", screentools::Replaced(context_.Grid(), event.Cell, context_.Placed(event.Button)));
    }

private:
    ToolContext& context_;
};

}  // namespace tools
