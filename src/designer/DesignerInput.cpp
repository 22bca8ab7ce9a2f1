// What the user does in the designer beside the screen: choosing characters with the key
// set's strip and the chooser, picking colours, clearing the screen, undo and redo.
#include "designer/DesignerForm.h"

#include "dialogs/ChooserForm.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/HistoryActions.h"
#include "tools/ToolBox.h"

#include <algorithm>

// Wires the controls beside the screen. It needs ui_ to be set up already, as the connections take
// its pointers.
void TDesignerForm::ConnectInput()
{
    connect(ui_.KeySetImage, &Picture::mouseDown, this, [this](Qt::MouseButton button, int x, int) {
        // Each character is 16 pixels wide, so x = 37 is the third one: 37 / 16 = 2 is added to
        // the set's first code.
        const int code = placing_.KeySetStart() + x / 16;
        if (button == Qt::LeftButton)
            placing_.SetLeftChar(code);
        else if (button == Qt::RightButton)
            placing_.SetRightChar(code);
    });
    // Stepping stops at both ends and does not wrap: -1 from set 0 stays at 0. The connections
    // copy this lambda because it is a local.
    const auto stepKeySet = [this](int step) {
        placing_.SetKeySet(std::clamp(placing_.KeySet() + step, 0, PlacingState::KeySetCount - 1));
    };
    connect(ui_.PreviousKeySetButton, &QToolButton::clicked, this, [stepKeySet] { stepKeySet(-1); });
    connect(ui_.NextKeySetButton, &QToolButton::clicked, this, [stepKeySet] { stepKeySet(1); });
    connect(ui_.ChrColorPanel, &ColorPanel::clicked, this, &TDesignerForm::ChrColorPanelClick);
    connect(ui_.BackColorPanel, &ColorPanel::clicked, this, &TDesignerForm::BackColorPanelClick);
    connect(ui_.ClearWithSpacesButton, &QToolButton::clicked, this, [this] { ClearScreen(32); });
    connect(ui_.ClearWithZerosButton, &QToolButton::clicked, this, [this] { ClearScreen(0); });
    connect(ui_.ChooseCharactersAction, &QAction::triggered, this, &TDesignerForm::ChooseCharacters);
    // The history belongs to one screen, so its connections use the context handed in with that
    // screen and not the form.
    project_.FollowScreen(this, [this](GridDocument& screen, QObject* context) {
        ConnectHistory(
            screen.History(), ui_.UndoAction, ui_.RedoAction, [this] { tools_->Interrupt(); }, context);
    });
}

void TDesignerForm::ChooseCharacters()
{
    if (!chooser_) {
        // Made and connected once, with the form as owner; later calls reuse it, so a pick is not
        // handled twice.
        chooser_ = new TChooserForm(project_, viewState_, placing_, this);
        // The left pick also brings its keyboard set, so F1..F8 reach its neighbours.
        connect(chooser_, &TChooserForm::picked, this, [this](Qt::MouseButton button, int character) {
            if (button == Qt::RightButton) {
                placing_.SetRightChar(character);
                return;
            }
            placing_.SetLeftChar(character);
            // Integer division finds the set: with eight characters a set, 66 / 8 = 8.
            placing_.SetKeySet(character / PlacingState::CharsPerKeySet);
        });
    }
    chooser_->FormShow();
    chooser_->show();
    chooser_->raise();
    chooser_->activateWindow();
}

// Changes only what is placed next, so no gesture is ended. An empty result leaves the colour
// alone, while colour 0 counts as a pick.
void TDesignerForm::ChrColorPanelClick()
{
    if (const std::optional<int> picked = CurrentDialogs().PickPaletteColor(
            this, placing_.CharColor(), viewState_.Colors(), placing_.CharColorsShownInexactly()))
        placing_.SetCharColor(*picked);
}

void TDesignerForm::BackColorPanelClick()
{
    const std::optional<int> picked =
        CurrentDialogs().PickPaletteColor(this, project_.Screen().Look().BackColor, viewState_.Colors());
    if (!picked)
        return;
    // Ends the gesture before the look is copied, so the copy includes its result. A cancelled
    // dialog has returned by now and leaves the gesture running.
    tools_->Interrupt();
    screen::Look after = project_.Screen().Look();
    screen::SetBackColor(after, static_cast<std::uint8_t>(*picked & 0xFF));
    project_.Screen().ChangeLook("Background color", after, true);
}

void TDesignerForm::ClearScreen(std::uint8_t fill)
{
    WholeGridEdits* const edits = project_.Screen().WholeEdits();
    // With no whole-grid edits for this screen, the question is not even asked.
    if (!edits || !CurrentDialogs().Confirm(this, "Are you sure?"))
        return;
    tools_->Interrupt();
    edits->Clear(fill);
}
