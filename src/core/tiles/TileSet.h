#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The tiles a project's maps are built from: blocks of a few cells, each cell a
// character and a colour byte, and what each of the 256 characters means to a game
// (its own colour when colouring is per character, and its material).
namespace tiles {

inline constexpr int MaxTileSide = 8;
inline constexpr int MaxTileCount = 256;
inline constexpr int DefaultTileSide = 2;
inline constexpr int CharacterCount = 256;
inline constexpr int MaxMaterial = 15;

// The character a cell gets where a tile grows or a screen is cut past its edge: a
// space, which shows nothing but the background in every mode.
inline constexpr std::uint8_t BlankCode = 32;

// Where a cell's colour comes from.
enum class Colouring : std::uint8_t {
    // Each tile cell holds its own colour byte.
    PerTileCell,
    // A character always shows in its own colour, as many games keep it.
    PerCharacter,
};

struct TileSet {
    int TileWidth = DefaultTileSide;
    int TileHeight = DefaultTileSide;
    Colouring Colours = Colouring::PerTileCell;
    // Tile after tile, each TileWidth x TileHeight cells row after row.
    std::vector<std::uint8_t> Codes;
    std::vector<std::uint8_t> ColorCodes;
    // Indexed by character; the colours are those cells show when colouring is per character.
    std::array<std::uint8_t, CharacterCount> CharacterColors{};
    std::array<std::uint8_t, CharacterCount> Materials{};

    std::size_t CellsPerTile() const { return std::size_t(TileWidth) * std::size_t(TileHeight); }
    int TileCount() const { return int(Codes.size() / CellsPerTile()); }
    // Where a tile's cell lies in Codes and ColorCodes.
    std::size_t CellIndex(int tile, int column, int row) const
    {
        return std::size_t(tile) * CellsPerTile() + std::size_t(row) * std::size_t(TileWidth) + std::size_t(column);
    }
    // The colour a tile's cell shows, wherever colouring takes it from.
    std::uint8_t ShownColor(std::size_t cellIndex) const
    {
        return Colours == Colouring::PerCharacter ? CharacterColors[Codes[cellIndex]] : ColorCodes[cellIndex];
    }

    bool operator==(const TileSet&) const = default;
};

}  // namespace tiles
