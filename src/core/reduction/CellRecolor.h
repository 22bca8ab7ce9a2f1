#pragma once

#include "core/charset/CharSet.h"
#include "core/reduction/ReductionColors.h"
#include "core/screen/Screen.h"

// Each cell's colours chosen again once its character is known: a merged character
// seldom suits the colours its cell was planned in, and the best ink (and, with extended
// background colours, the best of the four backgrounds) for the character it shows is
// found anew.
namespace reduction {

// Recolours every cell of `data`, drawn with `set`, whose colours would show the picture
// in `grid` better; the others keep theirs.
void RecolorCells(const CellGrid& grid, const charset::Bytes& set, screen::ScreenData& data);

}  // namespace reduction
