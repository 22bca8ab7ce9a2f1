#pragma once

#include "core/machine/Palette.h"
#include "core/machine/TColor.h"
#include "core/screen/Screen.h"
#include "core/screen/ScreenResize.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileGeometry.h"
#include "core/tiles/TileMap.h"
#include "document/OutsideChanges.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>
#include <vector>

// Clear and Resize, which act on a grid whole; the tile sheet, whose cells are the 256
// places of the tiles, lacks them.
class ScreenDocument;

class WholeGridEdits {
public:
    // Every cell `fill` in its own colour, or what clearing means for the grid.
    virtual void Clear(std::uint8_t fill) = 0;
    // The grid's cells become `width` x `height` against `anchor`, the new ones blank.
    virtual void Resize(int width, int height, screen::Anchor anchor, std::uint8_t placedColor) = 0;

protected:
    ~WholeGridEdits() = default;
};

// What the designer's tools, its view and its commands need of any grid they edit: its
// cells as they are shown and as the tools edit them, what a gesture's patch means, what
// each command means on it or that it lacks the command, its selection and its history.
// Each kind of grid is a class of its own behind this one, so that no window, command or
// tool asks which kind it holds; modified exactly when the history is away from the
// state last opened or saved.
class GridDocument : public QObject {
    Q_OBJECT
public:
    GridDocument();

    // The cells the designer shows.
    virtual const screentools::CellGrid& Shown() const = 0;
    // The cells the tools edit: a screen's own, or one tile number for each tile of a map.
    virtual const screentools::CellGrid& Grid() const = 0;
    virtual screen::Look Look() const = 0;
    // The colour the designer shows the background in: white on a fresh screen, the
    // palette's colour of the background once one was chosen, opened or restored.
    TColor ShownBackground() const { return shownBackground_; }
    // The same in the palette `colors`: the palette's colour of the background once one
    // was chosen, opened or restored.
    TColor ShownBackground(const palette::PaletteTable& colors) const;
    // The shown cells `region` of them covers, in the grid's look.
    screen::ScreenData ShownCells(const screentools::Region& region) const;
    screen::ScreenData ShownCells() const;

    // How the shown cells group into the cells of Grid(): a map's tools work in tiles.
    virtual tiles::TileGeometry ToolGeometry() const { return {}; }
    // What a tool's write of `placed` would show at `shownCell` of the cell it writes.
    virtual screentools::Content ShownOfWrite(screentools::Content placed, screen::Cell shownCell) const;
    // What the status bar adds about `shownCell`, such as the tile that holds it.
    virtual QString CellNote(screen::Cell shownCell) const;
    // The tiles whose edges the view draws over the cells, if it draws any.
    virtual std::optional<tiles::TileGeometry> TileEdges() const { return std::nullopt; }

    // The cells a tool's gesture wrote, as one step; steps of the same nonzero `gesture`,
    // one after the other, become one step. A patch that changes nothing is no step.
    virtual void ChangeCells(const QString& name, const screentools::Patch& patch, int gesture) = 0;
    // The look becomes `after` as one step; with `backgroundShown` the background is
    // shown in its palette colour from now on.
    virtual void ChangeLook(const QString& name, const screen::Look& after, bool backgroundShown) = 0;

    // Whether the buttons and keys place tile numbers, and a region copied or pasted is of
    // tile numbers, rather than characters.
    virtual bool PlacesTiles() const { return false; }
    // Whether text can be typed and pasted as text: its cells take characters.
    virtual bool TakesText() const { return true; }
    // The screen whose own cells a screen's files and pictures fill and Optimise
    // characters renumbers, where the grid is one; maps and the sheet hold tiles instead.
    virtual ScreenDocument* OwnCells() { return nullptr; }
    virtual const ScreenDocument* OwnCells() const { return nullptr; }
    // What a message calls the grid: "a screen", "a map".
    virtual QString Called() const = 0;
    // Clear and Resize, where the grid offers them.
    virtual WholeGridEdits* WholeEdits() { return nullptr; }
    // What Cut and Delete leave in a selection, in the colour cells are placed in.
    virtual screentools::Content Cleared(std::uint8_t placedColor) const;
    // The tile numbers of a grid made of tiles; nothing for any other.
    virtual std::optional<tiles::TileMap> Map() const { return std::nullopt; }

    // The region the Select tool chose on this grid, in cells of Grid().
    const std::optional<screentools::Region>& Selection() const { return selection_; }
    void SetSelection(const std::optional<screentools::Region>& selection);

    // Away from the state last opened or saved: by this history, or by a step of another
    // one that changed the grid too.
    bool IsModified() const { return !history_.isClean() || !outside_.AtSaved(); }
    // A mark for a step of another history that changes this grid.
    int NewOutsideMark() { return outside_.NewMark(); }
    // What a project calls the grid.
    const QString& Name() const { return name_; }
    void SetName(const QString& name);
    // The file the grid was last opened from or saved to; empty for one never saved,
    // which the designer calls "Untitled".
    const QString& FilePath() const { return filePath_; }
    void SetFilePath(const QString& path);
    QUndoStack& History() { return history_; }
    // The grid was opened from or written to a file: this state counts as saved.
    void MarkSaved();
    // The grid was opened from a file that held only part of it: no state of its history
    // is saved, so the mix is written nowhere without being asked for.
    void MarkUnsaved();

signals:
    // After cells changed, their indexes in ascending order.
    void cellsChanged(const std::vector<int>& cells);
    // After tiles of a map showed other cells, the tiles' numbers in ascending order.
    void tilesShown(const std::vector<int>& tiles);
    // After the background, its shown colour, the mode or a colour of the mode changed,
    // or the size, which touches every cell.
    void backgroundChanged();
    // After the grid took another size, just before backgroundChanged.
    void sizeChanged();
    // Any change of the grid or of whether it is modified.
    void stateChanged();
    void nameChanged();
    void selectionChanged();

protected:
    void SetShownBackground(TColor shown) { shownBackground_ = shown; }
    // The step of another history under `mark` was made or repeated (`applied`), or taken back.
    void ShowOutsideChange(int mark, bool applied) { outside_.Show(mark, applied); }
    // The grid started afresh in a state no step of another history made.
    void ForgetOutsideChanges() { outside_.Forget(); }

private:
    TColor shownBackground_ = clWhite;
    std::optional<screentools::Region> selection_;
    QUndoStack history_;
    OutsideChanges outside_;
    QString filePath_;
    QString name_ = QStringLiteral("Screen 1");
};
