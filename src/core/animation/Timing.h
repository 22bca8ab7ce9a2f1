#pragma once

// How long TV frames last on the two kinds of machine: the player counts the
// television's frames, so one animation runs a little faster on an NTSC machine.
namespace animation {

enum class TvStandard {
    Pal,
    Ntsc,
};

inline constexpr int FramesPerSecond(TvStandard standard) { return standard == TvStandard::Ntsc ? 60 : 50; }

// `tvFrames` in whole milliseconds, rounded to the nearest.
inline constexpr long Milliseconds(long tvFrames, TvStandard standard)
{
    const long rate = FramesPerSecond(standard);
    return (tvFrames * 1000 + rate / 2) / rate;
}

// The TV frames that last closest to `milliseconds`, at least one.
inline constexpr long TvFrames(long milliseconds, TvStandard standard)
{
    const long frames = (milliseconds * FramesPerSecond(standard) + 500) / 1000;
    return frames < 1 ? 1 : frames;
}

}  // namespace animation
