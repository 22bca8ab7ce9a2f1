// Picking a character on the sheet, the commands that change the selected character as
// a whole, and taking edits back.
#include "main/MainForm.h"

#include "core/charset/MulticolourPairs.h"
#include "core/charset/Transforms.h"
#include "core/screen/CellPixels.h"
#include "document/ProjectDocument.h"
#include "main/ZoomedCharacter.h"
#include "platform/CharacterClipboard.h"
#include "platform/CharacterPictures.h"
#include "platform/Dialogs.h"
#include "platform/HistoryActions.h"

#include <cstdint>

namespace {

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
    connect(ui_.ChrsetImage, &Picture::mouseDown, this, &TMainForm::ChrsetImageMouseDown);
    connect(ui_.CopyAction, &QAction::triggered, this, &TMainForm::CopyCharacter);
    connect(ui_.PasteAction, &QAction::triggered, this, &TMainForm::PasteCharacter);
    project_.FollowSet(this, [this](SetDocument& set, QObject* context) {
        ConnectHistory(
            set.History(), ui_.UndoAction, ui_.RedoAction, [this] { zoomed_->FinishStroke(); }, context);
    });
    for (const CharacterCommand& command : CharacterCommands)
        connect(ui_.*command.Action, &QAction::triggered, this, [this, command] {
            TransformSelected(command.Name, viewState_.MulticolourView() ? command.PairRule : command.Rule);
        });
    connect(ui_.ClearSpeedButton, &QToolButton::clicked, this,
            [this] { TransformSelected("Clear", transforms::Clear); });
}

void TMainForm::ChrsetImageMouseDown(Qt::MouseButton, int x, int y)
{
    // The index is a byte, so a point off the sheet wraps onto one of the 256 cells.
    using characterpictures::CellSize;
    viewState_.Select(static_cast<std::uint8_t>(characterpictures::SheetColumns * cellpixels::CellOfPixel(y, CellSize) +
                                                cellpixels::CellOfPixel(x, CellSize)));
}

// Every change of the selected character, even one that leaves its bytes as they
// were, counts as unsaved work.
void TMainForm::ReplaceSelected(const QString& name, const charset::Rows& rows)
{
    zoomed_->FinishStroke();
    const int selected = viewState_.Selected();
    SetDocument& set = project_.Set();
    set.Change(name, charset::WithCharacter(set.Bytes(), selected, rows), selected, selected);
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
