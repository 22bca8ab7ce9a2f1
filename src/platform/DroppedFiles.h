#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// The local files a drag carries, in its order; none for anything else.
QStringList DroppedFiles(const QMimeData* data);

// A screen file goes to the designer; any other file is read as a set.
bool IsScreenFile(const QString& path);
// A project, ours, a Petmate workspace, a CharPad map or a VChar64 project, by its name.
bool IsProjectFile(const QString& path);
