#pragma once

#include "core/render/Pixels.h"
#include "platform/Dialogs.h"

#include <QImage>
#include <QString>

#include <optional>

class QWidget;

// Asks for the picture file a window imports and reads it: PNG through the same reader
// as the converter, any other format Qt knows through QImage. A cancelled dialog gives
// nothing; so does a file that cannot be read or is no picture, after its error box.
std::optional<pixels::Image> AskForPicture(QWidget* parent);

// A picture as Qt shows it.
QImage ToQImage(const pixels::Image& picture);

// The save dialog of the PNG exports of both windows.
extern const FileDialogSpec ExportPngDialog;

// A whole-number scale for a picture export, 1 to 8, offering 2; nothing when cancelled.
std::optional<int> AskPictureScale(QWidget* parent, const QString& title);
