// Crash recovery: after every change the whole unsaved state goes to this editor's
// recovery file, and at start the work of an editor that did not close is offered.
#include "Main.h"

#include "Designer.h"
#include "core/RecoveryFile.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <QLocale>

namespace {

// Often enough that a crash loses well under a second of work, rarely enough that
// drawing with the mouse does not write on every move.
constexpr int RecoveryDelayMs = 250;

recovery::Snapshot CurrentWork()
{
    recovery::Snapshot work;
    work.CharSet = CharSet;
    work.DocName = DocName.toStdString();
    work.DocPath = DocPath.toStdString();
    work.SetSaved = Saved;
    work.Screen = Designer.Screen;
    work.ScreenSaved = Designer.ScreenSaved;
    return work;
}

}  // namespace

void TMainForm::ConnectRecovery()
{
    recoveryTimer_.setSingleShot(true);
    recoveryTimer_.setInterval(RecoveryDelayMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, &TMainForm::WriteRecovery);
}

// Not restarted while it runs, so a long drag is kept every quarter second, not only
// once it ends.
void TMainForm::KeepForRecovery()
{
    if (!recoveryTimer_.isActive())
        recoveryTimer_.start();
}

RecoveryStore& TMainForm::Recovery()
{
    if (!recoveryStore_)
        recoveryStore_.emplace();
    return *recoveryStore_;
}

void TMainForm::WriteRecovery()
{
    const recovery::Snapshot work = CurrentWork();
    if (work.SetSaved && work.ScreenSaved) {
        Recovery().Remove();
        return;
    }
    try {
        Recovery().Write(recovery::BuildRecoveryFile(work));
    } catch (const IoError& error) {
        // Reported once: a box after every change would make the editor unusable, and
        // the work itself is still there to be saved.
        if (!recoveryFailureShown_)
            CurrentDialogs().Error(
                this, "Unsaved work cannot be kept for recovery: " + QString::fromStdString(error.text()) + ".");
        recoveryFailureShown_ = true;
    }
}

void TMainForm::EndRecovery()
{
    recoveryTimer_.stop();
    if (recoveryStore_)
        recoveryStore_->Remove();
}

void TMainForm::OfferRecovery()
{
    const std::optional<RecoveryStore::Stale> stale = Recovery().ClaimStale();
    if (!stale)
        return;
    const QString when = QLocale().toString(stale->written, QLocale::ShortFormat);
    std::optional<recovery::Snapshot> work;
    try {
        work = recovery::ParseRecoveryFile(ReadFilePrefix(stale->path, recovery::MaxFileSize));
    } catch (const IoError& error) {
        // Another editor took it between the listing and the read.
        if (error.code() == ioerror::FileNotFound) {
            Recovery().Discard(*stale);
            return;
        }
    }
    if (!work) {
        const QString aside = Recovery().SetAside(*stale);
        CurrentDialogs().Error(
            this, "The unsaved work of " + when + " could not be read. It was set aside as " + aside + ".");
        return;
    }
    if (CurrentDialogs().Confirm(this, "Mosaikon was not closed properly. Restore the unsaved work of " + when + "?")) {
        RestoreWork(*work);
        // Kept in this editor's own file before the old one goes.
        WriteRecovery();
    }
    Recovery().Discard(*stale);
}

void TMainForm::RestoreWork(const recovery::Snapshot& work)
{
    history_.clear();
    CharSet = work.CharSet;
    SelectCharacter(0);
    DrawCharSet();
    DrawCurrentChar();
    DocName = QString::fromStdString(work.DocName);
    DocPath = QString::fromStdString(work.DocPath);
    Saved = work.SetSaved;
    if (!Saved)
        history_.resetClean();
    UpdateCaption();
    DesignerForm->TakeScreen(work.Screen, work.ScreenSaved);
}
