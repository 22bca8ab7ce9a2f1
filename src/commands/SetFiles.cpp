#include "commands/SetFiles.h"

#include "commands/CommandContext.h"
#include "core/formats/CharSetFile.h"
#include "core/machine/ExportAddress.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"

#include <QFileInfo>

#include <cstdint>
#include <vector>

namespace setfiles {

namespace {

const FileDialogSpec OpenDialog{QString::fromStdString(formats::DialogFilter(formats::Format::Chr, true)), "",
                                "Open character set"};
const FileDialogSpec SaveDialog = FormatDialog(formats::Format::Chr, "Save character set as");
const FileDialogSpec ImportPrgDialog = FormatDialog(formats::Format::Prg, "Import prg");

bool IsPrgName(const QString& path) { return formats::FormatOfPath(path.toStdString()) == formats::Format::Prg; }

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

bool ReadSetFile(const CommandContext& context, const QString& path)
{
    // The whole read comes first, so a file that fails half way leaves the set alone.
    std::vector<std::uint8_t> file;
    // One byte past a set tells a longer file, which is refused as the converter refuses it.
    if (!RunFileCommand(context.Window, FileStep::Read, path, [&] {
            file = ReadFilePrefix(path, charset::SetSize + 1);
            if (file.size() > charset::SetSize)
                charsetfile::CheckSetFileSize(std::size_t(QFileInfo(path).size()));
        }))
        return false;
    SetDocument& set = context.Documents.Set();
    charset::Bytes bytes = set.Bytes();
    charsetfile::OverlayFilePrefix(bytes, file);
    const bool partial = charset::IsPartialSetFile(file.size());
    if (partial)
        set.LoadPart(bytes, FileName(path));
    else
        set.Load(bytes, FileName(path), path);
    context.View.Select(0);
    recentmenu::Remember(settings::RecentSets, path);
    if (partial)
        CurrentDialogs().Inform(context.Window,
                                QString("The file holds %1 of the set's %2 bytes; the rest of the set was kept "
                                        "from before.")
                                    .arg(file.size())
                                    .arg(charset::SetSize));
    return true;
}

// The load address becomes the export address, so exporting again writes the same file.
bool ReadSetPrg(const CommandContext& context, const QString& path)
{
    std::vector<std::uint8_t> file;
    charsetfile::LoadedPrg prg{};
    if (!RunFileCommand(context.Window, FileStep::Read, path, [&] {
            file = ReadFilePrefix(path, 2 + charset::SetSize);
            prg = charsetfile::SplitPrg(file);
        }))
        return false;
    SetDocument& set = context.Documents.Set();
    charset::Bytes bytes = set.Bytes();
    charsetfile::OverlayFilePrefix(bytes, prg.Data);
    set.SetExportAddress(QString::fromStdString(exportaddress::FormatExportAddress(prg.LoadAddress)));
    // Saving over the program file would write it without its load address.
    set.Load(bytes, FileName(path), {});
    context.View.Select(0);
    return true;
}

void WriteSetFile(const CommandContext& context, const QString& path)
{
    // What is saved must be a state of the history, so a stroke still held ends here.
    context.EndGestures();
    SetDocument& set = context.Documents.Set();
    if (!RunFileCommand(context.Window, FileStep::Write, path, [&] { WriteFileAtomically(path, set.Bytes()); }))
        return;
    set.MarkSaved(FileName(path), path);
    recentmenu::Remember(settings::RecentSets, path);
}

}  // namespace

void New(const CommandContext& context, const QString& name, const charset::Bytes& bytes)
{
    // Clearing loses every character, so it asks even when the set is saved.
    if (!CurrentDialogs().Confirm(context.Window, "Do you realy want to clear all data?"))
        return;
    context.EndGestures();
    context.Documents.Set().Change(name, bytes, context.View.Selected(), 0);
    context.View.Select(0);
}

bool MayReplace(const CommandContext& context)
{
    // A stroke still held ends first, so the question and the history see all of it.
    context.EndGestures();
    return !context.Documents.Set().IsModified() ||
        CurrentDialogs().Confirm(context.Window, "Current work is not saved. Continue?");
}

void Open(const CommandContext& context)
{
    if (!MayReplace(context))
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(context.Window, OpenDialog))
        OpenFile(context, *path);
}

void ImportPrg(const CommandContext& context)
{
    if (!MayReplace(context))
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(context.Window, ImportPrgDialog))
        ReadSetPrg(context, *path);
}

bool OpenFile(const CommandContext& context, const QString& path)
{
    // Read raw, a program file's load address would shift every character by two bytes.
    return IsPrgName(path) ? ReadSetPrg(context, path) : ReadSetFile(context, path);
}

void Save(const CommandContext& context)
{
    const QString& path = context.Documents.Set().Path();
    if (path.isEmpty())
        SaveAs(context);
    else
        WriteSetFile(context, path);
}

void SaveAs(const CommandContext& context)
{
    if (const std::optional<QString> path = CurrentDialogs().SaveFile(context.Window, SaveDialog))
        WriteSetFile(context, *path);
}

}  // namespace setfiles
