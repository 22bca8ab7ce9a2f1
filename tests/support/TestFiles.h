#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for setting up and checking real files in tests,
// done with Qt's own file class rather than the program's.
QByteArray ReadWholeFile(const QString& path);
bool WriteWholeFile(const QString& path, const QByteArray& bytes);
