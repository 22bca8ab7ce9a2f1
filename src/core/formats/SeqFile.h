#pragma once

#include "core/screen/Screen.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// SEQ files: a screen as the stream of characters and control codes that prints it on a
// Plus/4 or C16, as PETSCII artists trade them. The Plus/4's meanings hold: its sixteen
// colour keys with the luminance its ROM gives each, flash on and off, reverse on and
// off, the cursor's moves, clear, home and insert.
namespace seq {

// The colour byte each colour key gives, by its key's place (black, white, red ...), and
// the code that prints the key.
struct ColourKey {
    std::uint8_t Code;
    std::uint8_t Colour;
};

// The stream, and the cells whose colour no key gives, which it shows in the key of the
// nearest colour number instead.
struct Written {
    std::vector<std::uint8_t> Bytes;
    std::vector<screen::Cell> Unsaid;
};

// The stream of a 40 x 25 screen: clear, then every cell row after row in its colour,
// flash and reverse, the last cell put in place without scrolling the screen. The
// background and border are no part of a stream.
Written WriteSeq(const screen::ScreenData& screen);

// "The colours of 3 cells have no colour key: row 1, column 2 ... are written in the
// key of their colour's number", or empty.
std::string UnsaidText(const Written& written);

// The screen the stream leaves on a machine whose screen was `start`, as the screen
// editor prints it: wrapping at the right edge and scrolling at the bottom; codes the
// editor does not print or move by are passed over.
screen::ScreenData ReadSeq(std::span<const std::uint8_t> stream, const screen::ScreenData& start);

}  // namespace seq
