#pragma once

#include "core/machine/TColor.h"

#include <cstdint>

// A colour written as the palette table writes it, 0xRRGGBB.
constexpr TColor Hex(std::uint32_t rrggbb)
{
    return RGB(std::uint8_t(rrggbb >> 16), std::uint8_t(rrggbb >> 8), std::uint8_t(rrggbb));
}
