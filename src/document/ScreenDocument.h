#pragma once

#include "core/charset/CharSet.h"
#include "core/machine/TColor.h"
#include "core/screen/Screen.h"
#include "core/screen/ScreenChanges.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileGeometry.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"
#include "core/tiles/TileSheet.h"
#include "document/OutsideChanges.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>
#include <vector>

class SetDocument;
class TilesDocument;

// The designer's screen being edited: its codes, colours and background, and the
// history of its changes; modified exactly when the history is away from the state
// last opened or saved. It lives as long as the editor, so the designer shows the
// screen as it was left whenever it is opened.
//
// A map is a screen whose edited grid holds tile numbers, one per tile, and whose cells
// are those its tiles show; the tile sheet is a screen whose cells are the tile set's,
// so that the tools draw tiles as they draw screens. Both follow the tile set as it
// changes.
class ScreenDocument : public QObject {
    Q_OBJECT
public:
    enum class Kind { Screen, Map, TileSheet };

    ScreenDocument();

    // The cells the designer shows and exports.
    const screen::ScreenData& Data() const { return kind_ == Kind::Map ? shown_ : data_; }
    // What the tools edit and every step changes: the cells, or a map's tile numbers in
    // its codes with colours 0. Whole edits such as a mode or a size are made from it.
    const screen::ScreenData& Edited() const { return data_; }
    Kind Is() const { return kind_; }
    bool IsMap() const { return kind_ == Kind::Map; }
    bool IsTileSheet() const { return kind_ == Kind::TileSheet; }
    // The screen becomes a map of the tiles in `tiles`: its edited codes are tile numbers.
    void BecomeMap(TilesDocument& tiles);
    // The screen becomes the sheet of `tiles`, its cells theirs from now on.
    void BecomeTileSheet(TilesDocument& tiles);
    // The sheet shows its tiles in the mode, colours and background of `from`, as no step.
    void TakeDisplay(const screen::ScreenData& from);
    // A map's tile numbers; nothing for any other screen.
    std::optional<tiles::TileMap> Map() const;
    // The tile set of a map or the sheet.
    const tiles::TileSet* Tiles() const;
    // How the shown cells group into the cells the tools edit: a map's tools work in tiles.
    tiles::TileGeometry ToolGeometry() const;
    // The colour the designer shows the background in: white on a fresh screen, the
    // palette's colour of the background once one was chosen, opened or restored.
    TColor ShownBackground() const { return shownBackground_; }

    // Away from the state last opened or saved: by this history, or by a step of another
    // one that changed the screen too.
    bool IsModified() const { return !history_.isClean() || !outside_.AtSaved(); }
    // What a project calls the screen.
    const QString& Name() const { return name_; }
    void SetName(const QString& name);
    // The file the screen was last opened from or saved to; empty for a screen never
    // saved, which the designer calls "Untitled".
    const QString& FilePath() const { return filePath_; }
    void SetFilePath(const QString& path);
    QUndoStack& History() { return history_; }

    // One step called `name` from the screen as it is to `after`, made and recorded;
    // a change that leaves every cell, the background, the mode and its colours as they
    // were is no step. `after` is made from Edited(); the sheet's cells are the tile set's,
    // so on the sheet only the mode, its colours and the background are taken.
    void Change(const QString& name, const screen::ScreenData& after);
    // The same, with the background shown in its palette colour from now on.
    void ChangeWithBackground(const QString& name, const screen::ScreenData& after);
    // The cells a tool's gesture wrote, as one step; steps of the same nonzero `gesture`,
    // one after the other, become one step. A patch that changes nothing is no step.
    void ChangeCells(const QString& name, const screentools::Patch& patch, int gesture);
    // The screen was opened from or written to a file: this state counts as saved.
    void MarkSaved();
    // The screen was opened from a file that held only part of it: no state of its history
    // is saved, so the mix is written nowhere without being asked for.
    void MarkUnsaved();
    // A picture read as a screen and the characters it needs: one step of this history
    // that takes back the characters of `set` with the screen; the set is saved again
    // whenever the step is back where it was at the set's save.
    void ChangeWithSet(const QString& name, const screen::ScreenData& after, SetDocument& set,
                       const charset::Bytes& setAfter);
    struct OtherScreen {
        ScreenDocument* Screen;
        screen::ScreenData After;
    };
    // A set rewritten for every screen that uses it: one step of this history that takes
    // back the set's characters and the `others` screens' cells with this screen's, each
    // of them saved again as the set is after Import image.
    void ChangeWithSetAndScreens(const QString& name, const screen::ScreenData& after, SetDocument& set,
                                 const charset::Bytes& setAfter, const std::vector<OtherScreen>& others);
    struct OtherMap {
        ScreenDocument* Map;
        tiles::TileMap After;
    };
    // The sheet's tile set becomes `after`, with the tile numbers of the `maps` it renumbers,
    // as one step of the sheet's history; steps of the same nonzero `gesture`, one after
    // the other, become one step.
    void ChangeTiles(const QString& name, const tiles::TileSet& after, int gesture,
                     const std::vector<OtherMap>& maps = {});
    // Work brought back after a crash, saved or not as it was then, with a history of
    // its own.
    void Restore(const screen::ScreenData& data, bool saved);

    // Writes one side of a step of this history.
    void Apply(const screen::ScreenChanges& changes, screen::Side side, TColor shownBackground);
    // A mark for a step of another history that changes this screen's cells.
    int NewOutsideMark() { return outside_.NewMark(); }
    // Writes one side of such a step, the background shown as it is.
    void ApplyFromOutside(const screen::ScreenChanges& changes, screen::Side side, int mark);

signals:
    // After cells changed, their indexes in ascending order.
    void cellsChanged(const std::vector<int>& cells);
    // After tiles of a map showed other cells, the tiles' numbers in ascending order.
    void tilesShown(const std::vector<int>& tiles);
    // After the background, its shown colour, the mode or a colour of the mode changed,
    // or the size, which touches every cell.
    void backgroundChanged();
    // After the screen took another size, just before backgroundChanged.
    void sizeChanged();
    // Any change of the screen or of whether it is modified.
    void stateChanged();
    void nameChanged();

private:
    void Push(const QString& name, const screen::ScreenData& after, TColor shownAfter, int stroke);
    void PushWithSet(const QString& name, const screen::ScreenData& after, TColor shownAfter, SetDocument& set,
                     const charset::Bytes& setAfter, const std::vector<OtherScreen>& others);
    // What the views redraw after a change: its cells, or all of them.
    struct Shown {
        bool Resized = false;
        bool All = false;
        std::vector<int> Cells;
    };
    static Shown ShownOf(const screen::ScreenChanges& changes, bool shownBackgroundChanged);
    void ShowChanges(const Shown& shown);
    // A map's cells of the grid's changed indexes, in ascending order.
    std::vector<int> ShowTilesAt(const std::vector<int>& indexes);
    void ShowTiles(const std::vector<int>& tiles);
    void ShowAllTiles();
    // A map's cells expanded afresh from its tile numbers.
    void ExpandShown();
    void FollowTiles(Kind kind, TilesDocument& tiles);

    Kind kind_ = Kind::Screen;
    TilesDocument* tiles_ = nullptr;
    screen::ScreenData data_ = screen::FreshScreen();
    // A map's cells, expanded from data_ through the tile set.
    screen::ScreenData shown_;
    // Where a map's tiles lie, made at the first change of the tiles after a change of the
    // grid, so that drawing on the sheet rewrites only the places of the tiles it changed.
    std::optional<tiles::TilePlaces> places_;
    TColor shownBackground_ = clWhite;
    QUndoStack history_;
    OutsideChanges outside_;
    QString filePath_;
    QString name_ = QStringLiteral("Screen 1");
};
