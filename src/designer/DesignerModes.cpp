// The screen's display mode and its colours (the Mode menu), how placed cells are
// coloured and shown in the colour panel, and the words that name the hovered cell's kind.
#include "designer/DesignerForm.h"

#include "core/machine/Palette.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/Dialogs.h"
#include "tools/ToolBox.h"

#include <QPixmap>

namespace {

using screen::DisplayMode;

constexpr int IconSide = 16;

// The pixmap keeps the colour it was filled with, so a changed register or palette shows only once
// ShowModes builds the icon again.
QIcon ColorIcon(std::uint8_t index, const palette::PaletteTable& colors)
{
    const TColor color = palette::PaletteColor(colors, index);
    QPixmap square(IconSide, IconSide);
    square.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    return QIcon(square);
}

}  // namespace

// SetUpUi has to come first: until it has run, the action pointers connected below are null.
void TDesignerForm::ConnectModes()
{
    modeUi_.SetUpUi(this, ui_.HelpMenu->menuAction(), ui_.StatusBar);
    // The index is the mode itself: entry 2 asks for DisplayMode(2), and ShowModes indexes the
    // array by mode in turn, so array and enumeration must keep one order. The signal is
    // triggered, not toggled, because the setChecked in ShowModes emits toggled and would call
    // ChooseMode for a mode already set.
    for (std::size_t i = 0; i < modeUi_.ModeActions.size(); ++i)
        connect(modeUi_.ModeActions[i], &QAction::triggered, this,
                [this, i] { ChooseMode(static_cast<DisplayMode>(i)); });
    connect(modeUi_.Multicolour1Action, &QAction::triggered, this,
            [this] { PickDisplayColor(modeUi_.Multicolour1Action, &screen::DisplaySettings::Multicolour1); });
    connect(modeUi_.Multicolour2Action, &QAction::triggered, this,
            [this] { PickDisplayColor(modeUi_.Multicolour2Action, &screen::DisplaySettings::Multicolour2); });
    connect(modeUi_.Background3Action, &QAction::triggered, this,
            [this] { PickDisplayColor(modeUi_.Background3Action, &screen::DisplaySettings::Background3); });
    connect(modeUi_.BorderAction, &QAction::triggered, this,
            [this] { PickDisplayColor(modeUi_.BorderAction, &screen::DisplaySettings::Border); });
    connect(modeUi_.FlashingAction, &QAction::toggled, this, [this](bool on) { placing_.SetPlaceFlashing(on); });
    connect(modeUi_.MulticolourCellsAction, &QAction::toggled, this,
            [this](bool on) { placing_.SetPlaceMulticolour(on); });
    // The menu follows every change of the display, undo and Open included.
    project_.FollowScreen(this, [this](GridDocument& screen, QObject* context) {
        // With context as the receiver, the connection ends when that object is destroyed.
        connect(&screen, &GridDocument::backgroundChanged, context, [this] { ShowModes(); });
    });
    connect(&project_, &ProjectDocument::currentScreenChanged, this, &TDesignerForm::ShowModes);
    modeUi_.FlashingAction->setStatusTip("Cells placed from now on flash, in the modes that flash");
    modeUi_.MulticolourCellsAction->setStatusTip("Cells placed from now on in Multicolour mode are multicolour cells");
    ui_.AddToToolBar(modeUi_.ModeMenu, {modeUi_.FlashingAction, modeUi_.MulticolourCellsAction});
    // No signal has arrived yet, so the first state is shown by hand.
    ShowModes();
}

// Copies the whole look and changes the mode alone, so the colours are kept for a mode that uses
// them. The menu is not touched here; it catches up through backgroundChanged.
void TDesignerForm::ChooseMode(DisplayMode mode)
{
    tools_->Interrupt();
    screen::Look after = project_.Screen().Look();
    after.Display.Mode = mode;
    project_.Screen().ChangeLook(modeUi_.ModeActions[std::size_t(mode)]->iconText(), after, false);
}

void TDesignerForm::PickDisplayColor(QAction* item, std::uint8_t screen::DisplaySettings::*color)
{
    // This copy only gives the dialog its starting colour; the look to change is read afresh
    // below, after the dialog has closed and the tool has been interrupted.
    const screen::DisplaySettings display = project_.Screen().Look().Display;
    const std::optional<int> picked = CurrentDialogs().PickPaletteColor(this, display.*color, viewState_.Colors());
    if (!picked)
        return;
    tools_->Interrupt();
    screen::Look after = project_.Screen().Look();
    // The mask keeps the index inside the palette, which works only while PaletteSize is a power
    // of two: with 16 entries, 17 would become 1.
    after.Display.*color = static_cast<std::uint8_t>(*picked & (palette::PaletteSize - 1));
    project_.Screen().ChangeLook(item->iconText(), after, false);
}

void TDesignerForm::ShowModes()
{
    const screen::DisplaySettings display = project_.Screen().Look().Display;
    modeUi_.ModeActions[std::size_t(display.Mode)]->setChecked(true);
    const bool multicolour = display.Mode == DisplayMode::Multicolour;
    const bool extended = display.Mode == DisplayMode::ExtendedBackground;
    // Extended background uses all three of these colours, Multicolour the first two, the other
    // modes none.
    modeUi_.Multicolour1Action->setEnabled(multicolour || extended);
    modeUi_.Multicolour2Action->setEnabled(multicolour || extended);
    modeUi_.Background3Action->setEnabled(extended);
    // Disabling an action keeps its check mark, so the choice is still there when a mode that
    // flashes comes back.
    modeUi_.FlashingAction->setEnabled(display.Mode == DisplayMode::Standard || display.Mode == DisplayMode::Reverse);
    modeUi_.MulticolourCellsAction->setEnabled(multicolour);
    const palette::PaletteTable& colors = viewState_.Colors();
    modeUi_.Multicolour1Action->setIcon(ColorIcon(display.Multicolour1, colors));
    modeUi_.Multicolour2Action->setIcon(ColorIcon(display.Multicolour2, colors));
    modeUi_.Background3Action->setIcon(ColorIcon(display.Background3, colors));
    modeUi_.BorderAction->setIcon(ColorIcon(display.Border, colors));
}

// The panel shows the colour placed cells will really show, not the one picked.
void TDesignerForm::ShowCharColor()
{
    ui_.ChrColorPanel->SetColor(palette::PaletteColor(viewState_.Colors(), placing_.ShownCharColor()));
}
