/*
 * Pulls the local paths out of a drag and tells kinds of files apart by their endings alone, in
 * either case, without opening them.
 */
#include "platform/DroppedFiles.h"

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

bool IsScreenFile(const QString& path) { return path.endsWith(".scr", Qt::CaseInsensitive); }

bool IsProjectFile(const QString& path)
{
    for (const char* extension : {".mosaikon", ".petmate", ".ctm", ".vchar64proj"})
        if (path.endsWith(extension, Qt::CaseInsensitive))
            return true;
    return false;
}
