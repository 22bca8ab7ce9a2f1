#pragma once

#include "tools/Tool.h"
#include "tools/ToolContext.h"

#include <optional>
#include <vector>

namespace tools {

// A shape of the button's character dragged out from the cell pressed to the cell
// released, shown while dragging and made one step on release. Shift held turns a shape
// that can be filled into a filled one.
class DraggedShapeTool : public Tool {
public:
    explicit DraggedShapeTool(ToolContext& context) : context_(context) {}

    void Press(const PointerEvent& event) override;
    void Move(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;
    void Leave() override { drag_.reset(); }
    screentools::Patch Preview() const override;

protected:
    virtual std::vector<screen::Cell> Shape(screen::Cell from, screen::Cell to, bool filled) const = 0;
    virtual QString StepName() const = 0;

private:
    struct Drag {
        Qt::MouseButton Button;
        screen::Cell Anchor;
        screen::Cell Hovered;
        // Shift held at the last move or at the release.
        bool Filled;
    };
    ToolContext& context_;
    std::optional<Drag> drag_;
};

class LineTool final : public DraggedShapeTool {
public:
    using DraggedShapeTool::DraggedShapeTool;

private:
    std::vector<screen::Cell> Shape(screen::Cell from, screen::Cell to, bool) const override
    {
        return screentools::LineCells(from, to);
    }
    QString StepName() const override { return "Line"; }
};

class BoxTool final : public DraggedShapeTool {
public:
    using DraggedShapeTool::DraggedShapeTool;

private:
    std::vector<screen::Cell> Shape(screen::Cell from, screen::Cell to, bool filled) const override
    {
        return screentools::BoxCells(from, to, filled);
    }
    QString StepName() const override { return "Box"; }
};

class EllipseTool final : public DraggedShapeTool {
public:
    using DraggedShapeTool::DraggedShapeTool;

private:
    std::vector<screen::Cell> Shape(screen::Cell from, screen::Cell to, bool filled) const override
    {
        return screentools::EllipseCells(from, to, filled);
    }
    QString StepName() const override { return "Ellipse"; }
};

}  // namespace tools
