#pragma once

#include "core/screen/ScreenChanges.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileSet.h"
#include "core/tiles/TileSheet.h"

#include <QObject>

#include <vector>

// The project's tile set as its maps and the tile sheet show it. Its changes are steps of
// the tile sheet's history, which is the one place they are taken back, so that no step
// of another history can undo a later change of the tiles.
class TilesDocument : public QObject {
    Q_OBJECT
public:
    const tiles::TileSet& Tiles() const { return tiles_; }
    // The set becomes `after`; the maps and the sheet are told what they show differently.
    void Apply(const tiles::TileSet& after);
    // `patch` written on the tile sheet, and what it changed.
    tiles::SheetChanges WriteOnSheet(const screentools::Patch& patch);
    // The set on one side of what writing on the sheet changed.
    void Apply(const tiles::SheetChanges& changes, screen::Side side);

signals:
    // The tiles that show other cells now, in ascending order; empty when only what the
    // cells mean to a game changed.
    void tilesChanged(const std::vector<int>& tiles);
    // The tiles took another size: every map and the sheet show other cells.
    void tileSizeChanged();
    // Anything of the set changed, its materials too.
    void changed();

private:
    void ShowWritten(const tiles::SheetChanges& changes);

    tiles::TileSet tiles_;
};
