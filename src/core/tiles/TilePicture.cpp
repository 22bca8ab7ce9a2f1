/*
 * Draws a tile at full size into a buffer of its own, then scales that into a square of the target
 * by reading one source pixel for each pixel of the square. Pixels of the square are tested
 * against the target's bounds one by one, so it may hang over an edge.
 */
#include "core/tiles/TilePicture.h"

#include "core/tiles/TileSheet.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tiles {

void DrawTile(const render::Target& target, int x, int y, int side, const TileSet& tiles, int tile,
              const charset::Bytes& set, const screen::DisplaySettings& display, TColor background, TColor padding,
              const palette::PaletteTable& colors)
{
    screen::ScreenData cells = screen::BlankScreen(tiles.TileWidth, tiles.TileHeight, BlankCode, 0, 0);
    WriteTileCells(cells, tiles, tile, 0, 0);
    const int width = cells.Width * charset::RowsPerChar;
    const int height = cells.Height * charset::RowsPerChar;
    // Drawn in the target's own layout, its pixels are copied as they are.
    std::vector<std::uint32_t> drawn(std::size_t(width) * std::size_t(height));
    const render::Target whole{drawn.data(), width, height, width, target.Layout};
    for (int row = 0; row < cells.Height; ++row)
        for (int column = 0; column < cells.Width; ++column) {
            const auto i = std::size_t(cells.Index(column, row));
            render::DrawCode(whole, column * charset::RowsPerChar, row * charset::RowsPerChar, set,
                             cells.ScreenCodes[i], cells.ColorCodes[i], display, background, 1, render::FlashPhase::On,
                             colors);
        }
    const int longer = std::max(width, height);
    // A tile twice as wide as high in a square of 32 shows as 32 x 16, and top = 8 leaves equal
    // bands above and below.
    const int shownWidth = side * width / longer;
    const int shownHeight = side * height / longer;
    const int left = (side - shownWidth) / 2;
    const int top = (side - shownHeight) / 2;
    // The drawn pixels have the target's layout already, so only the padding has to be converted.
    const std::uint32_t band = render::InLayout(padding, target.Layout);
    for (int down = 0; down < side; ++down) {
        const int targetY = y + down;
        if (targetY < 0 || targetY >= target.Height)
            continue;
        const bool inRows = down >= top && down < top + shownHeight;
        for (int across = 0; across < side; ++across) {
            const int targetX = x + across;
            if (targetX < 0 || targetX >= target.Width)
                continue;
            const bool inside = inRows && across >= left && across < left + shownWidth;
            // Multiplying by longer / side leads back to a source pixel: with longer 16 and side
            // 32, offsets 6 and 7 both read pixel 3. Rounding down keeps the result inside the
            // drawn tile.
            target.Pixels[targetY * target.Stride + targetX] = inside
                ? drawn[std::size_t((down - top) * longer / side) * std::size_t(width) +
                        std::size_t((across - left) * longer / side)]
                : band;
        }
    }
}

}  // namespace tiles
