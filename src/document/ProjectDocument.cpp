/*
 * Keeps the sets, the screens and the tile sheet together and turns changes in them into the
 * signals that views follow. The set on show is not stored but read from the current screen, so
 * followedSet_ remembers the one last announced and FollowCurrentSet compares against it. Screens
 * refer to sets that sets_ owns, so a set may go only once no screen is shown in it. Fields are
 * brought up to date before the signals go out, because slots read them back through Screen() and
 * Set().
 */
#include "document/ProjectDocument.h"

#include "document/MapDocument.h"

#include <QFileInfo>

#include <algorithm>

ProjectDocument::ProjectDocument()
{
    sets_.push_back(std::make_unique<SetDocument>());
    AdoptSet(*sets_.back());
    screens_.push_back(std::make_unique<ScreenDocument>());
    screens_.back()->ShowIn(*sets_.front());
    Adopt(*screens_.back());
    // Recorded without a signal, as nothing can be connected to this object while it is being
    // constructed.
    followedSet_ = &Set();
    connect(&tileSheet_, &GridDocument::stateChanged, this, &ProjectDocument::screenStateChanged);
}

void ProjectDocument::AdoptSet(SetDocument& set)
{
    connect(&set, &SetDocument::stateChanged, this, &ProjectDocument::setsChanged);
    connect(&set, &SetDocument::charactersChanged, this, &ProjectDocument::setsChanged);
}

// Sets are compared by address, so calling this with no change emits nothing. The new set is
// recorded before the signal, so a slot that leads back here does not announce it twice.
void ProjectDocument::FollowCurrentSet()
{
    if (followedSet_ == &Set())
        return;
    followedSet_ = &Set();
    emit currentSetChanged();
}

// Finds the set by address. One the project does not own gives SetCount(), one past the last valid
// number.
int ProjectDocument::SetNumberOf(const SetDocument& set) const
{
    const auto found = std::find_if(sets_.begin(), sets_.end(),
                                    [&](const std::unique_ptr<SetDocument>& own) { return own.get() == &set; });
    return int(found - sets_.begin());
}

bool ProjectDocument::SetIsShared(const ScreenDocument& screen) const
{
    return std::any_of(screens_.begin(), screens_.end(), [&](const std::unique_ptr<ScreenDocument>& other) {
        return other.get() != &screen && &other->ShownIn() == &screen.ShownIn();
    });
}

bool ProjectDocument::SetIsShown(const SetDocument& set) const
{
    return std::any_of(screens_.begin(), screens_.end(),
                       [&](const std::unique_ptr<ScreenDocument>& screen) { return &screen->ShownIn() == &set; });
}

SetDocument& ProjectDocument::AddSet(std::unique_ptr<SetDocument> set)
{
    // Taken before the move, which leaves `set` null. The document itself stays where it is when
    // the vector grows, so references to it hold.
    SetDocument& added = *set;
    sets_.push_back(std::move(set));
    AdoptSet(added);
    // As a second screen does, a second set makes a project of the loose set and screen.
    if (!hasProject_) {
        hasProject_ = true;
        emit projectChanged();
    }
    emit setsChanged();
    return added;
}

std::unique_ptr<SetDocument> ProjectDocument::TakeSet(SetDocument& set)
{
    const auto found = sets_.begin() + SetNumberOf(set);
    std::unique_ptr<SetDocument> taken = std::move(*found);
    sets_.erase(found);
    // Undoes AdoptSet. Otherwise a set outside the project would still emit setsChanged, and
    // adding it again would connect it twice.
    disconnect(taken.get(), nullptr, this, nullptr);
    emit setsChanged();
    return taken;
}

void ProjectDocument::ShowInSet(ScreenDocument& screen, SetDocument& set)
{
    screen.ShowIn(set);
    // No set came or went, but what SetIsShared and SetIsShown answer may have changed.
    emit setsChanged();
    FollowCurrentSet();
}

void ProjectDocument::ReplaceOtherSets(std::vector<std::unique_ptr<SetDocument>> sets)
{
    // The screens and then the views move to the first set before the others are destroyed;
    // resizing first would leave screens referring to sets that are gone.
    for (const std::unique_ptr<ScreenDocument>& screen : screens_)
        screen->ShowIn(*sets_.front());
    FollowCurrentSet();
    sets_.resize(1);
    for (std::unique_ptr<SetDocument>& set : sets) {
        AdoptSet(*set);
        sets_.push_back(std::move(set));
    }
    emit setsChanged();
}

// The tiles start afresh with a history of their own at a saved state.
void ProjectDocument::ResetTiles(const tiles::TileSet& tiles)
{
    tileSet_.Apply(tiles);
    tileSheet_.Restart();
}

void ProjectDocument::EditTiles(bool on)
{
    if (on == editingTiles_)
        return;
    // The look is taken before the signal, so a view that asks for Screen() in its slot finds the
    // sheet already in the map's look. Over a screen that places no tiles the sheet keeps the look
    // it has.
    if (const ScreenDocument& current = *screens_[std::size_t(current_)]; on && current.PlacesTiles())
        tileSheet_.TakeLook(current.Look());
    editingTiles_ = on;
    // current_ stays the same, but Screen() now gives another document, which is what views
    // follow.
    emit currentScreenChanged();
}

void ProjectDocument::Adopt(ScreenDocument& screen)
{
    connect(&screen, &ScreenDocument::stateChanged, this, &ProjectDocument::screenStateChanged);
    connect(&screen, &ScreenDocument::nameChanged, this, &ProjectDocument::ListChanged);
}

QString ProjectDocument::ProjectName() const
{
    return projectPath_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(projectPath_).fileName();
}

void ProjectDocument::StartProject()
{
    hasProject_ = true;
    // Makes the new project count as unsaved until MarkProjectSaved, even if no set or screen was
    // touched.
    listModified_ = true;
    projectPath_.clear();
    emit projectChanged();
}

void ProjectDocument::EndProject()
{
    hasProject_ = false;
    keptChunks_.clear();
    animations_ = {};
    // A map left on show keeps the tiles it is drawn with.
    if (!screens_[std::size_t(current_)]->PlacesTiles()) {
        ResetTiles({});
        if (editingTiles_) {
            editingTiles_ = false;
            emit currentScreenChanged();
        }
    }
    listModified_ = false;
    projectPath_.clear();
    emit projectChanged();
}

void ProjectDocument::MarkProjectSaved(const QString& path)
{
    hasProject_ = true;
    listModified_ = false;
    projectPath_ = path;
    // Each set is handed the name and path it already has, since the project's path is not the
    // set's own.
    for (const std::unique_ptr<SetDocument>& set : sets_)
        set->MarkSaved(set->Name(), set->Path());
    for (const std::unique_ptr<ScreenDocument>& screen : screens_)
        screen->MarkSaved();
    tileSheet_.MarkSaved();
    emit projectChanged();
}

void ProjectDocument::RestoreProject(bool hasProject, const QString& path, bool listModified)
{
    hasProject_ = hasProject;
    projectPath_ = path;
    listModified_ = listModified;
    emit projectChanged();
}

bool ProjectDocument::ProjectModified() const { return ScreensModified() || SetsModified(); }

bool ProjectDocument::SetsModified() const
{
    return std::any_of(sets_.begin(), sets_.end(),
                       [](const std::unique_ptr<SetDocument>& set) { return set->IsModified(); });
}

bool ProjectDocument::ScreensModified() const
{
    // Changes of the tiles lie in the sheet's history, so they count here and not in SetsModified.
    if (listModified_ || tileSheet_.IsModified())
        return true;
    for (const std::unique_ptr<ScreenDocument>& screen : screens_)
        if (screen->IsModified())
            return true;
    return false;
}

// A change of the list is work of the project's, and a second screen needs a project to
// be kept in.
void ProjectDocument::ListChanged()
{
    if (!hasProject_)
        hasProject_ = true;
    listModified_ = true;
    emit screensChanged();
    emit projectChanged();
}

void ProjectDocument::SetCurrentScreen(int index)
{
    // Choosing the current screen again still closes the tile sheet: with current_ at 2, index 2
    // goes on while the tiles are edited and returns otherwise. An index out of range is ignored.
    if ((index == current_ && !editingTiles_) || index < 0 || index >= ScreenCount())
        return;
    current_ = index;
    editingTiles_ = false;
    emit currentScreenChanged();
    FollowCurrentSet();
}

namespace {

// A map's tile numbers held as the codes of a grid in `look`.
screen::ScreenData GridOf(const tiles::TileMap& map, const screen::Look& look)
{
    screen::ScreenData grid = screen::BlankScreen(map.Width, map.Height, 0, 0, look.BackColor);
    grid.Display = look.Display;
    // The codes are replaced whole, so the map needs one tile for each cell: 12 for a map of 4 by
    // 3.
    grid.ScreenCodes = map.Tiles;
    return grid;
}

}  // namespace

std::unique_ptr<ScreenDocument> ProjectDocument::MadeScreen(const NamedScreen& named, bool saved)
{
    std::unique_ptr<ScreenDocument> screen =
        named.Map ? std::make_unique<MapDocument>(tileSet_) : std::make_unique<ScreenDocument>();
    screen->SetName(named.Name);
    // The number is not checked, so the sets must be in place before the screens that name them.
    screen->ShowIn(*sets_[std::size_t(named.SetNumber)]);
    // For a map, only the look is taken from named.Data; the cells come from the map.
    screen->Restore(named.Map ? GridOf(*named.Map, screen::LookOf(named.Data)) : named.Data, saved);
    // Adopted last, so that signals sent while the screen is being filled do not reach ListChanged
    // and mark the list as modified.
    Adopt(*screen);
    return screen;
}

ScreenDocument& ProjectDocument::InsertScreen(int index, const QString& name, const screen::ScreenData& data)
{
    // Passing false leaves the empty history without a clean state, so the new screen starts out
    // unsaved.
    return Insert(index, MadeScreen({.Name = name, .Data = data, .SetNumber = SetNumberOf(Set())}, false));
}

ScreenDocument& ProjectDocument::InsertMap(int index, const QString& name, const tiles::TileMap& map,
                                           const screen::Look& look)
{
    screen::ScreenData settings;
    screen::TakeLook(settings, look);
    return Insert(index,
                  MadeScreen({.Name = name, .Data = settings, .Map = map, .SetNumber = SetNumberOf(Set())}, false));
}

// `index` may run from 0 to ScreenCount(), the latter placing the screen at the end.
ScreenDocument& ProjectDocument::Insert(int index, std::unique_ptr<ScreenDocument> screen)
{
    ScreenDocument& added = *screen;
    screens_.insert(screens_.begin() + index, std::move(screen));
    current_ = index;
    editingTiles_ = false;
    ListChanged();
    emit currentScreenChanged();
    FollowCurrentSet();
    emit screenStateChanged();
    return added;
}

void ProjectDocument::RemoveScreen(int index)
{
    // Set() and Screen() read the current screen unchecked, so the list must not become empty.
    if (ScreenCount() == 1)
        return;
    const bool wasCurrent = index == current_;
    // The document goes after every view has moved on to another one.
    std::unique_ptr<ScreenDocument> removed = std::move(screens_[std::size_t(index)]);
    screens_.erase(screens_.begin() + index);
    // With three screens and current_ at 2, removing 0 gives 1, still the same screen; removing 2
    // also gives 1, the screen before it. With current_ at 1, removing 1 leaves 1, now the screen
    // that came after.
    if (index < current_ || current_ == ScreenCount())
        --current_;
    ListChanged();
    if (wasCurrent)
        emit currentScreenChanged();
    FollowCurrentSet();
    emit screenStateChanged();
}

// `to` counts in the list without the moved screen: moving 0 to 2 in A, B, C gives B, C, A. The
// current screen is found again by address, so it stays current and only its index may change.
void ProjectDocument::MoveScreen(int from, int to)
{
    if (from == to)
        return;
    ScreenDocument* current = screens_[std::size_t(current_)].get();
    std::unique_ptr<ScreenDocument> moved = std::move(screens_[std::size_t(from)]);
    screens_.erase(screens_.begin() + from);
    screens_.insert(screens_.begin() + to, std::move(moved));
    for (int i = 0; i < ScreenCount(); ++i)
        if (screens_[std::size_t(i)].get() == current)
            current_ = i;
    ListChanged();
}

void ProjectDocument::KeepOnlyCurrentScreen()
{
    std::unique_ptr<ScreenDocument> kept = std::move(screens_[std::size_t(current_)]);
    std::vector<std::unique_ptr<ScreenDocument>> dropped = std::move(screens_);
    screens_.clear();
    screens_.push_back(std::move(kept));
    current_ = 0;
    // The views follow the kept set before the others go.
    const auto shown = sets_.begin() + SetNumberOf(Set());
    // Brings the kept set to the front: of A, B, C with C shown, this makes C, A, B, and the
    // resize below leaves C.
    std::rotate(sets_.begin(), shown, shown + 1);
    // The dropped screens go before the sets they are shown in.
    dropped.clear();
    sets_.resize(1);
    emit screensChanged();
    emit setsChanged();
    emit screenStateChanged();
}

void ProjectDocument::ReplaceScreens(const std::vector<NamedScreen>& screens, const std::vector<project::Chunk>& kept,
                                     const tiles::TileSet& tiles)
{
    editingTiles_ = false;
    ResetTiles(tiles);
    // The old screens live until this method returns, so views can let go of them during the
    // signals below.
    std::vector<std::unique_ptr<ScreenDocument>> replaced = std::move(screens_);
    screens_.clear();
    // MadeScreen finds its set by number, as Set() has no screen to ask until this loop has run.
    // The tiles were reset first because maps are made on tileSet_.
    for (const NamedScreen& named : screens)
        screens_.push_back(MadeScreen(named, true));
    keptChunks_ = kept;
    current_ = 0;
    emit screensChanged();
    emit currentScreenChanged();
    FollowCurrentSet();
    emit screenStateChanged();
}

// Every connection hangs on a context object, including the one that waits for the next change.
// Deleting it ends them all at once, so rounds do not pile up, and as a child of `owner` it also
// goes when the owner does.
template <typename Document>
void ProjectDocument::Follow(QObject* owner, void (ProjectDocument::*changed)(),
                             const std::function<Document&()>& current,
                             const std::function<void(Document& document, QObject* context)>& link)
{
    auto* context = new QObject(owner);
    link(current(), context);
    connect(this, changed, context, [this, owner, changed, current, link, context] {
        // Qt keeps this call's captures alive until it returns, so the context may go now,
        // before the next document's connections are made.
        const auto follow = link;
        const auto followed = current;
        delete context;
        Follow(owner, changed, followed, follow);
    });
}

void ProjectDocument::FollowSet(QObject* owner, const std::function<void(SetDocument& set, QObject* context)>& link)
{
    // The current set is passed as a function, so each round asks for it afresh. Document is named
    // because it cannot be deduced from a lambda.
    Follow<SetDocument>(
        owner, &ProjectDocument::currentSetChanged, [this]() -> SetDocument& { return Set(); }, link);
}

void ProjectDocument::FollowScreen(QObject* owner,
                                   const std::function<void(GridDocument& screen, QObject* context)>& link)
{
    // Screen() may give the tile sheet, so the link also moves when EditTiles opens or closes it.
    Follow<GridDocument>(
        owner, &ProjectDocument::currentScreenChanged, [this]() -> GridDocument& { return Screen(); }, link);
}
