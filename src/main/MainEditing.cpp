// Drawing pixels in the zoomed view, picking a character on the sheet, the commands
// that change the selected character as a whole, and taking edits back.
#include "main/MainForm.h"

#include "core/charset/MulticolourPairs.h"
#include "core/charset/Transforms.h"
#include "core/screen/GridLine.h"
#include "document/Editor.h"
#include "platform/CharacterClipboard.h"
#include "platform/CharacterPictures.h"
#include "platform/Dialogs.h"
#include "platform/HistoryActions.h"

#include <cstdint>

namespace {

constexpr int ZoomedBlock = MainFormUi::ZoomedBlock;
constexpr int ZoomedSide = MainFormUi::ZoomedSide;

// Rounds towards minus infinity, so a point left of or above the sheet still falls
// into a cell.
int FloorDiv(int value, int divisor)
{
    const int quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

std::uint8_t DrawnRow(ViewState::DrawMode mode, std::uint8_t row, std::uint8_t mask, Qt::MouseButton button)
{
    if (mode == ViewState::DrawMode::Invert)
        return button == Qt::LeftButton ? row ^ mask : row;
    switch (button) {
    case Qt::LeftButton: return row | mask;
    case Qt::RightButton: return row & ~mask;
    default: return row;
    }
}

// The set with the rows of `character` replaced.
charset::Bytes WithCharacter(const charset::Bytes& set, int character, const charset::Rows& rows)
{
    charset::Bytes result = set;
    std::copy(rows.begin(), rows.end(), result.begin() + charset::RowsPerChar * character);
    return result;
}

using CharacterRule = charset::Rows (*)(const charset::Rows&);

// The rule of a command and the one it follows in the multicolour view, where the
// sideways ones move and mirror pairs, not pixels.
struct CharacterCommand {
    QAction* MainFormUi::*Action;
    const char* Name;
    CharacterRule Rule;
    CharacterRule PairRule;
};

// The Image menu's commands on the selected character, each one undo step; the view
// disables Rotate, so its rule on pairs is never used.
const CharacterCommand CharacterCommands[] = {
    {&MainFormUi::InverseAction, "Inverse image", transforms::Inverse, transforms::Inverse},
    {&MainFormUi::FlipXAction, "Flip X", transforms::FlipX, multicolour::FlipPairs},
    {&MainFormUi::FlipYAction, "Flip Y", transforms::FlipY, transforms::FlipY},
    {&MainFormUi::ShiftUpAction, "Shift up", transforms::ShiftUp, transforms::ShiftUp},
    {&MainFormUi::ShiftDownAction, "Shift down", transforms::ShiftDown, transforms::ShiftDown},
    {&MainFormUi::ShiftLeftAction, "Shift left", transforms::ShiftLeft, multicolour::ShiftPairsLeft},
    {&MainFormUi::ShiftRightAction, "Shift right", transforms::ShiftRight, multicolour::ShiftPairsRight},
    {&MainFormUi::RotateLeftAction, "Rotate left", transforms::RotateLeft, transforms::RotateLeft},
    {&MainFormUi::RotateRightAction, "Rotate right", transforms::RotateRight, transforms::RotateRight},
};

}  // namespace

void TMainForm::ConnectEditing()
{
    connect(ui_.ZoomedImage, &Picture::mouseDown, this, &TMainForm::ZoomedImageMouseDown);
    connect(ui_.ZoomedImage, &Picture::mouseMove, this, &TMainForm::ZoomedImageMouseMove);
    connect(ui_.ZoomedImage, &Picture::mouseUp, this, [this](Qt::MouseButton button) { ZoomedImageMouseUp(button); });
    connect(ui_.ChrsetImage, &Picture::mouseDown, this, &TMainForm::ChrsetImageMouseDown);
    connect(ui_.CopyAction, &QAction::triggered, this, &TMainForm::CopyCharacter);
    connect(ui_.PasteAction, &QAction::triggered, this, &TMainForm::PasteCharacter);
    ConnectHistory(
        editor_.Set().History(), ui_.UndoAction, ui_.RedoAction, [this] { FinishStroke(); }, this);
    for (const CharacterCommand& command : CharacterCommands)
        connect(ui_.*command.Action, &QAction::triggered, this, [this, command] {
            TransformSelected(command.Name, viewState_.MulticolourView() ? command.PairRule : command.Rule);
        });
    connect(ui_.ClearSpeedButton, &QToolButton::clicked, this,
            [this] { TransformSelected("Clear", transforms::Clear); });
}

void TMainForm::ZoomedImageMouseDown(Qt::MouseButton button, int x, int y)
{
    FinishStroke();
    // A second button pressed while the first keeps the mouse captured reports the
    // pointer wherever it is; off the view it names no pixel.
    if (x < 0 || y < 0 || x >= ZoomedSide || y >= ZoomedSide)
        return;
    const int column = x / ZoomedBlock;
    const int row = y / ZoomedBlock;
    stroke_ = PixelStroke{button, ++strokesMade_, column, row, 0};
    PaintStroke(column, row);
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
}

void TMainForm::ZoomedImageMouseUp(Qt::MouseButton button)
{
    if (stroke_ && stroke_->Button == button)
        FinishStroke();
}

// Paints one pixel the stroke passes; a pixel off the view is passed over. The first
// pixel makes the stroke's step even when it changes nothing, as every touch of a
// character counts as unsaved work.
void TMainForm::PaintStroke(int column, int row)
{
    if (column < 0 || row < 0 || column > 7 || row > 7)
        return;
    if (viewState_.MulticolourView()) {
        PaintPair(column / 2, row);
        return;
    }
    if (viewState_.Mode() == ViewState::DrawMode::Invert && stroke_->Button == Qt::LeftButton) {
        // Inverting twice would undo the stroke where the pointer crosses back.
        const std::uint64_t bit = std::uint64_t{1} << (8 * row + column);
        if (stroke_->Inverted & bit)
            return;
        stroke_->Inverted |= bit;
    }
    charset::Rows rows = viewState_.SelectedRows();
    rows[std::size_t(row)] =
        DrawnRow(viewState_.Mode(), rows[std::size_t(row)], charset::ColumnMask(column), stroke_->Button);
    SetDocument& set = editor_.Set();
    set.ChangeInStroke(stroke_->Number, WithCharacter(set.Bytes(), viewState_.Selected(), rows), viewState_.Selected());
}

// The left button paints the pen and the right one 00; draw mode 1 turns a pair into
// the pen, or the pen back into 00, once per stroke.
void TMainForm::PaintPair(int pair, int row)
{
    charset::Rows rows = viewState_.SelectedRows();
    const std::uint8_t old = rows[std::size_t(row)];
    int value = multicolour::PairOf(old, pair);
    if (stroke_->Button == Qt::RightButton) {
        value = 0;
    } else if (stroke_->Button == Qt::LeftButton && viewState_.Mode() == ViewState::DrawMode::Invert) {
        const std::uint64_t bit = std::uint64_t{1} << (8 * row + 2 * pair);
        if (stroke_->Inverted & bit)
            return;
        stroke_->Inverted |= bit;
        value = value == viewState_.Pen() ? 0 : viewState_.Pen();
    } else if (stroke_->Button == Qt::LeftButton) {
        value = viewState_.Pen();
    }
    rows[std::size_t(row)] = multicolour::WithPair(old, pair, value);
    SetDocument& set = editor_.Set();
    set.ChangeInStroke(stroke_->Number, WithCharacter(set.Bytes(), viewState_.Selected(), rows), viewState_.Selected());
}

// Ends the stroke held, so that the next change is a step of its own.
void TMainForm::FinishStroke() { stroke_.reset(); }

void TMainForm::ChrsetImageMouseDown(Qt::MouseButton, int x, int y)
{
    // The index is a byte, so a point off the sheet wraps onto one of the 256 cells.
    using characterpictures::CellSize;
    viewState_.Select(
        static_cast<std::uint8_t>(characterpictures::SheetColumns * FloorDiv(y, CellSize) + FloorDiv(x, CellSize)));
}

// Every change of the selected character, even one that leaves its bytes as they
// were, counts as unsaved work.
void TMainForm::ReplaceSelected(const QString& name, const charset::Rows& rows)
{
    FinishStroke();
    const int selected = viewState_.Selected();
    SetDocument& set = editor_.Set();
    set.Change(name, WithCharacter(set.Bytes(), selected, rows), selected, selected);
}

void TMainForm::TransformSelected(const QString& name, charset::Rows (*rule)(const charset::Rows&))
{
    ReplaceSelected(name, rule(viewState_.SelectedRows()));
}

void TMainForm::CopyCharacter()
{
    PutCharacterOnClipboard(viewState_.SelectedRows(), viewState_.Ink(), viewState_.Background());
}

void TMainForm::PasteCharacter()
{
    const std::optional<charset::Rows> pasted = CharacterFromClipboard();
    if (!pasted) {
        CurrentDialogs().Inform(this, "The clipboard holds no character.");
        return;
    }
    ReplaceSelected("Paste", *pasted);
}
