#pragma once

#include <cstdint>

// Colours travel through the program as 0x00BBGGRR values, the layout the file
// formats and the palette table are written in; only the canvas turns them into
// Qt's ARGB.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor{red} + TColor{green} * 256u + TColor{blue} * 65536u;
}

constexpr std::uint8_t RedOf(TColor c) { return c & 0xFFu; }
constexpr std::uint8_t GreenOf(TColor c) { return (c >> 8) & 0xFFu; }
constexpr std::uint8_t BlueOf(TColor c) { return (c >> 16) & 0xFFu; }

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clGridGrey = RGB(128, 128, 128);
