#include "document/SetDocument.h"

#include "document/SetSteps.h"

#include <algorithm>
#include <numeric>

namespace {

std::vector<int> AllCharacters()
{
    std::vector<int> all(charset::CharCount);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

}  // namespace

SetDocument::SetDocument() { connect(&history_, &QUndoStack::cleanChanged, this, &SetDocument::stateChanged); }

charset::Rows SetDocument::Character(int index) const
{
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
    std::vector<charset::CharChange> changes = charset::ChangedCharacters(bytes_, after);
    std::vector<int> changed;
    for (const charset::CharChange& change : changes)
        changed.push_back(change.Index);
    bytes_ = after;
    history_.push(new CharSetStep(*this, name, std::move(changes), selectedBefore, selectedAfter, stroke));
    emit charactersChanged(changed);
    emit stateChanged();
}

void SetDocument::Apply(const std::vector<charset::CharChange>& changes, charset::Side side, int selected)
{
    charset::ApplyChanges(bytes_, changes, side);
    if (selected >= 0)
        emit selectionWanted(selected);
    std::vector<int> changed;
    for (const charset::CharChange& change : changes)
        changed.push_back(change.Index);
    emit charactersChanged(changed);
    emit stateChanged();
}

void SetDocument::ReplaceAll(const charset::Bytes& bytes)
{
    bytes_ = bytes;
    emit charactersChanged(AllCharacters());
}

void SetDocument::Load(const charset::Bytes& bytes, const QString& name, const QString& savePath)
{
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
    if (!saved)
        history_.resetClean();
    emit stateChanged();
}

void SetDocument::ApplyFromOutside(const std::vector<charset::CharChange>& changes, charset::Side side, int mark)
{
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
    if (address != exportAddress_)
        history_.push(new ExportAddressStep(*this, exportAddress_, address));
}

void SetDocument::ShowExportAddress(const QString& address)
{
    exportAddress_ = address;
    emit stateChanged();
}
