#pragma once

#include "core/charset/CharSet.h"
#include "core/charset/CharSetChanges.h"
#include "document/OutsideChanges.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <vector>

// A character set being edited: its 2048 bytes, the name and path it was read from or
// saved as, the address its exports load at, and the history of its changes. It is
// modified exactly when its history, or a step of another one that changed its
// characters, is away from the state last read or saved.
class SetDocument : public QObject {
    Q_OBJECT
public:
    SetDocument();

    const charset::Bytes& Bytes() const { return bytes_; }
    charset::Rows Character(int index) const;
    const QString& Name() const { return name_; }
    // Where Save writes; empty when Save has to ask, as after reading a program file.
    const QString& Path() const { return path_; }
    const QString& ExportAddress() const { return exportAddress_; }
    // The address as a file or crash recovery kept it: no step, and saved or not as before.
    void SetExportAddress(const QString& address) { exportAddress_ = address; }
    // The user's new address as one step, which makes the set unsaved as any edit does;
    // the same address again is no step.
    void ChangeExportAddress(const QString& address);

    bool IsModified() const { return !history_.isClean() || !outside_.AtSaved(); }
    QUndoStack& History() { return history_; }

    // One step called `name` from the set as it is to `after`, made and recorded; undo and
    // redo select the character selected on their side. A step is made even when no byte
    // changes, as every edit of a character counts as unsaved work.
    void Change(const QString& name, const charset::Bytes& after, int selectedBefore, int selectedAfter);
    // The same for one stroke of drawing: steps of the same `stroke` number, one after
    // the other, become one step.
    void ChangeInStroke(int stroke, const charset::Bytes& after, int selected);

    // A set read from a file: its history starts afresh, at a saved state.
    void Load(const charset::Bytes& bytes, const QString& name, const QString& savePath);
    // A set of which a file held only the first bytes, the rest kept from before: the mix
    // is in no file, so it counts as unsaved and Save has to ask where it goes.
    void LoadPart(const charset::Bytes& bytes, const QString& name);
    // The set was written to a file: this state counts as saved from now on.
    void MarkSaved(const QString& name, const QString& savePath);
    // Work brought back after a crash, saved or not as it was then; undo never leads
    // back to a state that counts as saved.
    void Restore(const charset::Bytes& bytes, const QString& name, const QString& savePath, bool saved);

    // Writes one side of `changes` for a step of this or another document's history;
    // `selected` is the character the step was made on, or -1 to leave the selection.
    void Apply(const std::vector<charset::CharChange>& changes, charset::Side side, int selected);
    // A mark for a step of another history that changes the set's characters.
    int NewOutsideMark() { return outside_.NewMark(); }
    // Writes one side of such a step, with the selection left as it is.
    void ApplyFromOutside(const std::vector<charset::CharChange>& changes, charset::Side side, int mark);
    // No state reached by undo and redo counts as saved any more, as after an edit no
    // history holds.
    void MarkUnsaved();
    // Writes one side of an ExportAddressStep.
    void ShowExportAddress(const QString& address);

signals:
    // After bytes changed; the indexes in ascending order.
    void charactersChanged(const std::vector<int>& characters);
    // An undo or a redo asks for the character its step was made on to be selected.
    void selectionWanted(int character);
    // The name, the path or whether the set is modified may have changed.
    void stateChanged();

private:
    void Push(const QString& name, const charset::Bytes& after, int selectedBefore, int selectedAfter, int stroke);
    void ReplaceAll(const charset::Bytes& bytes);

    charset::Bytes bytes_{};
    QString name_ = "Untitled";
    QString path_;
    QString exportAddress_ = "2000";
    QUndoStack history_;
    OutsideChanges outside_;
};
