/*
 * Rotates the shapes within ranges of character codes as time passes. CycledSet turns the tick
 * into steps with StepsAt and the steps into an offset with OffsetAfter, then copies each shape
 * from its offset place; a cycle that Problem objects to is skipped.
 */
#include "core/animation/CharacterCycle.h"

#include <algorithm>

namespace animation {

std::optional<std::string> Problem(const CharacterCycle& cycle)
{
    if (cycle.Last < cycle.First)
        return "The cycle \"" + cycle.Name + "\" ends at code " + std::to_string(cycle.Last) + ", before its first, " +
            std::to_string(cycle.First) + ".";
    if (cycle.Every < MinCycleEvery || cycle.Every > MaxCycleEvery)
        return "The cycle \"" + cycle.Name + "\" steps every " + std::to_string(cycle.Every) +
            " TV frames; a cycle steps every " + std::to_string(MinCycleEvery) + " to " +
            std::to_string(MaxCycleEvery) + ".";
    return std::nullopt;
}

// The lower bound keeps an unchecked cycle from dividing by zero.
long StepsAt(const CharacterCycle& cycle, long tick) { return tick / std::max(cycle.Every, MinCycleEvery); }

int OffsetAfter(const CharacterCycle& cycle, long steps)
{
    const long length = std::max(cycle.Length(), 1);
    // The remainder of a negative number is negative in C++, so the length is added: -1 in a range
    // of 4 becomes 3.
    const auto wrap = [length](long moved) { return int(((moved % length) + length) % length); };
    switch (cycle.Turn) {
    case Direction::Backwards: return wrap(steps);
    case Direction::PingPong: {
        if (length == 1)
            return 0;
        // Four codes turn in 6 steps, with offsets 0 3 2 1 2 3. A single code would make this
        // modulus 0, hence the early return.
        const long turn = steps % (2 * (length - 1));
        return wrap(-(turn < length ? turn : 2 * (length - 1) - turn));
    }
    case Direction::Forwards: break;
    }
    return wrap(-steps);
}

charset::Bytes CycledSet(const charset::Bytes& set, std::span<const CharacterCycle> cycles, long tick)
{
    charset::Bytes shown = set;
    for (const CharacterCycle& cycle : cycles) {
        if (Problem(cycle))
            continue;
        const int offset = OffsetAfter(cycle, StepsAt(cycle, tick));
        for (int i = 0; i < cycle.Length(); ++i) {
            const int from = cycle.First + (i + offset) % cycle.Length();
            // Reads from `set`, not `shown`, so shapes already moved are not moved again.
            std::copy_n(set.begin() + from * charset::RowsPerChar, charset::RowsPerChar,
                        shown.begin() + (cycle.First + i) * charset::RowsPerChar);
        }
    }
    return shown;
}

}  // namespace animation
