/*
 * Puts the look that LookOfCode works out for a cell into words, so names follow the rules shared
 * with drawing.
 */
#include "core/machine/CodeLook.h"

#include <array>
#include <cstddef>

namespace render {

std::string CellKind(screen::DisplayMode mode, std::uint8_t code, std::uint8_t color)
{
    const CodeLook look = LookOfCode(code, color, mode);
    if (mode == screen::DisplayMode::ExtendedBackground) {
        static constexpr std::array<const char*, 4> Backgrounds{"on the background", "on multicolour 1",
                                                                "on multicolour 2", "on background 3"};
        // Backgrounds follows BackgroundRegister's order: code 200 has glyph 200 % 64 = 8 and
        // register 200 / 64 = 3.
        return "Character " + std::to_string(look.Glyph) + " " + Backgrounds[std::size_t(look.Background)];
    }
    const std::string kind = look.Pairs ? "Multicolour cell" : look.Reversed ? "Reversed cell" : "Hi-res cell";
    return look.Flashing ? kind + ", flashing" : kind;
}

}  // namespace render
