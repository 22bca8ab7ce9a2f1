#pragma once

#include "core/formats/Project.h"
#include "core/formats/ProjectChunks.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// The project file's chunks of animation: an animation's frames with their times
// (ANIM), and a character cycle (CYCL). Each begins with its own version, so that the
// file's stays as it was and an older Mosaikon keeps them as chunks it does not know.
namespace project::animationchunks {

inline constexpr chunks::ChunkTag AnimationTag{'A', 'N', 'I', 'M'};
inline constexpr chunks::ChunkTag CycleTag{'C', 'Y', 'C', 'L'};
inline constexpr std::uint8_t ChunkVersion = 1;

// The words that say where a chunk lies, made only for a message.
using Where = std::function<std::string()>;

// A chunk's size after its header, and the whole chunk appended to a file.
std::size_t AnimationChunkSize(const ProjectAnimation& animation);
void AppendAnimation(std::vector<std::uint8_t>& file, const ProjectAnimation& animation);
ProjectAnimation ReadAnimation(std::span<const std::uint8_t> chunk, const Where& where);

std::size_t CycleChunkSize(const animation::CharacterCycle& cycle);
void AppendCycle(std::vector<std::uint8_t>& file, const animation::CharacterCycle& cycle);
animation::CharacterCycle ReadCycle(std::span<const std::uint8_t> chunk, const Where& where);

}  // namespace project::animationchunks
