#include "platform/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace programdata {

QString Find(const QString& name, QStandardPaths::LocateOption kind)
{
    // Beside the program first, so that a build or a second install never shows the
    // files of another version installed system-wide.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("../share/mosaikon/" + name);
    const QFileInfo found(beside);
    if (kind == QStandardPaths::LocateDirectory ? found.isDir() : found.isFile())
        return QDir::cleanPath(beside);
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, "mosaikon/" + name, kind);
}

}  // namespace programdata
