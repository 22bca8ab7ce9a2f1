/*
 * Stands between the tools and the editor: it answers reads from the editor's current state on
 * each call and turns a tool's patch into a change of the current screen. Nothing of the screen is
 * kept here, so a tool may hold its context while the user switches screens. The Editor is held by
 * reference and must outlive it.
 */
#include "tools/ToolContext.h"

#include "document/Editor.h"

namespace tools {

ToolContext::ToolContext(Editor& editor) : editor_(editor), grid_(editor) {}

int ToolContext::CurrentScreenGrid::Columns() const { return editor_.Screen().Edited().Width; }

int ToolContext::CurrentScreenGrid::Rows() const { return editor_.Screen().Edited().Height; }

screentools::Content ToolContext::CurrentScreenGrid::At(screen::Cell cell) const
{
    // The view is made for this one read, so none is left pointing at a screen that is no longer
    // current.
    return screentools::ScreenGrid(editor_.Screen().Edited()).At(cell);
}

screentools::Content ToolContext::Placed(Qt::MouseButton button) const
{
    // A button other than the left one gives the right character. The mask keeps the low byte, so
    // 256 + 65 would place 65.
    const int code = button == Qt::LeftButton ? editor_.LeftChar() : editor_.RightChar();
    return {static_cast<std::uint8_t>(code & 0xFF), PlacedColor()};
}

// A tile brings its own colours.
std::uint8_t ToolContext::PlacedColor() const { return editor_.PlacesTiles() ? 0 : editor_.PlacedColor(); }

std::optional<std::uint8_t> ToolContext::FunctionKeyCode(int key) const
{
    if (key < Qt::Key_F1 || key > Qt::Key_F8)
        return std::nullopt;
    // Counts on Qt numbering F1 to F8 in a row. The code wraps at 256: with a set starting at 250,
    // F8 gives 250 + 7 = 257, which is 1.
    return static_cast<std::uint8_t>((editor_.KeySetStart() + (key - Qt::Key_F1)) & 0xFF);
}

screentools::BrushOptions ToolContext::BrushOptions() const { return editor_.BrushOptions(); }

void ToolContext::PickUp(screen::Cell cell)
{
    const screentools::Content content = grid_.At(cell);
    editor_.SetLeftChar(content.Code);
    // While tiles are placed the chosen colour is left alone, as tiles do not use it.
    if (!editor_.PlacesTiles())
        editor_.SetCharColor(content.Color);
}

void ToolContext::Commit(const QString& name, const screentools::Patch& patch)
{
    // 0 stands for no gesture: NewGesture() counts up before it returns, so its numbers start at 1
    // and do not meet it.
    editor_.Screen().ChangeCells(name, patch, 0);
}

void ToolContext::CommitInGesture(const QString& name, int gesture, const screentools::Patch& patch)
{
    editor_.Screen().ChangeCells(name, patch, gesture);
}

void ToolContext::SetCopiedRegionSource(std::function<std::optional<screentools::Brush>()> source)
{
    copiedRegion_ = std::move(source);
}

std::optional<screentools::Brush> ToolContext::CopiedRegion() const
{
    // Calling an empty std::function would throw, so no source set counts as no region. The source
    // is asked anew each time.
    return copiedRegion_ ? copiedRegion_() : std::nullopt;
}

}  // namespace tools
