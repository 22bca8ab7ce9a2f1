/*
 * A failed file step becomes one message here, shown through the installed dialogs. An IoError
 * brings its own step and path, while for a FileFormatError the caller has to supply both.
 */
#include "platform/ErrorBox.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>

QString FileFailureText(FileStep step, const QString& path, const std::string& reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString told = QString::fromStdString(reason);
    // "disk full" and "disk full." both end up with one full stop.
    const QString because = told.endsWith('.') ? told : told + ".";
    if (step == FileStep::Read)
        return "Could not open " + shown + ": " + because;
    return "Could not save " + shown + ": " + because +
        "\nA file already there is as it was, and the work is not saved.";
}

void ShowErrorBox(QWidget* parent, const IoError& error)
{
    CurrentDialogs().Error(parent,
                           FileFailureText(error.step(), QFile::decodeName(error.path().c_str()), error.text()));
}

void ShowErrorBox(QWidget* parent, FileStep step, const QString& path, const FileFormatError& error)
{
    CurrentDialogs().Error(parent, FileFailureText(step, path, error.what()));
}
