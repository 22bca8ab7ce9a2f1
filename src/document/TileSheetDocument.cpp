#include "document/TileSheetDocument.h"

#include "core/machine/Palette.h"
#include "core/tiles/TileSheet.h"
#include "document/ScreenDocument.h"
#include "document/ScreenSteps.h"
#include "document/TilesDocument.h"

#include <algorithm>

TileSheetDocument::TileSheetDocument(TilesDocument& tiles) : tiles_(tiles), cells_(tiles)
{
    SetName(QStringLiteral("Tiles"));
    connect(&tiles, &TilesDocument::tilesChanged, this, &TileSheetDocument::ShowTiles);
    connect(&tiles, &TilesDocument::tileSizeChanged, this, &TileSheetDocument::ShowAllTiles);
}

int TileSheetDocument::SheetCells::Columns() const { return tiles::SheetTilesAcross * tiles_.Tiles().TileWidth; }

int TileSheetDocument::SheetCells::Rows() const { return tiles::SheetTilesDown * tiles_.Tiles().TileHeight; }

screentools::Content TileSheetDocument::SheetCells::At(screen::Cell cell) const
{
    return tiles::SheetCellAt(tiles_.Tiles(), cell);
}

QString TileSheetDocument::CellNote(screen::Cell shownCell) const
{
    return QString("    Tile %1").arg(tiles::SheetTileAt(tiles_.Tiles(), shownCell));
}

std::optional<tiles::TileGeometry> TileSheetDocument::TileEdges() const
{
    return tiles::TileGeometry::Of(tiles_.Tiles());
}

// What is drawn goes into the set at once, and the step keeps only the cells it changed.
void TileSheetDocument::ChangeCells(const QString& name, const screentools::Patch& patch, int gesture)
{
    tiles::SheetChanges changes = tiles_.WriteOnSheet(patch);
    if (!changes.Empty())
        History().push(new SheetStep(tiles_, name, std::move(changes), gesture));
}

void TileSheetDocument::ChangeLook(const QString& name, const screen::Look& after, bool backgroundShown)
{
    const TColor shownAfter = backgroundShown ? palette::PaletteColor(after.BackColor) : ShownBackground();
    if (after == look_ && shownAfter == ShownBackground())
        return;
    History().push(new LookStep(*this, name, look_, ShownBackground(), after, shownAfter));
}

void TileSheetDocument::ChangeTiles(const QString& name, const tiles::TileSet& after, const std::vector<OtherMap>& maps)
{
    std::vector<OtherScreenChange> mapChanges;
    for (const OtherMap& map : maps) {
        screen::ScreenData grid = map.Map->Edited();
        grid.ScreenCodes = map.After.Tiles;
        mapChanges.push_back({map.Map, screen::ChangesBetween(map.Map->Edited(), grid), map.Map->NewOutsideMark()});
    }
    if (after == tiles_.Tiles() && std::all_of(mapChanges.begin(), mapChanges.end(), [](const auto& change) {
            return change.Changes.Cells.empty();
        }))
        return;
    History().push(new TileSetStep(tiles_, name, tiles_.Tiles(), after, std::move(mapChanges)));
}

void TileSheetDocument::TakeLook(const screen::Look& look) { ApplyLook(look, palette::PaletteColor(look.BackColor)); }

void TileSheetDocument::Restart()
{
    History().clear();
    ApplyLook(look_, palette::PaletteColor(look_.BackColor));
}

void TileSheetDocument::ApplyLook(const screen::Look& look, TColor shownBackground)
{
    look_ = look;
    SetShownBackground(shownBackground);
    emit backgroundChanged();
    emit stateChanged();
}

void TileSheetDocument::ShowTiles(const std::vector<int>& tiles)
{
    const tiles::TileSet& set = tiles_.Tiles();
    const int columns = cells_.Columns();
    std::vector<int> cells;
    cells.reserve(tiles.size() * set.CellsPerTile());
    for (const int tile : tiles) {
        const int left = (tile % tiles::SheetTilesAcross) * set.TileWidth;
        const int top = (tile / tiles::SheetTilesAcross) * set.TileHeight;
        for (int row = 0; row < set.TileHeight; ++row)
            for (int column = 0; column < set.TileWidth; ++column)
                cells.push_back((top + row) * columns + left + column);
    }
    std::sort(cells.begin(), cells.end());
    emit cellsChanged(cells);
    emit stateChanged();
}

void TileSheetDocument::ShowAllTiles()
{
    emit sizeChanged();
    emit backgroundChanged();
    emit stateChanged();
}
