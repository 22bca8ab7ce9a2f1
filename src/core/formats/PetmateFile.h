#pragma once

#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reading a Petmate workspace (.petmate): the JSON file of screens the PETSCII editor
// Petmate and its fork Petmate 9 save, so that their users' screens open here. Each
// screen becomes a Standard screen of its own size in our palette; whatever the file
// holds that a screen here cannot keep is named in a note, never dropped unsaid.
namespace petmate {

// One of the workspace's screens, in the workspace's order; the name is empty when
// Petmate gave it none.
struct Screen {
    std::string Name;
    screen::ScreenData Data;
};

// A set the workspace carries itself (Petmate's custom font), with the screens that
// use it, by their place in the workspace's list.
struct CustomFont {
    std::string Name;
    charset::Bytes Bytes;
    std::vector<std::size_t> Screens;
};

// A screen drawn in one of the sets built into Petmate, which the file names only:
// "upper", "lower", "c16Upper", "vic20Lower" and so on.
struct BuiltInFontUse {
    std::size_t Screen;
    std::string Font;

    bool operator==(const BuiltInFontUse&) const = default;
};

// What a workspace gives: its screens, the first custom font a screen uses, the
// screens of built-in sets, and a note for each thing that could not be carried over,
// as a sentence for the user without its full stop.
struct Workspace {
    std::vector<Screen> Screens;
    std::optional<CustomFont> Font;
    std::vector<BuiltInFontUse> BuiltInFonts;
    std::vector<std::string> Notes;
};

// The newest workspace version whose layout this reader knows.
inline constexpr int NewestVersion = 4;

// Reads a whole workspace. A file that is no JSON, no Petmate workspace, or a workspace
// with a missing field, a value of the wrong kind or out of its range, or a screen of
// no cells, more than screen::MaxSide a side or rows that disagree with its size,
// throws FileFormatError with the reason.
Workspace ReadWorkspace(std::span<const std::uint8_t> file);

}  // namespace petmate
