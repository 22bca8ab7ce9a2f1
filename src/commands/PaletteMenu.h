#pragma once

#include "core/machine/Palette.h"

class QMenu;
class ViewState;

// The View menu's Colours submenu, the same in either window: which palette every
// picture of a colour code is shown in, kept in the view state, so that the two
// windows' menus stay in step, and remembered from one run to the next.
namespace palettemenu {

// Adds "&Colours" to the end of `view`, its items checked as `state` shows and choosing
// its palette.
void AddColoursMenu(QMenu* view, ViewState& state);

// The palette chosen in an earlier run; the listed table when none was, or the
// setting names none.
palette::PaletteKind RememberedPalette();

}  // namespace palettemenu
