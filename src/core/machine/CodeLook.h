#pragma once

#include "core/machine/ColorCode.h"
#include "core/machine/DisplayMode.h"

#include <cstdint>
#include <string>

// What a cell shows by the machine's rules of each display mode, before a set and a
// palette turn it into pixels: the renderer draws it and the designer names it.
namespace render {

// The register a cell's background is shown in.
enum class BackgroundRegister : std::uint8_t { Background, Multicolour1, Multicolour2, Background3 };

struct CodeLook {
    // The character of the set that is drawn.
    std::uint8_t Glyph;
    // Set pixels in the background's colour and clear ones in the ink.
    bool Reversed;
    BackgroundRegister Background;
    // Multicolour pixel pairs rather than hi-res pixels.
    bool Pairs;
    // The ink is hidden in the off half of the flash cycle.
    bool Flashing;

    bool operator==(const CodeLook&) const = default;
};

inline constexpr int ReverseFrom = 128;
inline constexpr int ExtendedGlyphs = 64;

// What screen code `code` in colour code `color` shows in `mode`. Inline, as a screen
// redraw asks it for each of a thousand cells.
constexpr CodeLook LookOfCode(std::uint8_t code, std::uint8_t color, screen::DisplayMode mode)
{
    const bool flashing = colorcode::Flashes(color);
    switch (mode) {
    case screen::DisplayMode::Standard: break;
    case screen::DisplayMode::Reverse:
        if (code >= ReverseFrom)
            return {std::uint8_t(code - ReverseFrom), true, BackgroundRegister::Background, false, flashing};
        break;
    case screen::DisplayMode::Multicolour:
        return {code, false, BackgroundRegister::Background, colorcode::IsMulticolourCell(color), false};
    case screen::DisplayMode::ExtendedBackground:
        return {std::uint8_t(code % ExtendedGlyphs), false, BackgroundRegister(code / ExtendedGlyphs), false, false};
    }
    return {code, false, BackgroundRegister::Background, false, flashing};
}

// Whether a cell of colour code `color` looks different in the two flash phases.
constexpr bool Flashes(const screen::DisplaySettings& display, std::uint8_t color)
{
    return LookOfCode(0, color, display.Mode).Flashing;
}

// The words that name what a cell shows, such as "Reversed cell, flashing" or
// "Character 5 on multicolour 1".
std::string CellKind(screen::DisplayMode mode, std::uint8_t code, std::uint8_t color);

}  // namespace render
