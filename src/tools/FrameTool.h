#pragma once

#include "tools/Tool.h"
#include "tools/ToolContext.h"

#include <optional>

namespace tools {

// A box dragged out of a 3 x 3 region copied with Edit > Copy: its corners once, its
// edge cells repeated along the edges and its centre inside, so a title frame with
// proper corners takes one drag; with none copied, a frame of single lines that leaves
// what it encloses.
class FrameTool final : public Tool {
public:
    explicit FrameTool(ToolContext& context) : context_(context) {}

    void Press(const PointerEvent& event) override;
    void Move(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;
    void Leave() override { drag_.reset(); }
    screentools::Patch Preview() const override;
    QString Status() const override;

private:
    struct Drag {
        Qt::MouseButton Button;
        screen::Cell Anchor;
        screen::Cell Hovered;
        screentools::Brush Source;
        // The ready frame keeps what it encloses.
        bool Ready = false;
    };
    ToolContext& context_;
    std::optional<Drag> drag_;
};

}  // namespace tools
