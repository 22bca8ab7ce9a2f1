#pragma once

#include "core/CharSet.h"
#include "core/TColor.h"

class Canvas;

// Characters of a set drawn into the windows' pictures at the windows' scale of two:
// the sheet of all 256, and runs of them side by side for the designer's choosers.
namespace characterpictures {

inline constexpr int CellSize = 16;
inline constexpr int SheetColumns = 16;

// Character `first` and the `count` - 1 after it, left to right from the top-left corner.
void DrawRun(Canvas& canvas, const charset::Bytes& set, int first, int count, TColor ink, TColor background);
// One character in its cell of the 16 x 16 sheet.
void DrawSheetCell(Canvas& canvas, const charset::Bytes& set, int character, TColor ink, TColor background);
void DrawSheet(Canvas& canvas, const charset::Bytes& set, TColor ink, TColor background);

}  // namespace characterpictures
