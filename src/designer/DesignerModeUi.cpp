/*
 * Builds the menu of display modes, with its colour items and two placing switches, and a status
 * bar label for the kind of a cell. Nothing here reacts to the user: TDesignerForm::ConnectModes
 * calls SetUpUi first, then connects the actions and keeps them in step with the screen. The
 * pointers are null until SetUpUi has run.
 */
#include "designer/DesignerModeUi.h"

#include "platform/FormStyle.h"
#include "platform/Glyph.h"

#include <QMenuBar>

using namespace formstyle;

namespace {

// The array's size is fixed at 16, so a row left out would still compile and leave a null pointer
// at the end.
constexpr std::array<const char*, 16> FlashingArt = {
    "................", "...##########...", "..#oooooooooo#..", "..#o##oooo##o#..",
    "..#o##oooo##o#..", "..#oooooooooo#..", "..#oooooooooo#..", "..#o##oooo##o#..",
    "..#oo##oo##oo#..", "..#ooo####ooo#..", "..#oooooooooo#..", "...##########...",
    "................", ".#.#.#.#.#.#.#..", "................", "................"};
constexpr std::array<const char*, 16> MulticolourCellsArt = {
    "................", ".##############.", ".#oooo####oooo#.", ".#oooo####oooo#.",
    ".#oooo####oooo#.", ".#oooo####oooo#.", ".#####oooo####..", ".#####oooo####..",
    ".#####oooo####..", ".#####oooo####..", ".#oooo####oooo#.", ".#oooo####oooo#.",
    ".#oooo####oooo#.", ".#oooo####oooo#.", ".##############.", "................"};

}  // namespace

void DesignerModeUi::SetUpUi(QMainWindow* window, QAction* before, QStatusBar* statusBar)
{
    ModeMenu = Named(new QMenu("&Mode", window), "ModeMenu");
    window->menuBar()->insertMenu(before, ModeMenu);
    // An action group is exclusive by default, so checking one mode unchecks the others.
    ModeGroup = new QActionGroup(ModeMenu);
    // The order is a contract: the form casts an item's index to DisplayMode and indexes by the
    // mode to check the item. Swapping two rows would make an item choose the other's mode.
    const std::array<std::pair<const char*, const char*>, 4> modes{{
        {"StandardModeAction", "&Standard"},
        {"ReverseModeAction", "&Reverse (128 characters)"},
        {"MulticolourModeAction", "&Multicolour"},
        {"ExtendedBackgroundModeAction", "&Extended background"},
    }};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        ModeActions[i] = MenuItem(ModeMenu, modes[i].first, modes[i].second);
        ModeActions[i]->setCheckable(true);
        ModeGroup->addAction(ModeActions[i]);
    }
    ModeMenu->addSeparator();
    Multicolour1Action = MenuItem(ModeMenu, "Multicolour1Action", "Multicolour &1...");
    Multicolour2Action = MenuItem(ModeMenu, "Multicolour2Action", "Multicolour &2...");
    Background3Action = MenuItem(ModeMenu, "Background3Action", "Background &3...");
    BorderAction = MenuItem(ModeMenu, "BorderAction", "B&order...");
    ModeMenu->addSeparator();
    // Checkable but outside the group, so this and the next switch can be on or off whichever mode
    // is checked.
    FlashingAction = MenuItem(ModeMenu, "FlashingAction", "&Flashing");
    FlashingAction->setCheckable(true);
    MulticolourCellsAction = MenuItem(ModeMenu, "MulticolourCellsAction", "Multicolour &cells");
    MulticolourCellsAction->setCheckable(true);
    FlashingAction->setIcon(PixelArtGlyph(FlashingArt));
    MulticolourCellsAction->setIcon(PixelArtGlyph(MulticolourCellsArt));

    // Beside the bar's panels, so the three of them stay where they are.
    CellKindPanel = Named(new QLabel(statusBar), "CellKindPanel");
    // Plain text keeps Qt from guessing that a text is rich text and reading it as markup.
    CellKindPanel->setTextFormat(Qt::PlainText);
    CellKindPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar->addPermanentWidget(CellKindPanel);
}
