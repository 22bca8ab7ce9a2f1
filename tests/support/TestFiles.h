#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for setting up and checking real files in tests,
// done with Qt's own file class rather than the program's.
QByteArray ReadWholeFile(const QString& path);
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// `size` bytes that differ from their neighbours, so a shifted or partial copy shows.
QByteArray Pattern(qsizetype size, int seed);
