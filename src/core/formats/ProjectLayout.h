#pragma once

#include "core/formats/ProjectChunks.h"
#include "core/formats/ProjectFile.h"
#include "core/formats/ScreenFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// What the project file's writer and reader share: the magic, the header, the tags of the
// chunks of sets and screens, and the sizes of their fields.
namespace project::layout {

using chunks::ByteCount;
using chunks::ChunkHeadSize;
using chunks::ChunkTag;
using chunks::NumberAt;

inline constexpr std::array<std::uint8_t, MagicSize> Magic{'M', 'O', 'S', 'A', 'I', 'K', 'O', 'N'};
inline constexpr std::size_t HeaderSize = Magic.size() + 2 + 2;
inline constexpr ChunkTag SetTag{'C', 'S', 'E', 'T'};
inline constexpr ChunkTag ScreenTag{'S', 'C', 'R', 'N'};
inline constexpr ChunkTag ScreenSetTag{'U', 'S', 'E', 'T'};
inline constexpr ChunkTag EndTag{'D', 'O', 'N', 'E'};

// A screen chunk's fields between its name and its codes: width, height, the display
// settings and the background.
inline constexpr std::size_t ScreenFieldsSize = 2 + 2 + screen::DisplayBytes + 1;

// The number a screen's set chunk holds.
inline constexpr std::size_t ScreenSetSize = 2;

inline std::size_t TextSize(const std::string& text) { return 4 + text.size(); }

inline constexpr std::size_t CodesSize(int width, int height) { return 2 * std::size_t(width) * std::size_t(height); }

}  // namespace project::layout
