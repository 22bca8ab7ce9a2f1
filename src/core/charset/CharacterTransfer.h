#pragma once

#include "core/charset/CharSet.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One character as other programs exchange it: eight numbers as assembler users write
// them, or a picture whose dark parts are ink.
namespace transfer {

// One line of eight hex bytes, top row first: "$3c,$66,$6e,$6e,$60,$62,$3c,$00".
std::string FormatRows(const charset::Rows& rows);

// Exactly eight numbers 0..255, each hex with "$" or "0x" or decimal, separated by
// commas, spaces or line breaks; anything else is no character.
std::optional<charset::Rows> ParseRows(std::string_view text);

// A picture of any size as grey levels (0 black .. 255 white), row after row, divided
// into 8 x 8 blocks; a block darker on average than mid-grey is ink. An empty picture
// is no character.
std::optional<charset::Rows> RowsFromGreys(int width, int height, std::span<const std::uint8_t> greys);

}  // namespace transfer
