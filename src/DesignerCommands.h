#pragma once

#include "core/ScreenChanges.h"
#include "core/TColor.h"

#include <QUndoCommand>

class TDesignerForm;

// One step of the designer's history: the cells an edit changed and, for Open, the
// background with the colour its panel showed. It is pushed once the edit is made, so
// its first redo has nothing left to do.
class ScreenStep : public QUndoCommand {
public:
    ScreenStep(TDesignerForm& form, const QString& name, screen::ScreenChanges changes, TColor panelBefore,
               TColor panelAfter);

    void undo() override;
    void redo() override;

private:
    void Show(screen::Side side, TColor panel);

    TDesignerForm& form_;
    screen::ScreenChanges changes_;
    TColor panelBefore_;
    TColor panelAfter_;
    bool made_ = true;
};
