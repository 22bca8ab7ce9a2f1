/*
 * Holds a character set with its name, path and export address, and makes its edits undoable. An
 * edit goes through Push, which stores the new bytes and records a CharSetStep; undo and redo come
 * back through Apply with one side of that step. Steps of other histories come in through
 * ApplyFromOutside under a mark. The set counts as saved only while its own history and outside_
 * both stand at their saved state, so loading, saving and restoring have to bring the two along
 * together.
 */
#include "document/SetDocument.h"

#include <QUndoCommand>

#include <algorithm>
#include <numeric>

namespace {

// Any number that no other step of a set's history uses.
constexpr int StrokeStepId = 1;

// One step of a set's history: the characters an edit changed, with the character
// selected before and after it. It is pushed once the edit is made, so its first redo
// has nothing left to do. Steps of one stroke of drawing merge into the first.
class CharSetStep : public QUndoCommand {
public:
    CharSetStep(SetDocument& set, const QString& name, std::vector<charset::CharChange> changes, int selectedBefore,
                int selectedAfter, int stroke);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    SetDocument& set_;
    std::vector<charset::CharChange> changes_;
    int selectedBefore_;
    int selectedAfter_;
    // 0 for a step that merges with nothing.
    int stroke_;
    // True until the redo that QUndoStack::push calls has passed; Push has already written the
    // bytes by then.
    bool made_ = true;
};

// One step of a set's history that gives its exports another address, so that the change
// counts as unsaved work, is kept by crash recovery and is taken back as any edit is.
class ExportAddressStep : public QUndoCommand {
public:
    ExportAddressStep(SetDocument& set, QString before, QString after);

    void undo() override;
    void redo() override;

private:
    SetDocument& set_;
    QString before_;
    QString after_;
};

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

// An id of -1 tells QUndoStack not to try a merge, so stroke 0 makes a step of its own.
int CharSetStep::id() const { return stroke_ == 0 ? -1 : StrokeStepId; }

bool CharSetStep::mergeWith(const QUndoCommand* other)
{
    // The stack offers only steps with the same id, which in a set's history are CharSetSteps.
    const auto* next = static_cast<const CharSetStep*>(other);
    if (next->stroke_ != stroke_)
        return false;
    // A character changed again keeps its first "before"; a new one joins in order.
    for (const charset::CharChange& change : next->changes_) {
        auto same = std::find_if(changes_.begin(), changes_.end(),
                                 [&](const charset::CharChange& mine) { return mine.Index == change.Index; });
        // A character drawn from A to B and then from B to C is kept as A to C, so one undo of the
        // stroke brings back A.
        if (same != changes_.end())
            same->After = change.After;
        else
            changes_.push_back(change);
    }
    // The selection follows the same rule as the characters: "before" from the first step, "after"
    // from the latest.
    selectedAfter_ = next->selectedAfter_;
    return true;
}

ExportAddressStep::ExportAddressStep(SetDocument& set, QString before, QString after)
    : QUndoCommand(QStringLiteral("Export address")), set_(set), before_(std::move(before)), after_(std::move(after))
{}

void ExportAddressStep::undo() { set_.ShowExportAddress(before_); }

// The push calls this too, and that is how a new address first gets into the set.
void ExportAddressStep::redo() { set_.ShowExportAddress(after_); }

std::vector<int> AllCharacters()
{
    std::vector<int> all(charset::CharCount);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

}  // namespace

// Saving, or an undo that crosses the saved state, changes whether the set is modified, so the
// history's own signal is passed on. One edit can therefore emit stateChanged twice.
SetDocument::SetDocument() { connect(&history_, &QUndoStack::cleanChanged, this, &SetDocument::stateChanged); }

charset::Rows SetDocument::Character(int index) const
{
    // The characters lie one after another, so number 3 starts at byte 3 * RowsPerChar. The index
    // isn't checked and must be below CharCount.
    charset::Rows rows{};
    std::copy_n(bytes_.begin() + charset::RowsPerChar * index, charset::RowsPerChar, rows.begin());
    return rows;
}

void SetDocument::Change(const QString& name, const charset::Bytes& after, int selectedBefore, int selectedAfter)
{
    Push(name, after, selectedBefore, selectedAfter, 0);
}

void SetDocument::ChangeInStroke(int stroke, const charset::Bytes& after, int selected)
{
    Push("Draw", after, selected, selected, stroke);
}

void SetDocument::Push(const QString& name, const charset::Bytes& after, int selectedBefore, int selectedAfter,
                       int stroke)
{
    // The comparison needs the old bytes, so it comes before they are overwritten. The list may be
    // empty, and the step is pushed all the same.
    std::vector<charset::CharChange> changes = charset::ChangedCharacters(bytes_, after);
    std::vector<int> changed;
    for (const charset::CharChange& change : changes)
        changed.push_back(change.Index);
    bytes_ = after;
    // The stack owns the step and deletes it at once if it merges, and the changes are moved into
    // it; the indexes for the signal were copied out before.
    history_.push(new CharSetStep(*this, name, std::move(changes), selectedBefore, selectedAfter, stroke));
    emit charactersChanged(changed);
    emit stateChanged();
}

void SetDocument::Apply(const std::vector<charset::CharChange>& changes, charset::Side side, int selected)
{
    charset::ApplyChanges(bytes_, changes, side);
    // A negative number leaves the selection alone, as for a step of another history.
    if (selected >= 0)
        emit selectionWanted(selected);
    std::vector<int> changed;
    for (const charset::CharChange& change : changes)
        changed.push_back(change.Index);
    emit charactersChanged(changed);
    emit stateChanged();
}

// Makes no step and doesn't emit stateChanged; callers set the name, path and saved state
// afterwards and then announce them.
void SetDocument::ReplaceAll(const charset::Bytes& bytes)
{
    bytes_ = bytes;
    emit charactersChanged(AllCharacters());
}

void SetDocument::Load(const charset::Bytes& bytes, const QString& name, const QString& savePath)
{
    // The old steps hold changes to the bytes being replaced, so they and the outside marks go
    // first.
    history_.clear();
    outside_.Forget();
    ReplaceAll(bytes);
    MarkSaved(name, savePath);
}

void SetDocument::LoadPart(const charset::Bytes& bytes, const QString& name) { Restore(bytes, name, {}, false); }

void SetDocument::MarkSaved(const QString& name, const QString& savePath)
{
    name_ = name;
    path_ = savePath;
    // IsModified asks both the history and outside_, so both have to take this state as the saved
    // one.
    history_.setClean();
    outside_.MarkSaved();
    emit stateChanged();
}

void SetDocument::Restore(const charset::Bytes& bytes, const QString& name, const QString& savePath, bool saved)
{
    history_.clear();
    outside_.Forget();
    ReplaceAll(bytes);
    name_ = name;
    path_ = savePath;
    // Clearing leaves the history clean, which is right for saved work. For unsaved work the clean
    // state is dropped, so the set is modified even with no step to undo.
    if (!saved)
        history_.resetClean();
    emit stateChanged();
}

void SetDocument::ApplyFromOutside(const std::vector<charset::CharChange>& changes, charset::Side side, int mark)
{
    // The mark is set before the bytes are written, so that IsModified already answers for the new
    // side when Apply emits stateChanged.
    outside_.Show(mark, side == charset::Side::After);
    Apply(changes, side, -1);
}

void SetDocument::MarkUnsaved()
{
    history_.resetClean();
    emit stateChanged();
}

void SetDocument::ChangeExportAddress(const QString& address)
{
    // The current address is copied into the step as its "before" ahead of the push, whose redo
    // overwrites it.
    if (address != exportAddress_)
        history_.push(new ExportAddressStep(*this, exportAddress_, address));
}

void SetDocument::ShowExportAddress(const QString& address)
{
    exportAddress_ = address;
    emit stateChanged();
}
