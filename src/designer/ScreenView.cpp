/*
 * Draws the current screen on a picture cell by cell and keeps it in step with the grid, the set,
 * the tiles, the palette, the viewport and the tools. Changes arrive as signals and lead to
 * DrawCell, which takes a cell's content from the tools' preview where that has one and otherwise
 * from the grid. Selection, outline and text cursor lie over the cells: they are taken off by
 * drawing the cells beneath and painted again afterwards. Positions come in two kinds, tool cells,
 * which on a map are tiles, and the shown cells they cover.
 */
#include "designer/ScreenView.h"

#include "core/screen/CellPixels.h"
#include "designer/ScreenInput.h"
#include "designer/Viewport.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/Picture.h"
#include "tools/ToolBox.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr TColor MarkYellow = RGB(255, 255, 0);
// The machine flips flashing cells every 16 frames at 50 frames a second, and the text
// cursor blinks as fast.
constexpr int FlashMilliseconds = 320;

// A ring of single pixels `inset` pixels inside the rectangle.
void DrawRing(Canvas& canvas, const QRect& box, int inset, TColor color)
{
    canvas.SetBrushStyle(Canvas::BrushStyle::Clear);
    canvas.SetPenColor(color);
    // QRect's right() and bottom() are the last pixels inside, while Rectangle takes the edge
    // after them. For a box from 0 to 15 and an inset of 1 it gets 1 and 15, and the ring's last
    // pixel is 14.
    canvas.Rectangle(box.left() + inset, box.top() + inset, box.right() + 1 - inset, box.bottom() + 1 - inset);
}

// Two rings of dashes, each pixel of the inner one the other colour than the pixel
// outside it. A character's pixel is a 2 x 2 block, so no cell looks like this.
void DrawSelectionOutline(Canvas& canvas, const QRect& box)
{
    constexpr int Dash = 3;
    // The colour hangs on the position alone: sums of x and y from 0 to 2 are yellow, 3 to 5
    // black, 6 to 8 yellow again. Painting the outline twice in one place therefore gives the same
    // pixels.
    const auto colorAt = [](int x, int y) { return ((x + y) / Dash) % 2 == 0 ? MarkYellow : clBlack; };
    const auto other = [](TColor color) { return color == clBlack ? MarkYellow : clBlack; };
    for (int x = box.left(); x <= box.right(); ++x)
        for (const auto& [outer, inner] : {std::pair{box.top(), box.top() + 1}, {box.bottom(), box.bottom() - 1}}) {
            canvas.SetPixel(x, outer, colorAt(x, outer));
            // At its ends the inner row would run into the outer ring's left and right sides, so
            // those pixels are left out.
            if (x > box.left() && x < box.right())
                canvas.SetPixel(x, inner, other(colorAt(x, outer)));
        }
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (const auto& [outer, inner] : {std::pair{box.left(), box.left() + 1}, {box.right(), box.right() - 1}}) {
            canvas.SetPixel(outer, y, colorAt(outer, y));
            if (y > box.top() && y < box.bottom())
                canvas.SetPixel(inner, y, other(colorAt(outer, y)));
        }
}

// The cells of a region's edge, which its outline covers.
std::vector<screen::Cell> EdgeCells(const screentools::Region& region)
{
    std::vector<screen::Cell> cells;
    // No cell is taken twice, corners included: a region 4 wide and 3 high gives 10 cells, and one
    // a single row high gives its whole row.
    for (int row = region.Row; row < region.Row + region.Height; ++row)
        for (int column = region.Column; column < region.Column + region.Width; ++column)
            if (row == region.Row || row == region.Row + region.Height - 1 || column == region.Column ||
                column == region.Column + region.Width - 1)
                cells.push_back({column, row});
    return cells;
}

}  // namespace

ScreenView::ScreenView(ProjectDocument& project, const ViewState& viewState, tools::ToolBox& tools,
                       const ScreenViewControls& controls, QWidget* window)
    : QObject(controls.Screen), project_(project), viewState_(viewState), tools_(tools), screenImage_(controls.Screen),
      viewport_(*controls.Port), painter_(project, viewState, viewport_, controls.Screen, controls.Cell),
      input_(new ScreenInput(project, tools, viewport_, controls.Screen, window))
{
    // The connections are tied to `context` rather than to this view, so they end when that object
    // does.
    project_.FollowScreen(this, [this](GridDocument& screen, QObject* context) {
        connect(&screen, &GridDocument::cellsChanged, context,
                [this](const std::vector<int>& cells) { DrawCells(cells); });
        connect(&screen, &GridDocument::tilesShown, context,
                [this](const std::vector<int>& tiles) { RedrawTiles(tiles); });
        connect(&screen, &GridDocument::sizeChanged, context, [this] { FollowSize(); });
        connect(&screen, &GridDocument::backgroundChanged, context, [this] { RedrawBackground(); });
        connect(&screen, &GridDocument::stateChanged, context, [this] { FollowFlashing(); });
    });
    // The size comes first, so the tools and the viewport fit the new screen's grid before its
    // cells are drawn.
    connect(&project_, &ProjectDocument::currentScreenChanged, this, [this] {
        FollowSize();
        RedrawBackground();
        FollowFlashing();
    });
    project_.FollowSet(this, [this](SetDocument& set, QObject* context) {
        connect(&set, &SetDocument::charactersChanged, context,
                [this](const std::vector<int>& characters) { RedrawCharacters(characters); });
    });
    connect(&project_, &ProjectDocument::currentSetChanged, this, &ScreenView::RedrawScreen);
    // Drawing the cells again covers the hover outline, so it is put back last.
    connect(&viewState_, &ViewState::materialsShownChanged, this, [this] {
        RedrawScreen();
        DrawHoverOutline();
    });
    connect(&viewState_, &ViewState::paletteChanged, this, &ScreenView::RedrawBackground);
    connect(&project_.TileSet(), &TilesDocument::changed, this, &ScreenView::FollowMaterials);
    connect(&tools_, &tools::ToolBox::stateChanged, this, &ScreenView::FollowTools);
    connect(input_, &ScreenInput::hoverMoved, this, &ScreenView::FollowHover);
    connect(input_, &ScreenInput::pointedMoved, this, &ScreenView::hoveredChanged);
    connect(&viewport_, &Viewport::moved, this, &ScreenView::Scrolled);
    connect(&viewport_, &Viewport::zoomChanged, this, [this] { painter_.FollowZoom(); });
    // As a child the timer can be found by its object name. It is also a member, destroyed before
    // the QObject base, so it has left the list of children by the time the base deletes those.
    flashTimer_.setParent(this);
    flashTimer_.setObjectName("FlashTimer");
    flashTimer_.setInterval(FlashMilliseconds);
    connect(&flashTimer_, &QTimer::timeout, this, &ScreenView::FlashCells);
    textCursorBlink_.setInterval(FlashMilliseconds);
    connect(&textCursorBlink_, &QTimer::timeout, this, &ScreenView::BlinkTextCursor);
    window->installEventFilter(this);
    // The signals report later changes only, so the first size and tool state are fetched here.
    FitToScreen();
    FollowTools(tools_.State());
}

// Events are only watched here and go on to the base filter. Hiding stops the flashing and sets
// the phase back to On, so the next showing starts with that phase.
bool ScreenView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Restoring from the task bar shows the window too, but redraws nothing.
    case QEvent::Show:
        if (!event->spontaneous()) {
            FitToScreen();
            RedrawScreen();
            FollowFlashing();
        }
        break;
    case QEvent::Hide:
        flashTimer_.stop();
        flashPhase_ = render::FlashPhase::On;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

tiles::TileGeometry ScreenView::ToolGeometry() const { return project_.Screen().ToolGeometry(); }

// Takes a region in tool cells and gives its pixels: first the shown cells it covers, then their
// place in the view.
QRect ScreenView::BoxOf(const screentools::Region& region) const
{
    return viewport_.BoxOf(ToolGeometry().CellsOf(region));
}

screen::Cell ScreenView::HoveredShownCell() const { return input_->ShownCell(); }

// Draws the block of shown cells that one tool cell covers. With tiles 2 by 2 and a first cell of
// (6, 2), these are (6, 2), (7, 2), (6, 3) and (7, 3). Cells out of view may be among them;
// DrawCell passes over those.
void ScreenView::DrawToolCell(screen::Cell toolCell)
{
    const tiles::TileGeometry geometry = ToolGeometry();
    const screen::Cell first = geometry.FirstCellOf(toolCell);
    for (int row = 0; row < geometry.Height; ++row)
        for (int column = 0; column < geometry.Width; ++column)
            DrawCell({first.Column + column, first.Row + row});
}

// Only the shown cells are looked at, however large the map.
void ScreenView::RedrawTiles(const std::vector<int>& tiles)
{
    const screentools::CellGrid& grid = project_.Screen().Grid();
    const tiles::TileGeometry geometry = ToolGeometry();
    ForEachShownCell([&](screen::Cell cell) {
        // Grid() holds tile numbers on a map, where Shown() holds the cells of those tiles. The
        // binary search needs `tiles` in ascending order.
        const int tile = grid.At(geometry.TileOf(cell)).Code;
        if (std::binary_search(tiles.begin(), tiles.end(), tile))
            DrawCell(cell);
    });
    DrawMarks();
    emit hoveredChanged();
}

// Calls `draw` row by row for the cells in view; both spans include their Last.
template <typename Draw>
void ScreenView::ForEachShownCell(Draw draw) const
{
    const cellpixels::Span columns = viewport_.ShownColumns();
    const cellpixels::Span rows = viewport_.ShownRows();
    for (int row = rows.First; row <= rows.Last; ++row)
        for (int column = columns.First; column <= columns.Last; ++column)
            draw(screen::Cell{column, row});
}

void ScreenView::FitToScreen()
{
    const screentools::CellGrid& shown = project_.Screen().Shown();
    viewport_.Fit({shown.Columns(), shown.Rows()});
}

// The pointer is followed last: another cell may now lie under it, and the hover outline that
// follows from this has to land on cells already redrawn.
void ScreenView::Scrolled()
{
    RedrawScreen();
    FollowFlashing();
    input_->FollowPointer();
}

// The pointed cell and the tools are brought onto the new grid before the viewport is fitted,
// since a move reported by the viewport runs Scrolled, which works with the hovered cell.
void ScreenView::FollowSize()
{
    input_->FitGrid();
    tools_.FitGrid();
    FitToScreen();
}

// The tools already hold the new cell by now, so the old one has to come in as `left`. Drawing it
// takes the old outline off. Marks crossing either cell are then painted again, and the new
// outline goes on top.
void ScreenView::FollowHover(screen::Cell left)
{
    DrawToolCell(left);
    DrawToolCell(tools_.Hovered());
    DrawMarks();
    DrawHoverOutline();
    emit hoveredChanged();
}

void ScreenView::SetCellGrid(bool shown)
{
    if (shown == painter_.ShowsCellGrid())
        return;
    painter_.SetCellGrid(shown);
    RedrawScreen();
    DrawHoverOutline();
}

// The preview holds what the tools write, shown as the grid shows it: on a map tile
// numbers, shown as the cells of their tiles.
screentools::Content ScreenView::ShownAt(screen::Cell cell) const
{
    const tiles::TileGeometry geometry = ToolGeometry();
    const screen::Cell toolCell = geometry.TileOf(cell);
    // The search relies on the preview being sorted by row, then by column: a write at column 5 of
    // row 0 comes before one at column 2 of row 1. A miss returns the next write or the end, hence
    // the check that follows.
    const auto previewed = std::lower_bound(
        preview_.begin(), preview_.end(), toolCell, [](const screentools::CellWrite& write, screen::Cell wanted) {
            return std::pair(write.At.Row, write.At.Column) < std::pair(wanted.Row, wanted.Column);
        });
    if (previewed != preview_.end() && previewed->At == toolCell)
        return project_.Screen().ShownOfWrite(previewed->What, cell);
    return project_.Screen().Shown().At(cell);
}

// Cells outside the grid or the view are dropped here, so callers can pass cells without checking
// them. The grid is asked first, because ShownAt reads from it.
void ScreenView::DrawCell(screen::Cell cell)
{
    // Marks taken off a screen that just became smaller may name cells it no longer has.
    if (project_.Screen().Shown().Contains(cell) && viewport_.Shows(cell))
        painter_.Draw(cell, ShownAt(cell), flashPhase_);
}

void ScreenView::FollowMaterials()
{
    const std::array<std::uint8_t, tiles::CharacterCount>& materials = project_.Tiles().Materials;
    std::vector<int> changed;
    for (int character = 0; character < tiles::CharacterCount; ++character)
        if (materials[std::size_t(character)] != materialsShown_[std::size_t(character)])
            changed.push_back(character);
    // Remembered even while materials are not shown, so the next comparison is with the latest
    // state; turning them on redraws the whole view anyway. `changed` was filled in ascending
    // order, as RedrawCharacters needs.
    materialsShown_ = materials;
    if (viewState_.ShowsMaterials() && !changed.empty())
        RedrawCharacters(changed);
}

void ScreenView::DrawCells(const std::vector<int>& cells)
{
    const int columns = project_.Screen().Shown().Columns();
    // The numbers count along the rows: on a screen 40 columns wide, 85 is column 5 of row 2.
    for (const int cell : cells)
        DrawCell({cell % columns, cell / columns});
    DrawMarks();
    emit hoveredChanged();
}

// Draws the view's cells and the marks but not the hover outline, which callers put back where
// they need it.
void ScreenView::RedrawScreen()
{
    painter_.Forget();
    ForEachShownCell([this](screen::Cell cell) { DrawCell(cell); });
    DrawMarks();
}

void ScreenView::RedrawBackground()
{
    RedrawScreen();
    emit hoveredChanged();
}

// Only a shown designer follows the set; a hidden one draws it afresh when it opens.
void ScreenView::RedrawCharacters(const std::vector<int>& characters)
{
    if (!screenImage_->isVisible())
        return;
    painter_.Forget();
    const screentools::CellGrid& shown = project_.Screen().Shown();
    ForEachShownCell([&](screen::Cell cell) {
        // The binary search needs `characters` in ascending order.
        if (std::binary_search(characters.begin(), characters.end(), int(shown.At(cell).Code)))
            DrawCell(cell);
    });
    DrawMarks();
}

// Compares the new tool state with what is on the picture and redraws only where they differ. Old
// marks are erased while marks_ still says where they are, and new ones are painted once, after
// the last cell has been drawn.
void ScreenView::FollowTools(const tools::ToolState& state)
{
    if (state.Marks.TextCursor != marks_.TextCursor) {
        // A cursor that appears or moves starts lit with a full interval ahead, so it stays
        // visible while it is being moved.
        textCursorLit_ = state.Marks.TextCursor.has_value();
        if (textCursorLit_)
            textCursorBlink_.start();
        else
            textCursorBlink_.stop();
    }
    const bool marksMoved = state.Marks != marks_;
    if (marksMoved)
        EraseMarks(marks_);
    marks_ = state.Marks;
    const bool previewMoved = state.Preview != preview_;
    if (previewMoved) {
        const auto drawUnder = [this](const screentools::Patch& patch) {
            for (const screentools::CellWrite& write : patch)
                DrawToolCell(write.At);
        };
        // The new preview has to be in place before any cell is drawn, because ShownAt reads it.
        // If a write moves from (3, 2) to (4, 2), both cells are drawn: the first falls back to
        // the grid, the second shows the preview.
        const screentools::Patch before = std::exchange(preview_, state.Preview);
        drawUnder(before);
        drawUnder(preview_);
    }
    if (marksMoved || previewMoved)
        DrawMarks();
    if (screenImage_->cursor().shape() != state.Pointer)
        screenImage_->setCursor(state.Pointer);
}

// Later marks cover earlier ones, so the text cursor ends on top. Nothing is erased here; a mark
// that moved or went out has to be taken off with EraseMarks first.
void ScreenView::DrawMarks()
{
    Canvas& canvas = screenImage_->canvas();
    if (marks_.Selection)
        DrawSelectionOutline(canvas, BoxOf(*marks_.Selection));
    if (marks_.Outline) {
        const QRect box = BoxOf(*marks_.Outline);
        DrawRing(canvas, box, 0, MarkYellow);
        DrawRing(canvas, box, 1, clBlack);
    }
    if (marks_.TextCursor && textCursorLit_) {
        const QRect box = BoxOf({marks_.TextCursor->Column, marks_.TextCursor->Row, 1, 1});
        DrawRing(canvas, box, 0, clWhite);
        DrawRing(canvas, box, 1, clBlack);
    }
}

// Draws the cells beneath the marks again. Edge cells are enough for the selection and the
// outline, whose rings reach no more than two pixels inwards. The regions are in tool cells, so on
// a map whole tiles are drawn.
void ScreenView::EraseMarks(const tools::ToolMarks& marks)
{
    std::vector<screen::Cell> cells;
    for (const std::optional<screentools::Region>& region : {marks.Selection, marks.Outline})
        if (region) {
            const std::vector<screen::Cell> edge = EdgeCells(*region);
            cells.insert(cells.end(), edge.begin(), edge.end());
        }
    if (marks.TextCursor)
        cells.push_back(*marks.TextCursor);
    for (const screen::Cell cell : cells)
        DrawToolCell(cell);
}

// Drawn as the pointer enters a cell; whatever draws the cell again covers it.
void ScreenView::DrawHoverOutline()
{
    Canvas& canvas = screenImage_->canvas();
    canvas.SetBrushStyle(Canvas::BrushStyle::Clear);
    canvas.SetPenColor(clRed);
    const screen::Cell hovered = tools_.Hovered();
    const QRect box = BoxOf({hovered.Column, hovered.Row, 1, 1});
    canvas.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
}

// The cells of the other marks are drawn again too, and DrawMarks then restores those marks,
// adding the cursor only in its lit half.
void ScreenView::BlinkTextCursor()
{
    textCursorLit_ = !textCursorLit_;
    EraseMarks(marks_);
    DrawMarks();
}

// Goes by the colour in the grid; a previewed colour does not count.
bool ScreenView::CellFlashes(screen::Cell cell) const
{
    const GridDocument& grid = project_.Screen();
    return render::Flashes(grid.Look().Display, grid.Shown().At(cell).Color);
}

// Only the cells shown need the timer.
void ScreenView::FollowFlashing()
{
    bool any = false;
    ForEachShownCell([&](screen::Cell cell) { any = any || CellFlashes(cell); });
    if (any && screenImage_->isVisible()) {
        // Starting a running timer would begin its interval again, and steady changes could then
        // hold off the next flip.
        if (!flashTimer_.isActive())
            flashTimer_.start();
        return;
    }
    flashTimer_.stop();
    // Without the timer nothing would end the Off phase, so the cells are drawn back in the On
    // phase.
    if (flashPhase_ == render::FlashPhase::Off) {
        flashPhase_ = render::FlashPhase::On;
        RedrawScreen();
    }
}

void ScreenView::FlashCells()
{
    flashPhase_ = flashPhase_ == render::FlashPhase::On ? render::FlashPhase::Off : render::FlashPhase::On;
    const tiles::TileGeometry geometry = ToolGeometry();
    ForEachShownCell([&](screen::Cell cell) {
        if (CellFlashes(cell)) {
            DrawCell(cell);
            // On a map this runs after each flashing cell of the hovered tile, as each one drawn
            // covers its part of the outline.
            if (geometry.TileOf(cell) == tools_.Hovered())
                DrawHoverOutline();
        }
    });
}
