#pragma once

#include "core/base/Result.h"
#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"

#include <bitset>
#include <span>

// A picture's characters placed among those of a set that other screens leave unused, so
// that the picture joins a set those screens keep showing as they were.
namespace reduction {

using CharacterMarks = std::bitset<charset::CharCount>;

// The characters any cell of `screens` shows, each by its screen's mode.
CharacterMarks CharactersShown(std::span<const screen::ScreenData* const> screens);

struct PlacedPicture {
    screen::ScreenData Screen;
    charset::Bytes Set{};
};

// `screen` and the characters of `pictureSet` it shows moved into the characters of
// `set` that `used` leaves free, lowest first, the rest of `set` as it was; each cell
// keeps its reversal or extended background. Fails, with the counts, when the picture
// shows more characters than are free within its mode's reach.
Result<PlacedPicture> PlaceInUnused(const screen::ScreenData& screen, const charset::Bytes& pictureSet,
                                    const charset::Bytes& set, const CharacterMarks& used);

}  // namespace reduction
