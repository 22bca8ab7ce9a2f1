#pragma once

#include "core/screen/Screen.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSheet.h"
#include "document/ScreenDocument.h"

#include <optional>
#include <vector>

class TilesDocument;

// A map of the project: a screen whose edited cells hold tile numbers, one per tile, and
// whose shown cells are those its tiles show through the project's tile set, kept up to
// date at the places of the tiles that changed alone.
class MapDocument final : public ScreenDocument {
    Q_OBJECT
public:
    explicit MapDocument(TilesDocument& tiles);

    const screen::ScreenData& Data() const override { return shown_; }
    const screentools::CellGrid& Shown() const override { return shownGrid_; }

    tiles::TileGeometry ToolGeometry() const override;
    screentools::Content ShownOfWrite(screentools::Content placed, screen::Cell shownCell) const override;
    QString CellNote(screen::Cell shownCell) const override;

    bool PlacesTiles() const override { return true; }
    bool TakesText() const override { return false; }
    ScreenDocument* OwnCells() override { return nullptr; }
    const ScreenDocument* OwnCells() const override { return nullptr; }
    QString Called() const override { return QStringLiteral("a map"); }
    // A map is cleared to its first tile.
    void Clear(std::uint8_t fill) override;
    screentools::Content Cleared(std::uint8_t placedColor) const override;
    std::optional<tiles::TileMap> Map() const override;

protected:
    std::vector<int> UpdateShown(const Changed& changed) override;
    screentools::Content ResizeBlank(std::uint8_t placedColor) const override;
    QString ResizeName() const override { return QStringLiteral("Resize map"); }

private:
    // A map's cells of the grid's changed indexes, in ascending order.
    std::vector<int> ShowTilesAt(const std::vector<int>& indexes);
    void ShowTiles(const std::vector<int>& tiles);
    void ShowAllTiles();
    void ExpandShown();

    TilesDocument& tiles_;
    screen::ScreenData shown_;
    screentools::ScreenGrid shownGrid_{shown_};
    // Where the tiles lie, made at the first change of the tiles after a change of the
    // grid, so that drawing on the sheet rewrites only the places of the tiles it changed.
    std::optional<tiles::TilePlaces> places_;
};
