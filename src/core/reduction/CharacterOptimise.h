#pragma once

#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A set made smaller for the screens that use it: equal characters (or, when asked,
// ones that differ in a few pixels) merged, characters no screen uses dropped, and
// every screen's codes rewritten to match.
namespace optimise {

struct Request {
    // Characters differing in at most this many pixels are merged; 0 merges equal ones.
    int Tolerance = 0;
    // Moves the characters that stay to the lowest codes, the space keeping 32;
    // otherwise each keeps its code, so typing through the keyboard table still works.
    bool Pack = false;
    // Characters kept whether or not a screen uses them; the space is always kept.
    std::bitset<charset::CharCount> Keep;
};

struct Optimised {
    charset::Bytes Set{};
    std::vector<screen::ScreenData> Screens;
    // Characters the set held before (drawn, used or kept) and holds after.
    int Before = 0;
    int After = 0;

    int BytesSaved() const { return (Before - After) * charset::RowsPerChar; }
};

inline constexpr int SpaceCharacter = 32;

Optimised OptimiseCharacters(const charset::Bytes& set, std::vector<screen::ScreenData> screens,
                             const Request& request);

// What the optimising did, as "241 characters → 128; 904 bytes saved".
std::string Summary(const Optimised& optimised);

// The codes a user marked to keep, as "32, 64-95, $80-$8f": codes and ranges of them,
// decimal or hexadecimal after $, apart by commas or blanks; nothing for any other text.
std::optional<std::bitset<charset::CharCount>> ParseKeptCodes(std::string_view text);

}  // namespace optimise
