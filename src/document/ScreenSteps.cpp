/*
 * Carries out undo and redo for edits of screens, tile sets and the tile sheet. Each step holds
 * both sides of its change and asks its document to write one of them; the documents do the
 * writing. ScreenStep and SheetStep are pushed after their edit, so they let the redo that
 * QUndoStack::push calls pass by, while TileSetStep and LookStep have no such flag and make their
 * change in that redo.
 */
#include "document/ScreenSteps.h"

#include "document/ScreenDocument.h"
#include "document/SetDocument.h"
#include "document/TileSheetDocument.h"
#include "document/TilesDocument.h"

#include <algorithm>

namespace {

// Numbers that no other step of a screen's history uses.
constexpr int StrokeStepId = 1;
constexpr int SheetStrokeStepId = 2;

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

// The stroke number stays 0 here, so such a step never merges: mergeWith joins cells only and
// would lose the later step's set and other screens.
ScreenStep::ScreenStep(ScreenDocument& screen, const QString& name, screen::ScreenChanges changes, TColor shownBefore,
                       TColor shownAfter, SetChange set, std::vector<OtherScreenChange> others)
    : QUndoCommand(name), screen_(screen), changes_(std::move(changes)), shownBefore_(shownBefore),
      shownAfter_(shownAfter), set_(std::move(set)), others_(std::move(others))
{}

void ScreenStep::undo() { Show(screen::Side::Before); }

void ScreenStep::redo()
{
    // Only the redo called by the push finds the flag set; once it is cleared, a redo after an
    // undo writes the cells again.
    if (made_) {
        made_ = false;
        return;
    }
    Show(screen::Side::After);
}

void ScreenStep::Show(screen::Side side)
{
    const bool after = side == screen::Side::After;
    // The set is null for a step that changed the screen alone. The mark goes along because the
    // set has to follow a change that its own history doesn't hold.
    if (set_.Set)
        set_.Set->ApplyFromOutside(set_.Changes, after ? charset::Side::After : charset::Side::Before, set_.Mark);
    ShowOnOthers(others_, side);
    screen_.Apply(changes_, side, after ? shownAfter_ : shownBefore_);
}

// QUndoStack tries a merge only when both ids are equal and not -1, so a step outside a stroke
// stands alone.
int ScreenStep::id() const { return stroke_ == 0 ? -1 : StrokeStepId; }

bool ScreenStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const ScreenStep*>(other);
    // Every stroke has the same id, so the stroke number is what keeps two strokes apart as two
    // steps.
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
        // Only the "after" side moves on. A cell that went from code 1 to 2 and then from 2 to 3
        // is kept as 1 to 3, so one undo brings back 1.
        same->CodeAfter = cell.CodeAfter;
        same->ColorAfter = cell.ColorAfter;
    }
    return true;
}

TileSetStep::TileSetStep(TilesDocument& tiles, const QString& name, tiles::TileSet before, tiles::TileSet after,
                         std::vector<OtherScreenChange> maps)
    : QUndoCommand(name), tiles_(tiles), before_(std::move(before)), after_(std::move(after)), maps_(std::move(maps))
{}

void TileSetStep::undo() { Show(screen::Side::Before); }

void TileSetStep::redo() { Show(screen::Side::After); }

// The maps take their numbers before the set changes, so that each shows its new tiles once.
void TileSetStep::Show(screen::Side side)
{
    ShowOnOthers(maps_, side);
    tiles_.Apply(side == screen::Side::After ? after_ : before_);
}

SheetStep::SheetStep(TilesDocument& tiles, const QString& name, tiles::SheetChanges changes, int stroke)
    : QUndoCommand(name), tiles_(tiles), changes_(std::move(changes)), stroke_(stroke)
{}

void SheetStep::undo() { tiles_.Apply(changes_, screen::Side::Before); }

void SheetStep::redo()
{
    if (made_) {
        made_ = false;
        return;
    }
    tiles_.Apply(changes_, screen::Side::After);
}

int SheetStep::id() const { return stroke_ == 0 ? -1 : SheetStrokeStepId; }

bool SheetStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const SheetStep*>(other);
    if (next->stroke_ != stroke_)
        return false;
    // The later step is deleted by the stack after a merge, so its changes have to be taken over
    // here.
    changes_.Join(next->changes_);
    return true;
}

LookStep::LookStep(TileSheetDocument& sheet, const QString& name, screen::Look before, TColor shownBefore,
                   screen::Look after, TColor shownAfter)
    : QUndoCommand(name), sheet_(sheet), before_(before), shownBefore_(shownBefore), after_(after),
      shownAfter_(shownAfter)
{}

void LookStep::undo() { sheet_.ApplyLook(before_, shownBefore_); }

void LookStep::redo() { sheet_.ApplyLook(after_, shownAfter_); }
