// The multicolour view's View menu: the view itself, its two middle colours and the
// pens; the pixel edits and the Image menu on pairs are MainEditing's.
#include "main/MainForm.h"

#include "commands/PaletteMenu.h"
#include "document/ProjectDocument.h"
#include "main/ZoomedCharacter.h"

#include <QPixmap>

namespace {

constexpr int IconSide = 16;
// Indexed by pen number, each name being that number in two binary digits: pen 2 is "10".
const char* const PenNames[] = {"00", "01", "10", "11"};

QIcon ColorIcon(TColor color)
{
    QPixmap square(IconSide, IconSide);
    square.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    return QIcon(square);
}

}  // namespace

// Builds the View menu first, since the connections need its actions, and ends by showing the
// present state by hand, because colorsChanged tells only of later changes.
void TMainForm::ConnectMulticolour()
{
    viewUi_.SetUpUi(this, ui_.HelpMenu->menuAction());
    palettemenu::AddColoursMenu(viewUi_.ViewMenu, viewState_);
    connect(viewUi_.MulticolourAction, &QAction::toggled, this, [this](bool on) {
        // A stroke begun in one view must not go on in the other, so it ends before the switch.
        zoomed_->FinishStroke();
        viewState_.SetMulticolourView(on);
    });
    connect(viewUi_.Multicolour1ColorAction, &QAction::triggered, this, [this] { PickMulticolour(1); });
    connect(viewUi_.Multicolour2ColorAction, &QAction::triggered, this, [this] { PickMulticolour(2); });
    // `pen` is captured by value, so each action keeps its own number from 0 to 3.
    for (std::size_t pen = 0; pen < viewUi_.PenActions.size(); ++pen)
        connect(viewUi_.PenActions[pen], &QAction::triggered, this, [this, pen] { viewState_.SetPen(int(pen)); });
    connect(&viewState_, &ViewState::colorsChanged, this, &TMainForm::ShowMulticolourView);
    ShowMulticolourView();
}

void TMainForm::PickMulticolour(int which)
{
    const std::optional<TColor> chosen = PickColor();
    if (!chosen)
        return;
    // Both colours are set together, so the one not picked is passed back unchanged. Any `which`
    // other than 1 counts as the second.
    if (which == 1)
        viewState_.SetMulticolours(*chosen, viewState_.Multicolour2());
    else
        viewState_.SetMulticolours(viewState_.Multicolour1(), *chosen);
}

void TMainForm::ShowMulticolourView()
{
    const bool on = viewState_.MulticolourView();
    // setChecked emits toggled only on a change, so answering the user's own toggle starts no
    // second round.
    viewUi_.MulticolourAction->setChecked(on);
    viewUi_.Multicolour1ColorAction->setIcon(ColorIcon(viewState_.Multicolour1()));
    viewUi_.Multicolour2ColorAction->setIcon(ColorIcon(viewState_.Multicolour2()));
    // Turning a character a quarter would break its pairs apart.
    ui_.RotateLeftAction->setEnabled(!on);
    ui_.RotateRightAction->setEnabled(!on);
    // Pen() must lie within 0 to 3 to index the names; pen 1 gives "Colors, pen 01".
    ui_.ColorsGroupBox->setTitle(on ? QString("Colors, pen %1").arg(PenNames[viewState_.Pen()]) : QString("Colors"));
}
