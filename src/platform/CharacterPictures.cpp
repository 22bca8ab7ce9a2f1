/*
 * Character and tile pictures are laid out here in cells of CellSize pixels, while the core's
 * renderer sets the pixels through the canvas. Runs go along the top edge from the left; sheets
 * fill row by row, SheetColumns to a row. Plain and multicolour drawings take their colours from
 * the caller, whereas placed characters and tiles take a look that carries display, background and
 * palette. No state is kept between calls.
 */
#include "platform/CharacterPictures.h"

#include "core/render/Render.h"
#include "core/tiles/TilePicture.h"
#include "platform/Canvas.h"

namespace characterpictures {

namespace {

const std::uint8_t* RowsOf(const charset::Bytes& set, int character)
{
    // The mask wraps numbers past the end of the set: a run of 10 from 250 shows 250 to 255 and
    // then 0 to 3. The pointer leads into `set` itself, so it is good only as long as the set is.
    return &set[std::size_t(charset::RowsPerChar * (character & 0xFF))];
}

// 16 / 8 = 2 picture pixels for each character pixel. The division drops any remainder, so
// CellSize has to stay a multiple of RowsPerChar for characters to fill their cells.
constexpr int Scale = CellSize / charset::RowsPerChar;

void DrawAsPlaced(Canvas& canvas, int x, int y, const charset::Bytes& set, int code, const ScreenLook& look)
{
    // The flash phase is fixed, so the picture does not depend on when it is drawn.
    render::DrawCode(canvas.RenderTarget(), x, y, set, static_cast<std::uint8_t>(code), look.Color, look.Display,
                     look.Background, Scale, render::FlashPhase::On, look.Colors);
}

// Around a tile that is not square: the grey of the tile sheet's edges.
constexpr TColor TilePadding = RGB(128, 128, 128);

void DrawTileAt(Canvas& canvas, int x, int y, const tiles::TileSet& tiles, const charset::Bytes& set, int tile,
                const MapLook& look)
{
    // Wraps like the character numbers, so a run passing tile 255 goes on with tile 0.
    tiles::DrawTile(canvas.RenderTarget(), x, y, CellSize, tiles, tile & 0xFF, set, look.Display, look.Background,
                    TilePadding, look.Colors);
}

}  // namespace

void DrawRun(Canvas& canvas, const charset::Bytes& set, int first, int count, TColor ink, TColor background)
{
    // DrawCharCell has its 2 x 2 blocks built in; only the step between cells follows CellSize.
    for (int i = 0; i < count; ++i)
        canvas.DrawCharCell(CellSize * i, 0, RowsOf(set, first + i), ink, background);
}

void DrawSheetCell(Canvas& canvas, const charset::Bytes& set, int character, TColor ink, TColor background)
{
    render::DrawSheetCharacter(canvas.RenderTarget(), set, static_cast<std::uint8_t>(character), ink, background,
                               CellSize / charset::RowsPerChar);
}

void DrawSheet(Canvas& canvas, const charset::Bytes& set, TColor ink, TColor background)
{
    render::DrawSheet(canvas.RenderTarget(), set, ink, background, CellSize / charset::RowsPerChar);
}

void DrawMulticolourSheetCell(Canvas& canvas, const charset::Bytes& set, int character,
                              const std::array<TColor, 4>& colors)
{
    render::DrawMulticolourSheetCharacter(canvas.RenderTarget(), set, static_cast<std::uint8_t>(character), colors,
                                          Scale);
}

void DrawMulticolourSheet(Canvas& canvas, const charset::Bytes& set, const std::array<TColor, 4>& colors)
{
    render::DrawMulticolourSheet(canvas.RenderTarget(), set, colors, Scale);
}

void DrawRunAsPlaced(Canvas& canvas, const charset::Bytes& set, int first, int count, const ScreenLook& look)
{
    for (int i = 0; i < count; ++i)
        DrawAsPlaced(canvas, CellSize * i, 0, set, (first + i) & 0xFF, look);
}

void DrawSheetAsPlaced(Canvas& canvas, const charset::Bytes& set, const ScreenLook& look)
{
    // Code 35 lands in column 35 % 16 = 3 and row 35 / 16 = 2, at pixel (48, 32).
    for (int code = 0; code < charset::CharCount; ++code)
        DrawAsPlaced(canvas, CellSize * (code % SheetColumns), CellSize * (code / SheetColumns), set, code, look);
}

void DrawTileRun(Canvas& canvas, const tiles::TileSet& tiles, const charset::Bytes& set, int first, int count,
                 const MapLook& look)
{
    for (int i = 0; i < count; ++i)
        DrawTileAt(canvas, CellSize * i, 0, tiles, set, first + i, look);
}

void DrawTileSheet(Canvas& canvas, const tiles::TileSet& tiles, const charset::Bytes& set, const MapLook& look)
{
    // Goes through every possible tile number without asking how many `tiles` holds, so a number
    // without a tile is left to tiles::DrawTile.
    for (int tile = 0; tile < tiles::MaxTileCount; ++tile)
        DrawTileAt(canvas, CellSize * (tile % SheetColumns), CellSize * (tile / SheetColumns), tiles, set, tile, look);
}

}  // namespace characterpictures
