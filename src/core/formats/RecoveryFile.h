#pragma once

#include "core/charset/CharSet.h"
#include "core/formats/Project.h"
#include "core/screen/Screen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The whole unsaved state of an editor, as kept in its recovery file so that a crash
// loses nothing: each set with its document name and path, every screen with its name,
// the project they belong to, and whether each was saved.
namespace recovery {

struct ScreenWork {
    std::string Name;  // UTF-8, as are the other texts
    screen::ScreenData Data;
    bool Saved = true;
    // The map a screen read as one keeps while its cells are unedited.
    std::optional<tiles::TileMap> Map = std::nullopt;
    // As a project's screen names it.
    std::size_t SetNumber = 0;

    bool operator==(const ScreenWork&) const = default;
};

// A set after the first, with where its document saves and whether it was saved.
struct SetWork {
    project::OtherSet Set;
    std::string Path;
    bool Saved = true;

    bool operator==(const SetWork&) const = default;
};

// What the windows showed: whether the designer was open, and the colour it placed.
struct WindowWork {
    bool DesignerShown = false;
    std::uint8_t CharColor = 0;

    bool operator==(const WindowWork&) const = default;
};

struct Snapshot {
    charset::Bytes CharSet{};
    std::string DocName;
    std::string DocPath;
    std::string ExportAddress;
    bool SetSaved = true;
    // At least one; files of before projects hold one, called "Screen 1".
    std::vector<ScreenWork> Screens{ScreenWork{"Screen 1", screen::FreshScreen(), true}};
    std::size_t Current = 0;
    bool HasProject = false;
    std::string ProjectPath;
    // Whether which screens there are, their names and order are as the project file has them.
    bool ListSaved = true;
    std::vector<project::Chunk> Kept;
    tiles::TileSet Tiles = {};
    std::vector<SetWork> OtherSets = {};
    // Files of before the windows were kept hold none.
    std::optional<WindowWork> Windows = std::nullopt;

    bool operator==(const Snapshot&) const = default;
};

// Far beyond any file BuildRecoveryFile writes for real names, paths and screens.
inline constexpr std::size_t MaxFileSize = std::size_t{256} << 20;

std::vector<std::uint8_t> BuildRecoveryFile(const Snapshot& snapshot);

// Nothing for a file that is not exactly what BuildRecoveryFile writes: a torn or
// foreign file restores nothing rather than something wrong.
std::optional<Snapshot> ParseRecoveryFile(std::span<const std::uint8_t> file);

}  // namespace recovery
