/*
 * Mounts a tmpfs through the system's mount command and unmounts it on destruction, keeping the
 * reason in problem_ when mounting did not work.
 */
#include "ScratchMount.h"

#include <QProcess>

#include <unistd.h>

ScratchMount::ScratchMount(const QString& folder, const QString& options) : folder_(folder)
{
    if (::geteuid() != 0)
        problem_ = "mounting a tmpfs needs root";
    else if (!Run({"-t", "tmpfs", "-o", options, "tmpfs", folder}))
        problem_ = "mount -t tmpfs failed: " + output_;
}

ScratchMount::~ScratchMount()
{
    // A failed mount left nothing to undo, and the folder may belong to another file system.
    if (problem_.isEmpty())
        QProcess::execute("umount", {folder_});
}

bool ScratchMount::MakeReadOnly() { return Run({"-o", "remount,ro", folder_}); }

bool ScratchMount::Run(const QStringList& arguments)
{
    QProcess mount;
    mount.setProcessChannelMode(QProcess::MergedChannels);
    mount.start("mount", arguments);
    // A command that cannot start or outlasts the default wait also counts as failed.
    const bool ok = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    output_ = QString::fromLocal8Bit(mount.readAll()).trimmed();
    return ok;
}
