#pragma once

#include "core/CharSet.h"
#include "core/ScreenFile.h"

#include <cstdint>
#include <vector>

// Programs that show a character set and a screen on the machine: RUN them and the
// screen appears in the set until a key is pressed.
namespace runnable {

// A BASIC program loading at $1001 that starts the viewer with SYS and carries `set`
// and `screen`; its border takes the screen's background colour.
std::vector<std::uint8_t> BuildRunnablePrg(const charset::Bytes& set, const screen::ScreenData& screen);

// The screen that shows a whole set: its 256 characters as 16 rows of 16 in the middle,
// dark on a light ground; the cells around them are in the ground's colour, so whatever
// their character holds stays invisible.
screen::ScreenData CharSetSheetScreen();

}  // namespace runnable
