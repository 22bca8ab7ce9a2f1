#pragma once

#include "platform/FileIO.h"

class QWidget;

// The application's error box for a failed file step: its text with a full stop.
void ShowErrorBox(QWidget* parent, const IoError& error);

// Runs a file command; a failed step ends it and shows the error box. True when
// the command ran to its end.
template <typename Command>
bool RunFileCommand(QWidget* parent, Command&& command)
{
    try {
        command();
        return true;
    } catch (const IoError& error) {
        ShowErrorBox(parent, error);
        return false;
    }
}
