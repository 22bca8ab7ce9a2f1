#include "designer/ScreenView.h"

#include "core/CellPixels.h"
#include "core/ColorCode.h"
#include "core/Palette.h"
#include "document/Editor.h"
#include "platform/Picture.h"
#include "tools/ToolBox.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

constexpr int CellPixels = ScreenView::CellPixels;
constexpr TColor MarkYellow = RGB(255, 255, 0);
// The machine flips flashing cells every 16 frames at 50 frames a second, and the text
// cursor blinks as fast.
constexpr int FlashMilliseconds = 320;

QRect PixelsOf(const screentools::Region& region)
{
    return {CellPixels * region.Column, CellPixels * region.Row, CellPixels * region.Width, CellPixels * region.Height};
}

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

ScreenView::ScreenView(Editor& editor, tools::ToolBox& tools, Picture* screenImage, Picture* cellImage, QWidget* window)
    : QObject(screenImage), editor_(editor), tools_(tools), screenImage_(screenImage), cellImage_(cellImage)
{
    editor_.FollowScreen(this, [this](ScreenDocument& screen, QObject* context) {
        connect(&screen, &ScreenDocument::cellsChanged, context,
                [this](const std::vector<int>& cells) { DrawCells(cells); });
        connect(&screen, &ScreenDocument::backgroundChanged, context, [this] { RedrawBackground(); });
        connect(&screen, &ScreenDocument::stateChanged, context, [this] { FollowFlashing(); });
    });
    connect(&editor_, &Editor::currentScreenChanged, this, [this] {
        RedrawBackground();
        FollowFlashing();
    });
    connect(&editor_.Set(), &SetDocument::charactersChanged, this, &ScreenView::RedrawCharacters);
    connect(&editor_, &Editor::toolsChanged, this, &ScreenView::FollowTools);
    connect(&tools_, &tools::ToolBox::changed, this, &ScreenView::FollowTools);
    connect(screenImage_, &Picture::mouseDown, this,
            [this](Qt::MouseButton button, int, int, Qt::KeyboardModifiers modifiers) { Pressed(button, modifiers); });
    connect(screenImage_, &Picture::mouseMove, this, &ScreenView::Moved);
    connect(screenImage_, &Picture::mouseUp, this,
            [this](Qt::MouseButton button, int, int, Qt::KeyboardModifiers modifiers) {
                tools_.Release(button, modifiers);
            });
    flashTimer_.setParent(this);
    flashTimer_.setObjectName("FlashTimer");
    flashTimer_.setInterval(FlashMilliseconds);
    connect(&flashTimer_, &QTimer::timeout, this, &ScreenView::FlashCells);
    textCursorBlink_.setInterval(FlashMilliseconds);
    connect(&textCursorBlink_, &QTimer::timeout, this, &ScreenView::BlinkTextCursor);
    window->installEventFilter(this);
    screenImage_->setCursor(tools_.Pointer());
}

bool ScreenView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: return KeyPressed(static_cast<QKeyEvent&>(*event));
    // Restoring from the task bar shows the window too, but redraws nothing.
    case QEvent::Show:
        if (!event->spontaneous()) {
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
    tools_.Press(hovered_, button, modifiers);
}

void ScreenView::Moved(int x, int y, Qt::KeyboardModifiers modifiers)
{
    // A drag that leaves the picture keeps reporting positions beyond it; it goes on
    // along the nearest cells.
    const screentools::CellGrid& grid = tools_.Context().Grid();
    const screen::Cell cell = cellpixels::ClampedCell(x, y, grid.Columns(), grid.Rows(), CellPixels);
    if (cell == hovered_)
        return;
    const screen::Cell left = hovered_;
    hovered_ = cell;
    DrawCell(left);
    tools_.Move(cell, modifiers);
    DrawCell(cell);
    DrawMarks();
    DrawHoverOutline();
    emit hoveredChanged();
}

screentools::Content ScreenView::ShownAt(screen::Cell cell) const
{
    const auto previewed = std::lower_bound(
        preview_.begin(), preview_.end(), cell, [](const screentools::CellWrite& write, screen::Cell wanted) {
            return std::pair(write.At.Row, write.At.Column) < std::pair(wanted.Row, wanted.Column);
        });
    if (previewed != preview_.end() && previewed->At == cell)
        return previewed->What;
    return screentools::ScreenGrid(editor_.Screen().Data()).At(cell);
}

void ScreenView::DrawCell(screen::Cell cell)
{
    const screen::DisplaySettings& display = editor_.Screen().Data().Display;
    const screentools::Content content = ShownAt(cell);
    // The background and the display are not compared, so whoever changes them empties
    // the cache first.
    const DrawnCell wanted = LookOfCell(display, content);
    if (drawnCell_ != wanted) {
        render::DrawCode(cellImage_->canvas().RenderTarget(), 0, 0, editor_.Set().Bytes(), content.Code, content.Color,
                         display, editor_.Screen().ShownBackground(), CellPixels / charset::RowsPerChar, flashPhase_);
        drawnCell_ = wanted;
    }
    screenImage_->canvas().Draw(CellPixels * cell.Column, CellPixels * cell.Row, cellImage_->canvas());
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
    for (const int cell : cells)
        DrawCell({cell % screen::ColumnCount, cell / screen::ColumnCount});
    DrawMarks();
    emit hoveredChanged();
}

void ScreenView::RedrawScreen()
{
    drawnCell_ = {};
    for (int row = 0; row < screen::RowCount; ++row)
        for (int column = 0; column < screen::ColumnCount; ++column)
            DrawCell({column, row});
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
    const screen::Codes& codes = editor_.Screen().Data().ScreenCodes;
    for (int i = 0; i < screen::CellCount; ++i)
        if (std::binary_search(characters.begin(), characters.end(), int(codes[std::size_t(i)])))
            DrawCell({i % screen::ColumnCount, i / screen::ColumnCount});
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
            DrawCell(write.At);
    if (marksMoved || !preview.empty() || !preview_.empty())
        DrawMarks();
    if (screenImage_->cursor().shape() != tools_.Pointer())
        screenImage_->setCursor(tools_.Pointer());
}

void ScreenView::DrawMarks()
{
    Canvas& canvas = screenImage_->canvas();
    if (marks_.Selection)
        DrawSelectionOutline(canvas, PixelsOf(*marks_.Selection));
    if (marks_.Outline) {
        const QRect box = PixelsOf(*marks_.Outline);
        DrawRing(canvas, box, 0, MarkYellow);
        DrawRing(canvas, box, 1, clBlack);
    }
    if (marks_.TextCursor && textCursorLit_) {
        const QRect box = PixelsOf({marks_.TextCursor->Column, marks_.TextCursor->Row, 1, 1});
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
        DrawCell(cell);
}

// Drawn as the pointer enters a cell; whatever draws the cell again covers it.
void ScreenView::DrawHoverOutline()
{
    Canvas& canvas = screenImage_->canvas();
    canvas.SetBrushStyle(Canvas::BrushStyle::Clear);
    canvas.SetPenColor(clRed);
    const int x = CellPixels * hovered_.Column;
    const int y = CellPixels * hovered_.Row;
    canvas.Rectangle(x, y, x + CellPixels, y + CellPixels);
}

void ScreenView::BlinkTextCursor()
{
    textCursorLit_ = !textCursorLit_;
    EraseMarks(marks_);
    DrawMarks();
}

bool ScreenView::CellFlashes(int cell) const
{
    const screen::ScreenData& data = editor_.Screen().Data();
    return render::Flashes(data.Display, data.ColorCodes[std::size_t(cell)]);
}

void ScreenView::FollowFlashing()
{
    bool any = false;
    for (int cell = 0; cell < screen::CellCount && !any; ++cell)
        any = CellFlashes(cell);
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
    const int hovered = editor_.Screen().Data().Index(hovered_);
    for (int cell = 0; cell < screen::CellCount; ++cell)
        if (CellFlashes(cell)) {
            DrawCell({cell % screen::ColumnCount, cell / screen::ColumnCount});
            if (cell == hovered)
                DrawHoverOutline();
        }
}
