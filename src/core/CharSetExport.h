#pragma once

#include "core/CharSet.h"
#include "core/ScreenFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Turns a character set into the files the editor saves, and lays a loaded file over it;
// a screen as C source.
namespace charsetexport {

// A program file the machine's LOAD puts at `loadAddress`: the address, low byte first,
// then the set.
std::vector<std::uint8_t> BuildCharSetPrg(std::uint16_t loadAddress, const charset::Bytes& set);

// A program file taken apart: where it loads and what it loads there.
struct LoadedPrg {
    std::uint16_t LoadAddress;
    std::span<const std::uint8_t> Data;
};

// Splits a program file into its load address and its data, which may be of any length;
// a file too short to hold the address throws FileFormatError.
LoadedPrg SplitPrg(std::span<const std::uint8_t> file);

// The set as an array `ChrSet` in C, one line of eight decimal row bytes per character,
// with CR LF line ends.
std::string BuildCSource(const charset::Bytes& set);

// The screen as the arrays `ScreenColors` and `ScreenCodes` in C, forty decimal codes a
// line, after #defines of its mode's register bits and its colours, with CR LF line ends.
std::string BuildScreenCSource(const screen::ScreenData& screen);

// A file shorter than a set replaces only as many bytes as it has; one longer is cut off.
void OverlayFilePrefix(charset::Bytes& set, std::span<const std::uint8_t> file);

}  // namespace charsetexport
