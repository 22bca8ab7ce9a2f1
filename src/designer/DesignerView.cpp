// The Screen menu's commands of the view (zoom and cell grid), Resize and Optimise
// characters.
#include "designer/DesignerForm.h"

#include "core/reduction/CharacterOptimise.h"
#include "core/screen/CellPixels.h"
#include "core/screen/ScreenResize.h"
#include "designer/ScreenView.h"
#include "designer/Viewport.h"
#include "document/ProjectDocument.h"
#include "platform/Dialogs.h"
#include "tools/ToolBox.h"

#include <algorithm>
#include <ranges>

void TDesignerForm::ConnectView()
{
    connect(ui_.ZoomInAction, &QAction::triggered, viewport_, &Viewport::ZoomIn);
    connect(ui_.ZoomOutAction, &QAction::triggered, viewport_, &Viewport::ZoomOut);
    connect(ui_.DefaultZoomAction, &QAction::triggered, viewport_, &Viewport::DefaultZoom);
    connect(ui_.CellGridAction, &QAction::toggled, view_, &ScreenView::SetCellGrid);
    connect(viewport_, &Viewport::zoomChanged, this, &TDesignerForm::ShowZoom);
    connect(ui_.ResizeScreenAction, &QAction::triggered, this, &TDesignerForm::ResizeScreen);
    connect(ui_.OptimiseCharactersAction, &QAction::triggered, this, &TDesignerForm::OptimiseCharacters);
    ShowZoom(viewport_->Zoom());
}

void TDesignerForm::ShowZoom(int zoom)
{
    ui_.ZoomInAction->setEnabled(zoom < cellpixels::MaxZoom);
    ui_.ZoomOutAction->setEnabled(zoom > cellpixels::MinZoom);
}

// A grid of tiles is resized in tiles.
void TDesignerForm::ResizeScreen()
{
    GridDocument& screen = project_.Screen();
    WholeGridEdits* const edits = screen.WholeEdits();
    if (!edits)
        return;
    const std::optional<ResizeRequest> asked =
        CurrentDialogs().AskScreenResize(this, screen.Grid().Columns(), screen.Grid().Rows(), screen.PlacesTiles());
    if (!asked)
        return;
    tools_->Interrupt();
    edits->Resize(asked->Width, asked->Height, asked->Anchor, placing_.PlacedColor());
}

// Every screen shown in the current screen's set is rewritten with it, in one step of the
// current screen's history; screens of other sets keep their codes.
void TDesignerForm::OptimiseCharacters()
{
    // The tiles hold characters too, and maps hold tile numbers where screens hold cells.
    if (project_.Tiles().TileCount() > 0 || !project_.Screen().OwnCells() ||
        std::ranges::any_of(std::views::iota(0, project_.ScreenCount()),
                            [this](int i) { return !project_.ScreenAt(i).OwnCells(); })) {
        CurrentDialogs().Error(this,
                               "Optimise characters renumbers the characters of screens only, and this project "
                               "has tiles or maps that would keep the old ones.");
        return;
    }
    const std::optional<optimise::Request> asked = CurrentDialogs().AskOptimise(this);
    if (!asked)
        return;
    std::vector<int> sharing;
    std::vector<screen::ScreenData> screens;
    for (int i = 0; i < project_.ScreenCount(); ++i)
        if (&project_.SetOfScreen(i) == &project_.Set()) {
            sharing.push_back(i);
            screens.push_back(project_.ScreenAt(i).Data());
        }
    const optimise::Optimised optimised = optimise::OptimiseCharacters(project_.Set().Bytes(), screens, *asked);
    const QString summary = QString::fromStdString(optimise::Summary(optimised)) + ".";
    // A set already as small as it gets is no step and leaves everything as saved as it was.
    if (optimised.Set == project_.Set().Bytes() && optimised.Screens == screens) {
        CurrentDialogs().Inform(this, summary);
        return;
    }
    std::vector<ScreenDocument::OtherScreen> others;
    std::size_t current = 0;
    for (std::size_t i = 0; i < sharing.size(); ++i)
        if (sharing[i] == project_.CurrentScreen())
            current = i;
        else
            others.push_back({&project_.ScreenAt(sharing[i]), optimised.Screens[i]});
    tools_->Interrupt();
    project_.ScreenAt(project_.CurrentScreen())
        .ChangeWithSetAndScreens("Optimise characters", optimised.Screens[current], project_.Set(), optimised.Set,
                                 others);
    CurrentDialogs().Inform(this, summary);
}
