/*
 * Picks the local paths out of dragged URLs and tells screen and project files apart by the core's
 * format rules.
 */
#include "platform/DroppedFiles.h"

#include "core/formats/FileFormats.h"

#include <QMimeData>
#include <QUrl>

QStringList DroppedFiles(const QMimeData* data)
{
    QStringList paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

bool IsScreenFile(const QString& path) { return formats::FormatOfPath(path.toStdString()) == formats::Format::Scr; }

bool IsProjectFile(const QString& path) { return formats::IsProjectPath(path.toStdString()); }
