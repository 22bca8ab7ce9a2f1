#pragma once

#include "core/screen/Screen.h"

#include <cstdint>
#include <optional>
#include <vector>

// What one edit did to a screen, kept as only the cells it changed and, when they
// changed, the background and the display settings, so a long history of placements costs
// bytes per step; an edit that gives the screen another size keeps all of its cells on
// both sides instead.
namespace screen {

struct CellChange {
    std::uint32_t Index;
    std::uint8_t CodeBefore;
    std::uint8_t ColorBefore;
    std::uint8_t CodeAfter;
    std::uint8_t ColorAfter;
};

// A screen's size and all of its cells.
struct SizedCells {
    int Width;
    int Height;
    Codes ScreenCodes;
    Codes ColorCodes;
};

struct ScreenChanges {
    // Cells of a screen that kept its size.
    std::vector<CellChange> Cells;
    // Before and after, only when the size changed; Cells is empty then.
    std::optional<std::pair<SizedCells, SizedCells>> Size;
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
