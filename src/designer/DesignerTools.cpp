// The Tools menu: which tool the mouse and the keys use and the pointer that shows it,
// and what a press, a drag and a release do in the Select, Fill, Line and Box tools and
// with a brush.
#include "designer/DesignerForm.h"

#include "document/Editor.h"

#include <array>
#include <utility>

namespace {

// Draw and the closing return both give the cross, so a value outside the enumerators still gets a
// pointer.
Qt::CursorShape PointerOf(TDesignerForm::Tool tool)
{
    switch (tool) {
    case TDesignerForm::Tool::Draw: return Qt::CrossCursor;
    case TDesignerForm::Tool::Text: return Qt::IBeamCursor;
    case TDesignerForm::Tool::Select: return Qt::SizeFDiagCursor;
    case TDesignerForm::Tool::Fill: return Qt::PointingHandCursor;
    case TDesignerForm::Tool::Line: return Qt::SizeBDiagCursor;
    case TDesignerForm::Tool::Box: return Qt::SizeAllCursor;
    }
    return Qt::CrossCursor;
}

using Tool = TDesignerForm::Tool;

// Both ConnectTools and ChooseTool walk this table, so a tool without a row here can be neither
// chosen from the menu nor shown as checked.
std::array<std::pair<QAction*, Tool>, 6> ToolItems(const DesignerFormUi& ui)
{
    return {{{ui.DrawToolAction, Tool::Draw},
             {ui.TextToolAction, Tool::Text},
             {ui.SelectToolAction, Tool::Select},
             {ui.FillToolAction, Tool::Fill},
             {ui.LineToolAction, Tool::Line},
             {ui.BoxToolAction, Tool::Box}}};
}

}  // namespace

void TDesignerForm::ConnectTools()
{
    // The tool is copied into each lambda, because the loop's own variable is gone by the time the
    // menu item is used.
    for (const auto& [action, tool] : ToolItems(ui_))
        connect(action, &QAction::triggered, this, [this, tool = tool] { ChooseTool(tool); });
    connect(
        ui_.ScreenImage, &Picture::mouseUp, this,
        [this](Qt::MouseButton button, int, int, Qt::KeyboardModifiers modifiers) { ToolMouseUp(button, modifiers); });
    // The flag flips before the marks are drawn again, so every tick shows the opposite state of
    // the last one.
    connect(&textCursorBlink_, &QTimer::timeout, this, [this] {
        textCursorLit_ = !textCursorLit_;
        EraseMarks();
        DrawMarks();
    });
}

void TDesignerForm::ChooseTool(Tool tool)
{
    // The stroke ends while tool_ still names the tool that began it.
    FinishStroke();
    EraseMarks();
    // Gone before anything draws the marks again, or the text cursor's ring stays on
    // the screen whenever it was lit at the change.
    textCursor_.reset();
    textCursorBlink_.stop();
    tool_ = tool;
    shapeDrag_.reset();
    selectionAnchor_.reset();
    SelectRegion(std::nullopt);
    // With the drag and the brush both gone, ToolPreview returns nothing, so the refresh below has
    // no shape or stamp left to show.
    brush_.reset();
    RefreshPreview();
    // Checking an action emits toggled and not triggered, so this doesn't call ChooseTool again.
    for (const auto& [action, itsTool] : ToolItems(ui_))
        if (itsTool == tool)
            action->setChecked(true);
    ui_.ScreenImage->setCursor(PointerOf(tool));
}

screentools::Content TDesignerForm::ButtonContent(Qt::MouseButton button) const
{
    // Any button but the left one places the right character. Only the low byte is kept as the
    // code: 0x141 would become 0x41.
    const int code = button == Qt::LeftButton ? editor_.LeftChar() : editor_.RightChar();
    return {static_cast<std::uint8_t>(code & 0xFF), editor_.PlacedColor()};
}

void TDesignerForm::ToolMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const screen::Cell cell = CursorCell();
    // A held brush comes before the tool: the left button stamps it, and other buttons do nothing
    // at all.
    if (brush_) {
        if (button == Qt::LeftButton)
            StampBrush();
        return;
    }
    switch (tool_) {
    case Tool::Draw: return;
    case Tool::Text: PlaceTextCursor(cell); return;
    case Tool::Select:
        selectionAnchor_ = cell;
        // Both corners are the pressed cell, so the selection starts there and ToolMouseMove
        // stretches it from the anchor.
        SelectRegion(screentools::RegionBetween(cell, cell));
        return;
    case Tool::Fill:
        // The whole filled area goes to the document in a single Change.
        editor_.Screen().Change(
            "Fill",
            screentools::Applied(
                editor_.Screen().Data(),
                screentools::Filled(screentools::ScreenGrid(editor_.Screen().Data()), cell, ButtonContent(button))));
        return;
    case Tool::Line:
    case Tool::Box:
        // The button is kept with the anchor: it picks the character in ButtonContent, and
        // ToolMouseUp ends the drag only for that same button.
        shapeDrag_ = ShapeDrag{button, cell};
        dragModifiers_ = modifiers;
        RefreshPreview();
        return;
    }
}

void TDesignerForm::ToolMouseMove(Qt::KeyboardModifiers modifiers)
{
    // Stored at each move, so pressing or letting go of Shift during a drag changes the box at the
    // next move.
    dragModifiers_ = modifiers;
    if (selectionAnchor_)
        SelectRegion(screentools::RegionBetween(*selectionAnchor_, CursorCell()));
    RefreshPreview();
}

void TDesignerForm::ToolMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The anchor goes but the selection stays; without this, later moves would keep stretching it.
    selectionAnchor_.reset();
    if (!shapeDrag_ || shapeDrag_->Button != button)
        return;
    dragModifiers_ = modifiers;
    // The shape is taken before the drag is reset, as ToolPreview builds it from the drag.
    const std::optional<screen::ScreenData> shape = ToolPreview();
    shapeDrag_.reset();
    editor_.Screen().Change(tool_ == Tool::Line ? "Line" : "Box", *shape);
    RefreshPreview();
}

// Leaves one thing for each call, the brush first, then the Text tool, then the selection. False
// tells the caller that there was nothing to leave.
bool TDesignerForm::LeaveGesture()
{
    if (brush_) {
        DropBrush();
        return true;
    }
    if (tool_ == Tool::Text) {
        ChooseTool(Tool::Draw);
        return true;
    }
    if (selection_) {
        SelectRegion(std::nullopt);
        return true;
    }
    return false;
}

std::optional<screen::ScreenData> TDesignerForm::ToolPreview() const
{
    // The result is a screen made from the document's data, which stays as it is. ToolMouseUp
    // commits this same result, so a released shape is the one previewed.
    const screen::ScreenData& data = editor_.Screen().Data();
    if (brush_)
        return screentools::Applied(
            data, screentools::Stamped(screentools::ScreenGrid(data), *brush_, CursorCell(), ChosenBrushOptions()));
    if (!shapeDrag_)
        return std::nullopt;
    const screentools::Content content = ButtonContent(shapeDrag_->Button);
    const std::vector<screen::Cell> cells = tool_ == Tool::Line
        ? screentools::LineCells(shapeDrag_->Anchor, CursorCell())
        : screentools::BoxCells(shapeDrag_->Anchor, CursorCell(), dragModifiers_.testFlag(Qt::ShiftModifier));
    return screentools::Applied(data, screentools::Painted(screentools::ScreenGrid(data), cells, content));
}
