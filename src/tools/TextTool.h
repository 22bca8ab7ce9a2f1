#pragma once

#include "tools/Tool.h"
#include "tools/ToolContext.h"

#include <optional>

namespace tools {

// A cursor placed on a cell with a click, and keys that type the characters of the
// keyboard table there: one step for each run of typing.
class TextTool final : public Tool {
public:
    explicit TextTool(ToolContext& context) : context_(context) {}

    void Press(const PointerEvent& event) override { PlaceCursor(event.Cell); }
    bool Key(const KeyPress& key) override;
    EscapeOutcome Escape() override { return EscapeOutcome::PutDown; }
    void Leave() override { cursor_.reset(); }
    ToolMarks Marks() const override { return {std::nullopt, cursor_, std::nullopt}; }
    QString Status() const override { return status_; }
    bool TypeText(const std::u32string& text, screen::Cell hovered) override;

private:
    void PlaceCursor(screen::Cell cell);
    // Steps along the grid as text runs: past the end of a row to the next one, past the
    // last cell to the first.
    void MoveCursor(int step);
    void MoveToColumnBelow(int column);
    void Write(std::uint8_t code);
    void Type(std::uint8_t code);

    ToolContext& context_;
    std::optional<screen::Cell> cursor_;
    // The run the next key joins, until the cursor is placed again.
    int run_ = 0;
    QString status_;
};

}  // namespace tools
