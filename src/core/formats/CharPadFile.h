#pragma once

#include "core/formats/TileImport.h"

#include <cstdint>
#include <span>

// Reading CharPad's projects (.ctm): versions 5 to 9 in their text display modes, version
// 8 as the 3.0 to 3.9 releases wrote it too and version 82, and version 4, which VChar64
// also imports. The set, the tiles, the map, the colours per character, tile or tile
// cell, the materials and the display mode are carried over; a map of characters
// without tiles becomes a map of 1 x 1 tiles.
namespace charpad {

// A file that is no CharPad project of those versions, is in a bitmap mode, holds more
// than 256 characters or tiles, tiles or a map larger than ours, or data that points
// past what it holds, throws FileFormatError with the reason.
tileimport::ImportedMap ReadCharPad(std::span<const std::uint8_t> file);

}  // namespace charpad
