#include "document/ScreenDocument.h"

#include "core/machine/Palette.h"
#include "core/screen/ScreenResize.h"
#include "document/ScreenSteps.h"
#include "document/SetDocument.h"

#include <algorithm>

void ScreenDocument::Change(const QString& name, const screen::ScreenData& after)
{
    Push(name, after, ShownBackground(), 0);
}

void ScreenDocument::ChangeWithBackground(const QString& name, const screen::ScreenData& after)
{
    Push(name, after, palette::PaletteColor(after.BackColor), 0);
}

void ScreenDocument::ChangeLook(const QString& name, const screen::Look& after, bool backgroundShown)
{
    screen::ScreenData changed = data_;
    screen::TakeLook(changed, after);
    Push(name, changed, backgroundShown ? palette::PaletteColor(after.BackColor) : ShownBackground(), 0);
}

void ScreenDocument::Clear(std::uint8_t fill)
{
    screen::ScreenData after = data_;
    std::ranges::fill(after.ScreenCodes, fill);
    Change("Clear screen", after);
}

void ScreenDocument::Resize(int width, int height, screen::Anchor anchor, std::uint8_t placedColor)
{
    const screentools::Content blank = ResizeBlank(placedColor);
    Change(ResizeName(), screen::Resized(data_, width, height, anchor, blank.Code, blank.Color));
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
    const Changed changed = ChangedOf(changes, false);
    screen::ApplyChanges(data_, changes, screen::Side::After);
    History().push(new ScreenStep(*this, name, std::move(changes), ShownBackground(), ShownBackground(), gesture));
    ShowChanges(changed);
}

// A change that left every cell as it was is no step: there would be nothing to see
// when it is taken back.
void ScreenDocument::Push(const QString& name, const screen::ScreenData& after, TColor shownAfter, int stroke)
{
    screen::ScreenChanges changes = screen::ChangesBetween(data_, after);
    const TColor shownBefore = ShownBackground();
    if (changes.Cells.empty() && !changes.Size && !changes.BackColor && !changes.Display && shownBefore == shownAfter)
        return;
    const Changed changed = ChangedOf(changes, shownBefore != shownAfter);
    data_ = after;
    SetShownBackground(shownAfter);
    History().push(new ScreenStep(*this, name, std::move(changes), shownBefore, shownAfter, stroke));
    ShowChanges(changed);
}

void ScreenDocument::ChangeWithSet(const QString& name, const screen::ScreenData& after, SetDocument& set,
                                   const charset::Bytes& setAfter)
{
    PushWithSet(name, after, palette::PaletteColor(after.BackColor), set, setAfter, {});
}

void ScreenDocument::ChangeWithSetAndScreens(const QString& name, const screen::ScreenData& after, SetDocument& set,
                                             const charset::Bytes& setAfter, const std::vector<OtherScreen>& others)
{
    PushWithSet(name, after, ShownBackground(), set, setAfter, others);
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
    const TColor shownBefore = ShownBackground();
    const Changed changed = ChangedOf(changes, shownAfter != shownBefore);
    data_ = after;
    SetShownBackground(shownAfter);
    History().push(new ScreenStep(*this, name, std::move(changes), shownBefore, shownAfter,
                                  {&set, std::move(setChanges), setMark}, std::move(otherChanges)));
    ShowChanges(changed);
}

void ScreenDocument::ApplyFromOutside(const screen::ScreenChanges& changes, screen::Side side, int mark)
{
    ShowOutsideChange(mark, side == screen::Side::After);
    Apply(changes, side, ShownBackground());
}

void ScreenDocument::Apply(const screen::ScreenChanges& changes, screen::Side side, TColor shownBackground)
{
    const Changed changed = ChangedOf(changes, shownBackground != ShownBackground());
    screen::ApplyChanges(data_, changes, side);
    SetShownBackground(shownBackground);
    ShowChanges(changed);
}

ScreenDocument::Changed ScreenDocument::ChangedOf(const screen::ScreenChanges& changes, bool shownBackgroundChanged)
{
    Changed changed;
    changed.Resized = changes.Size.has_value();
    changed.All = changed.Resized || changes.BackColor || changes.Display || shownBackgroundChanged;
    if (!changed.All)
        for (const screen::CellChange& cell : changes.Cells)
            changed.Cells.push_back(int(cell.Index));
    return changed;
}

void ScreenDocument::ShowChanges(const Changed& changed)
{
    const std::vector<int> cells = UpdateShown(changed);
    if (changed.Resized)
        emit sizeChanged();
    if (changed.All)
        emit backgroundChanged();
    else
        emit cellsChanged(cells);
    emit stateChanged();
}

void ScreenDocument::Restore(const screen::ScreenData& data, bool saved)
{
    History().clear();
    ForgetOutsideChanges();
    const bool resized = data.Width != data_.Width || data.Height != data_.Height;
    data_ = data;
    UpdateShown({.Resized = resized, .All = true, .Cells = {}});
    SetShownBackground(palette::PaletteColor(data.BackColor));
    if (!saved)
        History().resetClean();
    if (resized)
        emit sizeChanged();
    emit backgroundChanged();
    emit stateChanged();
}
