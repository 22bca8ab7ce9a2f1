#pragma once

#include "core/formats/TileImport.h"

#include <cstdint>
#include <span>

// Reading VChar64's projects (.vchar64proj, versions 1 to 3): the set, its tiles (a tile's
// characters follow each other, or lie a fixed step apart when interleaved), the colours
// global or per tile through the C64's table, the map and the display mode.
namespace vchar64 {

// A file that is no VChar64 project of those versions, holds more than 256 characters,
// tiles or a map larger than ours, or a tile or map cell past what it holds, throws
// FileFormatError with the reason.
tileimport::ImportedMap ReadVChar64Project(std::span<const std::uint8_t> file);

}  // namespace vchar64
