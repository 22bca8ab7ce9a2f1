#pragma once

#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"

#include <QObject>
#include <QString>

#include <vector>

class ProjectDocument;
class PlacingState;
class ViewState;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;
struct DesignerFormUi;

namespace tools {
class ToolBox;
}

// The Tiles menu's commands on the project's tile set and its maps: new maps, maps made
// from screens and back, tiles made from a selection, the set's tile size, colouring and
// materials, and tidying the set. Every change of the tiles is one step of the tile
// sheet's history. It also keeps the designer's commands that lay cells over a grid
// from maps and the sheet, whose grids hold tiles.
class TileCommands : public QObject {
    Q_OBJECT
public:
    TileCommands(ProjectDocument& project, ViewState& viewState, const PlacingState& placing, const DesignerFormUi& ui,
                 tools::ToolBox& tools, QMainWindow* window);

    void NewMap();
    void AskTileSize();
    void TileFromSelection();
    void MapFromScreen();
    void ScreenFromMap();
    void RemoveUnusedTiles();
    void MergeIdenticalTiles();
    void ColourPerCharacter(bool on);
    void SetMaterial();

private:
    void SetUpMenu(QMainWindow* window);
    // What a grid's kind allows, followed as the current screen changes.
    void ShowEnabled();
    void ShowSelectionEnabled();
    void ShowChecks();
    // The sheet's step `name` to `after`, renumbering the maps as `maps` (in the order of
    // the editor's maps) says.
    void Tell(const QString& done);
    void ChangeTiles(const QString& name, const tiles::TileSet& after, const std::vector<tiles::TileMap>& maps = {});
    // The character whose material Set material changes.
    int MaterialCharacter() const;

    ProjectDocument& project_;
    ViewState& viewState_;
    const PlacingState& placing_;
    const DesignerFormUi& ui_;
    tools::ToolBox& tools_;
    QWidget* window_;

    QMenu* menu_ = nullptr;
    QAction* newMap_ = nullptr;
    QAction* tileSize_ = nullptr;
    QAction* editTiles_ = nullptr;
    QAction* tileFromSelection_ = nullptr;
    QAction* mapFromScreen_ = nullptr;
    QAction* screenFromMap_ = nullptr;
    QAction* removeUnused_ = nullptr;
    QAction* mergeIdentical_ = nullptr;
    QAction* colourPerCharacter_ = nullptr;
    QAction* showMaterials_ = nullptr;
    QAction* setMaterial_ = nullptr;
};
