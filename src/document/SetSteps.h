#pragma once

#include "core/charset/CharSetChanges.h"

#include <QString>
#include <QUndoCommand>

#include <vector>

class SetDocument;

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
