#pragma once

#include "core/formats/Project.h"
#include "core/formats/ProjectChunks.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// The project file's chunks of tiles: the tile set with the characters' colours and
// materials (TSET), and a map's tiles (TMAP), which follows the screen chunk of the map
// it makes. Each begins with its own version, so that the file's stays 1 and an older
// Mosaikon keeps them as chunks it does not know.
namespace project::tilechunks {

inline constexpr chunks::ChunkTag TileSetTag{'T', 'S', 'E', 'T'};
inline constexpr chunks::ChunkTag MapTag{'T', 'M', 'A', 'P'};
inline constexpr std::uint8_t ChunkVersion = 1;

// The words that say where a chunk lies, made only for a message.
using Where = std::function<std::string()>;

// The plain screen an older Mosaikon, which knows no maps, shows in a map's place: the
// map's cells cut to the whole tiles that fit the widest and tallest screen, in the
// display settings and on the background of `look`.
screen::ScreenData MapSeenByOlderVersions(const tiles::TileSet& tiles, const tiles::TileMap& map,
                                          const screen::ScreenData& look);

// Whether the project holds anything of tiles: a project without writes no TSET chunk,
// so its file is the one it always was.
bool HasTiles(const Project& project);

// A chunk's size after its header, and the whole chunk appended to a file.
std::size_t TileSetChunkSize(const tiles::TileSet& tiles);
void AppendTileSet(std::vector<std::uint8_t>& file, const tiles::TileSet& tiles);
tiles::TileSet ReadTileSet(std::span<const std::uint8_t> chunk, const Where& where);

std::size_t MapChunkSize(const tiles::TileMap& map);
void AppendMap(std::vector<std::uint8_t>& file, const tiles::TileMap& map);
tiles::TileMap ReadMap(std::span<const std::uint8_t> chunk, const Where& where);

}  // namespace project::tilechunks
