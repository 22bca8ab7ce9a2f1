/*
 * Moves a picture's characters into the places of an existing set that other screens leave free.
 * CharactersShown marks the glyphs that screens show; PlaceInUnused gives each glyph the picture
 * needs a free place, copies its rows there and rewrites the screen codes to match. If the places
 * run out, it returns a failure and no partly placed picture.
 */
#include "core/reduction/UnusedCharacters.h"

#include "core/machine/CodeLook.h"
#include "core/reduction/PictureReduction.h"

#include <algorithm>
#include <array>
#include <string>

namespace reduction {

namespace {

// What a code of `mode` adds to its glyph: the reversal or the extended background.
int CodeAbove(std::uint8_t code, screen::DisplayMode mode) { return code - render::LookOfCode(code, 0, mode).Glyph; }

int FreeBelow(const CharacterMarks& used, int limit)
{
    int free = 0;
    for (int glyph = 0; glyph < limit; ++glyph)
        free += used[std::size_t(glyph)] ? 0 : 1;
    return free;
}

}  // namespace

// Each screen's codes are read in its own mode, and a glyph shown many times is marked once.
CharacterMarks CharactersShown(std::span<const screen::ScreenData* const> screens)
{
    CharacterMarks shown;
    for (const screen::ScreenData* screen : screens)
        for (std::size_t i = 0; i < screen->ScreenCodes.size(); ++i)
            shown.set(render::LookOfCode(screen->ScreenCodes[i], screen->ColorCodes[i], screen->Display.Mode).Glyph);
    return shown;
}

Result<PlacedPicture> PlaceInUnused(const screen::ScreenData& screen, const charset::Bytes& pictureSet,
                                    const charset::Bytes& set, const CharacterMarks& used)
{
    const screen::DisplayMode mode = screen.Display.Mode;
    const CharacterMarks needed = CharactersShown(std::array{&screen});
    std::array<int, charset::CharCount> moved{};
    // Both indices only rise, so no place is given twice: needed glyphs 0, 5 and 9, with places 0
    // and 2 used, go to 1, 3 and 4.
    for (int glyph = 0, target = 0; glyph < charset::CharCount; ++glyph) {
        if (!needed[std::size_t(glyph)])
            continue;
        while (target < CharacterLimit(mode) && used[std::size_t(target)])
            ++target;
        // Tested only when a further glyph needs a place, so a picture that exactly fills the free
        // ones still succeeds.
        if (target == CharacterLimit(mode))
            return Result<PlacedPicture>::Failure(
                "The picture needs " + std::to_string(needed.count()) + " characters, but only " +
                std::to_string(FreeBelow(used, CharacterLimit(mode))) + " of the set's first " +
                std::to_string(CharacterLimit(mode)) + " are unused by the other screens.");
        moved[std::size_t(glyph)] = target++;
    }
    // Starting from the whole set keeps the characters in used places, as only unmarked places are
    // overwritten below.
    PlacedPicture placed{.Screen = screen, .Set = set};
    for (int glyph = 0; glyph < charset::CharCount; ++glyph)
        if (needed[std::size_t(glyph)])
            std::copy_n(pictureSet.begin() + glyph * charset::RowsPerChar, charset::RowsPerChar,
                        placed.Set.begin() + moved[std::size_t(glyph)] * charset::RowsPerChar);
    for (std::uint8_t& code : placed.Screen.ScreenCodes) {
        const std::uint8_t glyph = render::LookOfCode(code, 0, mode).Glyph;
        // Only the glyph part changes: if code 133 shows glyph 5, it carries 128 above it, and
        // with glyph 5 moved to 9 it becomes 137.
        code = std::uint8_t(moved[glyph] + CodeAbove(code, mode));
    }
    return placed;
}

}  // namespace reduction
