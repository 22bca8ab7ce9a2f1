#include "tools/BrushTool.h"

#include <algorithm>

namespace tools {

void BrushTool::Press(const PointerEvent& event)
{
    if (event.Button == Qt::LeftButton)
        context_.Commit("Stamp", screentools::Stamped(context_.Grid(), brush_, event.Cell, context_.BrushOptions()));
}

screentools::Patch BrushTool::Preview() const
{
    return screentools::Stamped(context_.Grid(), brush_, at_, context_.BrushOptions());
}

// The outline shows the brush's whole extent, spaces that stamp nothing included, as far
// as it lies on the grid.
ToolMarks BrushTool::Marks() const
{
    const screentools::CellGrid& grid = context_.Grid();
    const int width = std::min(brush_.Width, grid.Columns() - at_.Column);
    const int height = std::min(brush_.Height, grid.Rows() - at_.Row);
    return {std::nullopt, std::nullopt, screentools::Region{at_.Column, at_.Row, width, height}};
}

}  // namespace tools
