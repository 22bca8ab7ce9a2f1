#pragma once

#include "core/CharSet.h"
#include "core/Screen.h"
#include "core/ScreenChanges.h"
#include "core/ScreenTools.h"
#include "core/TColor.h"
#include "core/TileMap.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>
#include <vector>

class SetDocument;

// The designer's screen being edited: its codes, colours and background, and the
// history of its changes; modified exactly when the history is away from the state
// last opened or saved. It lives as long as the editor, so the designer shows the
// screen as it was left whenever it is opened.
class ScreenDocument : public QObject {
    Q_OBJECT
public:
    ScreenDocument();

    const screen::ScreenData& Data() const { return data_; }
    // The colour the designer shows the background in: white on a fresh screen, the
    // palette's colour of the background once one was chosen, opened or restored.
    TColor ShownBackground() const { return shownBackground_; }

    bool IsModified() const { return !history_.isClean(); }
    // A screen read as a map of tiles keeps its map, which it is saved as again while its
    // cells stay as read; once they are edited here, the cells are what is kept.
    void KeepMap(const std::optional<tiles::TileMap>& map);
    std::optional<tiles::TileMap> MapIfUnedited() const;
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
    // were is no step.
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
    // that takes back the characters of `set` with the screen, and leaves the set unsaved.
    void ChangeWithSet(const QString& name, const screen::ScreenData& after, SetDocument& set,
                       const charset::Bytes& setAfter);
    struct OtherScreen {
        ScreenDocument* Screen;
        screen::ScreenData After;
    };
    // A set rewritten for every screen that uses it: one step of this history that takes
    // back the set's characters and the `others` screens' cells with this screen's, and
    // leaves the set and those screens unsaved.
    void ChangeWithSetAndScreens(const QString& name, const screen::ScreenData& after, SetDocument& set,
                                 const charset::Bytes& setAfter, const std::vector<OtherScreen>& others);
    // Work brought back after a crash, saved or not as it was then, with a history of
    // its own.
    void Restore(const screen::ScreenData& data, bool saved);

    // Writes one side of a step of this or another history.
    void Apply(const screen::ScreenChanges& changes, screen::Side side, TColor shownBackground);

signals:
    // After cells changed, their indexes in ascending order.
    void cellsChanged(const std::vector<int>& cells);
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

    screen::ScreenData data_ = screen::FreshScreen();
    TColor shownBackground_ = clWhite;
    QUndoStack history_;
    QString filePath_;
    QString name_ = QStringLiteral("Screen 1");
    std::optional<tiles::TileMap> map_;
    screen::ScreenData mapCells_;
};
