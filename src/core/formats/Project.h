#pragma once

#include "core/animation/Animation.h"
#include "core/animation/CharacterCycle.h"
#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A project: its character sets, the tiles built of them and any number of named
// screens of any size, some of them maps of tiles, each shown in one of the sets, that a
// .mosaikon file holds together, with what a newer version wrote into it and this one
// keeps without knowing.
namespace project {

struct ProjectScreen {
    std::string Name;  // UTF-8
    screen::ScreenData Data;
    // When the screen is a map: its tiles. Data then holds the map's display settings
    // and background; its cells are those an older Mosaikon shows in the map's place,
    // which the writer makes from the map and the tile set (ProjectTiles:
    // MapSeenByOlderVersions) and the reader leaves as the file holds them. The map's
    // own cells are ExpandMap's.
    std::optional<tiles::TileMap> Map = std::nullopt;
    // The set the screen is shown in: 0 for the project's first set, n for OtherSets[n - 1].
    std::size_t SetNumber = 0;

    bool operator==(const ProjectScreen&) const = default;
};

// A chunk of a project file that this version does not know, kept as it was read so
// that saving writes it back unchanged.
struct Chunk {
    std::array<char, 4> Tag{};
    std::vector<std::uint8_t> Bytes;
    // How many of the project's screens came before it in the file; it is written back
    // after as many screens, or after the last one when fewer are left.
    std::size_t ScreensBefore = 0;

    bool operator==(const Chunk&) const = default;
};

// A set of a project beyond its first, with what its document keeps beside the bytes.
struct OtherSet {
    charset::Bytes Set{};
    std::string Name;  // UTF-8
    std::string ExportAddress;

    bool operator==(const OtherSet&) const = default;
};

// An animation of a project, shown in one of its sets as a screen is.
struct ProjectAnimation {
    animation::Animation Animation;
    std::size_t SetNumber = 0;

    bool operator==(const ProjectAnimation&) const = default;
};

struct Project {
    // The first set, the one every project has and the only one of a file of format
    // version 1.
    charset::Bytes Set{};
    std::string SetName;  // UTF-8
    // The hexadecimal text the set's exports load at, as the set document keeps it ("3000").
    std::string ExportAddress;
    // The tiles every map of the project is built from, with the characters' own
    // colours and materials.
    tiles::TileSet Tiles = {};
    // In the order the project shows them; each one's codes hold Width * Height cells.
    std::vector<ProjectScreen> Screens;
    // In the order of the file.
    std::vector<Chunk> Unknown;
    // The sets after the first, in the project's order.
    std::vector<OtherSet> OtherSets = {};
    // In the project's order; each frame's codes hold Width * Height cells.
    std::vector<ProjectAnimation> Animations = {};
    // The character cycles every set shows its characters through, in order.
    std::vector<animation::CharacterCycle> Cycles = {};

    bool operator==(const Project&) const = default;
};

// The bytes of the set `screen` is shown in; its SetNumber must name one of the project's.
inline const charset::Bytes& SetOf(const Project& project, const ProjectScreen& screen)
{
    return screen.SetNumber == 0 ? project.Set : project.OtherSets[screen.SetNumber - 1].Set;
}

inline const std::string& SetNameOf(const Project& project, std::size_t setNumber)
{
    return setNumber == 0 ? project.SetName : project.OtherSets[setNumber - 1].Name;
}

}  // namespace project
