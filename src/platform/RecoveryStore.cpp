/*
 * Keeps unsaved work on disk and finds what ended editors left behind, telling the two apart by an
 * flock on a file beside each recovery file. Write takes this process's own lock once and holds it
 * until Remove or the destructor. ClaimStale takes the lock of one leftover, which Discard or
 * SetAside then settles and releases.
 */
#include "platform/RecoveryStore.h"

#include "platform/FileIO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString DataExtension = ".recovery";
const QString LockExtension = ".lock";

// "/s/12-34.recovery" gives "/s/12-34.lock"; the path must end in the data extension, since that
// length is cut off unchecked.
QString LockOf(const QString& dataPath) { return dataPath.chopped(DataExtension.size()) + LockExtension; }

// The lock file at `path`, held; -1 when another process holds it or it cannot be made.
int TakeLock(const QString& path)
{
    // O_CLOEXEC keeps the descriptor from programs the editor starts, which could otherwise hold
    // the lock after it ends.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Release(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}  // namespace

QString RecoveryStore::DefaultFolder()
{
    // Relative values are to be ignored, as if the variable were unset.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() + "/.local/state";
    return base + "/mosaikon";
}

// The time in milliseconds joins the process number because the system reuses those numbers, and a
// leftover may still bear the same one.
RecoveryStore::RecoveryStore(QString folder)
    : folder_(std::move(folder)),
      id_(QString("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch()))
{}

RecoveryStore::~RecoveryStore()
{
    // Only the locks go; without an earlier Remove the recovery file stays and counts as stale
    // from here on.
    Release(ownLock_);
    ReleaseClaim();
}

QString RecoveryStore::Own(const QString& extension) const { return folder_ + "/" + id_ + extension; }

void RecoveryStore::Write(std::span<const std::uint8_t> bytes)
{
    if (ownLock_ < 0) {
        // The folder holds unsaved work, so it is the user's alone.
        if (!QDir().mkpath(folder_))
            throw IoError(Fault::FolderNotWritable, FileStep::Write, QFile::encodeName(folder_).toStdString());
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ownLock_ = TakeLock(Own(LockExtension));
        if (ownLock_ < 0)
            throw IoError::FromErrno(errno, FileStep::Write, QFile::encodeName(Own(LockExtension)).toStdString());
    }
    WriteFileAtomically(Own(DataExtension), bytes);
}

void RecoveryStore::Remove()
{
    if (ownLock_ < 0)
        return;
    // Deleted while still locked: released first, the file would look stale to another editor for
    // a moment.
    QFile::remove(Own(DataExtension));
    QFile::remove(Own(LockExtension));
    Release(ownLock_);
}

std::optional<RecoveryStore::Stale> RecoveryStore::ClaimStale()
{
    // One claim at a time: overwriting the descriptor would leave the earlier lock held until the
    // process ends.
    ReleaseClaim();
    const QFileInfoList files =
        QDir(folder_).entryInfoList({"*" + DataExtension}, QDir::Files | QDir::Hidden, QDir::Time);
    for (const QFileInfo& file : files) {
        if (file.absoluteFilePath() == Own(DataExtension))
            continue;
        // A missing lock file is created here, so a recovery file without one counts as stale too.
        claimedLock_ = TakeLock(LockOf(file.absoluteFilePath()));
        if (claimedLock_ >= 0)
            return Stale{file.absoluteFilePath(), file.lastModified()};
    }
    return std::nullopt;
}

void RecoveryStore::Discard(const Stale& stale)
{
    QFile::remove(stale.path);
    QFile::remove(LockOf(stale.path));
    ReleaseClaim();
}

std::optional<QString> RecoveryStore::SetAside(const Stale& stale)
{
    const QString asideName = stale.path + ".unreadable";
    // QFile::rename does not overwrite, so an earlier file of that name has to go first.
    QFile::remove(asideName);
    const bool renamed = QFile::rename(stale.path, asideName);
    // A file left in place keeps its lock, which the next start tries again.
    if (renamed)
        QFile::remove(LockOf(stale.path));
    ReleaseClaim();
    if (!renamed)
        return std::nullopt;
    return asideName;
}

void RecoveryStore::ReleaseClaim() { Release(claimedLock_); }
