/*
 * Turns the text of a caught file error into a sentence and shows it through the current dialogs.
 */
#include "platform/ErrorBox.h"

#include "platform/Dialogs.h"

void ShowErrorBox(QWidget* parent, const IoError& error)
{
    CurrentDialogs().Error(parent, QString::fromStdString(error.text()) + ".");
}

void ShowErrorBox(QWidget* parent, const FileFormatError& error)
{
    CurrentDialogs().Error(parent, QString::fromStdString(error.what()) + ".");
}
