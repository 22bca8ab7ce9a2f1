#pragma once

#include "core/Screen.h"

#include <cstdint>
#include <optional>
#include <vector>

// What one edit did to a screen, kept as only the cells it changed and, when they
// changed, the background and the display settings, so a long history of placements costs bytes per step.
namespace screen {

struct CellChange {
    std::uint32_t Index;
    std::uint8_t CodeBefore;
    std::uint8_t ColorBefore;
    std::uint8_t CodeAfter;
    std::uint8_t ColorAfter;
};

struct ScreenChanges {
    std::vector<CellChange> Cells;
    // Before and after, only when the background changed.
    std::optional<std::pair<std::uint8_t, std::uint8_t>> BackColor;
    // Before and after, only when the mode or a colour beside the background changed.
    std::optional<std::pair<DisplaySettings, DisplaySettings>> Display;
};

ScreenChanges ChangesBetween(const ScreenData& before, const ScreenData& after);

enum class Side { Before, After };
// Writes each change's codes of one side into `data`.
void ApplyChanges(ScreenData& data, const ScreenChanges& changes, Side side);

}  // namespace screen
