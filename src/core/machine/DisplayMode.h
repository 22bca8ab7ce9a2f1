#pragma once

#include <cstdint>
#include <string_view>

// How the machine's video chip shows a screen's cells: the display mode and the colour
// registers beside the background, as every screen, map and export carries them.
namespace screen {

// The machine's colour registers after it starts ($FF16, $FF17, $FF18), bit 7 aside:
// what a screen has until its file says otherwise.
inline constexpr std::uint8_t StartMulticolour1 = 91;
inline constexpr std::uint8_t StartMulticolour2 = 117;
inline constexpr std::uint8_t StartBackground3 = 119;

// How the machine's video chip shows the cells.
enum class DisplayMode : std::uint8_t {
    // 256 hi-res characters; colour bit 7 flashes.
    Standard,
    // The machine's start-up state: 128 characters, codes 128-255 their reverse.
    Reverse,
    // Cells whose colour has bit 3 set show four-colour double-width pixel pairs.
    Multicolour,
    // 64 characters, each code's top two bits choosing one of four backgrounds.
    ExtendedBackground,
};

inline constexpr int DisplayModeCount = 4;

// What a message calls the mode ("Extended background").
constexpr std::string_view ModeName(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::Reverse: return "Reverse";
    case DisplayMode::Multicolour: return "Multicolour";
    case DisplayMode::ExtendedBackground: return "Extended background";
    case DisplayMode::Standard: break;
    }
    return "Standard";
}

// The mode and the colour registers beside the background, each colour a palette
// index 0..127.
struct DisplaySettings {
    DisplayMode Mode = DisplayMode::Standard;
    std::uint8_t Multicolour1 = StartMulticolour1;
    std::uint8_t Multicolour2 = StartMulticolour2;
    std::uint8_t Background3 = StartBackground3;
    std::uint8_t Border = 0;

    bool operator==(const DisplaySettings&) const = default;
};

}  // namespace screen
