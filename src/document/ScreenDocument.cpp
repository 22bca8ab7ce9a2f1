#include "document/ScreenDocument.h"

#include "core/machine/Palette.h"
#include "core/screen/ScreenResize.h"
#include "document/SetDocument.h"

#include <QUndoCommand>

#include <algorithm>

namespace {

// Any number that no other step of a screen's history uses.
constexpr int StrokeStepId = 1;

// What one step of a screen's history changed in the set, under the mark the set gave it.
struct SetChange {
    SetDocument* Set = nullptr;
    std::vector<charset::CharChange> Changes;
    int Mark = 0;
};

// One step of a screen's history: the cells an edit changed, the background with the
// colour it was shown in, the mode and its colours, and for a picture read as a screen and its characters, the
// characters of the set too, and for a set rewritten for every screen, those screens' cells. It is pushed once the edit
// is made, so its first redo has nothing left to do. Steps of one stroke of placing merge into the first.
class ScreenStep : public QUndoCommand {
public:
    ScreenStep(ScreenDocument& screen, const QString& name, screen::ScreenChanges changes, TColor shownBefore,
               TColor shownAfter, int stroke);
    // A step that also changed `set` and the `others` screens, taken back and repeated with
    // the screen.
    ScreenStep(ScreenDocument& screen, const QString& name, screen::ScreenChanges changes, TColor shownBefore,
               TColor shownAfter, SetChange set, std::vector<OtherScreenChange> others = {});

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Show(screen::Side side);

    ScreenDocument& screen_;
    screen::ScreenChanges changes_;
    TColor shownBefore_;
    TColor shownAfter_;
    int stroke_ = 0;
    SetChange set_;
    std::vector<OtherScreenChange> others_;
    bool made_ = true;
};

ScreenStep::ScreenStep(ScreenDocument& screen, const QString& name, screen::ScreenChanges changes, TColor shownBefore,
                       TColor shownAfter, int stroke)
    : QUndoCommand(name), screen_(screen), changes_(std::move(changes)), shownBefore_(shownBefore),
      shownAfter_(shownAfter), stroke_(stroke)
{}

ScreenStep::ScreenStep(ScreenDocument& screen, const QString& name, screen::ScreenChanges changes, TColor shownBefore,
                       TColor shownAfter, SetChange set, std::vector<OtherScreenChange> others)
    : QUndoCommand(name), screen_(screen), changes_(std::move(changes)), shownBefore_(shownBefore),
      shownAfter_(shownAfter), set_(std::move(set)), others_(std::move(others))
{}

void ScreenStep::undo() { Show(screen::Side::Before); }

void ScreenStep::redo()
{
    if (made_) {
        made_ = false;
        return;
    }
    Show(screen::Side::After);
}

void ScreenStep::Show(screen::Side side)
{
    const bool after = side == screen::Side::After;
    if (set_.Set)
        set_.Set->ApplyFromOutside(set_.Changes, after ? charset::Side::After : charset::Side::Before, set_.Mark);
    ShowOnOthers(others_, side);
    screen_.Apply(changes_, side, after ? shownAfter_ : shownBefore_);
}

int ScreenStep::id() const { return stroke_ == 0 ? -1 : StrokeStepId; }

bool ScreenStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const ScreenStep*>(other);
    if (next->stroke_ != stroke_)
        return false;
    // A cell placed on again keeps its first "before"; a new one joins in order.
    for (const screen::CellChange& cell : next->changes_.Cells) {
        auto same = std::find_if(changes_.Cells.begin(), changes_.Cells.end(),
                                 [&](const screen::CellChange& mine) { return mine.Index == cell.Index; });
        if (same == changes_.Cells.end()) {
            changes_.Cells.push_back(cell);
            continue;
        }
        same->CodeAfter = cell.CodeAfter;
        same->ColorAfter = cell.ColorAfter;
    }
    return true;
}

}  // namespace

void ShowOnOthers(const std::vector<OtherScreenChange>& others, screen::Side side)
{
    for (const OtherScreenChange& other : others)
        if (other.Screen)
            other.Screen->ApplyFromOutside(other.Changes, side, other.Mark);
}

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
