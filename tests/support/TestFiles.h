#pragma once

#include "core/render/Pixels.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Whole-file reads and writes for setting up and checking real files in tests,
// done with Qt's own file class rather than the program's.
QByteArray ReadWholeFile(const QString& path);
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// The error box's words for a failed open or save of `path`, spelled out here apart from
// the program's own, so that a change of them shows.
QString OpenFailure(const QString& path, const QString& reason);
QString SaveFailure(const QString& path, const QString& reason);

// `size` bytes that differ from their neighbours, so a shifted or partial copy shows.
QByteArray Pattern(qsizetype size, int seed);

// A 320 x 200 picture on palette colour 113 with a letter in palette colour 50 at
// column 2, row 1, and optionally a pixel of colour 85 in the same cell: a screen to
// import, written to a file.
QImage ScreenPicture(bool thirdColour = false);

// A Qt picture as the core's plain colours.
pixels::Image PixelsOf(const QImage& picture);
