#include "designer/ScreenView.h"

#include "core/machine/ColorCode.h"
#include "core/machine/Palette.h"
#include "core/render/HexDigits.h"
#include "core/screen/CellPixels.h"
#include "designer/Viewport.h"
#include "document/Editor.h"
#include "document/PlacingState.h"
#include "platform/Picture.h"
#include "tools/ToolBox.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

constexpr TColor MarkYellow = RGB(255, 255, 0);
// Between the tiles of the tile sheet: a grey that stands out on the dark and the light colours alike.
constexpr TColor TileEdgeGrey = RGB(128, 128, 128);
// The machine flips flashing cells every 16 frames at 50 frames a second, and the text
// cursor blinks as fast.
constexpr int FlashMilliseconds = 320;

// A drag held beyond the view scrolls a cell this often.
constexpr int EdgeScrollMilliseconds = 40;

// A ring of single pixels `inset` pixels inside the rectangle.
void DrawRing(Canvas& canvas, const QRect& box, int inset, TColor color)
{
    canvas.SetBrushStyle(Canvas::BrushStyle::Clear);
    canvas.SetPenColor(color);
    canvas.Rectangle(box.left() + inset, box.top() + inset, box.right() + 1 - inset, box.bottom() + 1 - inset);
}

// Two rings of dashes, each pixel of the inner one the other colour than the pixel
// outside it. A character's pixel is a 2 x 2 block, so no cell looks like this.
void DrawSelectionOutline(Canvas& canvas, const QRect& box)
{
    constexpr int Dash = 3;
    const auto colorAt = [](int x, int y) { return ((x + y) / Dash) % 2 == 0 ? MarkYellow : clBlack; };
    const auto other = [](TColor color) { return color == clBlack ? MarkYellow : clBlack; };
    for (int x = box.left(); x <= box.right(); ++x)
        for (const auto& [outer, inner] : {std::pair{box.top(), box.top() + 1}, {box.bottom(), box.bottom() - 1}}) {
            canvas.SetPixel(x, outer, colorAt(x, outer));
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
    for (int row = region.Row; row < region.Row + region.Height; ++row)
        for (int column = region.Column; column < region.Column + region.Width; ++column)
            if (row == region.Row || row == region.Row + region.Height - 1 || column == region.Column ||
                column == region.Column + region.Width - 1)
                cells.push_back({column, row});
    return cells;
}

bool IsModifierAlone(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock: return true;
    default: return false;
    }
}

// A modifier alone is the start of a shortcut, and a shortcut whose item is disabled
// (Undo with nothing to take back) still belongs to the menu; neither reaches the tools.
bool BelongsToMenus(const QWidget& window, const QKeyEvent& event)
{
    if (IsModifierAlone(event.key()))
        return true;
    const QKeySequence pressed(event.keyCombination());
    const QList<QAction*> actions = window.findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&](const QAction* action) {
        return !action->shortcut().isEmpty() && action->shortcut() == pressed;
    });
}

}  // namespace

ScreenView::ScreenView(Editor& editor, const PlacingState& placing, tools::ToolBox& tools,
                       const ScreenViewControls& controls, QWidget* window)
    : QObject(controls.Screen), editor_(editor), tools_(tools), screenImage_(controls.Screen),
      viewport_(*controls.Port), cellImage_(controls.Cell)
{
    editor_.FollowScreen(this, [this](ScreenDocument& screen, QObject* context) {
        connect(&screen, &ScreenDocument::cellsChanged, context,
                [this](const std::vector<int>& cells) { DrawCells(cells); });
        connect(&screen, &ScreenDocument::tilesShown, context,
                [this](const std::vector<int>& tiles) { RedrawTiles(tiles); });
        connect(&screen, &ScreenDocument::sizeChanged, context, [this] { FollowSize(); });
        connect(&screen, &ScreenDocument::backgroundChanged, context, [this] { RedrawBackground(); });
        connect(&screen, &ScreenDocument::stateChanged, context, [this] { FollowFlashing(); });
    });
    connect(&editor_, &Editor::currentScreenChanged, this, [this] {
        FollowSize();
        RedrawBackground();
        FollowFlashing();
    });
    connect(&editor_.Set(), &SetDocument::charactersChanged, this, &ScreenView::RedrawCharacters);
    connect(&editor_, &Editor::materialsShownChanged, this, [this] {
        RedrawScreen();
        DrawHoverOutline();
    });
    connect(&editor_.TileSet(), &TilesDocument::changed, this, &ScreenView::FollowMaterials);
    connect(&placing, &PlacingState::changed, this, &ScreenView::FollowTools);
    connect(&tools_, &tools::ToolBox::changed, this, &ScreenView::FollowTools);
    connect(screenImage_, &Picture::mouseDown, this,
            [this](Qt::MouseButton button, int, int, Qt::KeyboardModifiers modifiers) { Pressed(button, modifiers); });
    connect(screenImage_, &Picture::mouseMove, this, &ScreenView::Moved);
    connect(screenImage_, &Picture::mouseUp, this,
            [this](Qt::MouseButton button, int, int, Qt::KeyboardModifiers modifiers) {
                dragging_ = false;
                edgeScroll_.stop();
                tools_.Release(button, modifiers);
            });
    connect(&viewport_, &Viewport::moved, this, &ScreenView::Scrolled);
    connect(&viewport_, &Viewport::zoomChanged, this, &ScreenView::FollowZoom);
    flashTimer_.setParent(this);
    flashTimer_.setObjectName("FlashTimer");
    flashTimer_.setInterval(FlashMilliseconds);
    connect(&flashTimer_, &QTimer::timeout, this, &ScreenView::FlashCells);
    edgeScroll_.setInterval(EdgeScrollMilliseconds);
    connect(&edgeScroll_, &QTimer::timeout, this, &ScreenView::ScrollTowardsPointer);
    textCursorBlink_.setInterval(FlashMilliseconds);
    connect(&textCursorBlink_, &QTimer::timeout, this, &ScreenView::BlinkTextCursor);
    window->installEventFilter(this);
    screenImage_->installEventFilter(this);
    screenImage_->setCursor(tools_.Pointer());
    FitToScreen();
}

bool ScreenView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == screenImage_) {
        if (event->type() == QEvent::Leave)
            pointer_.reset();
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress: return KeyPressed(static_cast<QKeyEvent&>(*event));
    // Restoring from the task bar shows the window too, but redraws nothing.
    case QEvent::Show:
        if (!event->spontaneous()) {
            FitToScreen();
            RedrawScreen();
            FollowFlashing();
        }
        break;
    case QEvent::Hide:
        dragging_ = false;
        edgeScroll_.stop();
        flashTimer_.stop();
        flashPhase_ = render::FlashPhase::On;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

QRect ScreenView::BoxOf(const screentools::Region& region) const
{
    const QSize size = ToolCellSize();
    return viewport_.BoxOf({region.Column * size.width(), region.Row * size.height(), region.Width * size.width(),
                            region.Height * size.height()});
}

QSize ScreenView::ToolCellSize() const
{
    const ScreenDocument& screen = editor_.Screen();
    if (!screen.IsMap())
        return {1, 1};
    return {screen.Tiles()->TileWidth, screen.Tiles()->TileHeight};
}

screen::Cell ScreenView::HoveredShownCell() const
{
    if (ToolCellOf(pointed_) == hovered_)
        return pointed_;
    const QSize size = ToolCellSize();
    return {hovered_.Column * size.width(), hovered_.Row * size.height()};
}

screen::Cell ScreenView::ToolCellOf(screen::Cell cell) const
{
    const QSize size = ToolCellSize();
    return {cell.Column / size.width(), cell.Row / size.height()};
}

void ScreenView::DrawToolCell(screen::Cell toolCell)
{
    const QSize size = ToolCellSize();
    for (int row = 0; row < size.height(); ++row)
        for (int column = 0; column < size.width(); ++column)
            DrawCell({toolCell.Column * size.width() + column, toolCell.Row * size.height() + row});
}

// Only the shown cells are looked at, however large the map.
void ScreenView::RedrawTiles(const std::vector<int>& tiles)
{
    FollowTools();
    const screen::ScreenData& grid = editor_.Screen().Edited();
    ForEachShownCell([&](screen::Cell cell) {
        const int tile = grid.ScreenCodes[std::size_t(grid.Index(ToolCellOf(cell)))];
        if (std::binary_search(tiles.begin(), tiles.end(), tile))
            DrawCell(cell);
    });
    DrawMarks();
    emit hoveredChanged();
}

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
    const screen::ScreenData& data = editor_.Screen().Data();
    viewport_.Fit({data.Width, data.Height});
}

void ScreenView::Scrolled()
{
    RedrawScreen();
    FollowFlashing();
    FollowPointer();
}

void ScreenView::FollowSize()
{
    const screen::ScreenData& data = editor_.Screen().Edited();
    hovered_ = {std::min(hovered_.Column, data.Width - 1), std::min(hovered_.Row, data.Height - 1)};
    const screen::ScreenData& shown = editor_.Screen().Data();
    pointed_ = {std::min(pointed_.Column, shown.Width - 1), std::min(pointed_.Row, shown.Height - 1)};
    tools_.FitGrid();
    FitToScreen();
}

// A cell a tick towards the pointer, so that a drag reaches cells beyond the view.
void ScreenView::ScrollTowardsPointer()
{
    if (!pointer_ || !dragging_) {
        edgeScroll_.stop();
        return;
    }
    if (!viewport_.ScrollTowards(*pointer_))
        edgeScroll_.stop();
}

void ScreenView::FollowPointer()
{
    if (pointer_)
        Moved(pointer_->x(), pointer_->y(), QGuiApplication::keyboardModifiers());
}

// A cell is drawn at the new zoom before the view is drawn again.
void ScreenView::FollowZoom()
{
    zoomedCell_ = Canvas(CellPixels(), CellPixels());
    drawnCell_ = {};
}

void ScreenView::SetCellGrid(bool shown)
{
    if (shown == cellGrid_)
        return;
    cellGrid_ = shown;
    RedrawScreen();
    DrawHoverOutline();
}

bool ScreenView::KeyPressed(const QKeyEvent& event)
{
    if (BelongsToMenus(*screenImage_->window(), event))
        return true;
    tools_.Key(event.key(), event.text().toStdU32String());
    return true;
}

void ScreenView::Pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A menu chosen with Alt and a letter can leave the menu bar holding the keyboard,
    // where the next plain letter would open a menu instead of being typed.
    QWidget* window = screenImage_->window();
    if (qobject_cast<QMenuBar*>(window->focusWidget()))
        window->setFocus(Qt::MouseFocusReason);
    // The click's own position is not used: the cell is the one the last move entered.
    dragging_ = true;
    tools_.Press(hovered_, button, modifiers);
}

void ScreenView::Moved(int x, int y, Qt::KeyboardModifiers modifiers)
{
    // A drag that leaves the picture keeps reporting positions beyond it; it goes on
    // along the nearest cells.
    pointer_ = QPoint(x, y);
    if (!dragging_ || screenImage_->rect().contains(*pointer_))
        edgeScroll_.stop();
    else if (!edgeScroll_.isActive())
        edgeScroll_.start();
    const screen::Cell shown = viewport_.CellAt({x, y});
    const screen::Cell cell = ToolCellOf(shown);
    const bool pointedMoved = shown != pointed_;
    pointed_ = shown;
    if (cell == hovered_) {
        // Within a map's tile only what is said of the cell changes.
        if (pointedMoved)
            emit hoveredChanged();
        return;
    }
    const screen::Cell left = hovered_;
    hovered_ = cell;
    DrawToolCell(left);
    tools_.Move(cell, modifiers);
    DrawToolCell(cell);
    DrawMarks();
    DrawHoverOutline();
    emit hoveredChanged();
}

screentools::Content ScreenView::ShownAt(const screen::ScreenData& data, screen::Cell cell) const
{
    const screen::Cell toolCell = ToolCellOf(cell);
    const auto previewed = std::lower_bound(
        preview_.begin(), preview_.end(), toolCell, [](const screentools::CellWrite& write, screen::Cell wanted) {
            return std::pair(write.At.Row, write.At.Column) < std::pair(wanted.Row, wanted.Column);
        });
    if (previewed != preview_.end() && previewed->At == toolCell) {
        if (!editor_.Screen().IsMap())
            return previewed->What;
        const tiles::TileSet& set = *editor_.Screen().Tiles();
        if (previewed->What.Code >= set.TileCount())
            return {tiles::BlankCode, 0};
        const std::size_t index =
            set.CellIndex(previewed->What.Code, cell.Column % set.TileWidth, cell.Row % set.TileHeight);
        return {set.Codes[index], set.ShownColor(index)};
    }
    const auto i = std::size_t(data.Index(cell));
    return {data.ScreenCodes[i], data.ColorCodes[i]};
}

void ScreenView::DrawCell(screen::Cell cell)
{
    const screen::ScreenData& data = editor_.Screen().Data();
    // Marks taken off a screen that just became smaller may name cells it no longer has.
    if (cell.Column < 0 || cell.Row < 0 || cell.Column >= data.Width || cell.Row >= data.Height)
        return;
    if (!viewport_.Shows(cell))
        return;
    const QPoint at = viewport_.CornerOf(cell);
    const screen::DisplaySettings& display = data.Display;
    const screentools::Content content = ShownAt(data, cell);
    // The background and the display are not compared, so whoever changes them empties
    // the cache first.
    const DrawnCell wanted = LookOfCell(display, content);
    const int zoom = viewport_.Zoom();
    const bool zoomed = zoom != cellpixels::DefaultZoom;
    if (drawnCell_ != wanted) {
        const TColor background = editor_.Screen().ShownBackground();
        const auto drawInto = [&](Canvas& canvas, int zoom) {
            render::DrawCode(canvas.RenderTarget(), 0, 0, editor_.Set().Bytes(), content.Code, content.Color, display,
                             background, zoom, flashPhase_);
        };
        drawInto(cellImage_->canvas(), cellpixels::DefaultZoom);
        if (zoomed)
            drawInto(zoomedCell_, zoom);
        drawnCell_ = wanted;
    }
    screenImage_->canvas().Draw(at.x(), at.y(), zoomed ? zoomedCell_ : cellImage_->canvas());
    if (cellGrid_)
        DrawCellGrid(at);
    if (editor_.Screen().IsTileSheet())
        DrawTileEdges(cell, at);
    if (editor_.ShowsMaterials())
        DrawMaterial(content.Code, at);
}

// In a box of black one digit pixel wide, inside the cell grid's line, so that the digit
// shows on cells of any colour.
void ScreenView::DrawMaterial(std::uint8_t code, QPoint at)
{
    const int material = editor_.Tiles().Materials[code];
    if (material == 0)
        return;
    Canvas& canvas = screenImage_->canvas();
    const int scale = std::max(1, CellPixels() / 16);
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

void ScreenView::FollowMaterials()
{
    const std::array<std::uint8_t, tiles::CharacterCount>& materials = editor_.Tiles().Materials;
    std::vector<int> changed;
    for (int character = 0; character < tiles::CharacterCount; ++character)
        if (materials[std::size_t(character)] != materialsShown_[std::size_t(character)])
            changed.push_back(character);
    materialsShown_ = materials;
    if (editor_.ShowsMaterials() && !changed.empty())
        RedrawCharacters(changed);
}

void ScreenView::DrawTileEdges(screen::Cell cell, QPoint at)
{
    const tiles::TileSet& set = *editor_.Screen().Tiles();
    Canvas& canvas = screenImage_->canvas();
    const int side = CellPixels();
    if (cell.Column % set.TileWidth == 0)
        for (int i = 0; i < side; ++i)
            canvas.SetPixel(at.x(), at.y() + i, TileEdgeGrey);
    if (cell.Row % set.TileHeight == 0)
        for (int i = 0; i < side; ++i)
            canvas.SetPixel(at.x() + i, at.y(), TileEdgeGrey);
}

// Along the cell's top and left edge, in dashes of two pixels that stay in place as the
// view scrolls, so that the grid shows on cells of any colour.
void ScreenView::DrawCellGrid(QPoint at)
{
    Canvas& canvas = screenImage_->canvas();
    const QPoint origin = viewport_.Origin();
    const auto dash = [&](int x, int y) {
        const int along = x + origin.x() + y + origin.y();
        canvas.SetPixel(x, y, (along / 2) % 2 == 0 ? clBlack : clWhite);
    };
    for (int i = 0; i < CellPixels(); ++i) {
        dash(at.x() + i, at.y());
        dash(at.x(), at.y() + i);
    }
}

// Cells that look alike share one entry: the code, the colour its ink or its 11 pairs
// show, and whether the ink is hidden by the flash or drawn in pairs.
ScreenView::DrawnCell ScreenView::LookOfCell(const screen::DisplaySettings& display, screentools::Content content) const
{
    if (display.Mode == screen::DisplayMode::Multicolour && colorcode::IsMulticolourCell(content.Color))
        return {content.Code, palette::PaletteColor(colorcode::PairInk(content.Color)), DrawnCell::Look::Pairs};
    const bool hidden = flashPhase_ == render::FlashPhase::Off && render::Flashes(display, content.Color);
    return {content.Code, palette::PaletteColor(content.Color),
            hidden ? DrawnCell::Look::InkHidden : DrawnCell::Look::Ink};
}

void ScreenView::DrawCells(const std::vector<int>& cells)
{
    // A tool's preview is made from the screen as it is now.
    FollowTools();
    const screen::ScreenData& data = editor_.Screen().Data();
    for (const int cell : cells)
        DrawCell(data.CellAt(cell));
    DrawMarks();
    emit hoveredChanged();
}

void ScreenView::RedrawScreen()
{
    drawnCell_ = {};
    ForEachShownCell([this](screen::Cell cell) { DrawCell(cell); });
    DrawMarks();
}

void ScreenView::RedrawBackground()
{
    FollowTools();
    RedrawScreen();
    emit hoveredChanged();
}

// Only a shown designer follows the set; a hidden one draws it afresh when it opens.
void ScreenView::RedrawCharacters(const std::vector<int>& characters)
{
    if (!screenImage_->isVisible())
        return;
    drawnCell_ = {};
    const screen::ScreenData& data = editor_.Screen().Data();
    ForEachShownCell([&](screen::Cell cell) {
        if (std::binary_search(characters.begin(), characters.end(),
                               int(data.ScreenCodes[std::size_t(data.Index(cell))])))
            DrawCell(cell);
    });
    DrawMarks();
}

void ScreenView::FollowTools()
{
    screentools::Patch preview = tools_.Preview();
    const tools::ToolMarks marks = tools_.Marks();
    if (marks.TextCursor != marks_.TextCursor) {
        textCursorLit_ = marks.TextCursor.has_value();
        if (textCursorLit_)
            textCursorBlink_.start();
        else
            textCursorBlink_.stop();
    }
    const bool marksMoved = marks != marks_;
    if (marksMoved)
        EraseMarks(marks_);
    marks_ = marks;
    std::swap(preview_, preview);
    for (const screentools::Patch* patch : {&preview, &preview_})
        for (const screentools::CellWrite& write : *patch)
            DrawToolCell(write.At);
    if (marksMoved || !preview.empty() || !preview_.empty())
        DrawMarks();
    if (screenImage_->cursor().shape() != tools_.Pointer())
        screenImage_->setCursor(tools_.Pointer());
}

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
    const QRect box = BoxOf({hovered_.Column, hovered_.Row, 1, 1});
    canvas.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
}

void ScreenView::BlinkTextCursor()
{
    textCursorLit_ = !textCursorLit_;
    EraseMarks(marks_);
    DrawMarks();
}

bool ScreenView::CellFlashes(screen::Cell cell) const
{
    const screen::ScreenData& data = editor_.Screen().Data();
    return render::Flashes(data.Display, data.ColorCodes[std::size_t(data.Index(cell))]);
}

// Only the cells shown need the timer.
void ScreenView::FollowFlashing()
{
    bool any = false;
    ForEachShownCell([&](screen::Cell cell) { any = any || CellFlashes(cell); });
    if (any && screenImage_->isVisible()) {
        if (!flashTimer_.isActive())
            flashTimer_.start();
        return;
    }
    flashTimer_.stop();
    if (flashPhase_ == render::FlashPhase::Off) {
        flashPhase_ = render::FlashPhase::On;
        RedrawScreen();
    }
}

void ScreenView::FlashCells()
{
    flashPhase_ = flashPhase_ == render::FlashPhase::On ? render::FlashPhase::Off : render::FlashPhase::On;
    ForEachShownCell([this](screen::Cell cell) {
        if (CellFlashes(cell)) {
            DrawCell(cell);
            if (ToolCellOf(cell) == hovered_)
                DrawHoverOutline();
        }
    });
}
