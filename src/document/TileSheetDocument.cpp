/*
 * Makes a tile set drawable as one grid and turns its changes into undo steps. Drawn cells are
 * written into the TilesDocument first and pushed afterwards, while a new look or a whole new set
 * is pushed first and takes effect in the redo that push runs. The tiles then signal what looks
 * different, and ShowTiles or ShowAllTiles passes that on as the sheet's own signals, so drawing,
 * undo and redo reach the views by the same path. Steps hold references to the documents, which
 * must outlive the history.
 */
#include "document/TileSheetDocument.h"

#include "core/machine/Palette.h"
#include "core/tiles/TileSheet.h"
#include "document/ScreenDocument.h"
#include "document/TilesDocument.h"

#include <QUndoCommand>

#include <algorithm>

namespace {

// Any number that no other step of the sheet's history uses.
constexpr int StrokeStepId = 1;

// One step of the tile sheet's history: the tile set before and after, and the tile
// numbers of the maps it renumbered.
class TileSetStep : public QUndoCommand {
public:
    TileSetStep(TilesDocument& tiles, const QString& name, tiles::TileSet before, tiles::TileSet after,
                std::vector<OtherScreenChange> maps);

    void undo() override;
    void redo() override;

private:
    void Show(screen::Side side);

    TilesDocument& tiles_;
    tiles::TileSet before_;
    tiles::TileSet after_;
    std::vector<OtherScreenChange> maps_;
};

// The cells a gesture drew on the tile sheet, as the tiles' cells they changed. It is
// pushed once they are written, so its first redo has nothing left to do. Steps of one
// stroke merge into the first.
class SheetStep : public QUndoCommand {
public:
    SheetStep(TilesDocument& tiles, const QString& name, tiles::SheetChanges changes, int stroke);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    TilesDocument& tiles_;
    tiles::SheetChanges changes_;
    int stroke_ = 0;
    // True until the redo that push runs has been skipped; a redo after an undo then does write
    // the cells.
    bool made_ = true;
};

// A change of the tile sheet's look alone: its cells are the tiles'.
class LookStep : public QUndoCommand {
public:
    LookStep(TileSheetDocument& sheet, const QString& name, screen::Look before, TColor shownBefore, screen::Look after,
             TColor shownAfter);

    void undo() override;
    void redo() override;

private:
    TileSheetDocument& sheet_;
    screen::Look before_;
    TColor shownBefore_;
    screen::Look after_;
    TColor shownAfter_;
};

TileSetStep::TileSetStep(TilesDocument& tiles, const QString& name, tiles::TileSet before, tiles::TileSet after,
                         std::vector<OtherScreenChange> maps)
    : QUndoCommand(name), tiles_(tiles), before_(std::move(before)), after_(std::move(after)), maps_(std::move(maps))
{}

void TileSetStep::undo() { Show(screen::Side::Before); }

// Push runs this at once, and that is what first puts the new set in place: no flag skips it as in
// SheetStep.
void TileSetStep::redo() { Show(screen::Side::After); }

// The maps take their numbers before the set changes, so that each shows its new tiles once.
void TileSetStep::Show(screen::Side side)
{
    ShowOnOthers(maps_, side);
    tiles_.Apply(side == screen::Side::After ? after_ : before_);
}

SheetStep::SheetStep(TilesDocument& tiles, const QString& name, tiles::SheetChanges changes, int stroke)
    : QUndoCommand(name), tiles_(tiles), changes_(std::move(changes)), stroke_(stroke)
{}

void SheetStep::undo() { tiles_.Apply(changes_, screen::Side::Before); }

void SheetStep::redo()
{
    if (made_) {
        made_ = false;
        return;
    }
    tiles_.Apply(changes_, screen::Side::After);
}

// QUndoStack tries a merge only when both ids match and are not -1, so a step of stroke 0 stays on
// its own.
int SheetStep::id() const { return stroke_ == 0 ? -1 : StrokeStepId; }

bool SheetStep::mergeWith(const QUndoCommand* other)
{
    // The cast holds because the stack compares the ids before the call, and no other step here
    // returns StrokeStepId.
    const auto* next = static_cast<const SheetStep*>(other);
    if (next->stroke_ != stroke_)
        return false;
    changes_.Join(next->changes_);
    return true;
}

LookStep::LookStep(TileSheetDocument& sheet, const QString& name, screen::Look before, TColor shownBefore,
                   screen::Look after, TColor shownAfter)
    : QUndoCommand(name), sheet_(sheet), before_(before), shownBefore_(shownBefore), after_(after),
      shownAfter_(shownAfter)
{}

void LookStep::undo() { sheet_.ApplyLook(before_, shownBefore_); }

void LookStep::redo() { sheet_.ApplyLook(after_, shownAfter_); }

}  // namespace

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
    // The tiles have signalled their change by the time the step is pushed. A patch that changes
    // nothing pushes no step, since a push would discard the steps still open to redo.
    tiles::SheetChanges changes = tiles_.WriteOnSheet(patch);
    if (!changes.Empty())
        History().push(new SheetStep(tiles_, name, std::move(changes), gesture));
}

void TileSheetDocument::ChangeLook(const QString& name, const screen::Look& after, bool backgroundShown)
{
    // Without `backgroundShown` the colour on show stays, even when `after` has another BackColor.
    // Both are compared below because the look can be equal while the shown colour differs.
    const TColor shownAfter = backgroundShown ? palette::PaletteColor(after.BackColor) : ShownBackground();
    if (after == look_ && shownAfter == ShownBackground())
        return;
    History().push(new LookStep(*this, name, look_, ShownBackground(), after, shownAfter));
}

void TileSheetDocument::ChangeTiles(const QString& name, const tiles::TileSet& after, const std::vector<OtherMap>& maps)
{
    std::vector<OtherScreenChange> mapChanges;
    for (const OtherMap& map : maps) {
        // A map's ScreenCodes hold its tile numbers. They are replaced in a copy, and comparing
        // the two leaves the cells that differ; width and height stay, so `After` must have as
        // many tiles as the map has cells.
        screen::ScreenData grid = map.Map->Edited();
        grid.ScreenCodes = map.After.Tiles;
        mapChanges.push_back({map.Map, screen::ChangesBetween(map.Map->Edited(), grid), map.Map->NewOutsideMark()});
    }
    if (after == tiles_.Tiles() && std::all_of(mapChanges.begin(), mapChanges.end(), [](const auto& change) {
            return change.Changes.Cells.empty();
        }))
        return;
    // The old set is copied into the step here, before push runs the redo that replaces it.
    History().push(new TileSetStep(tiles_, name, tiles_.Tiles(), after, std::move(mapChanges)));
}

void TileSheetDocument::TakeLook(const screen::Look& look) { ApplyLook(look, palette::PaletteColor(look.BackColor)); }

void TileSheetDocument::Restart()
{
    // Steps kept from before would write the previous tiles back. The look stays, but the shown
    // background returns to the palette's colour for it.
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
        // With 2 x 2 tiles and A tiles across, tile A + 1 has left 2 and top 2 on a sheet 2A cells
        // wide, so it covers cells 4A + 2, 4A + 3, 6A + 2 and 6A + 3.
        const int left = (tile % tiles::SheetTilesAcross) * set.TileWidth;
        const int top = (tile / tiles::SheetTilesAcross) * set.TileHeight;
        for (int row = 0; row < set.TileHeight; ++row)
            for (int column = 0; column < set.TileWidth; ++column)
                cells.push_back((top + row) * columns + left + column);
    }
    // Tiles side by side share rows, so cells gathered tile by tile are not yet in ascending
    // order.
    std::sort(cells.begin(), cells.end());
    emit cellsChanged(cells);
    emit stateChanged();
}

void TileSheetDocument::ShowAllTiles()
{
    // Cell indexes counted in the old width mean nothing now, so the new size is announced in
    // place of a cell list.
    emit sizeChanged();
    emit backgroundChanged();
    emit stateChanged();
}
