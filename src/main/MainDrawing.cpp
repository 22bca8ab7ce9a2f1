// The sheet, the zoomed view, the title and the two colours the set is drawn in.
#include "main/MainForm.h"

#include "core/render/Render.h"
#include "document/Editor.h"
#include "platform/CharacterPictures.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace {

constexpr int ZoomedBlock = MainFormUi::ZoomedBlock;
constexpr int ZoomedLast = MainFormUi::ZoomedSide - 1;

}  // namespace

void TMainForm::ConnectDrawing()
{
    SetDocument& set = editor_.Set();
    connect(&set, &SetDocument::charactersChanged, this, &TMainForm::DrawCharacters);
    connect(&set, &SetDocument::stateChanged, this, &TMainForm::UpdateCaption);
    connect(&editor_, &Editor::projectChanged, this, &TMainForm::UpdateCaption);
    connect(&editor_, &Editor::screenStateChanged, this, &TMainForm::UpdateCaption);
    connect(&viewState_, &ViewState::selectionChanged, this, &TMainForm::ShowSelection);
    connect(&viewState_, &ViewState::gridChanged, this, &TMainForm::DrawCurrentChar);
    connect(&viewState_, &ViewState::colorsChanged, this, [this] {
        ui_.InkColorPanel->SetColor(viewState_.Ink());
        ui_.BackColorPanel->SetColor(viewState_.Background());
        DrawCurrentChar();
        DrawCharSet();
    });
    connect(ui_.InkColorPanel, &ColorPanel::clicked, this, [this] { PickPanelColor(ui_.InkColorPanel); });
    connect(ui_.BackColorPanel, &ColorPanel::clicked, this, [this] { PickPanelColor(ui_.BackColorPanel); });
    UpdateCaption();
    DrawCurrentChar();
    DrawCharSet();
}

void TMainForm::DrawCharSet()
{
    if (viewState_.MulticolourView())
        characterpictures::DrawMulticolourSheet(ui_.ChrsetImage->canvas(), editor_.Set().Bytes(), PairColors());
    else
        characterpictures::DrawSheet(ui_.ChrsetImage->canvas(), editor_.Set().Bytes(), viewState_.Ink(),
                                     viewState_.Background());
}

void TMainForm::DrawCharacters(const std::vector<int>& characters)
{
    for (const int character : characters)
        if (viewState_.MulticolourView())
            characterpictures::DrawMulticolourSheetCell(ui_.ChrsetImage->canvas(), editor_.Set().Bytes(), character,
                                                        PairColors());
        else
            characterpictures::DrawSheetCell(ui_.ChrsetImage->canvas(), editor_.Set().Bytes(), character,
                                             viewState_.Ink(), viewState_.Background());
    if (std::find(characters.begin(), characters.end(), viewState_.Selected()) != characters.end())
        DrawCurrentChar();
}

void TMainForm::DrawCurrentChar()
{
    const charset::Rows rows = viewState_.SelectedRows();
    Canvas& zoomed = ui_.ZoomedImage->canvas();
    const bool pairs = viewState_.MulticolourView();
    if (pairs)
        render::DrawMulticolourCharacter(zoomed.RenderTarget(), 0, 0, rows, PairColors(), ZoomedBlock);
    else
        render::DrawCharacter(zoomed.RenderTarget(), 0, 0, rows, viewState_.Ink(), viewState_.Background(),
                              ZoomedBlock);
    if (!viewState_.ShowGrid())
        return;
    zoomed.SetBrushColor(clGridGrey);
    zoomed.SetPenColor(clGridGrey);
    for (int i = 0; i < 8; ++i) {
        const int a = ZoomedBlock * i;
        // In pairs the grid parts pairs, not the pixels within one.
        if (!pairs || i % 2 == 0) {
            zoomed.MoveTo(a, 0);
            zoomed.LineTo(a, ZoomedLast);
        }
        zoomed.MoveTo(0, a);
        zoomed.LineTo(ZoomedLast, a);
    }
}

void TMainForm::ShowSelection(int character)
{
    ui_.EditedLabel->setText(QString::number(character));
    DrawCurrentChar();
}

void TMainForm::UpdateCaption()
{
    const SetDocument& set = editor_.Set();
    if (editor_.HasProject()) {
        setWindowTitle(QString(MainFormUi::ProgramTitle) + " - " + editor_.ProjectName() +
                       (editor_.ProjectModified() ? " *" : ""));
        return;
    }
    setWindowTitle(QString(MainFormUi::ProgramTitle) + " - " + set.Name() + (set.IsModified() ? " *" : ""));
}

render::PairColors TMainForm::PairColors() const
{
    return {viewState_.Background(), viewState_.Multicolour1(), viewState_.Multicolour2(), viewState_.Ink()};
}

// One dialog serves both panels and the multicolour view's two colours, and opens at the
// colour last accepted in it.
std::optional<TColor> TMainForm::PickColor()
{
    const std::optional<TColor> chosen = CurrentDialogs().PickColor(this, lastAcceptedColor_);
    if (chosen)
        lastAcceptedColor_ = *chosen;
    return chosen;
}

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
