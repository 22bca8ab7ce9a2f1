#pragma once

#include <QString>
#include <QStringList>

// Starting another program, such as an emulator, from a command line the user typed.
// No shell ever sees the command, so a file name can never become a command.
namespace externalprogram {

// The command split into its words, with quotes as a shell reads them, and `file` put
// in for every "%f"; a command without "%f" gets the file as its last word. Each
// file name stays one word, whatever blanks or semicolons it holds.
QStringList CommandWords(const QString& command, const QString& file);

// Starts the program the words name, with the others as its arguments, and does not
// wait for it. False when there is no such program or it cannot be started.
bool StartDetached(const QStringList& words);

}  // namespace externalprogram
