#pragma once

#include "tools/BrushTool.h"
#include "tools/Tool.h"
#include "tools/ToolContext.h"

#include <QObject>

#include <memory>
#include <optional>

class ProjectDocument;
class PlacingState;

namespace tools {

// What the tools show over the grid and say of it, as it was last handed over.
struct ToolState {
    // The cells the gesture under way would write.
    screentools::Patch Preview;
    ToolMarks Marks;
    Qt::CursorShape Pointer = Qt::ArrowCursor;
    QString Status;
    bool operator==(const ToolState&) const = default;
};

// The tools of one grid: the one chosen from the table, the brush a paste holds over it,
// and the cell the pointer is over. Input reaches the tools through it; what they show
// comes back through `stateChanged` once it differs, so that a move within what a tool
// shows costs its watchers nothing. The selection is the grid's own.
class ToolBox : public QObject {
    Q_OBJECT
public:
    ToolBox(ProjectDocument& project, PlacingState& placing, QObject* parent = nullptr);
    ~ToolBox() override;

    ToolContext& Context() { return context_; }
    // The row of the chosen tool in ToolTable().
    int Chosen() const { return chosen_; }
    // Puts the tool down, and the brush with it, and picks up the tool of `row`.
    void Choose(int row);

    void Press(screen::Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Move(screen::Cell cell, Qt::KeyboardModifiers modifiers);
    void Release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Key(int key, const std::u32string& text);
    // Another change comes between the tool's gesture and its next change.
    void Interrupt();
    // The grid took another size: the tool drops what it was in the middle of, which may
    // lie off the grid now, and the hovered cell moves to the nearest one on it.
    void FitGrid();

    void TakeBrush(screentools::Brush brush);
    bool HoldsBrush() const { return brush_ != nullptr; }
    // Pasted text typed where the tool types; false when the tool does not type.
    bool TypeText(const std::u32string& text);
    void SelectAll();

    // The cell the pointer entered last, which keys and the middle button act on.
    screen::Cell Hovered() const { return hovered_; }
    const ToolState& State() const { return state_; }

signals:
    void stateChanged(const tools::ToolState& state);
    void chosen(int row);

private:
    // The tool that hears the pointer: the brush while there is one.
    Tool& PointerTool() { return brush_ ? *brush_ : *tool_; }
    void Escape();
    // Keys no tool takes place their character (F1..F8) or recolour the hovered cell.
    void PlaceByKey(int key);
    // Hands over what the tools show where it differs from what was last handed over.
    void Publish();
    ToolState CurrentState() const;

    ToolContext context_;
    int chosen_ = 0;
    std::unique_ptr<Tool> tool_;
    std::unique_ptr<BrushTool> brush_;
    screen::Cell hovered_{0, 0};
    ToolState state_;
};

}  // namespace tools
