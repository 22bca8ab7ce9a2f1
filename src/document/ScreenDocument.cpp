#include "document/ScreenDocument.h"

#include "core/Palette.h"
#include "document/ScreenSteps.h"
#include "document/SetDocument.h"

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
void ScreenDocument::Push(const QString& name, const screen::ScreenData& after, TColor shownAfter, int stroke)
{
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
    set.Apply(setChanges, charset::Side::After, -1);
    set.MarkChangedElsewhere();
    std::vector<OtherScreenChange> otherChanges;
    for (const OtherScreen& other : others) {
        otherChanges.push_back({other.Screen, screen::ChangesBetween(other.Screen->Data(), other.After)});
        other.Screen->Apply(otherChanges.back().Changes, screen::Side::After, other.Screen->ShownBackground());
        other.Screen->MarkUnsaved();
    }
    screen::ScreenChanges changes = screen::ChangesBetween(data_, after);
    const TColor shownBefore = shownBackground_;
    const Shown shown = ShownOf(changes, shownAfter != shownBefore);
    data_ = after;
    shownBackground_ = shownAfter;
    history_.push(new ScreenStep(*this, name, std::move(changes), shownBefore, shownBackground_, set,
                                 std::move(setChanges), std::move(otherChanges)));
    ShowChanges(shown);
}

void ScreenDocument::Apply(const screen::ScreenChanges& changes, screen::Side side, TColor shownBackground)
{
    const Shown shown = ShownOf(changes, shownBackground != shownBackground_);
    screen::ApplyChanges(data_, changes, side);
    shownBackground_ = shownBackground;
    ShowChanges(shown);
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
    if (shown.Resized)
        emit sizeChanged();
    if (shown.All)
        emit backgroundChanged();
    else
        emit cellsChanged(shown.Cells);
    emit stateChanged();
}

void ScreenDocument::SetFilePath(const QString& path)
{
    filePath_ = path;
    emit stateChanged();
}

void ScreenDocument::MarkSaved()
{
    history_.setClean();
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
    const bool resized = data.Width != data_.Width || data.Height != data_.Height;
    data_ = data;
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

void ScreenDocument::KeepMap(const std::optional<tiles::TileMap>& map)
{
    map_ = map;
    mapCells_ = map ? data_ : screen::ScreenData{};
}

std::optional<tiles::TileMap> ScreenDocument::MapIfUnedited() const
{
    return map_ && data_ == mapCells_ ? map_ : std::nullopt;
}
