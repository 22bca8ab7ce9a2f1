/*
 * Replaces the tile set or writes cells into it, then signals how much has to be redrawn:
 * everything after a resize, otherwise the tiles that look different. `changed` comes last, even
 * when no tile looks different.
 */
#include "document/TilesDocument.h"

void TilesDocument::Apply(const tiles::TileSet& after)
{
    const bool resized = after.TileWidth != tiles_.TileWidth || after.TileHeight != tiles_.TileHeight;
    // Compared before the assignment below, while `tiles_` is still the old set. After a resize
    // the list stays empty, as tileSizeChanged covers every tile.
    std::vector<int> shown = resized ? std::vector<int>{} : tiles::TilesShownDifferently(tiles_, after);
    tiles_ = after;
    if (resized)
        emit tileSizeChanged();
    else if (!shown.empty())
        emit tilesChanged(shown);
    emit changed();
}

tiles::SheetChanges TilesDocument::WriteOnSheet(const screentools::Patch& patch)
{
    tiles::SheetChanges changes = tiles::WriteOnSheet(tiles_, patch);
    ShowWritten(changes);
    return changes;
}

void TilesDocument::Apply(const tiles::SheetChanges& changes, screen::Side side)
{
    tiles::ApplySheetChanges(tiles_, changes, side);
    ShowWritten(changes);
}

void TilesDocument::ShowWritten(const tiles::SheetChanges& changes)
{
    if (changes.Empty())
        return;
    if (std::vector<int> shown = tiles::TilesShownBy(tiles_, changes); !shown.empty())
        emit tilesChanged(shown);
    emit changed();
}
