#include "document/TilesDocument.h"

#include "core/tiles/TileSheet.h"

void TilesDocument::Apply(const tiles::TileSet& after)
{
    const bool resized = after.TileWidth != tiles_.TileWidth || after.TileHeight != tiles_.TileHeight;
    std::vector<int> shown = resized ? std::vector<int>{} : tiles::TilesShownDifferently(tiles_, after);
    tiles_ = after;
    if (resized)
        emit tileSizeChanged();
    else if (!shown.empty())
        emit tilesChanged(shown);
    emit changed();
}
