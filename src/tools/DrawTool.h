#pragma once

#include "tools/Tool.h"
#include "tools/ToolContext.h"

#include <optional>

namespace tools {

// Places the button's character in every cell the pointer passes while the button is
// held: one step a stroke, without gaps where the pointer jumps.
class DrawTool final : public Tool {
public:
    explicit DrawTool(ToolContext& context) : context_(context) {}

    void Press(const PointerEvent& event) override;
    void Move(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;
    void Interrupt() override { stroke_.reset(); }
    void Leave() override { stroke_.reset(); }

private:
    void Place(screen::Cell cell);

    struct Stroke {
        Qt::MouseButton Button;
        int Gesture;
        screen::Cell Last;
    };
    ToolContext& context_;
    std::optional<Stroke> stroke_;
};

}  // namespace tools
