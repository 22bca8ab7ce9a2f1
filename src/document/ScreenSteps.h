#pragma once

#include "core/CharSetChanges.h"
#include "core/ScreenChanges.h"
#include "core/TColor.h"

#include <QUndoCommand>

#include <vector>

class ScreenDocument;
class SetDocument;

// One step of a screen's history: the cells an edit changed, the background with the
// colour it was shown in, the mode and its colours, and for a picture read as a screen and its characters, the
// characters of the set too. It is pushed once the edit is made, so its first redo
// has nothing left to do. Steps of one stroke of placing merge into the first.
class ScreenStep : public QUndoCommand {
public:
    ScreenStep(ScreenDocument& screen, const QString& name, screen::ScreenChanges changes, TColor shownBefore,
               TColor shownAfter, int stroke);
    // A step that also changed `set`, taken back and repeated with the screen.
    ScreenStep(ScreenDocument& screen, const QString& name, screen::ScreenChanges changes, TColor shownBefore,
               TColor shownAfter, SetDocument& set, std::vector<charset::CharChange> setChanges);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Show(screen::Side side);

    ScreenDocument& screen_;
    screen::ScreenChanges changes_;
    TColor shownBefore_;
    TColor shownAfter_;
    int stroke_ = 0;
    SetDocument* set_ = nullptr;
    std::vector<charset::CharChange> setChanges_;
    bool made_ = true;
};
