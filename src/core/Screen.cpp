/*
 * Changes a screen's background and takes a matching border along with it.
 */
#include "core/Screen.h"

namespace screen {

void SetBackColor(ScreenData& data, std::uint8_t backColor)
{
    // Compared before BackColor is overwritten, while the old colour is still known.
    if (data.Display.Border == data.BackColor)
        data.Display.Border = backColor;
    data.BackColor = backColor;
}

}  // namespace screen
