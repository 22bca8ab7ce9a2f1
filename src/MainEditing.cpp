// Drawing pixels in the zoomed view, picking a character on the sheet, the commands
// that change the selected character as a whole, and taking edits back.
#include "Main.h"

#include "MainCommands.h"
#include "core/GridLine.h"
#include "core/Transforms.h"
#include "platform/CharacterClipboard.h"
#include "platform/Dialogs.h"
#include "platform/HistoryActions.h"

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
    connect(ZoomedImage, &Picture::mouseMove, this, &TMainForm::ZoomedImageMouseMove);
    connect(ZoomedImage, &Picture::mouseUp, this, [this](Qt::MouseButton button) { ZoomedImageMouseUp(button); });
    connect(ChrsetImage, &Picture::mouseDown, this, &TMainForm::ChrsetImageMouseDown);
    connect(Undo1, &QAction::triggered, this, &TMainForm::Undo1Click);
    connect(Redo1, &QAction::triggered, this, &TMainForm::Redo1Click);
    connect(Copy1, &QAction::triggered, this, &TMainForm::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &TMainForm::Paste1Click);
    FollowHistory(history_, Undo1, Redo1);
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
    FinishStroke();
    // A second button pressed while the first keeps the mouse captured reports the
    // pointer wherever it is; off the view it names no pixel.
    if (x < 0 || y < 0 || x >= ZoomedSize || y >= ZoomedSize)
        return;
    const int column = x / ZoomedBlock;
    const int row = y / ZoomedBlock;
    stroke_ = PixelStroke{button, CharSet, CurrentIndex, column, row, 0};
    PaintStroke(column, row);
    CommitEditChar();
}

void TMainForm::ZoomedImageMouseMove(int x, int y)
{
    if (!stroke_)
        return;
    const grid::Point to{FloorDiv(x, ZoomedBlock), FloorDiv(y, ZoomedBlock)};
    const grid::Point from{stroke_->LastColumn, stroke_->LastRow};
    if (to == from)
        return;
    // The mouse reports in jumps when it moves fast; the line between fills them.
    const std::vector<grid::Point> passed = grid::LineBetween(from, to);
    for (auto p = passed.begin() + 1; p != passed.end(); ++p)
        PaintStroke(p->X, p->Y);
    stroke_->LastColumn = to.X;
    stroke_->LastRow = to.Y;
    StoreEditChar();
    DrawCurrentChar();
}

void TMainForm::ZoomedImageMouseUp(Qt::MouseButton button)
{
    if (stroke_ && stroke_->Button == button)
        FinishStroke();
}

// Paints one pixel the stroke passes; a pixel off the view is passed over.
void TMainForm::PaintStroke(int column, int row)
{
    if (column < 0 || row < 0 || column > 7 || row > 7)
        return;
    if (DrawMode == 1 && stroke_->Button == Qt::LeftButton) {
        // Inverting twice would undo the stroke where the pointer crosses back.
        const std::uint64_t bit = std::uint64_t{1} << (8 * row + column);
        if (stroke_->Inverted & bit)
            return;
        stroke_->Inverted |= bit;
    }
    EditChar[row] = DrawnRow(EditChar[row], charset::ColumnMask(column), stroke_->Button);
}

void TMainForm::FinishStroke()
{
    if (!stroke_)
        return;
    const PixelStroke stroke = *stroke_;
    stroke_.reset();
    PushCharSetStep("Draw", stroke.Before, stroke.Selected);
}

void TMainForm::ChrsetImageMouseDown(Qt::MouseButton, int x, int y)
{
    // The index is a byte, so a point off the sheet wraps onto one of the 256 cells.
    SelectCharacter(static_cast<std::uint8_t>(16 * FloorDiv(y, CellSize) + FloorDiv(x, CellSize)));
    DrawCurrentChar();
}

void TMainForm::SelectCharacter(int character)
{
    CurrentIndex = character;
    EditedLabel->setText(QString::number(character));
}

void TMainForm::ChangeCharSet(const QString& name, const std::function<void()>& change)
{
    // A stroke still held is older than this change, so it goes first.
    FinishStroke();
    const charset::Bytes before = CharSet;
    const int selectedBefore = CurrentIndex;
    change();
    PushCharSetStep(name, before, selectedBefore);
}

void TMainForm::PushCharSetStep(const QString& name, const charset::Bytes& before, int selectedBefore)
{
    history_.push(
        new CharSetStep(*this, name, charset::ChangedCharacters(before, CharSet), selectedBefore, CurrentIndex));
}

void TMainForm::Undo1Click()
{
    FinishStroke();
    if (!history_.canUndo())
        return;
    history_.undo();
    ShowHistoryStep();
}

void TMainForm::Redo1Click()
{
    FinishStroke();
    if (!history_.canRedo())
        return;
    history_.redo();
    ShowHistoryStep();
}

// The title's mark follows the history: back at the state last opened or saved, the
// set is saved again.
void TMainForm::ShowHistoryStep()
{
    Saved = history_.isClean();
    UpdateCaption();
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

void TMainForm::ReplaceEditChar(const QString& name, const charset::Rows& rows)
{
    ChangeCharSet(name, [&] {
        EditChar = rows;
        StoreEditChar();
    });
    CommitEditChar();
}

void TMainForm::TransformEditChar(const QString& name, charset::Rows (*rule)(const charset::Rows&))
{
    ReplaceEditChar(name, rule(EditChar));
}

void TMainForm::Copy1Click() { PutCharacterOnClipboard(EditChar, InkColorPanel->Color(), BackColorPanel->Color()); }

void TMainForm::Paste1Click()
{
    const std::optional<charset::Rows> pasted = CharacterFromClipboard();
    if (!pasted) {
        CurrentDialogs().Inform(this, "The clipboard holds no character.");
        return;
    }
    ReplaceEditChar("Paste", *pasted);
}

void TMainForm::Inverse1Click() { TransformEditChar("Inverse image", transforms::Inverse); }

void TMainForm::FlipX1Click() { TransformEditChar("Flip X", transforms::FlipX); }

void TMainForm::FlipY1Click() { TransformEditChar("Flip Y", transforms::FlipY); }

void TMainForm::Up1Click() { TransformEditChar("Shift up", transforms::ShiftUp); }

void TMainForm::Down1Click() { TransformEditChar("Shift down", transforms::ShiftDown); }

void TMainForm::Left1Click() { TransformEditChar("Shift left", transforms::ShiftLeft); }

void TMainForm::Right1Click() { TransformEditChar("Shift right", transforms::ShiftRight); }

void TMainForm::Left2Click() { TransformEditChar("Rotate left", transforms::RotateLeft); }

void TMainForm::Right2Click() { TransformEditChar("Rotate right", transforms::RotateRight); }

void TMainForm::ClearSpeedButtonClick() { TransformEditChar("Clear", transforms::Clear); }
