#pragma once

#include "core/base/Result.h"
#include "core/charset/CharSet.h"
#include "core/machine/Palette.h"
#include "core/render/Pixels.h"
#include "core/render/Render.h"
#include "core/screen/Screen.h"

#include <map>
#include <vector>

// The designer's screen as the machine shows it, and a picture turned into a screen and
// the set it needs.
namespace screenpicture {

// The machine's screen size in pixels.
inline constexpr int MachineWidth = screen::ColumnCount * charset::RowsPerChar;
inline constexpr int MachineHeight = screen::RowCount * charset::RowsPerChar;

// The screen in the colours of `colors`, background included, with every machine pixel a
// `scale` x `scale` block.
pixels::Image RenderScreen(const screen::ScreenData& data, const charset::Bytes& set, int scale,
                           const palette::PaletteTable& colors = palette::Palette);

// The top-left `columns` x `rows` cells of the screen (fewer where it is smaller), one
// picture pixel a machine pixel: what a small picture of a large screen shows.
pixels::Image RenderScreenCorner(const screen::ScreenData& data, const charset::Bytes& set, int columns, int rows,
                                 const palette::PaletteTable& colors = palette::Palette);

// The whole PAL frame the machine sends to the television: the screen with the border
// around it, 32 pixels left and right, 40 above and 48 below; a screen of another size
// gets the same border around it.
inline constexpr int FrameWidth = 384;
inline constexpr int FrameHeight = 288;
inline constexpr int FrameLeft = 32;
inline constexpr int FrameTop = 40;

// The screen in its frame, in the border's colour, every machine pixel `scale` x `scale`;
// flashing cells in the given half of their cycle.
pixels::Image RenderScreenWithBorder(const screen::ScreenData& data, const charset::Bytes& set, int scale,
                                     render::FlashPhase flash = render::FlashPhase::On,
                                     const palette::PaletteTable& colors = palette::Palette);

struct ImportedScreen {
    screen::ScreenData Screen;
    charset::Bytes Set{};
    // Cells whose extra colours were dropped; only a lossy import drops any.
    int ChangedCells = 0;
};

// Turns a 320 x 200 picture, or a whole multiple of it made of one-coloured blocks,
// into a screen: each pixel takes the nearest colour of `colors`, the most common one is
// the background, each cell's other colour its ink, and equal cell shapes share one
// character (the empty one is character 32). A cell with more than one colour besides
// the background is refused, naming it, unless `lossy`, which keeps the most common
// of them; a picture needing more than 256 shapes is refused, naming the count.
Result<ImportedScreen> ImageToScreen(const pixels::Image& image, bool lossy,
                                     const palette::PaletteTable& colors = palette::Palette);

// Codes for distinct shapes, numbered in the order they first appear; the empty shape
// keeps the space character, as screens are cleared with it.
std::map<charset::Rows, int> NumberShapes(const std::vector<charset::Rows>& shapesInOrder);

// The palette index whose colour in `colors` is nearest to a colour; of equally near
// ones, the lowest.
int NearestPaletteIndex(TColor color, const palette::PaletteTable& colors = palette::Palette);

}  // namespace screenpicture
