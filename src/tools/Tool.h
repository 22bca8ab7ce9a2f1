#pragma once

#include "core/screen/ScreenTools.h"

#include <QString>
#include <Qt>

#include <optional>
#include <string>

// One tool of the designer behind the interface every tool shares: it hears presses,
// moves, releases and keys on the cells of a grid, says what the grid would hold if its
// gesture ended now, what it marks over the cells, its pointer and its status, and hands
// its change to the document through its ToolContext.
namespace tools {

// A press, a move into another cell or a release, on the cell the pointer is over.
struct PointerEvent {
    screen::Cell Cell;
    // The button pressed or released; none for a move.
    Qt::MouseButton Button = Qt::NoButton;
    Qt::KeyboardModifiers Modifiers;
};

// A key typed while the pointer is over the grid.
struct KeyPress {
    int Key = 0;
    std::u32string Text;
    screen::Cell Hovered;
};

// What a tool draws over the cells, which no cell looks like.
struct ToolMarks {
    std::optional<screentools::Region> Selection;
    std::optional<screen::Cell> TextCursor;
    // The extent of a brush that follows the pointer.
    std::optional<screentools::Region> Outline;
    bool operator==(const ToolMarks&) const = default;
};

// What Esc did to the tool.
enum class EscapeOutcome {
    // Nothing was under way; the key is left to the designer.
    Ignored,
    // It ended what the tool was in the middle of.
    Ended,
    // The tool asks to be put down for the first tool.
    PutDown,
};

class Tool {
public:
    virtual ~Tool() = default;

    virtual void Press(const PointerEvent&) {}
    // The pointer entered another cell, with or without a button held.
    virtual void Move(const PointerEvent&) {}
    virtual void Release(const PointerEvent&) {}
    // True when the tool took the key; the keys it leaves place and recolour the hovered cell.
    virtual bool Key(const KeyPress&) { return false; }
    virtual EscapeOutcome Escape() { return EscapeOutcome::Ignored; }
    // Another change of the screen comes between: a stroke in progress ends, so that what
    // it places next is a step of its own.
    virtual void Interrupt() {}
    // The tool is put down: whatever it was in the middle of ends and leaves nothing behind.
    virtual void Leave() {}

    // The cells the gesture under way would write.
    virtual screentools::Patch Preview() const { return {}; }
    virtual ToolMarks Marks() const { return {}; }
    // A pointer of its own for the moment; nothing for the one it is registered with.
    virtual std::optional<Qt::CursorShape> Pointer() const { return std::nullopt; }
    virtual QString Status() const { return {}; }

    // Pasted text typed where the tool types, starting at `hovered` when it has no cursor
    // yet; false for a tool that does not type.
    virtual bool TypeText(const std::u32string&, screen::Cell) { return false; }
};

}  // namespace tools
