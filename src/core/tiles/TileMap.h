#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A map: a level many screens wide, a grid of tile numbers of a project's tile set. It
// shows as Width x TileWidth by Height x TileHeight cells in a screen's display settings.
namespace tiles {

inline constexpr int MaxMapSide = 1024;

struct TileMap {
    int Width = 1;
    int Height = 1;
    // Row after row, one tile number each.
    std::vector<std::uint8_t> Tiles = std::vector<std::uint8_t>(1);

    int TileCount() const { return Width * Height; }
    std::size_t Index(int column, int row) const { return std::size_t(row) * std::size_t(Width) + std::size_t(column); }

    bool operator==(const TileMap&) const = default;
};

// A map of `width` x `height` tiles, every one `tile`.
inline TileMap BlankMap(int width, int height, std::uint8_t tile)
{
    return {.Width = width, .Height = height, .Tiles = std::vector<std::uint8_t>(std::size_t(width) * height, tile)};
}

}  // namespace tiles
