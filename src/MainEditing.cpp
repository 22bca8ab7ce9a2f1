// Drawing pixels in the zoomed view, picking a character on the sheet, and the
// commands that change the selected character as a whole.
#include "Main.h"

#include "core/Transforms.h"

#include <cstdint>

namespace {

constexpr int ZoomedBlock = 16;
constexpr int ZoomedSize = ZoomedBlock * 8;
constexpr int CellSize = 16;

// Rounds towards minus infinity, so a point left of or above the sheet still falls
// into a cell.
int FloorDiv(int value, int divisor)
{
    const int quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

std::uint8_t DrawnRow(std::uint8_t row, std::uint8_t mask, Qt::MouseButton button)
{
    if (DrawMode == 1)
        return button == Qt::LeftButton ? row ^ mask : row;
    switch (button) {
    case Qt::LeftButton: return row | mask;
    case Qt::RightButton: return row & ~mask;
    default: return row;
    }
}

}  // namespace

void TMainForm::ConnectEditing()
{
    connect(ZoomedImage, &Picture::mouseDown, this, &TMainForm::ZoomedImageMouseDown);
    connect(ChrsetImage, &Picture::mouseDown, this, &TMainForm::ChrsetImageMouseDown);
    connect(Inverse1, &QAction::triggered, this, &TMainForm::Inverse1Click);
    connect(FlipX1, &QAction::triggered, this, &TMainForm::FlipX1Click);
    connect(FlipY1, &QAction::triggered, this, &TMainForm::FlipY1Click);
    connect(Up1, &QAction::triggered, this, &TMainForm::Up1Click);
    connect(Down1, &QAction::triggered, this, &TMainForm::Down1Click);
    connect(Left1, &QAction::triggered, this, &TMainForm::Left1Click);
    connect(Right1, &QAction::triggered, this, &TMainForm::Right1Click);
    connect(Left2, &QAction::triggered, this, &TMainForm::Left2Click);
    connect(Right2, &QAction::triggered, this, &TMainForm::Right2Click);
    connect(ClearSpeedButton, &QToolButton::clicked, this, &TMainForm::ClearSpeedButtonClick);
}

void TMainForm::ZoomedImageMouseDown(Qt::MouseButton button, int x, int y)
{
    // A second button pressed while the first keeps the mouse captured reports the
    // pointer wherever it is; off the view it names no pixel.
    if (x < 0 || y < 0 || x >= ZoomedSize || y >= ZoomedSize)
        return;
    const int row = y / ZoomedBlock;
    EditChar[row] = DrawnRow(EditChar[row], charset::ColumnMask(x / ZoomedBlock), button);
    CommitEditChar();
}

void TMainForm::ChrsetImageMouseDown(Qt::MouseButton, int x, int y)
{
    // The index is a byte, so a point off the sheet wraps onto one of the 256 cells.
    CurrentIndex = static_cast<std::uint8_t>(16 * FloorDiv(y, CellSize) + FloorDiv(x, CellSize));
    EditedLabel->setText(QString::number(CurrentIndex));
    DrawCurrentChar();
}

// Every change of the selected character, even one that leaves its bytes as they
// were, counts as unsaved work.
void TMainForm::CommitEditChar()
{
    StoreEditChar();
    DrawCurrentChar();
    Saved = false;
    UpdateCaption();
}

void TMainForm::TransformEditChar(charset::Rows (*rule)(const charset::Rows&))
{
    EditChar = rule(EditChar);
    CommitEditChar();
}

void TMainForm::Inverse1Click() { TransformEditChar(transforms::Inverse); }

void TMainForm::FlipX1Click() { TransformEditChar(transforms::FlipX); }

void TMainForm::FlipY1Click() { TransformEditChar(transforms::FlipY); }

void TMainForm::Up1Click() { TransformEditChar(transforms::ShiftUp); }

void TMainForm::Down1Click() { TransformEditChar(transforms::ShiftDown); }

void TMainForm::Left1Click() { TransformEditChar(transforms::ShiftLeft); }

void TMainForm::Right1Click() { TransformEditChar(transforms::ShiftRight); }

void TMainForm::Left2Click() { TransformEditChar(transforms::RotateLeft); }

void TMainForm::Right2Click() { TransformEditChar(transforms::RotateRight); }

void TMainForm::ClearSpeedButtonClick() { TransformEditChar(transforms::Clear); }
