#pragma once

#include "core/charset/CharSetChanges.h"
#include "core/machine/TColor.h"
#include "core/screen/Screen.h"
#include "core/screen/ScreenChanges.h"
#include "core/tiles/TileSet.h"
#include "core/tiles/TileSheet.h"

#include <QPointer>
#include <QUndoCommand>

#include <vector>

class ScreenDocument;
class SetDocument;
class TileSheetDocument;
class TilesDocument;

// What one step changed on a screen other than the one whose history holds it, under the
// mark the screen gave the step; a screen deleted since is passed over.
struct OtherScreenChange {
    QPointer<ScreenDocument> Screen;
    screen::ScreenChanges Changes;
    int Mark = 0;
};

// What one step of a screen's history changed in the set, under the mark the set gave it.
struct SetChange {
    SetDocument* Set = nullptr;
    std::vector<charset::CharChange> Changes;
    int Mark = 0;
};

// One step of a screen's history: the cells an edit changed, the background with the
// colour it was shown in, the mode and its colours, and for a picture read as a screen and its characters, the
// characters of the set too, and for a set rewritten for every screen, those screens' cells. It is pushed once the edit
// is made, so its first redo has nothing left to do. Steps of one stroke of placing merge into the first.
class ScreenStep : public QUndoCommand {
public:
    ScreenStep(ScreenDocument& screen, const QString& name, screen::ScreenChanges changes, TColor shownBefore,
               TColor shownAfter, int stroke);
    // A step that also changed `set` and the `others` screens, taken back and repeated with
    // the screen.
    ScreenStep(ScreenDocument& screen, const QString& name, screen::ScreenChanges changes, TColor shownBefore,
               TColor shownAfter, SetChange set, std::vector<OtherScreenChange> others = {});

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
    SetChange set_;
    std::vector<OtherScreenChange> others_;
    bool made_ = true;
};

// One step of the tile sheet's history: the tile set before and after, and the tile
// numbers of the maps it renumbered.
class TileSetStep : public QUndoCommand {
public:
    TileSetStep(TilesDocument& tiles, const QString& name, tiles::TileSet before, tiles::TileSet after,
                std::vector<OtherScreenChange> maps);

    void undo() override;
    void redo() override;

private:
    void Show(screen::Side side);

    TilesDocument& tiles_;
    tiles::TileSet before_;
    tiles::TileSet after_;
    std::vector<OtherScreenChange> maps_;
};

// The cells a gesture drew on the tile sheet, as the tiles' cells they changed. It is
// pushed once they are written, so its first redo has nothing left to do. Steps of one
// stroke merge into the first.
class SheetStep : public QUndoCommand {
public:
    SheetStep(TilesDocument& tiles, const QString& name, tiles::SheetChanges changes, int stroke);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    TilesDocument& tiles_;
    tiles::SheetChanges changes_;
    int stroke_ = 0;
    bool made_ = true;
};

// A change of the tile sheet's look alone: its cells are the tiles'.
class LookStep : public QUndoCommand {
public:
    LookStep(TileSheetDocument& sheet, const QString& name, screen::Look before, TColor shownBefore, screen::Look after,
             TColor shownAfter);

    void undo() override;
    void redo() override;

private:
    TileSheetDocument& sheet_;
    screen::Look before_;
    TColor shownBefore_;
    screen::Look after_;
    TColor shownAfter_;
};
