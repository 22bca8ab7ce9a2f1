/*
 * Builds a program's argument list from a typed command and starts it detached.
 */
#include "platform/ExternalProgram.h"

#include <QProcess>

namespace externalprogram {

QStringList CommandWords(const QString& command, const QString& file)
{
    static const QString FilePlaceholder = QStringLiteral("%f");
    QStringList words = QProcess::splitCommand(command);
    if (!command.contains(FilePlaceholder)) {
        words << file;
        return words;
    }
    // The command is split before the file goes in, so "my file.prg" is not cut at its blank.
    for (QString& word : words)
        word.replace(FilePlaceholder, file);
    return words;
}

bool StartDetached(const QStringList& words)
{
    if (words.isEmpty())
        return false;
    return QProcess::startDetached(words.first(), words.mid(1));
}

}  // namespace externalprogram
