/*
 * Shows a copy of the main window's character sheet and turns a left or right press on it into a
 * character code, sent out through picked.
 */
#include "Chooser.h"

#include "Main.h"

#include <QKeyEvent>

namespace {

constexpr int CellSize = 16;

}  // namespace

TChooserForm::TChooserForm(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    SetUpUi(this);
    connect(SheetImage, &Picture::mouseDown, this, &TChooserForm::SheetImageMouseDown);
}

void TChooserForm::FormShow() { SheetImage->canvas().Draw(0, 0, MainForm->ChrsetImage->canvas()); }

void TChooserForm::SheetImageMouseDown(Qt::MouseButton button, int x, int y)
{
    // A press whose button is held elsewhere can report a point off the sheet.
    if (x < 0 || y < 0 || x >= 16 * CellSize || y >= 16 * CellSize)
        return;
    // Sixteen characters fill a sheet row: a press at (35, 20) is column 2 of row 1, so character
    // 18.
    if (button == Qt::LeftButton || button == Qt::RightButton)
        emit picked(button, 16 * (y / CellSize) + x / CellSize);
}

void TChooserForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
