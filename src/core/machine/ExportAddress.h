#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads the load address typed into the options box for the exported program file.
namespace exportaddress {

// The highest address the machine has.
inline constexpr unsigned HighestAddress = 0xFFFF;

// `text` is hexadecimal without prefix, in either case; empty text, any other character
// or an address above HighestAddress gives no address, so no digit is ever dropped.
std::optional<std::uint16_t> ParseExportAddress(std::string_view text);

// The address as the options box shows it: lower-case hexadecimal without leading
// zeros, which ParseExportAddress reads back as the same address.
std::string FormatExportAddress(std::uint16_t address);

}  // namespace exportaddress
