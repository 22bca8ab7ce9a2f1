/*
 * Checks whether an animation can play and works out which frame it shows at a given tick.
 * PlayOrder lays out one turn as frame indices, and both TurnLength and FrameAt walk that order,
 * so the length of a turn and the frame shown agree. The playing functions do not call Problem
 * themselves.
 */
#include "core/animation/Animation.h"

namespace animation {

std::optional<std::string> Problem(const Animation& animation)
{
    if (animation.Frames.empty())
        return "An animation needs a frame.";
    const screen::ScreenData& first = animation.Frames.front().Screen;
    for (std::size_t index = 0; index < animation.Frames.size(); ++index) {
        const Frame& frame = animation.Frames[index];
        const std::string name = "Frame " + std::to_string(index + 1);
        if (frame.Screen.Width != first.Width || frame.Screen.Height != first.Height)
            return name + " is " + std::to_string(frame.Screen.Width) + " x " + std::to_string(frame.Screen.Height) +
                " cells, and the first is " + std::to_string(first.Width) + " x " + std::to_string(first.Height) + ".";
        if (frame.Time < MinFrameTime || frame.Time > MaxFrameTime)
            return name + " stays " + std::to_string(frame.Time) + " TV frames; a frame stays " +
                std::to_string(MinFrameTime) + " to " + std::to_string(MaxFrameTime) + ".";
    }
    return std::nullopt;
}

std::vector<int> PlayOrder(const Animation& animation)
{
    const int count = int(animation.Frames.size());
    std::vector<int> order;
    for (int index = 0; index < count; ++index)
        order.push_back(index);
    // Both ends are left out on the way back: four frames give 0 1 2 3 2 1, and one or two frames
    // add nothing.
    if (animation.Loop == Looping::PingPong)
        for (int index = count - 2; index > 0; --index)
            order.push_back(index);
    return order;
}

long TurnLength(const Animation& animation)
{
    long length = 0;
    for (const int index : PlayOrder(animation))
        length += animation.Frames[std::size_t(index)].Time;
    return length;
}

int FrameAt(const Animation& animation, long tick)
{
    const std::vector<int> order = PlayOrder(animation);
    if (order.empty())
        return 0;
    const long length = TurnLength(animation);
    if (animation.Loop == Looping::Once && tick >= length)
        return order.back();
    // Times of 10 and 20 make a turn of 30, so tick 45 of a loop is 15 into it, past the first
    // frame and 5 into the second. The length test avoids dividing by zero.
    long into = length > 0 ? tick % length : 0;
    for (const int index : order) {
        const long time = animation.Frames[std::size_t(index)].Time;
        if (into < time)
            return index;
        into -= time;
    }
    // Reached when the times add up to nothing, as when each is 0.
    return order.back();
}

}  // namespace animation
