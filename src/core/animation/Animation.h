#pragma once

#include "core/screen/Screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A project's screens played in turn: frames of one size, each a whole screen with the
// time it stays, counted in the television's frames, which is how the machine counts it.
namespace animation {

// A frame stays for 1 to 65535 TV frames, what the player's 16-bit count holds.
inline constexpr int MinFrameTime = 1;
inline constexpr int MaxFrameTime = 65535;

// What happens after the last frame.
enum class Looping : std::uint8_t {
    // The first frame follows the last.
    Loop,
    // The last frame stays.
    Once,
    // The frames run back to the first and forwards again, the ends shown once a turn.
    PingPong,
};

struct Frame {
    screen::ScreenData Screen;
    int Time = 1;

    bool operator==(const Frame&) const = default;
};

struct Animation {
    std::string Name;
    std::vector<Frame> Frames;
    Looping Loop = Looping::Loop;

    bool operator==(const Animation&) const = default;
};

// What keeps an animation from playing, if anything: it needs a frame, and every frame
// the first one's size and a time the player can count; the sentence names the first
// frame that is not so.
std::optional<std::string> Problem(const Animation& animation);

// The frames of one turn in the order they show, as indices into Frames: each frame once,
// and for ping-pong back again without repeating either end. Played again and again
// unless the animation plays once.
std::vector<int> PlayOrder(const Animation& animation);

// The TV frames one turn of PlayOrder lasts.
long TurnLength(const Animation& animation);

// The index into Frames of the frame that shows `tick` TV frames after the start; the
// last frame stays once an animation played once has ended.
int FrameAt(const Animation& animation, long tick);

}  // namespace animation
