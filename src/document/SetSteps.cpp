/*
 * Implements the steps of a character set's history, which write through the SetDocument they
 * refer to. CharSetStep holds only the characters that changed and is pushed after the edit, so
 * its first redo does nothing; ExportAddressStep holds both addresses and takes effect through the
 * redo of its push.
 */
#include "document/SetSteps.h"

#include "document/SetDocument.h"

#include <algorithm>

namespace {

// Any number that no other step of a set's history uses.
constexpr int StrokeStepId = 1;

}  // namespace

CharSetStep::CharSetStep(SetDocument& set, const QString& name, std::vector<charset::CharChange> changes,
                         int selectedBefore, int selectedAfter, int stroke)
    : QUndoCommand(name), set_(set), changes_(std::move(changes)), selectedBefore_(selectedBefore),
      selectedAfter_(selectedAfter), stroke_(stroke)
{}

void CharSetStep::undo() { set_.Apply(changes_, charset::Side::Before, selectedBefore_); }

void CharSetStep::redo()
{
    if (made_) {
        made_ = false;
        return;
    }
    set_.Apply(changes_, charset::Side::After, selectedAfter_);
}

int CharSetStep::id() const { return stroke_ == 0 ? -1 : StrokeStepId; }

bool CharSetStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const CharSetStep*>(other);
    // Steps of different strokes share an id, so this check keeps them apart; false leaves the new
    // step on the stack by itself.
    if (next->stroke_ != stroke_)
        return false;
    // A character changed again keeps its first "before"; a new one joins in order.
    for (const charset::CharChange& change : next->changes_) {
        auto same = std::find_if(changes_.begin(), changes_.end(),
                                 [&](const charset::CharChange& mine) { return mine.Index == change.Index; });
        // Changes 5 to 6 and then 6 to 9 of one character become 5 to 9.
        if (same != changes_.end())
            same->After = change.After;
        else
            changes_.push_back(change);
    }
    selectedAfter_ = next->selectedAfter_;
    return true;
}

ExportAddressStep::ExportAddressStep(SetDocument& set, QString before, QString after)
    : QUndoCommand(QStringLiteral("Export address")), set_(set), before_(std::move(before)), after_(std::move(after))
{}

void ExportAddressStep::undo() { set_.ShowExportAddress(before_); }

void ExportAddressStep::redo() { set_.ShowExportAddress(after_); }
