#pragma once

#include "core/charset/CharSet.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Character animation: a range of codes whose shapes rotate through the range every few
// TV frames, as tile games animate water and conveyor belts without touching the screen.
namespace animation {

enum class Direction : std::uint8_t {
    // Each shape moves on to the next code of the range, the last one's to the first.
    Forwards,
    // Each shape moves to the code before it.
    Backwards,
    // Forwards until the last code shows the first shape, then back, and again.
    PingPong,
};

// A cycle steps every 1 to 255 TV frames, what the player's count holds.
inline constexpr int MinCycleEvery = 1;
inline constexpr int MaxCycleEvery = 255;

struct CharacterCycle {
    std::string Name;
    std::uint8_t First = 0;
    std::uint8_t Last = 0;
    Direction Turn = Direction::Forwards;
    int Every = 8;

    int Length() const { return Last - First + 1; }
    bool operator==(const CharacterCycle&) const = default;
};

// What keeps a cycle from running, if anything: a range that ends before it starts, or a
// step the player cannot count.
std::optional<std::string> Problem(const CharacterCycle& cycle);

// How many steps a cycle has made `tick` TV frames after the start.
long StepsAt(const CharacterCycle& cycle, long tick);

// Where the shapes stand after `steps` steps: code First + i shows the shape the set
// holds for First + (i + offset) % Length.
int OffsetAfter(const CharacterCycle& cycle, long steps);

// The set as the screen shows it `tick` TV frames after the start: every cycle's codes
// with their shapes moved, each taking the set's own shapes, a later cycle over an
// earlier one where their ranges meet.
charset::Bytes CycledSet(const charset::Bytes& set, std::span<const CharacterCycle> cycles, long tick);

}  // namespace animation
