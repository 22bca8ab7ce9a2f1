#pragma once

#include "core/screen/Screen.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"
#include "document/GridDocument.h"

#include <QPointer>

#include <vector>

class ScreenDocument;
class TilesDocument;

// The project's tile set laid out as one grid to be drawn on with every tool. It keeps
// no cells of its own: what it shows is read from the tile set, and what is drawn on it
// is written into the set, so its history holds every change of the tiles.
class TileSheetDocument final : public GridDocument {
    Q_OBJECT
public:
    explicit TileSheetDocument(TilesDocument& tiles);

    const screentools::CellGrid& Shown() const override { return cells_; }
    const screentools::CellGrid& Grid() const override { return cells_; }
    screen::Look Look() const override { return look_; }
    QString CellNote(screen::Cell shownCell) const override;
    std::optional<tiles::TileGeometry> TileEdges() const override;

    void ChangeCells(const QString& name, const screentools::Patch& patch, int gesture) override;
    // Only the sheet's look is a step of its own: its cells are the tiles'.
    void ChangeLook(const QString& name, const screen::Look& after, bool backgroundShown) override;
    QString Called() const override { return QStringLiteral("the tile sheet"); }

    struct OtherMap {
        ScreenDocument* Map;
        tiles::TileMap After;
    };
    // The tile set becomes `after`, with the tile numbers of the `maps` it renumbers, as one
    // step of the sheet's history.
    void ChangeTiles(const QString& name, const tiles::TileSet& after, const std::vector<OtherMap>& maps = {});
    // The sheet shows its tiles in the look of the map it is opened from, as no step.
    void TakeLook(const screen::Look& look);
    // The tiles start afresh: a history of its own at a saved state.
    void Restart();
    // Writes one side of a step of the look.
    void ApplyLook(const screen::Look& look, TColor shownBackground);

private:
    // The tile set read as the sheet's cells.
    class SheetCells final : public screentools::CellGrid {
    public:
        explicit SheetCells(const TilesDocument& tiles) : tiles_(tiles) {}
        int Columns() const override;
        int Rows() const override;
        screentools::Content At(screen::Cell cell) const override;

    private:
        const TilesDocument& tiles_;
    };

    void ShowTiles(const std::vector<int>& tiles);
    void ShowAllTiles();

    TilesDocument& tiles_;
    SheetCells cells_;
    screen::Look look_{screen::StartBackColor, screen::StartDisplay(screen::StartBackColor)};
};
