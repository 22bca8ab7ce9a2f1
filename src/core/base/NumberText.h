#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text: the one place where the program writes hexadecimal and reads the
// numbers users type or paste, through std::to_chars and std::from_chars.
namespace numbertext {

enum class Letters { Lower, Upper };

// `value` in hexadecimal without prefix, with leading zeros to at least `digits` digits.
std::string FormatHex(unsigned value, int digits = 1, Letters letters = Letters::Lower);

// The whole of `text` as a number in `base` (10 or 16, its letters in either case):
// digits only, without sign, prefix or blank. Nothing for any other text or for a value
// above `highest`; leading zeros are read, never digits dropped.
std::optional<unsigned> ParseNumber(std::string_view text, int base, unsigned highest);

// Whether `text` is digits in `base` and nothing else, however large the number.
bool IsDigits(std::string_view text, int base);

}  // namespace numbertext
