#pragma once

#include "core/CharSetChanges.h"

#include <QUndoCommand>

#include <vector>

class TMainForm;

// One step of the main window's history: the characters an edit changed, with the
// character selected before and after it. It is pushed once the edit is made, so its
// first redo has nothing left to do.
class CharSetStep : public QUndoCommand {
public:
    CharSetStep(TMainForm& form, const QString& name, std::vector<charset::CharChange> changes, int selectedBefore,
                int selectedAfter);

    void undo() override;
    void redo() override;

private:
    void Show(charset::Side side, int selected);

    TMainForm& form_;
    std::vector<charset::CharChange> changes_;
    int selectedBefore_;
    int selectedAfter_;
    bool made_ = true;
};
