/*
 * Connects the Edit menu to the current grid's selection, the clipboard and the tools. Copy writes
 * the selection to the clipboard as cells or as tiles, and Paste turns what it finds there into a
 * brush or typed text for the tools to place. Only clearing changes the grid from here. The same
 * clipboard reading also serves the tools, through a source handed to their context, and the
 * enabled state follows the selection of whichever grid is current.
 */
#include "designer/RegionCommands.h"

#include "core/screen/ScreenText.h"
#include "designer/DesignerFormUi.h"
#include "document/PlacingState.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/ScreenClipboard.h"
#include "tools/ToolBox.h"

RegionCommands::RegionCommands(ProjectDocument& project, const ViewState& viewState, PlacingState& placing,
                               const DesignerFormUi& ui, tools::ToolBox& tools, QWidget* window)
    : QObject(window), project_(project), viewState_(viewState), placing_(placing), ui_(ui), tools_(tools),
      window_(window)
{
    // Copying has to come first, since clearing overwrites the cells to be copied.
    connect(ui_.CutAction, &QAction::triggered, this, [this] {
        Copy();
        ClearSelection("Cut");
    });
    connect(ui_.CopyAction, &QAction::triggered, this, &RegionCommands::Copy);
    connect(ui_.PasteAction, &QAction::triggered, this, &RegionCommands::Paste);
    connect(ui_.DeleteAction, &QAction::triggered, this, [this] { ClearSelection("Delete"); });
    connect(ui_.SelectAllAction, &QAction::triggered, &tools_, &tools::ToolBox::SelectAll);
    // Whichever option is toggled, all five are read and sent together, so placing_ never holds a
    // partly updated set. Their order here must match the fields of the options.
    for (QAction* option : ui_.BrushMenu->actions())
        connect(option, &QAction::toggled, this, [this] {
            placing_.SetBrushOptions({ui_.FlipBrushXAction->isChecked(), ui_.FlipBrushYAction->isChecked(),
                                      ui_.CharactersOnlyAction->isChecked(), ui_.ColorsOnlyAction->isChecked(),
                                      ui_.TransparentSpacesAction->isChecked()});
        });
    // The grid that becomes current may differ from the last in having a selection, so the actions
    // are set at once and not only at its next selectionChanged.
    project_.FollowScreen(this, [this](GridDocument& grid, QObject* context) {
        connect(&grid, &GridDocument::selectionChanged, context, [this] { ShowEnabled(); });
        ShowEnabled();
    });
    // The clipboard is read each time the source is called, so it gives what is there at that
    // moment. Text on the clipboard counts as no region.
    tools_.Context().SetCopiedRegionSource([this] {
        const ClipboardOffer offer = OfferOnClipboard(placing_.PlacesTiles());
        const auto* brush = std::get_if<screentools::Brush>(&offer);
        return brush ? std::optional(*brush) : std::nullopt;
    });
}

// On a grid of tiles the selection is of tiles, and its tile numbers are what a paste
// places; its picture shows the cells they cover.
void RegionCommands::Copy()
{
    const std::optional<screentools::Region> selection = project_.Screen().Selection();
    if (!selection)
        return;
    const GridDocument& grid = project_.Screen();
    const screentools::Region cells = grid.ToolGeometry().CellsOf(*selection);
    const screen::ScreenData shown = grid.ShownCells(cells);
    // `shown` holds only the selected cells, so the region within it starts at 0, 0: cells at
    // column 5, row 3, 4 wide and 2 high, become 0, 0, 4 by 2.
    const screentools::Region all{.Column = 0, .Row = 0, .Width = cells.Width, .Height = cells.Height};
    if (grid.PlacesTiles())
        PutTilesOnClipboard(grid.Grid(), *selection, shown, all, project_.Set().Bytes(), viewState_.Colors());
    else
        PutRegionOnClipboard(shown, project_.Set().Bytes(), all, viewState_.Colors());
}

// The selection becomes what the grid is cleared to.
void RegionCommands::ClearSelection(const QString& name)
{
    const std::optional<screentools::Region> selection = project_.Screen().Selection();
    if (!selection)
        return;
    const screentools::CellGrid& grid = tools_.Context().Grid();
    // The corner is the last cell inside the selection, hence the -1: column 5 with width 4 ends
    // at column 8.
    const screen::Cell corner{selection->Column + selection->Width - 1, selection->Row + selection->Height - 1};
    project_.Screen().ChangeCells(
        name,
        screentools::Painted(grid, screentools::BoxCells({selection->Column, selection->Row}, corner, true),
                             project_.Screen().Cleared(placing_.PlacedColor())),
        0);
}

// Tries the offers in order: a region becomes the brush, text goes to the tool if it accepts
// typing, and otherwise the text is made into a brush. The closing message is reached when none of
// these applies.
void RegionCommands::Paste()
{
    tools_.Interrupt();
    const ClipboardOffer offer = OfferOnClipboard(placing_.PlacesTiles());
    if (const auto* brush = std::get_if<screentools::Brush>(&offer)) {
        tools_.TakeBrush(*brush);
        return;
    }
    const auto* text = std::get_if<QString>(&offer);
    // Refused before the tool is asked, so text never reaches a grid that does not take it.
    if (text && !project_.Screen().TakesText()) {
        CurrentDialogs().Inform(window_, "The clipboard holds text, and a map holds tiles: paste text on a screen.");
        return;
    }
    if (text) {
        if (tools_.TypeText(text->toStdU32String()))
            return;
        // The text may yield no brush; the message below then answers the paste.
        if (std::optional<screentools::Brush> brush =
                screentext::BrushOfText(text->toStdU32String(), placing_.PlacedColor(), tools_.Context().Grid())) {
            tools_.TakeBrush(std::move(*brush));
            return;
        }
    }
    CurrentDialogs().Inform(window_,
                            placing_.PlacesTiles()
                                ? "The clipboard holds no region of a map, so there is nothing to paste."
                                : "The clipboard holds no screen region and no text, so there is nothing to paste.");
}

void RegionCommands::ShowEnabled()
{
    const bool selected = project_.Screen().Selection().has_value();
    for (QAction* action : {ui_.CutAction, ui_.CopyAction, ui_.DeleteAction})
        action->setEnabled(selected);
}
