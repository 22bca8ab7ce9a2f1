// The designer's screen picture, the cell outline that follows the mouse, and the
// character pictures copied from the main window's sheet.
#include "Designer.h"

#include "Main.h"
#include "core/Palette.h"

namespace {

constexpr int CellPixels = screen::CellPixels;

std::size_t CellAt(int column, int row) { return std::size_t(screen::CellIndex(column, row)); }

}  // namespace

void TDesignerForm::DrawCell(int column, int row, int code)
{
    const TColor ink = palette::PaletteColor(Designer.Screen.ColorCodes[CellAt(column, row)]);
    // Runs of one character in one colour are rendered once; the background is not
    // compared, so whoever changes it empties the cache first.
    const CellCacheEntry wanted{code, ink};
    if (Designer.CellCache != wanted) {
        DrawImage->canvas().DrawCharCell(0, 0, &CharSet[std::size_t(charset::RowsPerChar * code)], ink,
                                         BackColorPanel->Color());
        Designer.CellCache = wanted;
    }
    ScreenImage->canvas().Draw(CellPixels * column, CellPixels * row, DrawImage->canvas());
}

void TDesignerForm::RedrawScreen()
{
    Designer.CellCache = {};
    for (int row = 0; row < screen::RowCount; ++row)
        for (int column = 0; column < screen::ColumnCount; ++column)
            DrawCell(column, row, Designer.Screen.ScreenCodes[CellAt(column, row)]);
}

void TDesignerForm::ScreenImageMouseMove(int x, int y)
{
    // A drag that leaves the picture keeps reporting positions beyond it.
    const screen::Cell cell = screen::ClampedCell(x, y);
    const QPoint origin(CellPixels * cell.Column, CellPixels * cell.Row);
    if (origin == Designer.HoverCell)
        return;
    if (stroke_)
        PlaceAlongStroke(cell.Column, cell.Row);

    Canvas& screenCanvas = ScreenImage->canvas();
    screenCanvas.SetBrushStyle(Canvas::BrushStyle::Clear);
    screenCanvas.SetPenColor(clRed);
    const int oldColumn = Designer.HoverCell.x() / CellPixels;
    const int oldRow = Designer.HoverCell.y() / CellPixels;
    DrawCell(oldColumn, oldRow, Designer.Screen.ScreenCodes[CellAt(oldColumn, oldRow)]);
    const std::size_t i = CellAt(cell.Column, cell.Row);
    DrawCell(cell.Column, cell.Row, Designer.Screen.ScreenCodes[i]);
    screenCanvas.Rectangle(origin.x(), origin.y(), origin.x() + CellPixels, origin.y() + CellPixels);

    StatusPanels[0]->setText(QString("X: %1    Y: %2").arg(cell.Column).arg(cell.Row));
    StatusPanels[1]->setText(QString("Character code: %1").arg(Designer.Screen.ScreenCodes[i]));
    StatusPanels[2]->setText(QString("Color code: %1").arg(Designer.Screen.ColorCodes[i]));

    Designer.HoverCell = origin;
    Designer.CursorX = cell.Column;
    Designer.CursorY = cell.Row;
}

namespace {

// Copies `width` x 16 pixels of the main window's sheet from the cell of `code`.
void CopyFromSheet(Picture* target, int code, int width)
{
    const int left = (code % 16) * CellPixels;
    const int top = (code / 16) * CellPixels;
    target->canvas().CopyRect(0, 0, MainForm->ChrsetImage->canvas(), left, top, left + width, top + CellPixels);
}

}  // namespace

void TDesignerForm::ShowLeftChar(int code) { CopyFromSheet(LeftImage, code, CellPixels); }

void TDesignerForm::ShowRightChar(int code) { CopyFromSheet(RightImage, code, CellPixels); }

void TDesignerForm::ShowKeySet(int keySet)
{
    // Eight characters make half a sheet row, and set k starts at character 8k.
    CopyFromSheet(KeySetImage, 8 * keySet, 8 * CellPixels);
}
