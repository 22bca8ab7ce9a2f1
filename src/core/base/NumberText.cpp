/*
 * Writes hexadecimal and reads numbers through the standard character conversions, which take no
 * notice of the locale.
 */
#include "core/base/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace numbertext {

std::string FormatHex(unsigned value, int digits, Letters letters)
{
    // One hex digit holds four bits, so a 32-bit value needs at most 8 characters; to_chars writes
    // no closing null.
    char text[std::numeric_limits<unsigned>::digits / 4];
    char* const end = std::to_chars(std::begin(text), std::end(text), value, 16).ptr;
    // The padding is never negative: 10 at two digits becomes "0a", while 300 at two digits keeps
    // all of "12c".
    std::string formatted(std::size_t(std::max(digits - int(end - text), 0)), '0');
    formatted.append(text, end);
    if (letters == Letters::Upper)
        std::transform(formatted.begin(), formatted.end(), formatted.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
    return formatted;
}

std::optional<unsigned> ParseNumber(std::string_view text, int base, unsigned highest)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character that is no digit, so "12x" is refused by where it
    // ended, not by an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > highest)
        return std::nullopt;
    return value;
}

bool IsDigits(std::string_view text, int base)
{
    // A number too large for its type still ends where its digits end.
    unsigned value = 0;
    const char* const end = std::from_chars(text.data(), text.data() + text.size(), value, base).ptr;
    return !text.empty() && end == text.data() + text.size();
}

}  // namespace numbertext
