/*
 * Gives the tools one view of the current screen and of what the buttons and keys place. Each read
 * and write asks the project for its screen at that moment, so nothing here goes stale when the
 * current screen changes. Changes reach the grid through ChangeCells, with a gesture number when
 * they are to join.
 */
#include "tools/ToolContext.h"

#include "document/PlacingState.h"
#include "document/ProjectDocument.h"

namespace tools {

ToolContext::ToolContext(ProjectDocument& project, PlacingState& placing)
    : project_(project), placing_(placing), grid_(project)
{}

int ToolContext::CurrentScreenGrid::Columns() const { return project_.Screen().Grid().Columns(); }

int ToolContext::CurrentScreenGrid::Rows() const { return project_.Screen().Grid().Rows(); }

screentools::Content ToolContext::CurrentScreenGrid::At(screen::Cell cell) const
{
    return project_.Screen().Grid().At(cell);
}

screentools::Content ToolContext::Placed(Qt::MouseButton button) const
{
    // Buttons other than the left one all get the right character.
    const int code = button == Qt::LeftButton ? placing_.LeftChar() : placing_.RightChar();
    return {static_cast<std::uint8_t>(code & 0xFF), PlacedColor()};
}

// A tile brings its own colours.
std::uint8_t ToolContext::PlacedColor() const { return placing_.PlacesTiles() ? 0 : placing_.PlacedColor(); }

std::optional<std::uint8_t> ToolContext::FunctionKeyCode(int key) const
{
    if (key < Qt::Key_F1 || key > Qt::Key_F8)
        return std::nullopt;
    // The mask wraps past the set's end: a key set starting at 250 gives F8 the code (250 + 7) &
    // 0xFF = 1.
    return static_cast<std::uint8_t>((placing_.KeySetStart() + (key - Qt::Key_F1)) & 0xFF);
}

screentools::BrushOptions ToolContext::BrushOptions() const { return placing_.BrushOptions(); }

void ToolContext::PickUp(screen::Cell cell)
{
    const screentools::Content content = grid_.At(cell);
    placing_.SetLeftChar(content.Code);
    if (!placing_.PlacesTiles())
        placing_.SetCharColor(content.Color);
}

void ToolContext::Commit(const QString& name, const screentools::Patch& patch)
{
    // NewGesture counts from 1, so 0 is not a number it has handed to a stroke or a run.
    project_.Screen().ChangeCells(name, patch, 0);
}

void ToolContext::CommitInGesture(const QString& name, int gesture, const screentools::Patch& patch)
{
    project_.Screen().ChangeCells(name, patch, gesture);
}

const std::optional<screentools::Region>& ToolContext::Selection() const { return project_.Screen().Selection(); }

void ToolContext::Select(const std::optional<screentools::Region>& region)
{
    GridDocument& current = project_.Screen();
    // The pointer turns null when its grid is destroyed, so only a living grid other than the
    // current one is cleared.
    if (selected_ && selected_ != &current)
        selected_->SetSelection(std::nullopt);
    selected_ = &current;
    current.SetSelection(region);
}

void ToolContext::SetCopiedRegionSource(std::function<std::optional<screentools::Brush>()> source)
{
    copiedRegion_ = std::move(source);
}

std::optional<screentools::Brush> ToolContext::CopiedRegion() const
{
    return copiedRegion_ ? copiedRegion_() : std::nullopt;
}

}  // namespace tools
