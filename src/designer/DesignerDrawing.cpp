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

}  // namespace

void TDesignerForm::ConnectDrawing()
{
    ScreenDocument& screen = editor_.Screen();
    connect(&screen, &ScreenDocument::cellsChanged, this, &TDesignerForm::DrawCells);
    connect(&screen, &ScreenDocument::backgroundChanged, this, [this] {
        ShowBackground();
        RedrawScreen();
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
}

void TDesignerForm::DrawCell(int column, int row)
{
    const screen::ScreenData& data = editor_.Screen().Data();
    const std::size_t i = CellAt(column, row);
    const int code = data.ScreenCodes[i];
    const TColor ink = palette::PaletteColor(data.ColorCodes[i]);
    // The background is not compared, so whoever changes it empties the cache first.
    const DrawnCell wanted{code, ink};
    if (drawnCell_ != wanted) {
        const charset::Bytes& set = editor_.Set().Bytes();
        ui_.CurrentCharImage->canvas().DrawCharCell(0, 0, &set[std::size_t(charset::RowsPerChar * code)], ink,
                                                    editor_.Screen().ShownBackground());
        drawnCell_ = wanted;
    }
    ui_.ScreenImage->canvas().Draw(CellPixels * column, CellPixels * row, ui_.CurrentCharImage->canvas());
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
    if (chooser_ && chooser_->isVisible())
        chooser_->FormShow();
}

void TDesignerForm::ShowBackground() { ui_.BackColorPanel->SetColor(editor_.Screen().ShownBackground()); }

void TDesignerForm::ShowTools()
{
    const charset::Bytes& set = editor_.Set().Bytes();
    const TColor ink = editor_.Ink();
    const TColor background = editor_.Background();
    characterpictures::DrawRun(ui_.LeftCharImage->canvas(), set, editor_.LeftChar(), 1, ink, background);
    characterpictures::DrawRun(ui_.RightCharImage->canvas(), set, editor_.RightChar(), 1, ink, background);
    characterpictures::DrawRun(ui_.KeySetImage->canvas(), set, CharsPerKeySet * editor_.KeySet(), CharsPerKeySet, ink,
                               background);
    ui_.KeyGroupBox->setTitle(QString("Keyboard [%1]").arg(editor_.KeySet()));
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
    Canvas& screenCanvas = ui_.ScreenImage->canvas();
    screenCanvas.SetBrushStyle(Canvas::BrushStyle::Clear);
    screenCanvas.SetPenColor(clRed);
    screenCanvas.Rectangle(origin.x(), origin.y(), origin.x() + CellPixels, origin.y() + CellPixels);

    const screen::ScreenData& data = editor_.Screen().Data();
    const std::size_t i = CellAt(cell.Column, cell.Row);
    ui_.StatusPanels[0]->setText(QString("X: %1    Y: %2").arg(cell.Column).arg(cell.Row));
    ui_.StatusPanels[1]->setText(QString("Character code: %1").arg(data.ScreenCodes[i]));
    ui_.StatusPanels[2]->setText(QString("Color code: %1").arg(data.ColorCodes[i]));

    hoverCell_ = origin;
    cursorX_ = cell.Column;
    cursorY_ = cell.Row;
}
