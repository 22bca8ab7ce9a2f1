#include "document/ScreenSteps.h"

#include "document/ScreenDocument.h"
#include "document/SetDocument.h"
#include "document/TilesDocument.h"

#include <algorithm>

namespace {

// Numbers that no other step of a screen's history uses.
constexpr int StrokeStepId = 1;
constexpr int TileStrokeStepId = 2;

void ShowOnOthers(const std::vector<OtherScreenChange>& others, screen::Side side)
{
    for (const OtherScreenChange& other : others)
        if (other.Screen)
            other.Screen->ApplyFromOutside(other.Changes, side, other.Mark);
}

}  // namespace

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

TileSetStep::TileSetStep(TilesDocument& tiles, const QString& name, tiles::TileSet before, tiles::TileSet after,
                         int stroke, std::vector<OtherScreenChange> maps)
    : QUndoCommand(name), tiles_(tiles), before_(std::move(before)), after_(std::move(after)), stroke_(stroke),
      maps_(std::move(maps))
{}

void TileSetStep::undo() { Show(screen::Side::Before); }

void TileSetStep::redo() { Show(screen::Side::After); }

// The maps take their numbers before the set changes, so that each shows its new tiles once.
void TileSetStep::Show(screen::Side side)
{
    ShowOnOthers(maps_, side);
    tiles_.Apply(side == screen::Side::After ? after_ : before_);
}

int TileSetStep::id() const { return stroke_ == 0 ? -1 : TileStrokeStepId; }

bool TileSetStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const TileSetStep*>(other);
    if (next->stroke_ != stroke_ || !next->maps_.empty())
        return false;
    after_ = next->after_;
    return true;
}
