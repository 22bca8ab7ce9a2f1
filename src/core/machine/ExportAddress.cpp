/*
 * Converts the load address between hexadecimal text and number through numbertext.
 */
#include "core/machine/ExportAddress.h"

#include "core/base/NumberText.h"

namespace exportaddress {

std::optional<std::uint16_t> ParseExportAddress(std::string_view text)
{
    const std::optional<unsigned> address = numbertext::ParseNumber(text, 16, HighestAddress);
    if (!address)
        return std::nullopt;
    // ParseNumber was given HighestAddress as its limit, so sixteen bits hold the result.
    return static_cast<std::uint16_t>(*address);
}

std::string FormatExportAddress(std::uint16_t address) { return numbertext::FormatHex(address); }

}  // namespace exportaddress
