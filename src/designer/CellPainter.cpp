#include "designer/CellPainter.h"

#include "core/machine/ColorCode.h"
#include "core/machine/Palette.h"
#include "core/render/HexDigits.h"
#include "core/screen/CellPixels.h"
#include "core/tiles/TileGeometry.h"
#include "designer/Viewport.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/Picture.h"

#include <algorithm>
#include <array>

namespace {

// Between the tiles of the tile sheet: a grey that stands out on the dark and the light colours alike.
constexpr TColor TileEdgeGrey = RGB(128, 128, 128);

}  // namespace

CellPainter::CellPainter(const ProjectDocument& project, const ViewState& viewState, const Viewport& viewport,
                         Picture* screen, Picture* cell)
    : project_(project), viewState_(viewState), viewport_(viewport), screenImage_(screen), cellImage_(cell),
      zoomedCell_(cellpixels::CellSide(cellpixels::DefaultZoom), cellpixels::CellSide(cellpixels::DefaultZoom))
{}

void CellPainter::FollowZoom()
{
    zoomedCell_ = Canvas(viewport_.CellSide(), viewport_.CellSide());
    Forget();
}

void CellPainter::Draw(screen::Cell cell, screentools::Content content, render::FlashPhase phase)
{
    const QPoint at = viewport_.CornerOf(cell);
    const GridDocument& grid = project_.Screen();
    const screen::DisplaySettings display = grid.Look().Display;
    // The background and the display are not compared, so whoever changes them empties
    // the cache first.
    const DrawnCell wanted = LookOfCell(display, content, phase);
    const int zoom = viewport_.Zoom();
    const bool zoomed = zoom != cellpixels::DefaultZoom;
    if (drawnCell_ != wanted) {
        const palette::PaletteTable& colors = viewState_.Colors();
        const TColor background = grid.ShownBackground(colors);
        const auto drawInto = [&](Canvas& canvas, int zoom) {
            render::DrawCode(canvas.RenderTarget(), 0, 0, project_.Set().Bytes(), content.Code, content.Color, display,
                             background, zoom, phase, colors);
        };
        drawInto(cellImage_->canvas(), cellpixels::DefaultZoom);
        if (zoomed)
            drawInto(zoomedCell_, zoom);
        drawnCell_ = wanted;
    }
    screenImage_->canvas().Draw(at.x(), at.y(), zoomed ? zoomedCell_ : cellImage_->canvas());
    if (cellGrid_)
        DrawCellGrid(at);
    if (const std::optional<tiles::TileGeometry> tiles = grid.TileEdges())
        DrawTileEdges(tiles->WithinTile(cell), at);
    if (viewState_.ShowsMaterials())
        DrawMaterial(content.Code, at);
}

// In a box of black one digit pixel wide, inside the cell grid's line, so that the digit
// shows on cells of any colour.
void CellPainter::DrawMaterial(std::uint8_t code, QPoint at)
{
    const int material = project_.Tiles().Materials[code];
    if (material == 0)
        return;
    Canvas& canvas = screenImage_->canvas();
    const int scale = std::max(1, viewport_.CellSide() / 16);
    const QPoint corner = at + QPoint(1, 1);
    canvas.SetBrushStyle(Canvas::BrushStyle::Solid);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clBlack);
    canvas.Rectangle(corner.x(), corner.y(), corner.x() + scale * (hexdigits::Width + 2),
                     corner.y() + scale * (hexdigits::Height + 2));
    canvas.SetPenColor(clWhite);
    canvas.SetBrushColor(clWhite);
    const std::array<std::uint8_t, hexdigits::Height> rows = hexdigits::Rows(material);
    for (int row = 0; row < hexdigits::Height; ++row)
        for (int column = 0; column < hexdigits::Width; ++column)
            if (rows[std::size_t(row)] & (1 << (hexdigits::Width - 1 - column))) {
                const int x = corner.x() + scale * (column + 1);
                const int y = corner.y() + scale * (row + 1);
                canvas.Rectangle(x, y, x + scale, y + scale);
            }
}

void CellPainter::DrawTileEdges(screen::Cell within, QPoint at)
{
    Canvas& canvas = screenImage_->canvas();
    const int side = viewport_.CellSide();
    if (within.Column == 0)
        for (int i = 0; i < side; ++i)
            canvas.SetPixel(at.x(), at.y() + i, TileEdgeGrey);
    if (within.Row == 0)
        for (int i = 0; i < side; ++i)
            canvas.SetPixel(at.x() + i, at.y(), TileEdgeGrey);
}

// Along the cell's top and left edge, in dashes of two pixels that stay in place as the
// view scrolls, so that the grid shows on cells of any colour.
void CellPainter::DrawCellGrid(QPoint at)
{
    Canvas& canvas = screenImage_->canvas();
    const QPoint origin = viewport_.Origin();
    const auto dash = [&](int x, int y) {
        const int along = x + origin.x() + y + origin.y();
        canvas.SetPixel(x, y, (along / 2) % 2 == 0 ? clBlack : clWhite);
    };
    for (int i = 0; i < viewport_.CellSide(); ++i) {
        dash(at.x() + i, at.y());
        dash(at.x(), at.y() + i);
    }
}

// Cells that look alike share one entry: the code, the colour its ink or its 11 pairs
// show, and whether the ink is hidden by the flash or drawn in pairs.
CellPainter::DrawnCell CellPainter::LookOfCell(const screen::DisplaySettings& display, screentools::Content content,
                                               render::FlashPhase phase) const
{
    if (display.Mode == screen::DisplayMode::Multicolour && colorcode::IsMulticolourCell(content.Color))
        return {content.Code, palette::PaletteColor(viewState_.Colors(), colorcode::PairInk(content.Color)),
                DrawnCell::Look::Pairs};
    const bool hidden = phase == render::FlashPhase::Off && render::Flashes(display, content.Color);
    return {content.Code, palette::PaletteColor(viewState_.Colors(), content.Color),
            hidden ? DrawnCell::Look::InkHidden : DrawnCell::Look::Ink};
}
