/*
 * Turns menu commands into changes of the project's tile set and its maps. A command that alters
 * tiles computes a whole new set from the current one and hands it to ChangeTiles, which passes it
 * on to the tile sheet document. Questions and messages go through CurrentDialogs, and a cancelled
 * question returns before anything has changed. Enabled states and check marks are not set by the
 * commands: they are read back from the project and the view state when those signal a change.
 */
#include "designer/TileCommands.h"

#include "core/tiles/TileEdits.h"
#include "core/tiles/TileMapping.h"
#include "designer/DesignerFormUi.h"
#include "designer/ScreenCommands.h"
#include "document/PlacingState.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/FormStyle.h"
#include "tools/ToolBox.h"
#include "tools/ToolTable.h"

#include <QMenuBar>
#include <QToolButton>

namespace {

// "1 tile", "3 tiles".
QString Count(int count, const QString& one, const QString& many)
{
    // Only exactly 1 takes `one`, so 0 reads "0 tiles". The caller's words may carry punctuation:
    // "new tile." gives "1 new tile.".
    return QString::number(count) + ' ' + (count == 1 ? one : many);
}

// A map of the project and its tile numbers.
struct ProjectMap {
    // Points into the project and owns nothing. The lists of these are built and dropped within
    // one command.
    ScreenDocument* Document;
    tiles::TileMap Map;
};

// Keeps the project's screen order but skips screens without a map, so a position here is not a
// screen number: if screens 0 and 2 are maps, entry 1 is screen 2. ChangeTiles matches renumbered
// maps to documents by this position.
std::vector<ProjectMap> MapsOf(ProjectDocument& project)
{
    std::vector<ProjectMap> maps;
    for (int i = 0; i < project.ScreenCount(); ++i)
        if (std::optional<tiles::TileMap> map = project.ScreenAt(i).Map())
            maps.push_back({&project.ScreenAt(i), std::move(*map)});
    return maps;
}

// Copies the maps in the same order, so that what a tile edit returns can be matched to the
// documents again.
std::vector<tiles::TileMap> TileMapsOf(const std::vector<ProjectMap>& maps)
{
    std::vector<tiles::TileMap> tileMaps;
    for (const ProjectMap& map : maps)
        tileMaps.push_back(map.Map);
    return tileMaps;
}

}  // namespace

TileCommands::TileCommands(ProjectDocument& project, ViewState& viewState, const PlacingState& placing,
                           const DesignerFormUi& ui, tools::ToolBox& tools, QMainWindow* window)
    : QObject(window), project_(project), viewState_(viewState), placing_(placing), ui_(ui), tools_(tools),
      window_(window)
{
    // The actions are null until the menu is set up, so this must come before the connections.
    SetUpMenu(window);
    connect(newMap_, &QAction::triggered, this, &TileCommands::NewMap);
    connect(tileSize_, &QAction::triggered, this, &TileCommands::AskTileSize);
    connect(editTiles_, &QAction::triggered, this, [this](bool on) {
        tools_.Interrupt();
        project_.EditTiles(on);
    });
    connect(tileFromSelection_, &QAction::triggered, this, &TileCommands::TileFromSelection);
    connect(mapFromScreen_, &QAction::triggered, this, &TileCommands::MapFromScreen);
    connect(screenFromMap_, &QAction::triggered, this, &TileCommands::ScreenFromMap);
    connect(removeUnused_, &QAction::triggered, this, &TileCommands::RemoveUnusedTiles);
    connect(mergeIdentical_, &QAction::triggered, this, &TileCommands::MergeIdenticalTiles);
    connect(colourPerCharacter_, &QAction::triggered, this, &TileCommands::ColourPerCharacter);
    connect(showMaterials_, &QAction::triggered, this, [this](bool on) { viewState_.SetShowMaterials(on); });
    connect(setMaterial_, &QAction::triggered, this, &TileCommands::SetMaterial);
    // Another current screen can differ both in what its grid allows and in whether the tiles are
    // being edited, so both are read again.
    connect(&project_, &ProjectDocument::currentScreenChanged, this, [this] {
        ShowEnabled();
        ShowChecks();
    });
    // The connection hangs on `context` rather than on this object, so it ends when that context
    // is destroyed. The direct call is needed because a grid that already has a selection sends no
    // signal for it.
    project_.FollowScreen(this, [this](GridDocument& grid, QObject* context) {
        connect(&grid, &GridDocument::selectionChanged, context, [this] { ShowSelectionEnabled(); });
        ShowSelectionEnabled();
    });
    connect(&project_.TileSet(), &TilesDocument::changed, this, &TileCommands::ShowChecks);
    connect(&viewState_, &ViewState::materialsShownChanged, this, &TileCommands::ShowChecks);
    // The signals tell only of later changes, so the first state is shown by hand.
    ShowEnabled();
    ShowChecks();
}

void TileCommands::SetUpMenu(QMainWindow* window)
{
    using formstyle::CheckItem;
    using formstyle::MenuItem;
    menu_ = formstyle::Named(new QMenu("T&iles", window), "TilesMenu");
    // Inserted before the Tools menu, which must therefore be in the form already.
    window->menuBar()->insertMenu(ui_.ToolsMenu->menuAction(), menu_);
    newMap_ = MenuItem(menu_, "NewMapAction", "&New map...");
    mapFromScreen_ = MenuItem(menu_, "MapFromScreenAction", "Map from scr&een...");
    screenFromMap_ = MenuItem(menu_, "ScreenFromMapAction", "Screen from &map");
    menu_->addSeparator();
    editTiles_ = CheckItem(menu_, "EditTilesAction", "Edit &tiles");
    tileFromSelection_ = MenuItem(menu_, "TileFromSelectionAction", "Tile from &selection");
    tileSize_ = MenuItem(menu_, "TileSizeAction", "Tile si&ze...");
    removeUnused_ = MenuItem(menu_, "RemoveUnusedTilesAction", "&Remove unused tiles");
    mergeIdentical_ = MenuItem(menu_, "MergeIdenticalTilesAction", "Merge &identical tiles");
    colourPerCharacter_ = CheckItem(menu_, "ColourPerCharacterAction", "Colour per &character");
    menu_->addSeparator();
    showMaterials_ = CheckItem(menu_, "ShowMaterialsAction", "Sh&ow materials");
    setMaterial_ = MenuItem(menu_, "SetMaterialAction", "Set materia&l...");
}

// Maps and the sheet hold tiles where the commands that read files and pictures, and
// Optimise characters, would write cells; the Text tool types characters, which maps
// do not hold.
void TileCommands::ShowEnabled()
{
    GridDocument& screen = project_.Screen();
    const bool ownCells = screen.OwnCells() != nullptr;
    mapFromScreen_->setEnabled(ownCells);
    screenFromMap_->setEnabled(screen.PlacesTiles());
    for (QAction* cellsOverGrid : {ui_.OpenAction, ui_.OpenRecentMenu->menuAction(), ui_.ImportPrgAction,
                                   ui_.ImportImageAction, ui_.OptimiseCharactersAction})
        cellsOverGrid->setEnabled(ownCells);
    // Resizing and clearing ask a question of their own, WholeEdits, instead of following
    // `ownCells`.
    const bool wholeEdits = screen.WholeEdits() != nullptr;
    ui_.ResizeScreenAction->setEnabled(wholeEdits);
    for (QToolButton* clear : {ui_.ClearWithSpacesButton, ui_.ClearWithZerosButton})
        clear->setEnabled(wholeEdits);
    const int textTool = tools::TextToolRow();
    ui_.ToolActions[std::size_t(textTool)]->setEnabled(screen.TakesText());
    // Disabling the action does not take the tool out of use, so a Text tool still chosen is
    // exchanged for the tool in row 0.
    if (!screen.TakesText() && tools_.Chosen() == textTool)
        tools_.Choose(0);
}

void TileCommands::ShowSelectionEnabled() { tileFromSelection_->setEnabled(project_.Screen().Selection().has_value()); }

// A click flips a check item by itself; this sets it to what the project and the view state really
// hold. QAction::setChecked does not emit triggered, so showing a state never starts a command.
void TileCommands::ShowChecks()
{
    editTiles_->setChecked(project_.EditsTiles());
    colourPerCharacter_->setChecked(project_.Tiles().Colours == tiles::Colouring::PerCharacter);
    showMaterials_->setChecked(viewState_.ShowsMaterials());
}

// Every change of the tiles is a step of the sheet's history: away from the sheet, the
// message says where Undo takes it back.
void TileCommands::Tell(const QString& done)
{
    // `done` must be a whole sentence with its full stop, as another sentence may follow it: "Tile
    // 5 made. Undo takes it back in Tiles > Edit tiles."
    CurrentDialogs().Inform(window_,
                            project_.EditsTiles() ? done : done + " Undo takes it back in Tiles > Edit tiles.");
}

// With `maps` left empty no map is renumbered, which suits edits that keep the tile numbers.
// Otherwise it must hold the maps in the order of MapsOf and no more of them than the project has,
// since the two lists are paired by index.
void TileCommands::ChangeTiles(const QString& name, const tiles::TileSet& after,
                               const std::vector<tiles::TileMap>& maps)
{
    tools_.Interrupt();
    std::vector<TileSheetDocument::OtherMap> renumbered;
    // Gathered after the interruption, so that the comparison is with the maps as the tools left
    // them.
    const std::vector<ProjectMap> documents = MapsOf(project_);
    // Maps that stay equal are left out: if only the second of three differs, one entry is passed
    // on.
    for (std::size_t i = 0; i < maps.size(); ++i)
        if (maps[i] != documents[i].Map)
            renumbered.push_back({documents[i].Document, maps[i]});
    // The set and the renumbered maps go in one call, because a map's numbers make sense only
    // together with the set they were made for.
    project_.TileSheet().ChangeTiles(name, after, renumbered);
}

// A new map is its first tile everywhere, in the display settings and on the background
// of the screen it follows, as a new screen is.
void TileCommands::NewMap()
{
    const tiles::TileSet& set = project_.Tiles();
    // Rounds up so that the map covers a whole screen: if a screen is 40 columns wide and a tile
    // 3, (40 + 2) / 3 offers 14 tiles, where plain division would give 13 and leave a column bare.
    const NewScreenRequest offered{.Name = UnusedScreenName(project_, "Map", true),
                                   .Width = (screen::ColumnCount + set.TileWidth - 1) / set.TileWidth,
                                   .Height = (screen::RowCount + set.TileHeight - 1) / set.TileHeight,
                                   .InTiles = true};
    const std::optional<NewScreenRequest> request = CurrentDialogs().AskNewScreen(window_, offered);
    if (!request)
        return;
    // ChangeTiles interrupts the tools too, but it is not called when a blank tile exists already
    // or none can be made.
    tools_.Interrupt();
    // A map of a frame's corner over and over is no start; one of spaces is.
    const std::optional<tiles::BlankTile> blank = tiles::FindOrMakeBlankTile(set, placing_.PlacedColor());
    // A tile made just now has to be in the project's set before a map refers to it. One that was
    // found needs no step in the history.
    if (blank && blank->Made)
        ChangeTiles("New map", blank->Set);
    const int tile = blank ? blank->Tile : 0;
    // The new map goes right after the current screen. The look is read before the insertion, so
    // it is that of the screen current until then.
    project_.InsertMap(project_.CurrentScreen() + 1, request->Name,
                       tiles::BlankMap(request->Width, request->Height, std::uint8_t(tile)), project_.Screen().Look());
    // Tell's hint about Undo fits only when a tile was made, as only then did the sheet get a
    // step.
    if (blank && blank->Made)
        Tell(QString("The map is filled with tile %1, a tile of spaces made for it.").arg(tile));
    else
        CurrentDialogs().Inform(window_,
                                blank ? QString("The map is filled with tile %1, a tile of spaces.").arg(tile)
                                      : QString("The map is filled with tile 0: all 256 tiles show "
                                                "something, so none could be made blank."));
}

void TileCommands::AskTileSize()
{
    const tiles::TileSet& set = project_.Tiles();
    const std::optional<int> width = CurrentDialogs().AskNumber(
        window_, "Tile size", "Width of a tile in cells:", set.TileWidth, 1, tiles::MaxTileSide);
    // Both numbers are asked for before anything changes, so cancelling the second drops the first
    // as well.
    if (!width)
        return;
    const std::optional<int> height = CurrentDialogs().AskNumber(
        window_, "Tile size", "Height of a tile in cells:", set.TileHeight, 1, tiles::MaxTileSide);
    if (!height)
        return;
    const tiles::Relaid relaid = tiles::RelayTiles(set, *width, *height);
    ChangeTiles("Tile size", relaid.Set);
    // Nothing is said when no cell is lost. Otherwise the tiles and their cells are counted apart,
    // as in "1 tile lost cells: 2 cells cut."
    if (relaid.Cut.Tiles > 0)
        Tell(Count(relaid.Cut.Tiles, "tile", "tiles") + " lost cells: " + Count(relaid.Cut.Cells, "cell", "cells") +
             " cut.");
}

// On a map the selection is in tiles, and the new tiles are made of the cells they show.
void TileCommands::TileFromSelection()
{
    const std::optional<screentools::Region> region = project_.Screen().Selection();
    if (!region)
        return;
    const GridDocument& screen = project_.Screen();
    // The selection is in the grid's own units and is turned into cells here: on a map with tiles
    // of 2 x 2 cells, 3 tiles by 1 become 6 cells by 2.
    const screentools::Region cells = screen.ToolGeometry().CellsOf(*region);
    // The cells handed over are just the selected ones, so the region within them starts at 0, 0
    // and not where the selection lies on the screen.
    const Result<tiles::TilesAdded> added =
        tiles::TilesFromRegion(project_.Tiles(), screen.ShownCells(cells),
                               {.Column = 0, .Row = 0, .Width = cells.Width, .Height = cells.Height});
    if (!added) {
        CurrentDialogs().Error(window_, QString::fromStdString(added.error()) + ".");
        return;
    }
    ChangeTiles("Tile from selection", added->Set);
    // The last number is included: 3 tiles from number 5 on are 5 to 7.
    const int last = added->First + added->Count - 1;
    Tell(added->Count == 1 ? QString("Tile %1 made.").arg(added->First)
                           : QString("Tiles %1 to %2 made.").arg(added->First).arg(last));
}

// The tiles come first, as a step of the sheet, so that the map made of them is shown
// whole from its start.
void TileCommands::MapFromScreen()
{
    const ScreenDocument* const screen = project_.Screen().OwnCells();
    if (!screen)
        return;
    const std::optional<QString> name =
        CurrentDialogs().EditText(window_, "Map from screen", "Name of the map:", screen->Name() + " map");
    // A name of nothing but blanks counts as cancelling.
    if (!name || name->trimmed().isEmpty())
        return;
    // A copy, so that the size chosen below reaches the project only with a cut that succeeded.
    tiles::TileSet cutInto = project_.Tiles();
    // Tiles already made fix the size; the first cut is where it is chosen.
    if (cutInto.TileCount() == 0) {
        const std::optional<int> width = CurrentDialogs().AskNumber(
            window_, "Map from screen", "Tile width in cells:", cutInto.TileWidth, 1, tiles::MaxTileSide);
        if (!width)
            return;
        const std::optional<int> height = CurrentDialogs().AskNumber(
            window_, "Map from screen", "Tile height in cells:", cutInto.TileHeight, 1, tiles::MaxTileSide);
        if (!height)
            return;
        cutInto.TileWidth = *width;
        cutInto.TileHeight = *height;
    }
    const Result<tiles::ScreenCut> cut = tiles::MapFromScreen(cutInto, screen->Data());
    if (!cut) {
        CurrentDialogs().Error(window_, QString::fromStdString(cut.error()) + ".");
        return;
    }
    ChangeTiles("Map from screen", cut->Set);
    project_.InsertMap(project_.CurrentScreen() + 1, name->trimmed(), cut->Map, screen->Look());
    // The full stop is part of the words given to Count, as nothing follows them.
    Tell(cut->NewTiles == 0 ? QString("The map uses only tiles the set held already.")
                            : "The map needed " + Count(cut->NewTiles, "new tile.", "new tiles."));
}

// Adds a screen and leaves the tile set alone, so it goes through neither ChangeTiles nor Tell and
// has to interrupt the tools itself, which it does once the conversion has succeeded.
void TileCommands::ScreenFromMap()
{
    const GridDocument& map = project_.Screen();
    const std::optional<tiles::TileMap> tileMap = map.Map();
    if (!tileMap)
        return;
    const screen::Look look = map.Look();
    const Result<screen::ScreenData> cells =
        tiles::ScreenFromMap(project_.Tiles(), *tileMap, look.BackColor, look.Display);
    if (!cells) {
        CurrentDialogs().Error(window_, QString::fromStdString(cells.error()) + ".");
        return;
    }
    tools_.Interrupt();
    project_.InsertScreen(project_.CurrentScreen() + 1, UnusedScreenName(project_, map.Name() + " screen", false),
                          *cells);
}

void TileCommands::RemoveUnusedTiles()
{
    const tiles::TileEdit edit = tiles::RemoveUnusedTiles(project_.Tiles(), TileMapsOf(MapsOf(project_)));
    // Returning here keeps a step that changes nothing out of the sheet's history.
    if (edit.Count == 0) {
        CurrentDialogs().Inform(window_, "No tile is unused.");
        return;
    }
    // Taking tiles out can shift the numbers of those that stay, so the edit's maps go along with
    // its set.
    ChangeTiles("Remove unused tiles", edit.Set, edit.Maps);
    Tell(Count(edit.Count, "unused tile", "unused tiles") + " removed.");
}

void TileCommands::MergeIdenticalTiles()
{
    // The maps are passed in and come back in the order of MapsOf, which ChangeTiles relies on.
    const tiles::TileEdit edit = tiles::MergeIdenticalTiles(project_.Tiles(), TileMapsOf(MapsOf(project_)));
    if (edit.Count == 0) {
        CurrentDialogs().Inform(window_, "No two tiles are alike.");
        return;
    }
    ChangeTiles("Merge identical tiles", edit.Set, edit.Maps);
    Tell(Count(edit.Count, "identical tile", "identical tiles") + " merged away.");
}

// Going back to colours per tile cell changes no cell: each already holds the colour
// its character showed.
void TileCommands::ColourPerCharacter(bool on)
{
    // `on` is the state the check item has just taken, so false means that the user switched it
    // off.
    if (!on) {
        tiles::TileSet perCell = project_.Tiles();
        perCell.Colours = tiles::Colouring::PerTileCell;
        ChangeTiles("Colour per tile cell", perCell);
        return;
    }
    const tiles::Recoloured recoloured = tiles::ColourPerCharacter(project_.Tiles());
    ChangeTiles("Colour per character", recoloured.Set);
    // All the joined text after the colon belongs to the second case: "1 tile cell took the colour
    // of its character."
    Tell(recoloured.ChangedCells == 0 ? QString("Every tile cell showed its character's colour already.")
                                      : Count(recoloured.ChangedCells, "tile cell", "tile cells") +
                 " took the colour of " + (recoloured.ChangedCells == 1 ? "its" : "their") + " character.");
}

// On a map the left button holds a tile, not a character: the character of its top-left
// cell is the one meant, the one cell every tile has whatever its size.
int TileCommands::MaterialCharacter() const
{
    if (!placing_.PlacesTiles())
        return placing_.LeftChar();
    const tiles::TileSet& set = project_.Tiles();
    // A set of 4 tiles holds numbers 0 to 3, so 4 gives -1 here instead of an index beyond the
    // set's codes.
    if (placing_.LeftChar() >= set.TileCount())
        return -1;
    return set.Codes[set.CellIndex(placing_.LeftChar(), 0, 0)];
}

void TileCommands::SetMaterial()
{
    const int character = MaterialCharacter();
    if (character < 0) {
        CurrentDialogs().Error(window_,
                               QString("The set holds no tile %1 for the left button to name a character "
                                       "by.")
                                   .arg(placing_.LeftChar()));
        return;
    }
    // Edited as a copy, which is simply dropped if the question is cancelled.
    tiles::TileSet set = project_.Tiles();
    const std::optional<int> material =
        CurrentDialogs().AskNumber(window_, "Set material", QString("Material of character %1:").arg(character),
                                   set.Materials[std::size_t(character)], 0, tiles::MaxMaterial);
    if (!material)
        return;
    // Materials are kept by character, not by tile, so the new one counts wherever that character
    // is used. The dialog's limits keep the number between 0 and MaxMaterial.
    set.Materials[std::size_t(character)] = std::uint8_t(*material);
    ChangeTiles("Set material", set);
}
