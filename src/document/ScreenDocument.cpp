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

void ScreenDocument::ChangeCells(const QString& name, const screentools::Patch& patch, int gesture)
{
    if (!patch.empty())
        Push(name, screentools::Applied(data_, patch), shownBackground_, gesture);
}

// A change that left every cell as it was is no step: there would be nothing to see
// when it is taken back.
void ScreenDocument::Push(const QString& name, const screen::ScreenData& after, TColor shownAfter, int stroke)
{
    screen::ScreenChanges changes = screen::ChangesBetween(data_, after);
    const TColor shownBefore = shownBackground_;
    if (changes.Cells.empty() && !changes.BackColor && !changes.Display && shownBefore == shownAfter)
        return;
    const bool redrawAll = changes.BackColor || changes.Display || shownBefore != shownAfter;
    data_ = after;
    shownBackground_ = shownAfter;
    const screen::ScreenChanges shown = changes;
    history_.push(new ScreenStep(*this, name, std::move(changes), shownBefore, shownAfter, stroke));
    ShowChanges(shown, redrawAll);
}

void ScreenDocument::ChangeWithSet(const QString& name, const screen::ScreenData& after, SetDocument& set,
                                   const charset::Bytes& setAfter)
{
    std::vector<charset::CharChange> setChanges = charset::ChangedCharacters(set.Bytes(), setAfter);
    set.Apply(setChanges, charset::Side::After, -1);
    set.MarkChangedElsewhere();
    screen::ScreenChanges changes = screen::ChangesBetween(data_, after);
    const TColor shownBefore = shownBackground_;
    data_ = after;
    shownBackground_ = palette::PaletteColor(after.BackColor);
    const screen::ScreenChanges shown = changes;
    history_.push(
        new ScreenStep(*this, name, std::move(changes), shownBefore, shownBackground_, set, std::move(setChanges)));
    ShowChanges(shown, true);
}

void ScreenDocument::Apply(const screen::ScreenChanges& changes, screen::Side side, TColor shownBackground)
{
    const bool redrawAll = changes.BackColor || changes.Display || shownBackground != shownBackground_;
    screen::ApplyChanges(data_, changes, side);
    shownBackground_ = shownBackground;
    ShowChanges(changes, redrawAll);
}

void ScreenDocument::ShowChanges(const screen::ScreenChanges& changes, bool redrawAll)
{
    if (redrawAll) {
        emit backgroundChanged();
    } else {
        std::vector<int> cells;
        for (const screen::CellChange& cell : changes.Cells)
            cells.push_back(cell.Index);
        emit cellsChanged(cells);
    }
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
    data_ = data;
    shownBackground_ = palette::PaletteColor(data.BackColor);
    if (!saved)
        history_.resetClean();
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
