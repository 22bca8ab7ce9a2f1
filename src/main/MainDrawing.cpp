// The sheet, the title and the two colours the set is drawn in.
#include "main/MainForm.h"

#include "document/ProjectDocument.h"
#include "main/ZoomedCharacter.h"
#include "platform/CharacterPictures.h"
#include "platform/Dialogs.h"

// Connects the document and the view state to what the window shows. Changes flow one way: a
// picked colour goes into the view state, whose signal then repaints the panels and the sheet.
void TMainForm::ConnectDrawing()
{
    // The connections to a set are made with the given context as receiver, so Qt drops them when
    // that object is destroyed, and a set no longer followed stops drawing here.
    project_.FollowSet(this, [this](SetDocument& set, QObject* context) {
        connect(&set, &SetDocument::charactersChanged, context,
                [this](const std::vector<int>& characters) { DrawCharacters(characters); });
        connect(&set, &SetDocument::stateChanged, context, [this] { UpdateCaption(); });
        // Also the first drawing of the sheet and the title.
        UpdateCaption();
        // Another set may differ in every character, so the whole sheet is drawn and not just some
        // cells.
        DrawCharSet();
    });
    // The title depends on the project's name, its unsaved state and the number of sets, so each
    // of these signals builds it anew.
    connect(&project_, &ProjectDocument::projectChanged, this, &TMainForm::UpdateCaption);
    connect(&project_, &ProjectDocument::screenStateChanged, this, &TMainForm::UpdateCaption);
    connect(&project_, &ProjectDocument::setsChanged, this, &TMainForm::UpdateCaption);
    connect(&viewState_, &ViewState::selectionChanged, this, &TMainForm::ShowSelection);
    connect(&viewState_, &ViewState::colorsChanged, this, [this] {
        // The panels take their colours from the view state and not from the click, so they also
        // follow a change made elsewhere.
        ui_.InkColorPanel->SetColor(viewState_.Ink());
        ui_.BackColorPanel->SetColor(viewState_.Background());
        DrawCharSet();
    });
    connect(ui_.InkColorPanel, &ColorPanel::clicked, this, [this] { PickPanelColor(ui_.InkColorPanel); });
    connect(ui_.BackColorPanel, &ColorPanel::clicked, this, [this] { PickPanelColor(ui_.BackColorPanel); });
}

// Draws every cell from the set's current bytes, in the pair colours for the multicolour view or
// else in ink and background.
void TMainForm::DrawCharSet()
{
    if (viewState_.MulticolourView())
        characterpictures::DrawMulticolourSheet(ui_.ChrsetImage->canvas(), project_.Set().Bytes(),
                                                PairColorsOf(viewState_));
    else
        characterpictures::DrawSheet(ui_.ChrsetImage->canvas(), project_.Set().Bytes(), viewState_.Ink(),
                                     viewState_.Background());
}

// Redraws only the cells listed, so an edit of one character costs one cell; an empty list draws
// nothing. The choice of view must match the one in DrawCharSet, or edited cells would look
// different from their neighbours.
void TMainForm::DrawCharacters(const std::vector<int>& characters)
{
    for (const int character : characters)
        if (viewState_.MulticolourView())
            characterpictures::DrawMulticolourSheetCell(ui_.ChrsetImage->canvas(), project_.Set().Bytes(), character,
                                                        PairColorsOf(viewState_));
        else
            characterpictures::DrawSheetCell(ui_.ChrsetImage->canvas(), project_.Set().Bytes(), character,
                                             viewState_.Ink(), viewState_.Background());
}

void TMainForm::ShowSelection(int character) { ui_.EditedLabel->setText(QString::number(character)); }

// With a project open the star stands for the project's unsaved work, and without one for the
// set's own. The second of three sets, in a changed project, gives the program title followed by "
// - Project - Set (set 2 of 3) *".
void TMainForm::UpdateCaption()
{
    const SetDocument& set = project_.Set();
    // A project with a single set shows only the project's name, as there is nothing to tell
    // apart.
    if (project_.HasProject()) {
        // Of several sets, the one the current screen shows in is the one edited here.
        const QString which = project_.SetCount() == 1 ? QString()
                                                       : QString(" - %1 (set %2 of %3)")
                                                             .arg(set.Name())
                                                             .arg(project_.SetNumberOf(set) + 1)
                                                             .arg(project_.SetCount());
        setWindowTitle(QString(MainFormUi::ProgramTitle) + " - " + project_.ProjectName() + which +
                       (project_.ProjectModified() ? " *" : ""));
        return;
    }
    setWindowTitle(QString(MainFormUi::ProgramTitle) + " - " + set.Name() + (set.IsModified() ? " *" : ""));
}

// One dialog serves both panels and the multicolour view's two colours, and opens at the
// colour last accepted in it.
std::optional<TColor> TMainForm::PickColor()
{
    // A cancelled dialog returns no colour and leaves the remembered one as it was.
    const std::optional<TColor> chosen = CurrentDialogs().PickColor(this, lastAcceptedColor_);
    if (chosen)
        lastAcceptedColor_ = *chosen;
    return chosen;
}

// Sets one colour and hands the other back unchanged, because SetColors takes both. Any panel but
// the ink one counts as the background. Nothing is drawn here; colorsChanged sees to that.
void TMainForm::PickPanelColor(ColorPanel* panel)
{
    const std::optional<TColor> chosen = PickColor();
    if (!chosen)
        return;
    if (panel == ui_.InkColorPanel)
        viewState_.SetColors(*chosen, viewState_.Background());
    else
        viewState_.SetColors(viewState_.Ink(), *chosen);
}
