/*
 * Passes pointer and key input to the tool that hears it and tells watchers when what is shown has
 * changed. A held brush hears the pointer before the chosen tool does, while keys go to the chosen
 * tool and fall back to the hovered cell. Press, Move, Release and Key end in Publish, which
 * compares a fresh state with the stored one and emits only on a difference.
 */
#include "tools/ToolBox.h"

#include "document/PlacingState.h"
#include "document/ProjectDocument.h"
#include "tools/ToolTable.h"

#include <algorithm>
#include <utility>

namespace tools {

// Members are built in declaration order: the context before the tool made from it, and the tool,
// brush and chosen row before the state CurrentState reads from them.
ToolBox::ToolBox(ProjectDocument& project, PlacingState& placing, QObject* parent)
    : QObject(parent), context_(project, placing), tool_(ToolTable()[0].Make(context_)), state_(CurrentState())
{
    // What a tool shows is made from the grid and from what the buttons place.
    project.FollowScreen(this, [this](GridDocument& screen, QObject* context) {
        connect(&screen, &GridDocument::cellsChanged, context, [this] { Publish(); });
        connect(&screen, &GridDocument::tilesShown, context, [this] { Publish(); });
        connect(&screen, &GridDocument::backgroundChanged, context, [this] { Publish(); });
    });
    connect(&placing, &PlacingState::changed, this, &ToolBox::Publish);
}

ToolBox::~ToolBox() = default;

void ToolBox::Choose(int row)
{
    // The old tool clears its marks while it still exists; the assignment below destroys it.
    tool_->Leave();
    brush_.reset();
    chosen_ = row;
    tool_ = ToolTable()[std::size_t(row)].Make(context_);
    emit chosen(row);
    Publish();
}

void ToolBox::Press(screen::Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    tool_->Interrupt();
    hovered_ = cell;
    if (button == Qt::MiddleButton)
        context_.PickUp(cell);
    else if (button == Qt::LeftButton || button == Qt::RightButton)
        PointerTool().Press({cell, button, modifiers});
    Publish();
}

void ToolBox::Move(screen::Cell cell, Qt::KeyboardModifiers modifiers)
{
    hovered_ = cell;
    PointerTool().Move({cell, Qt::NoButton, modifiers});
    Publish();
}

void ToolBox::Release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A release brings no cell, so it counts for the last one hovered.
    PointerTool().Release({hovered_, button, modifiers});
    Publish();
}

void ToolBox::FitGrid()
{
    tool_->Leave();
    const screentools::CellGrid& grid = context_.Grid();
    // After shrinking from 40 to 20 columns, a hovered column 35 becomes min(35, 19) = 19.
    hovered_ = {std::min(hovered_.Column, grid.Columns() - 1), std::min(hovered_.Row, grid.Rows() - 1)};
    Publish();
}

void ToolBox::Key(int key, const std::u32string& text)
{
    if (key == Qt::Key_Escape)
        Escape();
    else if (!tool_->Key({key, text, hovered_}))
        PlaceByKey(key);
    Publish();
}

void ToolBox::Escape()
{
    // The first Esc drops only the brush; the tool hears the next one.
    if (brush_) {
        brush_.reset();
        return;
    }
    switch (tool_->Escape()) {
    case EscapeOutcome::Ended: return;
    case EscapeOutcome::PutDown: Choose(0); return;
    case EscapeOutcome::Ignored: PlaceByKey(Qt::Key_Escape); return;
    }
}

// A write that leaves the cell as it was, such as the Alt of Alt+F4 over a cell of the
// current colour, is no step and leaves a saved screen saved.
void ToolBox::PlaceByKey(int key)
{
    tool_->Interrupt();
    const std::optional<std::uint8_t> placed = context_.FunctionKeyCode(key);
    // Any other key rewrites the cell with its own code, so only its colour can change.
    const std::uint8_t code = placed ? *placed : context_.Grid().At(hovered_).Code;
    context_.Commit(placed ? "Place" : "Recolour",
                    screentools::Painted(context_.Grid(), {hovered_}, {code, context_.PlacedColor()}));
}

void ToolBox::Interrupt() { tool_->Interrupt(); }

void ToolBox::TakeBrush(screentools::Brush brush)
{
    brush_ = std::make_unique<BrushTool>(context_, std::move(brush), hovered_);
    Publish();
}

bool ToolBox::TypeText(const std::u32string& text)
{
    const bool typed = tool_->TypeText(text, hovered_);
    Publish();
    return typed;
}

void ToolBox::SelectAll()
{
    // Choosing comes first, because leaving a Select tool already in hand clears the selection.
    Choose(SelectToolRow());
    context_.Select(screentools::WholeGrid(context_.Grid()));
    Publish();
}

ToolState ToolBox::CurrentState() const
{
    ToolState state{.Preview = brush_ ? brush_->Preview() : tool_->Preview(),
                    .Marks = tool_->Marks(),
                    .Pointer = tool_->Pointer().value_or(ToolTable()[std::size_t(chosen_)].Pointer),
                    .Status = brush_ ? brush_->Status() : tool_->Status()};
    // Selection and text cursor still come from the chosen tool.
    if (brush_)
        state.Marks.Outline = brush_->Marks().Outline;
    return state;
}

void ToolBox::Publish()
{
    ToolState now = CurrentState();
    if (now != state_) {
        // Stored before the signal, so a slot that asks State() gets the new one.
        state_ = std::move(now);
        emit stateChanged(state_);
    }
}

}  // namespace tools
