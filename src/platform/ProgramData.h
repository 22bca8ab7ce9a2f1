#pragma once

#include <QStandardPaths>
#include <QString>

// The files installed with the program, which it reads at run time: the example
// projects and the manual.
namespace programdata {

// The path of `name` under the program's data folder (share/mosaikon beside the
// program's own folder, as both an install and the build tree lay it out, else in the
// system's data folders), or an empty text when no such file (`kind` LocateFile) or
// folder (LocateDirectory) is there.
QString Find(const QString& name, QStandardPaths::LocateOption kind);

}  // namespace programdata
