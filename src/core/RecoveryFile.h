#pragma once

#include "core/CharSet.h"
#include "core/Screen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The whole unsaved state of an editor, as kept in its recovery file so that a crash
// loses nothing: the set with its document name and path, the screen, and whether
// each was saved.
namespace recovery {

struct Snapshot {
    charset::Bytes CharSet{};
    std::string DocName;  // UTF-8, as are the paths
    std::string DocPath;
    bool SetSaved = true;
    screen::ScreenData Screen;
    bool ScreenSaved = true;

    bool operator==(const Snapshot&) const;
};

// Far beyond any file BuildRecoveryFile writes for real names and paths.
inline constexpr std::size_t MaxFileSize = 64 * 1024;

std::vector<std::uint8_t> BuildRecoveryFile(const Snapshot& snapshot);

// Nothing for a file that is not exactly what BuildRecoveryFile writes: a torn or
// foreign file restores nothing rather than something wrong.
std::optional<Snapshot> ParseRecoveryFile(std::span<const std::uint8_t> file);

}  // namespace recovery
