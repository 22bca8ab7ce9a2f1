#pragma once

#include <QString>
#include <QStringList>

// A tmpfs mounted over a folder for one test, so that a full or read-only disk is a
// real file system; mounting needs root.
class ScratchMount {
public:
    ScratchMount(const QString& folder, const QString& options);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    // Empty when the mount is in place.
    const QString& problem() const { return problem_; }

    bool MakeReadOnly();

private:
    bool Run(const QStringList& arguments);

    QString folder_;
    QString problem_;
    QString output_;
};
