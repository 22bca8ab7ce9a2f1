/*
 * Holds a selection that outlives the drag that made it: the anchor lives from press to release,
 * the region until it is cleared or replaced.
 */
#pragma once

#include "tools/Tool.h"
#include "tools/ToolContext.h"

#include <optional>

namespace tools {

// Marks a rectangle of cells by dragging across it, for Cut, Copy and Delete.
class SelectTool final : public Tool {
public:
    explicit SelectTool(ToolContext&) {}

    void Press(const PointerEvent& event) override;
    void Move(const PointerEvent& event) override;
    void Release(const PointerEvent&) override { anchor_.reset(); }
    EscapeOutcome Escape() override;
    void Leave() override;

    ToolMarks Marks() const override { return {selection_, std::nullopt, std::nullopt}; }
    std::optional<screentools::Region> Selection() const override { return selection_; }
    // Replaces the region without starting a drag, so later moves leave it alone; nullopt clears
    // it.
    void Select(std::optional<screentools::Region> region) override { selection_ = region; }

private:
    // The corner that stays put, set while a drag is under way; without it Move() does nothing.
    std::optional<screen::Cell> anchor_;
    std::optional<screentools::Region> selection_;
};

}  // namespace tools
