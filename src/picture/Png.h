#pragma once

#include "core/base/Result.h"
#include "core/render/Pixels.h"

#include <cstdint>
#include <span>
#include <vector>

// PNG files in and out over libpng, for the windows and the converter alike.
namespace png {

// Pictures larger than this many pixels are refused before they are decoded, so a
// file that claims a huge size cannot exhaust memory.
inline constexpr std::uint64_t LargestPixelCount = std::uint64_t{1} << 24;

// Whether the bytes start like a PNG file.
bool LooksLikePng(std::span<const std::uint8_t> bytes);

// The picture in the bytes; transparent pixels are seen over white, as on paper.
Result<pixels::Image> DecodePng(std::span<const std::uint8_t> bytes);

// An 8-bit RGB PNG file of the picture.
std::vector<std::uint8_t> EncodePng(const pixels::Image& image);

}  // namespace png
