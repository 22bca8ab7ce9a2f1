// The designer's screen picture, the cell outline that follows the mouse, and the
// pictures of the characters the mouse buttons and F1..F8 place.
#include "designer/DesignerForm.h"

#include "core/Palette.h"
#include "dialogs/ChooserForm.h"
#include "document/Editor.h"
#include "platform/CharacterPictures.h"

#include <algorithm>

namespace {

constexpr int CellPixels = screen::CellPixels;
constexpr int CharsPerKeySet = 8;

std::size_t CellAt(int column, int row) { return std::size_t(screen::CellIndex(column, row)); }

constexpr std::uint8_t MulticolourBit = 0x08;
constexpr std::uint8_t PairInkBits = 0x77;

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
    connect(&editor_.Set(), &SetDocument::charactersChanged, this, &TDesignerForm::RedrawCharacters);
    connect(&editor_, &Editor::toolsChanged, this, &TDesignerForm::ShowTools);
    connect(ui_.ScreenImage, &Picture::mouseMove, this, &TDesignerForm::ScreenImageMouseMove);
    ShowBackground();
}

void TDesignerForm::FormShow()
{
    RedrawScreen();
    ShowTools();
    FollowFlashing();
}

void TDesignerForm::DrawCell(int column, int row)
{
    const screen::ScreenData& data = editor_.Screen().Data();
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
    for (const int cell : cells)
        DrawCell(cell % screen::ColumnCount, cell / screen::ColumnCount);
}

void TDesignerForm::RedrawScreen()
{
    drawnCell_ = {};
    for (int row = 0; row < screen::RowCount; ++row)
        for (int column = 0; column < screen::ColumnCount; ++column)
            DrawCell(column, row);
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
    if (chooser_ && chooser_->isVisible())
        chooser_->FormShow();
}

void TDesignerForm::ScreenImageMouseMove(int x, int y)
{
    // A drag that leaves the picture keeps reporting positions beyond it.
    const screen::Cell cell = screen::ClampedCell(x, y);
    const QPoint origin(CellPixels * cell.Column, CellPixels * cell.Row);
    if (origin == hoverCell_)
        return;
    if (stroke_)
        PlaceAlongStroke(cell.Column, cell.Row);

    DrawCell(hoverCell_.x() / CellPixels, hoverCell_.y() / CellPixels);
    DrawCell(cell.Column, cell.Row);
    hoverCell_ = origin;
    DrawOutline();

    const screen::ScreenData& data = editor_.Screen().Data();
    const std::size_t i = CellAt(cell.Column, cell.Row);
    ui_.StatusPanels[0]->setText(QString("X: %1    Y: %2").arg(cell.Column).arg(cell.Row));
    ui_.StatusPanels[1]->setText(QString("Character code: %1").arg(data.ScreenCodes[i]));
    ui_.StatusPanels[2]->setText(QString("Color code: %1").arg(data.ColorCodes[i]));
    ShowCellKind(int(i));

    cursorX_ = cell.Column;
    cursorY_ = cell.Row;
}

void TDesignerForm::DrawOutline()
{
    Canvas& screenCanvas = ui_.ScreenImage->canvas();
    screenCanvas.SetBrushStyle(Canvas::BrushStyle::Clear);
    screenCanvas.SetPenColor(clRed);
    screenCanvas.Rectangle(hoverCell_.x(), hoverCell_.y(), hoverCell_.x() + CellPixels, hoverCell_.y() + CellPixels);
}
