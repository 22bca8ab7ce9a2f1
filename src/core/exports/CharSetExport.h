#pragma once

#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"

#include <cstdint>
#include <string>
#include <vector>

// Turns a character set into the files the editor saves; a screen as C source.
namespace charsetexport {

// A program file the machine's LOAD puts at `loadAddress`: the address, low byte first,
// then the set.
std::vector<std::uint8_t> BuildCharSetPrg(std::uint16_t loadAddress, const charset::Bytes& set);

// The set as an array `ChrSet` in C, one line of eight decimal row bytes per character,
// with CR LF line ends.
std::string BuildCSource(const charset::Bytes& set);

// The screen as the arrays `ScreenColors` and `ScreenCodes` in C, each row starting a
// line of at most forty decimal codes, after #defines of its mode's register bits and its
// colours (and of its width and height, when it is not 40 x 25), with CR LF line ends.
std::string BuildScreenCSource(const screen::ScreenData& screen);

}  // namespace charsetexport
