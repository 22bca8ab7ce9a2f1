#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The recovery files in the state folder: this process's own, written after each
// change, and those of editors that ended without closing. Each file has a lock file
// beside it that its editor holds while it runs; the system drops the lock when the
// process dies however it dies, so a file whose lock can be taken is stale, and a
// second editor running at the same time never takes the first one's.
class RecoveryStore {
public:
    // $XDG_STATE_HOME/mosaikon, or ~/.local/state/mosaikon.
    static QString DefaultFolder();

    explicit RecoveryStore(QString folder = DefaultFolder());
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // Replaces this process's file atomically; the first write creates the folder and
    // takes the lock. Throws IoError.
    void Write(std::span<const std::uint8_t> bytes);
    // Removes this process's file and lock, if there are any.
    void Remove();

    // A stale file of another editor, whose lock this store holds until it is
    // dismissed.
    struct Stale {
        QString path;
        QDateTime written;
    };
    // The newest stale file, if any. Only lists the folder and tries the locks.
    std::optional<Stale> ClaimStale();
    // Deletes the claimed file and its lock.
    void Discard(const Stale& stale);
    // Renames a claimed file that cannot be read so it is never offered again; returns
    // its new path, or nothing when it could not be renamed.
    std::optional<QString> SetAside(const Stale& stale);

private:
    QString Own(const QString& extension) const;
    void ReleaseClaim();

    QString folder_;
    QString id_;
    int ownLock_ = -1;
    int claimedLock_ = -1;
};
