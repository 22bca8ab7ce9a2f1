#pragma once

#include "core/formats/Project.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The project file (.mosaikon): a header and tagged chunks, one for each set, one for each screen
// in the project's order and an end, every number little-endian. The manual page's
// PROJECT FILES section gives its layout byte by byte.
namespace project {

// The newest version this Mosaikon reads, and the one it writes for a project of several
// sets; a project of one set is written as version 1, as before there could be more.
inline constexpr std::uint16_t FormatVersion = 2;

// How many bytes a project file begins with that tell it from any other file.
inline constexpr std::size_t MagicSize = 8;

// Whether the bytes begin as a project file does, with "MOSAIKON": a file of no known
// name may be read as one.
bool BeginsAsProject(std::span<const std::uint8_t> start);

// The file of `project`; each screen's codes must hold Width * Height cells.
std::vector<std::uint8_t> WriteProject(const Project& project);

// The project a file holds, with the chunks this version does not know kept in their
// places. A file that is not a whole project of a version this one reads throws
// FileFormatError, saying what is wrong and in which chunk or screen.
Project ReadProject(std::span<const std::uint8_t> file);

}  // namespace project
