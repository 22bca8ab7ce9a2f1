#pragma once

#include "core/base/Result.h"
#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A screen as a program of BASIC 3.5, the C16's and the Plus/4's, for a BASIC
// programmer to take into their own: DATA lines of the screen's codes and colours (and
// of the set, when it goes along) that READ and POKE put into the machine's memory, the
// video chip's registers set for the screen's mode and colours, and a key giving the
// machine back as it was.
namespace basic {

// The bytes BASIC says are free after the machine starts.
inline constexpr std::size_t C16Free = 12277;
inline constexpr std::size_t Plus4Free = 60671;

// No line of the listing is longer than the screen editor takes: two rows of 40.
inline constexpr std::size_t LongestLine = 80;

struct Program {
    // Tokenised as the machine keeps it, loading at $1001 (its first two bytes).
    std::vector<std::uint8_t> Prg;
    // The same as LIST shows it, a line feed after each line.
    std::string Listing;
    // What the program needs of BASIC's memory as it runs: its lines, its variables and,
    // when it carries the set, the set's place above them.
    std::size_t Needed = 0;
};

// The program of a screen of 40 x 25, with `set` when it is given; a screen of another
// size, or a program too large for the Plus/4's memory, is refused with the sizes.
Result<Program> BuildBasicProgram(const screen::ScreenData& screen, const charset::Bytes* set);

// What the program takes against the C16's and the Plus/4's memory, as a sentence.
std::string SizeText(const Program& program);

}  // namespace basic
