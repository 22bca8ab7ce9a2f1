#include "document/ScreenDocument.h"

#include "core/machine/Palette.h"
#include "core/tiles/TileMapping.h"
#include "core/tiles/TileSheet.h"
#include "document/ScreenSteps.h"
#include "document/SetDocument.h"
#include "document/TilesDocument.h"

#include <algorithm>

ScreenDocument::ScreenDocument() { connect(&history_, &QUndoStack::cleanChanged, this, &ScreenDocument::stateChanged); }

void ScreenDocument::Change(const QString& name, const screen::ScreenData& after)
{
    Push(name, after, shownBackground_, 0);
}

void ScreenDocument::ChangeWithBackground(const QString& name, const screen::ScreenData& after)
{
    Push(name, after, palette::PaletteColor(after.BackColor), 0);
}

// Only the patch's cells are compared and written, so a placement costs the same on a
// screen of a million cells as on the machine's.
void ScreenDocument::ChangeCells(const QString& name, const screentools::Patch& patch, int gesture)
{
    if (kind_ == Kind::TileSheet) {
        ChangeTiles(name, tiles::WrittenOnSheet(tiles_->Tiles(), patch), gesture);
        return;
    }
    screen::ScreenChanges changes;
    for (const screentools::CellWrite& write : patch) {
        const auto i = std::size_t(data_.Index(write.At));
        if (data_.ScreenCodes[i] != write.What.Code || data_.ColorCodes[i] != write.What.Color)
            changes.Cells.push_back(
                {std::uint32_t(i), data_.ScreenCodes[i], data_.ColorCodes[i], write.What.Code, write.What.Color});
    }
    if (changes.Cells.empty())
        return;
    const Shown shown = ShownOf(changes, false);
    screen::ApplyChanges(data_, changes, screen::Side::After);
    history_.push(new ScreenStep(*this, name, std::move(changes), shownBackground_, shownBackground_, gesture));
    ShowChanges(shown);
}

// A change that left every cell as it was is no step: there would be nothing to see
// when it is taken back.
void ScreenDocument::Push(const QString& name, const screen::ScreenData& wanted, TColor shownAfter, int stroke)
{
    screen::ScreenData after = wanted;
    if (kind_ == Kind::TileSheet) {
        after = data_;
        after.BackColor = wanted.BackColor;
        after.Display = wanted.Display;
    }
    screen::ScreenChanges changes = screen::ChangesBetween(data_, after);
    const TColor shownBefore = shownBackground_;
    if (changes.Cells.empty() && !changes.Size && !changes.BackColor && !changes.Display && shownBefore == shownAfter)
        return;
    const Shown shown = ShownOf(changes, shownBefore != shownAfter);
    data_ = after;
    shownBackground_ = shownAfter;
    history_.push(new ScreenStep(*this, name, std::move(changes), shownBefore, shownAfter, stroke));
    ShowChanges(shown);
}

void ScreenDocument::ChangeWithSet(const QString& name, const screen::ScreenData& after, SetDocument& set,
                                   const charset::Bytes& setAfter)
{
    PushWithSet(name, after, palette::PaletteColor(after.BackColor), set, setAfter, {});
}

void ScreenDocument::ChangeWithSetAndScreens(const QString& name, const screen::ScreenData& after, SetDocument& set,
                                             const charset::Bytes& setAfter, const std::vector<OtherScreen>& others)
{
    PushWithSet(name, after, shownBackground_, set, setAfter, others);
}

void ScreenDocument::PushWithSet(const QString& name, const screen::ScreenData& after, TColor shownAfter,
                                 SetDocument& set, const charset::Bytes& setAfter,
                                 const std::vector<OtherScreen>& others)
{
    std::vector<charset::CharChange> setChanges = charset::ChangedCharacters(set.Bytes(), setAfter);
    const int setMark = set.NewOutsideMark();
    set.ApplyFromOutside(setChanges, charset::Side::After, setMark);
    std::vector<OtherScreenChange> otherChanges;
    for (const OtherScreen& other : others) {
        otherChanges.push_back({other.Screen, screen::ChangesBetween(other.Screen->Edited(), other.After),
                                other.Screen->NewOutsideMark()});
        other.Screen->ApplyFromOutside(otherChanges.back().Changes, screen::Side::After, otherChanges.back().Mark);
    }
    screen::ScreenChanges changes = screen::ChangesBetween(data_, after);
    const TColor shownBefore = shownBackground_;
    const Shown shown = ShownOf(changes, shownAfter != shownBefore);
    data_ = after;
    shownBackground_ = shownAfter;
    history_.push(new ScreenStep(*this, name, std::move(changes), shownBefore, shownBackground_,
                                 {&set, std::move(setChanges), setMark}, std::move(otherChanges)));
    ShowChanges(shown);
}

void ScreenDocument::Apply(const screen::ScreenChanges& changes, screen::Side side, TColor shownBackground)
{
    const Shown shown = ShownOf(changes, shownBackground != shownBackground_);
    screen::ApplyChanges(data_, changes, side);
    shownBackground_ = shownBackground;
    ShowChanges(shown);
}

void ScreenDocument::ApplyFromOutside(const screen::ScreenChanges& changes, screen::Side side, int mark)
{
    outside_.Show(mark, side == screen::Side::After);
    Apply(changes, side, shownBackground_);
}

ScreenDocument::Shown ScreenDocument::ShownOf(const screen::ScreenChanges& changes, bool shownBackgroundChanged)
{
    Shown shown;
    shown.Resized = changes.Size.has_value();
    shown.All = shown.Resized || changes.BackColor || changes.Display || shownBackgroundChanged;
    if (!shown.All)
        for (const screen::CellChange& cell : changes.Cells)
            shown.Cells.push_back(int(cell.Index));
    return shown;
}

void ScreenDocument::ShowChanges(const Shown& shown)
{
    places_.reset();
    if (kind_ == Kind::Map && shown.All)
        ExpandShown();
    if (shown.Resized)
        emit sizeChanged();
    if (shown.All)
        emit backgroundChanged();
    else
        emit cellsChanged(kind_ == Kind::Map ? ShowTilesAt(shown.Cells) : shown.Cells);
    emit stateChanged();
}

void ScreenDocument::ExpandShown()
{
    shown_ = tiles::ExpandMap(tiles_->Tiles(), *Map(), data_.BackColor, data_.Display);
}

namespace {

// Writes the cells `tile` shows at the tile's place `at` of `cells` and adds their
// indexes to `written`.
void WriteTileAt(screen::ScreenData& cells, const tiles::TileSet& set, int tile, screen::Cell at,
                 std::vector<int>& written)
{
    tiles::WriteTileCells(cells, set, tile, at.Column, at.Row);
    for (int row = 0; row < set.TileHeight; ++row)
        for (int column = 0; column < set.TileWidth; ++column)
            written.push_back(cells.Index(at.Column * set.TileWidth + column, at.Row * set.TileHeight + row));
}

}  // namespace

std::vector<int> ScreenDocument::ShowTilesAt(const std::vector<int>& indexes)
{
    const tiles::TileSet& set = tiles_->Tiles();
    std::vector<int> cells;
    cells.reserve(indexes.size() * set.CellsPerTile());
    for (const int index : indexes)
        WriteTileAt(shown_, set, data_.ScreenCodes[std::size_t(index)], data_.CellAt(index), cells);
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Only the tiles are named: a view redraws those it shows, however many cells of the map
// hold them.
void ScreenDocument::ShowTiles(const std::vector<int>& tiles)
{
    if (kind_ == Kind::TileSheet) {
        std::vector<int> cells;
        for (const int tile : tiles)
            WriteTileAt(data_, tiles_->Tiles(), tile, {tile % tiles::SheetTilesAcross, tile / tiles::SheetTilesAcross},
                        cells);
        std::sort(cells.begin(), cells.end());
        emit cellsChanged(cells);
        emit stateChanged();
        return;
    }
    if (!places_)
        places_ = tiles::PlacesOfTiles(data_.ScreenCodes);
    for (const int tile : tiles) {
        const auto first = std::size_t(places_->Start[std::size_t(tile)]);
        const auto end = std::size_t(places_->Start[std::size_t(tile) + 1]);
        tiles::WriteTileCellsAt(shown_, tiles_->Tiles(), tile, std::span(places_->Indexes).subspan(first, end - first),
                                data_.Width);
    }
    emit tilesShown(tiles);
    emit stateChanged();
}

void ScreenDocument::ShowAllTiles()
{
    if (kind_ == Kind::TileSheet)
        data_ = tiles::SheetOf(tiles_->Tiles(), data_.BackColor, data_.Display);
    else
        ExpandShown();
    emit sizeChanged();
    emit backgroundChanged();
    emit stateChanged();
}

void ScreenDocument::TakeDisplay(const screen::ScreenData& from)
{
    data_.Display = from.Display;
    data_.BackColor = from.BackColor;
    shownBackground_ = palette::PaletteColor(from.BackColor);
    emit backgroundChanged();
    emit stateChanged();
}

void ScreenDocument::BecomeMap(TilesDocument& tiles) { FollowTiles(Kind::Map, tiles); }

void ScreenDocument::BecomeTileSheet(TilesDocument& tiles) { FollowTiles(Kind::TileSheet, tiles); }

void ScreenDocument::FollowTiles(Kind kind, TilesDocument& tiles)
{
    kind_ = kind;
    tiles_ = &tiles;
    places_.reset();
    connect(&tiles, &TilesDocument::tilesChanged, this, &ScreenDocument::ShowTiles);
    connect(&tiles, &TilesDocument::tileSizeChanged, this, &ScreenDocument::ShowAllTiles);
    ShowAllTiles();
}

std::optional<tiles::TileMap> ScreenDocument::Map() const
{
    if (kind_ != Kind::Map)
        return std::nullopt;
    return tiles::TileMap{.Width = data_.Width, .Height = data_.Height, .Tiles = data_.ScreenCodes};
}

const tiles::TileSet* ScreenDocument::Tiles() const { return tiles_ ? &tiles_->Tiles() : nullptr; }

tiles::TileGeometry ScreenDocument::ToolGeometry() const
{
    return IsMap() ? tiles::TileGeometry::Of(tiles_->Tiles()) : tiles::TileGeometry{};
}

void ScreenDocument::ChangeTiles(const QString& name, const tiles::TileSet& after, int gesture,
                                 const std::vector<OtherMap>& maps)
{
    std::vector<OtherScreenChange> mapChanges;
    for (const OtherMap& map : maps) {
        screen::ScreenData grid = map.Map->Edited();
        grid.ScreenCodes = map.After.Tiles;
        mapChanges.push_back({map.Map, screen::ChangesBetween(map.Map->Edited(), grid), map.Map->NewOutsideMark()});
    }
    if (after == tiles_->Tiles() && std::all_of(mapChanges.begin(), mapChanges.end(), [](const auto& change) {
            return change.Changes.Cells.empty();
        }))
        return;
    history_.push(new TileSetStep(*tiles_, name, tiles_->Tiles(), after, gesture, std::move(mapChanges)));
}

void ScreenDocument::SetFilePath(const QString& path)
{
    filePath_ = path;
    emit stateChanged();
}

void ScreenDocument::MarkSaved()
{
    history_.setClean();
    outside_.MarkSaved();
    emit stateChanged();
}

void ScreenDocument::MarkUnsaved()
{
    history_.resetClean();
    emit stateChanged();
}

void ScreenDocument::Restore(const screen::ScreenData& data, bool saved)
{
    history_.clear();
    outside_.Forget();
    const bool resized = data.Width != data_.Width || data.Height != data_.Height;
    data_ = data;
    places_.reset();
    if (kind_ == Kind::Map)
        ExpandShown();
    shownBackground_ = palette::PaletteColor(data.BackColor);
    if (!saved)
        history_.resetClean();
    if (resized)
        emit sizeChanged();
    emit backgroundChanged();
    emit stateChanged();
}

void ScreenDocument::SetName(const QString& name)
{
    if (name == name_)
        return;
    name_ = name;
    emit nameChanged();
}
