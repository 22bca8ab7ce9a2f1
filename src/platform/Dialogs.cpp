/*
 * Keeps the one Dialogs object the windows talk to and prepares what its file dialogs are given.
 * InstallDialogs has to run before the first CurrentDialogs, which dereferences whatever is
 * installed. A file dialog's setup can come from FormatDialog and pass through StartingAt, which
 * relies on the default extension already being set. QtNameFilters turns the filter text into Qt's
 * form.
 */
#include "platform/Dialogs.h"

#include "core/exports/ExportNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

// "*.chr" becomes "*.[cC][hH][rR]" and "*.*" becomes "*": a Linux folder holds
// "FONT.CHR" and names without any dot, and both must show.
QString LinuxPattern(const QString& pattern)
{
    if (pattern == "*.*")
        return "*";
    QString result;
    // Only letters become a pair, so "*.d64" turns into "*.[dD]64".
    for (const QChar c : pattern)
        result += c.isLetter() ? QString("[%1%2]").arg(c.toLower(), c.toUpper()) : QString(c);
    return result;
}

QString LinuxPatterns(const QString& patterns)
{
    QStringList result;
    for (const QString& pattern : patterns.split(';'))
        result << LinuxPattern(pattern.trimmed());
    return result.join(' ');
}

// The static is made on first use, so it exists whenever a caller gets here; it is empty until
// something is installed.
std::unique_ptr<Dialogs>& Installed()
{
    static std::unique_ptr<Dialogs> dialogs;
    return dialogs;
}

}  // namespace

QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Steps over description and pattern together; a last description without a pattern is
    // dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QString("%1 (%2)").arg(parts[i], LinuxPatterns(parts[i + 1]));
    return filters;
}

Dialogs& CurrentDialogs() { return *Installed(); }

void InstallDialogs(std::unique_ptr<Dialogs> dialogs) { Installed() = std::move(dialogs); }

QString WorkFolder(const QString& projectPath, const QString& documentPath)
{
    const QString& path = projectPath.isEmpty() ? documentPath : projectPath;
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

QString AssemblerText(asmsource::Assembler assembler)
{
    const std::string_view name = asmsource::AssemblerName(assembler);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

FileDialogSpec FormatDialog(formats::Format format, const QString& title)
{
    const std::string_view extension = formats::FormatOf(format).Extensions.front();
    return {QString::fromStdString(formats::DialogFilter(format)),
            QString::fromUtf8(extension.data(), qsizetype(extension.size())), title};
}

FileDialogSpec StartingAt(FileDialogSpec setup, const QString& folder, const QString& name)
{
    const QString file =
        QString::fromStdString(exportnames::FileStems({name.toStdString()}).front()) + "." + setup.defaultExt;
    // Without a folder only the file name is given.
    setup.startPath = folder.isEmpty() ? file : QDir(folder).filePath(file);
    return setup;
}
