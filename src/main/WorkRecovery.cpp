#include "main/WorkRecovery.h"

#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <QLocale>

namespace {

// Often enough that a crash loses well under a second of work, rarely enough that
// drawing with the mouse does not write on every move.
constexpr int RecoveryDelayMs = 250;

}  // namespace

WorkRecovery::WorkRecovery(ProjectDocument& project, ViewState& viewState, QWidget* window)
    : project_(project), viewState_(viewState), window_(window)
{
    timer_.setSingleShot(true);
    timer_.setInterval(RecoveryDelayMs);
    connect(&timer_, &QTimer::timeout, this, &WorkRecovery::Write);
    connect(&project, &ProjectDocument::setsChanged, this, &WorkRecovery::Keep);
    connect(&project, &ProjectDocument::screenStateChanged, this, &WorkRecovery::Keep);
}

// Not restarted while it runs, so a long drag is kept every quarter second, not only
// once it ends.
void WorkRecovery::Keep()
{
    if (!timer_.isActive())
        timer_.start();
}

recovery::Snapshot WorkRecovery::CurrentWork() const
{
    recovery::Snapshot work;
    const SetDocument& first = project_.SetAt(0);
    work.CharSet = first.Bytes();
    work.DocName = first.Name().toStdString();
    work.DocPath = first.Path().toStdString();
    work.ExportAddress = first.ExportAddress().toStdString();
    work.SetSaved = !first.IsModified();
    for (int number = 1; number < project_.SetCount(); ++number) {
        const SetDocument& set = project_.SetAt(number);
        work.OtherSets.push_back({.Set = {.Set = set.Bytes(),
                                          .Name = set.Name().toStdString(),
                                          .ExportAddress = set.ExportAddress().toStdString()},
                                  .Path = set.Path().toStdString(),
                                  .Saved = !set.IsModified()});
    }
    work.Screens.clear();
    for (int i = 0; i < project_.ScreenCount(); ++i) {
        const ScreenDocument& screen = project_.ScreenAt(i);
        work.Screens.push_back({screen.Name().toStdString(), screen.Data(), !screen.IsModified(), screen.Map(),
                                std::size_t(project_.SetNumberOf(screen.ShownIn()))});
    }
    work.Current = std::size_t(project_.CurrentScreen());
    work.HasProject = project_.HasProject();
    work.ProjectPath = project_.ProjectPath().toStdString();
    // Unsaved tiles ride on the list's state, so that restored work asks to be saved.
    work.ListSaved = !project_.ListModified() && !project_.TileSheet().IsModified();
    work.Kept = project_.KeptChunks();
    work.Tiles = project_.Tiles();
    if (windows_.Shown)
        work.Windows = windows_.Shown();
    return work;
}

RecoveryStore& WorkRecovery::Store()
{
    if (!store_)
        store_.emplace();
    return *store_;
}

void WorkRecovery::Write()
{
    const recovery::Snapshot work = CurrentWork();
    if (!project_.ProjectModified()) {
        Store().Remove();
        return;
    }
    try {
        Store().Write(recovery::BuildRecoveryFile(work));
    } catch (const IoError& error) {
        ReportFailure(error.text());
    } catch (const FileFormatError& error) {
        // Work past what a project may hold is kept in memory, where it can still be cut down.
        ReportFailure(error.what());
    }
}

// Reported once: a box after every change would make the editor unusable, and the work
// itself is still there to be saved.
void WorkRecovery::ReportFailure(const std::string& reason)
{
    if (!failureShown_)
        CurrentDialogs().Error(window_,
                               "Unsaved work cannot be kept for recovery: " + QString::fromStdString(reason) + ".");
    failureShown_ = true;
}

void WorkRecovery::End()
{
    timer_.stop();
    if (store_)
        store_->Remove();
}

void WorkRecovery::Offer()
{
    const std::optional<RecoveryStore::Stale> stale = Store().ClaimStale();
    if (!stale)
        return;
    const QString when = QLocale().toString(stale->written, QLocale::ShortFormat);
    std::optional<recovery::Snapshot> work;
    QString reason = "it is damaged";
    try {
        work = recovery::ParseRecoveryFile(ReadFilePrefix(stale->path, recovery::MaxFileSize));
    } catch (const IoError& error) {
        // Another editor took it between the listing and the read.
        if (error.fault() == Fault::Missing) {
            Store().Discard(*stale);
            return;
        }
        reason = QString::fromStdString(error.text());
    }
    if (!work) {
        const std::optional<QString> aside = Store().SetAside(*stale);
        const QString unreadable = "The unsaved work of " + when + " could not be read (" + reason + ").";
        CurrentDialogs().Error(window_,
                               aside ? unreadable + " It was set aside as " + *aside + "."
                                     : unreadable + " It could not be set aside either and stays as " + stale->path +
                                       ".");
        return;
    }
    if (CurrentDialogs().Confirm(window_,
                                 "Mosaikon was not closed properly. Restore the unsaved work of " + when + "?")) {
        Restore(*work);
        // Kept in this editor's own file before the old one goes.
        Write();
    }
    Store().Discard(*stale);
}

void WorkRecovery::Restore(const recovery::Snapshot& work)
{
    SetDocument& first = project_.SetAt(0);
    first.Restore(work.CharSet, QString::fromStdString(work.DocName), QString::fromStdString(work.DocPath),
                  work.SetSaved);
    first.SetExportAddress(QString::fromStdString(work.ExportAddress));
    std::vector<std::unique_ptr<SetDocument>> others;
    for (const recovery::SetWork& set : work.OtherSets) {
        others.push_back(std::make_unique<SetDocument>());
        others.back()->Restore(set.Set.Set, QString::fromStdString(set.Set.Name), QString::fromStdString(set.Path),
                               set.Saved);
        others.back()->SetExportAddress(QString::fromStdString(set.Set.ExportAddress));
    }
    project_.ReplaceOtherSets(std::move(others));
    viewState_.Select(0);
    std::vector<ProjectDocument::NamedScreen> screens;
    for (const recovery::ScreenWork& screen : work.Screens)
        screens.push_back({QString::fromStdString(screen.Name), screen.Data, screen.Map, int(screen.SetNumber)});
    project_.ReplaceScreens(screens, work.Kept, work.Tiles);
    for (std::size_t i = 0; i < work.Screens.size(); ++i)
        if (!work.Screens[i].Saved)
            project_.ScreenAt(int(i)).MarkUnsaved();
    project_.RestoreProject(work.HasProject, QString::fromStdString(work.ProjectPath), !work.ListSaved);
    project_.SetCurrentScreen(int(work.Current));
    if (work.Windows && windows_.Show)
        windows_.Show(*work.Windows);
}
