/*
 * Converts between a 16-bit address and its hexadecimal text: parsing takes digits of either case
 * with no prefix, and formatting writes lower case without leading zeros, so formatted text parses
 * back to the same address.
 */
#include "core/ExportAddress.h"

namespace exportaddress {

namespace {

std::optional<unsigned> HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

}  // namespace

std::optional<std::uint16_t> ParseExportAddress(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::uint16_t address = 0;
    for (char c : text) {
        const std::optional<unsigned> digit = HexDigitValue(c);
        if (!digit)
            return std::nullopt;
        // Truncating to 16 bits here is the same as dropping the digits above the fourth.
        address = static_cast<std::uint16_t>(address * 16u + *digit);
    }
    return address;
}

std::string FormatExportAddress(std::uint16_t address)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    // Runs at least once, so that zero gives "0" rather than an empty text, which
    // ParseExportAddress refuses.
    do {
        text.insert(text.begin(), Digits[address % 16]);
        address = std::uint16_t(address / 16);
    } while (address != 0);
    return text;
}

}  // namespace exportaddress
