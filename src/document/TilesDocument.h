#pragma once

#include "core/tiles/TileSet.h"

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

signals:
    // The tiles that show other cells now, in ascending order; empty when only what the
    // cells mean to a game changed.
    void tilesChanged(const std::vector<int>& tiles);
    // The tiles took another size: every map and the sheet show other cells.
    void tileSizeChanged();
    // Anything of the set changed, its materials too.
    void changed();

private:
    tiles::TileSet tiles_;
};
