/*
 * Builds uniform screens and changes backgrounds, with one rule for the border shared by whole
 * screens and bare looks.
 */
#include "core/screen/Screen.h"

namespace screen {

ScreenData BlankScreen(int width, int height, std::uint8_t code, std::uint8_t color, std::uint8_t backColor)
{
    const auto cells = std::size_t(width) * std::size_t(height);
    return {.Width = width,
            .Height = height,
            .BackColor = backColor,
            .ColorCodes = Codes(cells, color),
            .ScreenCodes = Codes(cells, code),
            .Display = StartDisplay(backColor)};
}

void SetBackColor(Look& look, std::uint8_t backColor)
{
    // Must run before BackColor is overwritten, since the old background tells whether the border
    // was following it. A border of another colour is left alone.
    if (look.Display.Border == StartDisplay(look.BackColor).Border)
        look.Display.Border = StartDisplay(backColor).Border;
    look.BackColor = backColor;
}

void SetBackColor(ScreenData& data, std::uint8_t backColor)
{
    Look look = LookOf(data);
    SetBackColor(look, backColor);
    TakeLook(data, look);
}

}  // namespace screen
