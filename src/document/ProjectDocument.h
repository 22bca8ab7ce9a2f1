#pragma once

#include "core/formats/Project.h"
#include "document/GridDocument.h"
#include "document/ScreenDocument.h"
#include "document/SetDocument.h"
#include "document/TileSheetDocument.h"
#include "document/TilesDocument.h"

#include <QObject>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The project: its sets, the tiles and their sheet, the screens and maps in their order
// with one of them current, each shown in one of the sets, the file it is kept in, which
// chunks of a newer version it keeps, and whether it is saved. Made in main() and handed
// to every window, so that no window keeps a document another one needs.
class ProjectDocument : public QObject {
    Q_OBJECT
public:
    ProjectDocument();

    // The set the current screen is shown in, which the main window edits; the tile sheet
    // shows in the set of the map it is opened from.
    SetDocument& Set() { return ScreenAt(current_).ShownIn(); }
    const SetDocument& Set() const { return ScreenAt(current_).ShownIn(); }
    // The sets in their order; there is always at least one, and a screen made without
    // one is shown in the first.
    int SetCount() const { return int(sets_.size()); }
    SetDocument& SetAt(int number) { return *sets_[std::size_t(number)]; }
    const SetDocument& SetAt(int number) const { return *sets_[std::size_t(number)]; }
    int SetNumberOf(const SetDocument& set) const;
    const SetDocument& SetOfScreen(int index) const { return ScreenAt(index).ShownIn(); }
    // Whether another screen than `screen` is shown in its set.
    bool SetIsShared(const ScreenDocument& screen) const;
    // Whether any screen is shown in `set`.
    bool SetIsShown(const SetDocument& set) const;
    // A set added after the others, for a step that may take it back with TakeSet.
    SetDocument& AddSet(std::unique_ptr<SetDocument> set);
    // The set out of the project, for a step that may add it again; no screen shows it.
    std::unique_ptr<SetDocument> TakeSet(SetDocument& set);
    // One side of a step that shows `screen` in another of the project's sets.
    void ShowInSet(ScreenDocument& screen, SetDocument& set);
    // The screen the designer shows and edits: the current one, or the tile sheet while
    // the tiles are edited.
    GridDocument& Screen()
    {
        return editingTiles_ ? static_cast<GridDocument&>(tileSheet_) : *screens_[std::size_t(current_)];
    }
    const GridDocument& Screen() const
    {
        return editingTiles_ ? static_cast<const GridDocument&>(tileSheet_) : *screens_[std::size_t(current_)];
    }

    // The screens in their order; there is always at least one.
    int ScreenCount() const { return int(screens_.size()); }
    ScreenDocument& ScreenAt(int index) { return *screens_[std::size_t(index)]; }
    const ScreenDocument& ScreenAt(int index) const { return *screens_[std::size_t(index)]; }
    int CurrentScreen() const { return current_; }
    void SetCurrentScreen(int index);
    // A screen made from `data` with its own empty history, placed at `index` and made
    // current.
    ScreenDocument& InsertScreen(int index, const QString& name, const screen::ScreenData& data);
    // The same for a map of the project's tiles, in `look`.
    ScreenDocument& InsertMap(int index, const QString& name, const tiles::TileMap& map, const screen::Look& look);
    // Drops the screen at `index`; the last one stays.
    void RemoveScreen(int index);
    void MoveScreen(int from, int to);
    // Drops every screen but the current one, which keeps its history, and every set but
    // its set, which becomes the first.
    void KeepOnlyCurrentScreen();
    struct NamedScreen {
        QString Name;
        screen::ScreenData Data;
        std::optional<tiles::TileMap> Map = std::nullopt;
        // Of the sets as they are when the screens are replaced.
        int SetNumber = 0;
    };
    // Every screen replaced by `screens`, at least one, each with a history of its own at a
    // saved state, the first one current; `kept` are what a newer version wrote into the
    // project that this one keeps for its next save.
    void ReplaceScreens(const std::vector<NamedScreen>& screens, const std::vector<project::Chunk>& kept,
                        const tiles::TileSet& tiles = {});
    // Every set after the first dropped and `sets` added after it, each from a file, as a
    // project read or recovered holds them; done before the screens shown in them come.
    void ReplaceOtherSets(std::vector<std::unique_ptr<SetDocument>> sets);
    const std::vector<project::Chunk>& KeptChunks() const { return keptChunks_; }
    // The project's animations and character cycles, which the editor keeps for its next
    // save as the file held them.
    struct Animations {
        std::vector<project::ProjectAnimation> Played;
        std::vector<animation::CharacterCycle> Cycles;
    };
    void KeepAnimations(Animations animations) { animations_ = std::move(animations); }
    const Animations& KeptAnimations() const { return animations_; }
    // The tiles the project's maps are built from.
    const tiles::TileSet& Tiles() const { return tileSet_.Tiles(); }
    TilesDocument& TileSet() { return tileSet_; }
    // The tile set laid out as one screen, whose history holds every change of the tiles.
    TileSheetDocument& TileSheet() { return tileSheet_; }
    const TileSheetDocument& TileSheet() const { return tileSheet_; }
    // Whether the designer shows the tile sheet rather than the current screen; the sheet
    // takes the display settings of the map it is opened from.
    bool EditsTiles() const { return editingTiles_; }
    void EditTiles(bool on);
    // Whether the set and the screens are one project, kept in ProjectPath (empty for a
    // project never saved). A second screen makes one of the loose set and screen.
    bool HasProject() const { return hasProject_; }
    const QString& ProjectPath() const { return projectPath_; }
    // The project file's name, or "Untitled".
    QString ProjectName() const;
    void StartProject();
    void EndProject();
    // The project was opened from or written to `path`: every screen and the set count as
    // saved with it.
    void MarkProjectSaved(const QString& path);
    // Whether anything the project file holds is unsaved: the set, a screen, or which
    // screens there are, their names and their order.
    bool ProjectModified() const;
    // The same without the sets: a screen, or the list of screens.
    bool ScreensModified() const;
    // Whether any of the sets is unsaved.
    bool SetsModified() const;
    // Whether which screens there are, their names or their order changed since saved.
    bool ListModified() const { return listModified_; }
    // The project as crash recovery kept it.
    void RestoreProject(bool hasProject, const QString& path, bool listModified);

    // Calls `link` with the current screen now and whenever another becomes current; what
    // `link` connects with `context` as receiver ends when its screen stops being current.
    void FollowScreen(QObject* owner, const std::function<void(GridDocument& screen, QObject* context)>& link);
    // The same for the current screen's set, whenever another set becomes the one shown.
    void FollowSet(QObject* owner, const std::function<void(SetDocument& set, QObject* context)>& link);

signals:
    // Another screen became current.
    void currentScreenChanged();
    // A screen came, went, moved or was renamed.
    void screensChanged();
    // Any screen changed or became saved or unsaved.
    void screenStateChanged();
    // The current screen is now shown in another set.
    void currentSetChanged();
    // A set came or went, or any set changed its characters, name or saved state.
    void setsChanged();
    // A project began or ended, or was saved or changed its file.
    void projectChanged();

private:
    // Calls `link` with `current()` now and whenever `changed` is emitted; what `link`
    // connects with the context it is given ends at the next change.
    template <typename Document>
    void Follow(QObject* owner, void (ProjectDocument::*changed)(), const std::function<Document&()>& current,
                const std::function<void(Document& document, QObject* context)>& link);
    void Adopt(ScreenDocument& screen);
    void AdoptSet(SetDocument& set);
    // Says so when the current screen's set is another than last said.
    void FollowCurrentSet();
    // A screen or map of `named`, followed by the editor, with a history of its own at a
    // saved state or none.
    std::unique_ptr<ScreenDocument> MadeScreen(const NamedScreen& named, bool saved);
    // Places `screen` at `index` and makes it current.
    ScreenDocument& Insert(int index, std::unique_ptr<ScreenDocument> screen);
    void ListChanged();
    void ResetTiles(const tiles::TileSet& tiles);

    std::vector<std::unique_ptr<SetDocument>> sets_;
    std::vector<std::unique_ptr<ScreenDocument>> screens_;
    const SetDocument* followedSet_ = nullptr;
    int current_ = 0;
    bool hasProject_ = false;
    bool listModified_ = false;
    QString projectPath_;
    std::vector<project::Chunk> keptChunks_;
    Animations animations_;
    TilesDocument tileSet_;
    TileSheetDocument tileSheet_{tileSet_};
    bool editingTiles_ = false;
};
