#pragma once

#include "tools/Tool.h"
#include "tools/ToolContext.h"

namespace tools {

// A click gives the area connected to the clicked cell that holds what it holds the
// button's character.
class FillTool final : public Tool {
public:
    explicit FillTool(ToolContext& context) : context_(context) {}

    void Press(const PointerEvent& event) override
    {
        context_.Commit("Fill", screentools::Filled(context_.Grid(), event.Cell, context_.Placed(event.Button)));
    }

private:
    ToolContext& context_;
};

}  // namespace tools
