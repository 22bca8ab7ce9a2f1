// The designer's screen picture, the cell outline that follows the mouse, the marks of
// the selection and the text cursor, previews of the tools, and the pictures of the
// characters the mouse buttons and F1..F8 place.
#include "designer/DesignerForm.h"

#include "core/Palette.h"
#include "dialogs/ChooserForm.h"
#include "document/Editor.h"
#include "platform/CharacterPictures.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

constexpr int CellPixels = screen::CellPixels;
constexpr int CharsPerKeySet = 8;
constexpr TColor MarkYellow = RGB(255, 255, 0);

std::size_t CellAt(int column, int row) { return std::size_t(screen::CellIndex(column, row)); }

constexpr std::uint8_t MulticolourBit = 0x08;
constexpr std::uint8_t PairInkBits = 0x77;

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

QRect PixelsOf(const screentools::Region& region)
{
    return {CellPixels * region.Column, CellPixels * region.Row, CellPixels * region.Width, CellPixels * region.Height};
}

// The cells of a region's edge, which its outline covers.
std::vector<int> EdgeCells(const screentools::Region& region)
{
    std::vector<int> cells;
    for (int row = region.Row; row < region.Row + region.Height; ++row)
        for (int column = region.Column; column < region.Column + region.Width; ++column)
            if (row == region.Row || row == region.Row + region.Height - 1 || column == region.Column ||
                column == region.Column + region.Width - 1)
                cells.push_back(screen::CellIndex(column, row));
    return cells;
}

}  // namespace

void TDesignerForm::ConnectDrawing()
{
    ScreenDocument& screen = editor_.Screen();
    connect(&screen, &ScreenDocument::cellsChanged, this, &TDesignerForm::DrawCells);
    connect(&screen, &ScreenDocument::backgroundChanged, this, [this] {
        ShowBackground();
        RedrawScreen();
        ShowTools();
    });
    // An F-key or an undo changes the cell under the pointer without a move.
    connect(&screen, &ScreenDocument::cellsChanged, this, &TDesignerForm::ShowHoveredCell);
    connect(&screen, &ScreenDocument::backgroundChanged, this, &TDesignerForm::ShowHoveredCell);
    connect(&screen, &ScreenDocument::stateChanged, this, &TDesignerForm::ShowTitle);
    connect(&editor_.Set(), &SetDocument::charactersChanged, this, &TDesignerForm::RedrawCharacters);
    connect(&editor_, &Editor::toolsChanged, this, &TDesignerForm::ShowTools);
    connect(ui_.ScreenImage, &Picture::mouseMove, this, &TDesignerForm::ScreenImageMouseMove);
    ShowBackground();
    ShowTitle();
}

void TDesignerForm::ShowTitle()
{
    const ScreenDocument& screen = editor_.Screen();
    const QString name = screen.FilePath().isEmpty() ? "Untitled" : QFileInfo(screen.FilePath()).fileName();
    setWindowTitle("Screen designer - " + name + (screen.IsModified() ? " *" : ""));
}

void TDesignerForm::FormShow()
{
    RedrawScreen();
    ShowTools();
    FollowFlashing();
}

void TDesignerForm::DrawCell(int column, int row) { DrawCellOf(Shown(), column, row); }

void TDesignerForm::DrawCellOf(const screen::ScreenData& data, int column, int row)
{
    const std::size_t i = CellAt(column, row);
    const std::uint8_t code = data.ScreenCodes[i];
    const std::uint8_t color = data.ColorCodes[i];
    // The background and the display are not compared, so whoever changes them empties
    // the cache first.
    const DrawnCell wanted = LookOfCell(data.Display, code, color);
    if (drawnCell_ != wanted) {
        render::DrawCode(ui_.CurrentCharImage->canvas().RenderTarget(), 0, 0, editor_.Set().Bytes(), code, color,
                         data.Display, editor_.Screen().ShownBackground(), CellPixels / charset::RowsPerChar,
                         flashPhase_);
        drawnCell_ = wanted;
    }
    ui_.ScreenImage->canvas().Draw(CellPixels * column, CellPixels * row, ui_.CurrentCharImage->canvas());
}

// Cells that look alike share one entry: the code, the colour its ink or its 11 pairs
// show, and whether the ink is hidden by the flash or drawn in pairs.
TDesignerForm::DrawnCell TDesignerForm::LookOfCell(const screen::DisplaySettings& display, std::uint8_t code,
                                                   std::uint8_t color) const
{
    if (display.Mode == screen::DisplayMode::Multicolour && (color & MulticolourBit) != 0)
        return {code, palette::PaletteColor(color & PairInkBits), DrawnCell::Look::Pairs};
    const bool hidden = flashPhase_ == render::FlashPhase::Off && render::Flashes(display, color);
    return {code, palette::PaletteColor(color), hidden ? DrawnCell::Look::InkHidden : DrawnCell::Look::Ink};
}

void TDesignerForm::DrawCells(const std::vector<int>& cells)
{
    // A tool's preview is made from the screen as it is now.
    RefreshPreview();
    for (const int cell : cells)
        DrawCell(cell % screen::ColumnCount, cell / screen::ColumnCount);
    DrawMarks();
}

void TDesignerForm::RedrawScreen()
{
    drawnCell_ = {};
    for (int row = 0; row < screen::RowCount; ++row)
        for (int column = 0; column < screen::ColumnCount; ++column)
            DrawCell(column, row);
    DrawMarks();
}

// Only a shown designer follows the set; a hidden one draws it afresh when it opens.
void TDesignerForm::RedrawCharacters(const std::vector<int>& characters)
{
    if (!isVisible())
        return;
    drawnCell_ = {};
    const screen::Codes& codes = editor_.Screen().Data().ScreenCodes;
    for (int i = 0; i < screen::CellCount; ++i)
        if (std::binary_search(characters.begin(), characters.end(), int(codes[std::size_t(i)])))
            DrawCell(i % screen::ColumnCount, i / screen::ColumnCount);
    DrawMarks();
    ShowTools();
}

void TDesignerForm::ShowBackground() { ui_.BackColorPanel->SetColor(editor_.Screen().ShownBackground()); }

// A Standard screen's characters are shown in the main window's colours, as always;
// in the other modes each picture shows the character as a placed cell would show it.
void TDesignerForm::ShowTools()
{
    const charset::Bytes& set = editor_.Set().Bytes();
    const screen::DisplaySettings& display = editor_.Screen().Data().Display;
    const auto drawRun = [&](Picture* picture, int first, int count) {
        if (display.Mode == screen::DisplayMode::Standard)
            characterpictures::DrawRun(picture->canvas(), set, first, count, editor_.Ink(), editor_.Background());
        else
            characterpictures::DrawRunAsPlaced(picture->canvas(), set, first, count,
                                               {display, editor_.PlacedColor(), editor_.Screen().ShownBackground()});
    };
    drawRun(ui_.LeftCharImage, editor_.LeftChar(), 1);
    drawRun(ui_.RightCharImage, editor_.RightChar(), 1);
    drawRun(ui_.KeySetImage, CharsPerKeySet * editor_.KeySet(), CharsPerKeySet);
    ui_.KeyGroupBox->setTitle(QString("Keyboard [%1]").arg(editor_.KeySet()));
    ShowCharColor();
    if (chooser_ && chooser_->isVisible())
        chooser_->FormShow();
}

void TDesignerForm::ScreenImageMouseMove(int x, int y, Qt::KeyboardModifiers modifiers)
{
    // A drag that leaves the picture keeps reporting positions beyond it.
    const screen::Cell cell = screen::ClampedCell(x, y);
    const QPoint origin(CellPixels * cell.Column, CellPixels * cell.Row);
    if (origin == hoverCell_)
        return;
    if (stroke_)
        PlaceAlongStroke(cell.Column, cell.Row);

    DrawCell(hoverCell_.x() / CellPixels, hoverCell_.y() / CellPixels);
    hoverCell_ = origin;
    cursorX_ = cell.Column;
    cursorY_ = cell.Row;
    ToolMouseMove(modifiers);
    DrawCell(cell.Column, cell.Row);
    DrawMarks();
    DrawOutline();
    ShowHoveredCell();
}

void TDesignerForm::ShowHoveredCell()
{
    const screen::ScreenData& data = editor_.Screen().Data();
    const std::size_t i = CellAt(cursorX_, cursorY_);
    ui_.StatusPanels[0]->setText(QString("X: %1    Y: %2").arg(cursorX_).arg(cursorY_));
    ui_.StatusPanels[1]->setText(QString("Character code: %1").arg(data.ScreenCodes[i]));
    ui_.StatusPanels[2]->setText(QString("Color code: %1").arg(data.ColorCodes[i]));
    ShowCellKind(int(i));
}

const screen::ScreenData& TDesignerForm::Shown() const { return preview_ ? *preview_ : editor_.Screen().Data(); }

void TDesignerForm::RefreshPreview()
{
    std::optional<screen::ScreenData> wanted = ToolPreview();
    std::vector<int> cells = previewCells_;
    previewCells_.clear();
    if (wanted) {
        const screen::ScreenChanges changes = screen::ChangesBetween(editor_.Screen().Data(), *wanted);
        for (const screen::CellChange& change : changes.Cells)
            previewCells_.push_back(change.Index);
    }
    preview_ = std::move(wanted);
    cells.insert(cells.end(), previewCells_.begin(), previewCells_.end());
    for (const int cell : cells)
        DrawCell(cell % screen::ColumnCount, cell / screen::ColumnCount);
    if (!cells.empty())
        DrawMarks();
}

void TDesignerForm::DrawMarks()
{
    Canvas& canvas = ui_.ScreenImage->canvas();
    if (selection_) {
        DrawSelectionOutline(canvas, PixelsOf(*selection_));
    }
    if (textCursor_ && textCursorLit_) {
        const QRect box = PixelsOf({textCursor_->Column, textCursor_->Row, 1, 1});
        DrawRing(canvas, box, 0, clWhite);
        DrawRing(canvas, box, 1, clBlack);
    }
}

void TDesignerForm::EraseMarks()
{
    std::vector<int> cells;
    if (selection_)
        cells = EdgeCells(*selection_);
    if (textCursor_)
        cells.push_back(screen::CellIndex(textCursor_->Column, textCursor_->Row));
    for (const int cell : cells)
        DrawCell(cell % screen::ColumnCount, cell / screen::ColumnCount);
}

void TDesignerForm::DrawOutline()
{
    Canvas& screenCanvas = ui_.ScreenImage->canvas();
    screenCanvas.SetBrushStyle(Canvas::BrushStyle::Clear);
    screenCanvas.SetPenColor(clRed);
    screenCanvas.Rectangle(hoverCell_.x(), hoverCell_.y(), hoverCell_.x() + CellPixels, hoverCell_.y() + CellPixels);
}
