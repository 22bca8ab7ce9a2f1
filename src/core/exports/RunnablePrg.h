#pragma once

#include "core/base/Result.h"
#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Programs that show a character set and screens on the machine: RUN them and each
// screen appears in the set until a key is pressed.
namespace runnable {

// The bits a display mode sets in the video chip's registers, each within a mask the
// mode owns: $FF06 bit 6 (extended background colours), $FF07 bit 7 (256 characters
// rather than 128 and their reverse) and bit 4 (multicolour).
struct ModeBits {
    std::uint8_t Ff06;
    std::uint8_t Ff07;
};
ModeBits BitsOf(screen::DisplayMode mode);

// The mode's name with what it shows, for the comments of sources.
std::string_view ModeName(screen::DisplayMode mode);

// A BASIC program loading at $1001 that starts the viewer with SYS and carries `set`
// and `screen`: the machine shows the screen in its display mode, its colours and its
// border, and a key gives the machine back its own font, mode and colours. The set
// lies on a 2 KB boundary, so the Reverse mode's 128 characters are its first half.
std::vector<std::uint8_t> BuildRunnablePrg(const charset::Bytes& set, const screen::ScreenData& screen);

// How many screens of 40 x 25 one slideshow holds: they lie from $2000 up to where
// BASIC's memory ends on a Plus/4 (a 16 KB C16 runs one of at most four). Each set
// beyond the first takes about one screen's room.
int MaxSlideCount();

// A screen of a slideshow and the set it is shown in.
struct Slide {
    const charset::Bytes* Set;
    const screen::ScreenData* Screen;
};

// The runnable program of many screens of 40 x 25, shown in turn as BuildRunnablePrg
// shows one, each in its own set, a key moving to the next; a key on the last gives the
// machine back. Sets of the same bytes are held once: the first screen's where
// BuildRunnablePrg has it, any others after the screens, each on a 2 KB boundary. No
// screen, a screen of another size, or more screens than MaxSlideCount or more than
// the memory holds with their sets are refused, the last two with the size they would
// need.
Result<std::vector<std::uint8_t>> BuildSlideshowPrg(std::span<const Slide> slides);

// The slideshow of `screens`, all shown in `set`.
Result<std::vector<std::uint8_t>> BuildSlideshowPrg(const charset::Bytes& set,
                                                    std::span<const screen::ScreenData> screens);

// How many bytes of tiles and map the map viewer holds: they lie from $2000 up to where
// BASIC's memory ends on a Plus/4 (a 16 KB C16 runs only the smallest maps).
int MapViewerRoom();

// The runnable program of a map: it shows the top-left 40 x 25 cells of `map` built from
// `tileSet`, in `set`, `display` and on `backColor`, and each cursor key moves the window
// one cell that way, a key at the map's edge changing nothing; any other key gives the
// machine back its own font, mode and colours. The program holds the tiles and the map
// and draws the window from them at each step, each cell in its tile cell's shown colour;
// a tile number the set does not hold shows blank cells in colour 0, as the designer
// does. A map narrower or lower than the screen shows at the top-left on the background
// and does not scroll along that side. A map whose tiles and cells exceed MapViewerRoom
// is refused with the size it needs.
Result<std::vector<std::uint8_t>> BuildMapViewerPrg(const charset::Bytes& set, const tiles::TileSet& tileSet,
                                                    const tiles::TileMap& map, std::uint8_t backColor,
                                                    const screen::DisplaySettings& display);

// The screen that shows a whole set: its 256 characters as 16 rows of 16 in the middle,
// dark on a light ground; the cells around them are in the ground's colour, so whatever
// their character holds stays invisible.
screen::ScreenData CharSetSheetScreen();

}  // namespace runnable
