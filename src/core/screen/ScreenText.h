#pragma once

#include "core/screen/ScreenTools.h"

#include <cstdint>
#include <optional>
#include <string>

// A region's characters as text and text as a brush, through the keyboard table, so
// that regions travel to and from other programs.
namespace screentext {

// The brush's codes as lines of keys, one line a row; nothing when a code has no key.
std::optional<std::u32string> TextOfBrush(const screentools::Brush& brush);

// Text as a brush of one colour: one row a line, as wide as the longest line, shorter
// lines and keys outside the table left as spaces, cut at the size of the grid it is for.
// Nothing for text without a line.
std::optional<screentools::Brush> BrushOfText(const std::u32string& text, std::uint8_t color,
                                              const screentools::CellGrid& grid);

}  // namespace screentext
