/*
 * Builds the designer's window and keeps its title and its pictures of what the tools place in
 * step with the project. The constructor makes the viewport, the view and the command objects,
 * then ties changes of the project, its screens, set and tiles, the placing state and the palette
 * to ShowTitle and ShowTools. Both read their state afresh from the documents, so repeated calls
 * do no harm. Changes of the set and the tiles skip ShowTools while the window is hidden, and
 * showEvent catches up. The window's place is restored on the first showing and stored at each
 * hiding.
 */
#include "designer/DesignerForm.h"

#include "commands/PaletteMenu.h"
#include "commands/ProjectFiles.h"
#include "core/machine/Palette.h"
#include "designer/DesignerStatus.h"
#include "designer/RegionCommands.h"
#include "designer/ScreenCommands.h"
#include "designer/ScreenList.h"
#include "designer/ScreenView.h"
#include "designer/TileCommands.h"
#include "designer/Viewport.h"
#include "dialogs/ChooserForm.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/CharacterPictures.h"
#include "platform/Dialogs.h"
#include "platform/FormStyle.h"
#include "platform/Settings.h"
#include "tools/ToolBox.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>

#include <algorithm>

// The tool box works on the same placing_ as this window, so both see one choice of characters.
// The lambda in commands_ looks up tools_ only when a command calls it.
TDesignerForm::TDesignerForm(ProjectDocument& project, ViewState& viewState, QWidget* parent)
    : QMainWindow(parent, Qt::Window), project_(project), viewState_(viewState), placing_(project),
      tools_(new tools::ToolBox(project, placing_, this)), commands_{project, viewState, this,
                                                                     [this] { tools_->Interrupt(); }}
{
    // Creates the widgets and actions, so it comes before everything below that uses ui_.
    ui_.SetUpUi(this);
    // Made before the view, which is handed this pointer.
    viewport_ = new Viewport(ui_.ScreenImage, ui_.ScreenAcrossBar, ui_.ScreenDownBar);
    view_ = new ScreenView(project_, viewState_, *tools_, {ui_.ScreenImage, viewport_, ui_.CurrentCharImage}, this);
    new ScreenCommands(project_, placing_, ui_, this);
    new ScreenList(project_, viewState_, this);
    new TileCommands(project_, viewState_, placing_, ui_, *tools_, this);
    new RegionCommands(project_, viewState_, placing_, ui_, *tools_, this);
    setAcceptDrops(true);
    connect(ui_.CloseAction, &QAction::triggered, this, &TDesignerForm::close);
    connect(ui_.SaveProjectAction, &QAction::triggered, this, [this] { projectfiles::Save(commands_); });
    connect(ui_.CloseProjectAction, &QAction::triggered, this, [this] { projectfiles::Close(commands_); });
    // Called once by hand as well, since the signal reports only later changes and the action
    // needs its starting state.
    const auto showCloseEnabled = [this] { ui_.CloseProjectAction->setEnabled(project_.HasProject()); };
    connect(&project_, &ProjectDocument::projectChanged, this, showCloseEnabled);
    showCloseEnabled();
    connect(ui_.AboutAction, &QAction::triggered, this, [this] {
        CurrentDialogs().Inform(
            this,
            formstyle::AboutText("Screen Designer V1.0", "Lays out 40x25 text screens from the set of Mosaikon V2.0."));
    });
    // The connections use the context passed in, not this window, so Qt removes them when that
    // context is destroyed and a screen no longer followed can't update the title.
    project_.FollowScreen(this, [this](GridDocument& screen, QObject* context) {
        connect(&screen, &GridDocument::stateChanged, context, [this] { ShowTitle(); });
        connect(&screen, &GridDocument::backgroundChanged, context, [this] { ShowTools(); });
        connect(&screen, &GridDocument::nameChanged, context, [this] { ShowTitle(); });
    });
    connect(&project_, &ProjectDocument::projectChanged, this, &TDesignerForm::ShowTitle);
    connect(&project_, &ProjectDocument::screenStateChanged, this, &TDesignerForm::ShowTitle);
    connect(&project_, &ProjectDocument::currentScreenChanged, this, [this] {
        // Interrupts the tool before the title and pictures move on to the new screen.
        tools_->Interrupt();
        ShowTitle();
        ShowTools();
    });
    project_.FollowSet(this, [this](SetDocument& set, QObject* context) {
        connect(&set, &SetDocument::stateChanged, context, [this] { ShowTitle(); });
        connect(&set, &SetDocument::charactersChanged, context, [this] {
            if (isVisible())
                ShowTools();
        });
        // Runs when a set starts being followed, as its characters may differ from the ones
        // pictured. A hidden window skips this, because showEvent draws them anyway.
        if (isVisible())
            ShowTools();
    });
    connect(&placing_, &PlacingState::changed, this, &TDesignerForm::ShowTools);
    connect(&viewState_, &ViewState::paletteChanged, this, [this] {
        ShowTools();
        ShowModes();
    });
    // Beside a map the pictures show tiles, drawn again when one they show was changed.
    connect(&project_.TileSet(), &TilesDocument::tilesChanged, this, [this](const std::vector<int>& changed) {
        // A tile is pictured if a mouse button places it or it lies in the key set, whose end is
        // exclusive: a set of 8 starting at 16 covers tiles 16 to 23.
        const auto shown = [this](int tile) {
            return tile == placing_.LeftChar() || tile == placing_.RightChar() ||
                (tile >= placing_.KeySetStart() && tile < placing_.KeySetStart() + PlacingState::CharsPerKeySet);
        };
        // With the chooser open each change counts, since ShowTools refreshes the chooser too;
        // otherwise only a change to a pictured tile is worth the redrawing.
        if (isVisible() && placing_.PlacesTiles() &&
            ((chooser_ && chooser_->isVisible()) || std::ranges::any_of(changed, shown)))
            ShowTools();
    });
    // A new tile size alters every tile's picture, so there is no check for which ones are shown.
    connect(&project_.TileSet(), &TilesDocument::tileSizeChanged, this, [this] {
        if (isVisible() && placing_.PlacesTiles())
            ShowTools();
    });
    // An action's index is the tool's row, here and in the connection below, so ToolActions must
    // keep the order of the tool box's rows.
    for (std::size_t row = 0; row < ui_.ToolActions.size(); ++row)
        connect(ui_.ToolActions[row], &QAction::triggered, tools_, [this, row] { tools_->Choose(int(row)); });
    // Ticks the action also when the tool was chosen in another way. setChecked doesn't emit
    // triggered, so this can't choose the tool again.
    connect(tools_, &tools::ToolBox::chosen, this,
            [this](int row) { ui_.ToolActions[std::size_t(row)]->setChecked(true); });
    ConnectInput();
    ConnectFiles();
    // Before the Mode menu, which keeps its place right before Help.
    QMenu* view = formstyle::Named(new QMenu("&View", this), "ViewMenu");
    menuBar()->insertMenu(ui_.HelpMenu->menuAction(), view);
    palettemenu::AddColoursMenu(view, viewState_);
    ConnectModes();
    ConnectView();
    new DesignerStatus(project_, *tools_, *view_, ui_, modeUi_.CellKindPanel, this);
    ShowTitle();
}

// Showing a window that is already visible does nothing, so it is also raised and given the focus.
void TDesignerForm::ShowBeside()
{
    show();
    raise();
    activateWindow();
}

void TDesignerForm::InterruptTool() { tools_->Interrupt(); }

screen::Cell TDesignerForm::HoveredCell() const { return tools_->Hovered(); }

void TDesignerForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring from the task bar shows the window too, but redraws nothing.
    if (event->spontaneous())
        return;
    // The place is set only on the first showing, so reopening leaves the window where the user
    // moved it. If no remembered place can be used, it goes beside its parent.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (!formstyle::PlaceAsRemembered(this, settings::ReadList(settings::DesignerPlace)))
            formstyle::PlaceBeside(this, parentWidget());
    }
    // Makes up for the changes of the set and tiles that were skipped while the window was hidden.
    ShowTools();
}

void TDesignerForm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    settings::WriteList(settings::DesignerPlace, formstyle::RememberedPlace(this));
    // The chooser is a form of its own and is closed along with the designer; the pointer is null
    // while none exists.
    if (chooser_)
        chooser_->hide();
}

void TDesignerForm::ShowTitle()
{
    const GridDocument& screen = project_.Screen();
    // The tile sheet is named as a screen of the project is, the tiles being the project's.
    if (project_.HasProject() || project_.EditsTiles()) {
        // Project "Demo" with screen "Intro" and unsaved changes reads "Screen designer - Demo:
        // Intro *". The star follows the whole project here, but only the screen's own state
        // below.
        setWindowTitle("Screen designer - " + project_.ProjectName() + ": " + screen.Name() +
                       (project_.ProjectModified() ? " *" : ""));
        return;
    }
    // Without a project the title shows the file name without its folders, or "Untitled" for a
    // screen that has no file path yet.
    const QString name = screen.FilePath().isEmpty() ? "Untitled" : QFileInfo(screen.FilePath()).fileName();
    setWindowTitle("Screen designer - " + name + (screen.IsModified() ? " *" : ""));
}

// A Standard screen's characters are shown in the main window's colours, as always;
// in the other modes each picture shows the character as a placed cell would show it,
// and on a map each shows a tile as the map does.
void TDesignerForm::ShowTools()
{
    const charset::Bytes& set = project_.Set().Bytes();
    const screen::DisplaySettings display = project_.Screen().Look().Display;
    const palette::PaletteTable& colors = viewState_.Colors();
    const TColor background = project_.Screen().ShownBackground(colors);
    // Tiles are tested for first, so a map in Standard mode shows tiles and not characters. The
    // placed colour matters only in the last case; the Standard case takes both its colours from
    // the view state.
    const auto drawRun = [&](Picture* picture, int first, int count) {
        if (placing_.PlacesTiles())
            characterpictures::DrawTileRun(picture->canvas(), project_.Tiles(), set, first, count,
                                           {display, background, colors});
        else if (display.Mode == screen::DisplayMode::Standard)
            characterpictures::DrawRun(picture->canvas(), set, first, count, viewState_.Ink(), viewState_.Background());
        else
            characterpictures::DrawRunAsPlaced(picture->canvas(), set, first, count,
                                               {display, placing_.PlacedColor(), background, colors});
    };
    drawRun(ui_.LeftCharImage, placing_.LeftChar(), 1);
    drawRun(ui_.RightCharImage, placing_.RightChar(), 1);
    drawRun(ui_.KeySetImage, placing_.KeySetStart(), PlacingState::CharsPerKeySet);
    ui_.KeyGroupBox->setTitle(QString("Keyboard [%1]").arg(placing_.KeySet()));
    ShowCharColor();
    ui_.BackColorPanel->SetColor(background);
    // An open chooser is refreshed through its own FormShow; a hidden one is left alone.
    if (chooser_ && chooser_->isVisible())
        chooser_->FormShow();
}
