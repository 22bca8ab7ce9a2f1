#pragma once

#include "core/base/FileFormatError.h"
#include "platform/FileIO.h"

class QWidget;

// The application's error box for a failed file step: its text with a full stop.
void ShowErrorBox(QWidget* parent, const IoError& error);
// The same box for a file that was read but is not what the command reads.
void ShowErrorBox(QWidget* parent, const FileFormatError& error);

// Runs a file command; a failed step or a file it cannot use ends it and shows the
// error box. True when the command ran to its end.
template <typename Command>
bool RunFileCommand(QWidget* parent, Command&& command)
{
    try {
        command();
        return true;
    } catch (const IoError& error) {
        ShowErrorBox(parent, error);
        return false;
    } catch (const FileFormatError& error) {
        ShowErrorBox(parent, error);
        return false;
    }
}
