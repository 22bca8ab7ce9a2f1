#pragma once

#include "core/base/FileFormatError.h"
#include "platform/FileIO.h"

#include <QString>

#include <string>

class QWidget;

// What the error box says of a failed step on the file at `path`: the file and the
// reason (given with or without its full stop), and of a write that the file already
// there is as it was and nothing is saved.
QString FileFailureText(FileStep step, const QString& path, const std::string& reason);

// The application's error box for a failed file step, naming the file it failed on.
void ShowErrorBox(QWidget* parent, const IoError& error);
// The same box for the file at `path`, read but not what the command reads, or a
// project that cannot be written as it is.
void ShowErrorBox(QWidget* parent, FileStep step, const QString& path, const FileFormatError& error);

// Runs a file command that reads or writes the file at `path`; a failed step or a file
// it cannot use ends it and shows the error box. True when the command ran to its end.
template <typename Command>
bool RunFileCommand(QWidget* parent, FileStep step, const QString& path, Command&& command)
{
    try {
        command();
        return true;
    } catch (const IoError& error) {
        ShowErrorBox(parent, error);
        return false;
    } catch (const FileFormatError& error) {
        ShowErrorBox(parent, step, path, error);
        return false;
    }
}
