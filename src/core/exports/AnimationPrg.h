#pragma once

#include "core/animation/Animation.h"
#include "core/animation/CharacterCycle.h"
#include "core/base/Result.h"
#include "core/charset/CharSet.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The runnable program of an animation: RUN it and the machine plays the frames and the
// character cycles in the project's set, each frame in its own mode and colours for its
// time, until a key gives the machine back its own font, mode and colours.
namespace runnable {

// How many character cycles the player runs.
int MaxCycleCount();

struct AnimationProgram {
    std::vector<std::uint8_t> File;
    // The bytes of each part as loaded: the player with its tables, the set, the cycles'
    // own shapes and the packed frames.
    std::size_t Player = 0;
    std::size_t Font = 0;
    std::size_t Shapes = 0;
    std::size_t Frames = 0;
    bool FitsC16 = false;

    std::size_t Total() const { return Player + Font + Shapes + Frames; }
};

// The program of `animation`, whose frames are all of 40 x 25 cells, and `cycles`. An
// animation or cycle that cannot play, too many cycles, or a program that fits neither a
// C16 nor a Plus/4 is refused, the last with the sizes of its parts.
Result<AnimationProgram> BuildAnimationPrg(const charset::Bytes& set, const animation::Animation& animation,
                                           std::span<const animation::CharacterCycle> cycles);

// The sizes of the parts, the total and which machines hold it, as a sentence for the user.
std::string SizeReport(const AnimationProgram& program);

}  // namespace runnable
