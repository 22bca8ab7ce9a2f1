/*
 * Records the difference between two screens and writes either side of it back, which lets one
 * record serve for going backwards and forwards. Cells are stored by index when the size is the
 * same, and as two whole grids when it is not.
 */
#include "core/screen/ScreenChanges.h"

namespace screen {

namespace {

SizedCells CellsOf(const ScreenData& data) { return {data.Width, data.Height, data.ScreenCodes, data.ColorCodes}; }

}  // namespace

ScreenChanges ChangesBetween(const ScreenData& before, const ScreenData& after)
{
    ScreenChanges changes;
    // Indices only mean the same cell on both screens when the sizes match, so a resize stores
    // everything instead of comparing.
    if (before.Width != after.Width || before.Height != after.Height)
        changes.Size = {CellsOf(before), CellsOf(after)};
    else
        for (std::size_t i = 0; i < before.ScreenCodes.size(); ++i)
            if (before.ScreenCodes[i] != after.ScreenCodes[i] || before.ColorCodes[i] != after.ColorCodes[i])
                changes.Cells.push_back({static_cast<std::uint32_t>(i), before.ScreenCodes[i], before.ColorCodes[i],
                                         after.ScreenCodes[i], after.ColorCodes[i]});
    if (before.BackColor != after.BackColor)
        changes.BackColor = {before.BackColor, after.BackColor};
    if (before.Display != after.Display)
        changes.Display = {before.Display, after.Display};
    return changes;
}

// Parts without a change are not touched, so `data` should already be the screen on the record's
// other side. Cell indices are used unchecked and must lie on it.
void ApplyChanges(ScreenData& data, const ScreenChanges& changes, Side side)
{
    const bool after = side == Side::After;
    if (changes.Size) {
        const SizedCells& cells = after ? changes.Size->second : changes.Size->first;
        data.Width = cells.Width;
        data.Height = cells.Height;
        data.ScreenCodes = cells.ScreenCodes;
        data.ColorCodes = cells.ColorCodes;
    }
    // Empty after a resize made by ChangesBetween, so these writes never overlay the grids copied
    // above.
    for (const CellChange& cell : changes.Cells) {
        data.ScreenCodes[cell.Index] = after ? cell.CodeAfter : cell.CodeBefore;
        data.ColorCodes[cell.Index] = after ? cell.ColorAfter : cell.ColorBefore;
    }
    if (changes.BackColor)
        data.BackColor = after ? changes.BackColor->second : changes.BackColor->first;
    if (changes.Display)
        data.Display = after ? changes.Display->second : changes.Display->first;
}

}  // namespace screen
