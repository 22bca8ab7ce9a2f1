#pragma once

#include "core/charset/CharSet.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Reading the files a character set comes from: a set file laid over a set, and a program
// file taken apart into its load address and data (screen programs are taken apart so too).
namespace charsetfile {

// A program file taken apart: where it loads and what it loads there.
struct LoadedPrg {
    std::uint16_t LoadAddress;
    std::span<const std::uint8_t> Data;
};

// Splits a program file into its load address and its data, which may be of any length;
// a file too short to hold the address throws FileFormatError.
LoadedPrg SplitPrg(std::span<const std::uint8_t> file);

// A set file of `size` bytes longer than a set throws FileFormatError, saying so.
void CheckSetFileSize(std::size_t size);

// A file shorter than a set replaces only as many bytes as it has; one longer is cut off.
void OverlayFilePrefix(charset::Bytes& set, std::span<const std::uint8_t> file);

}  // namespace charsetfile
