#pragma once

#include "core/animation/Animation.h"
#include "core/screen/Screen.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// An animation's frames as the player on the machine reads them: the first frame whole
// and run-length coded, each later one as only the cells it changes, written as data or
// as 6502 code that stores them, whichever is smaller, unless the data would take the
// player longer than the frame's time to read: then as code, which is quicker.
//
// The stream is a list of records, one for each frame in the order they play. A record
// is the frame's time (a word, in TV frames), the bits its mode sets in $FF06 and $FF07,
// its background, multicolour 1 and 2, background 3 and border, then its kind:
//   0: the colours' changes, then the codes' changes. Each is a list of pieces, each a
//      control byte: 1-127 that many bytes follow for the next cells; 128-254 the next
//      (control - 126) cells all take the one byte that follows; 255 the next byte is
//      how many cells stay as they are; 0 the list ends.
//   1: a word, the length of the code that follows, ending in RTS; it is called.
// After the last record a time of 0 and a byte: 1 goes back to the record after the
// first, so that a looping animation's first frame comes again as a change, 0 keeps the
// last frame on the screen.
namespace animationpack {

// Where the machine keeps the screen's colours and codes, which the generated code
// stores to.
inline constexpr std::uint16_t ColourMemory = 0x0800;
inline constexpr std::uint16_t CodeMemory = 0x0C00;

enum class RecordKind : std::uint8_t {
    Changes = 0,
    Code = 1,
};

// One record of the stream: which frame it shows, how it is written and its bytes.
struct Record {
    int Frame;
    RecordKind Kind;
    std::size_t Offset;
    std::size_t Size;
};

struct Packed {
    std::vector<std::uint8_t> Stream;
    std::vector<Record> Records;
};

// The animation's frames, each of the machine's 40 x 25 cells; the animation is one that
// animation::Problem finds nothing wrong with.
Packed Pack(const animation::Animation& animation);

// What the player shows: each record's screen and the time it stays.
struct Shown {
    screen::ScreenData Screen;
    int Time;

    bool operator==(const Shown&) const = default;
};

// The player's reading of a stream, as the 6502 routine does it, through the last
// record and, for a looping stream, once more through the records it goes back to: the
// screens it shows in turn. A stream the routine could not read ends the list early.
std::vector<Shown> Unpack(std::span<const std::uint8_t> stream);

}  // namespace animationpack
