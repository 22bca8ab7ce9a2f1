// The character set file commands and File > Open recent: a .chr file is the set's 2048
// bytes and nothing else.
#include "main/MainForm.h"

#include "core/CharSetFile.h"
#include "core/ExportAddress.h"
#include "core/StarterFont.h"
#include "document/Editor.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"

#include <QFileInfo>

#include <cstdint>
#include <vector>

namespace {

const FileDialogSpec OpenDialog{"Character set (*.chr)|*.CHR|All files (*.*)|*.*", "", "Open character set"};
const FileDialogSpec SaveDialog{"Character set (*.chr)|*.chr|All files (*.*)|*.*", "chr", "Save character set as"};
const FileDialogSpec ImportPrgDialog{PrgFileFilter, "prg", "Import prg"};

bool IsPrgName(const QString& path) { return path.endsWith(".prg", Qt::CaseInsensitive); }

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

void TMainForm::ConnectFiles()
{
    connect(ui_.NewAction, &QAction::triggered, this, [this] { NewSet("New", charset::Bytes{}); });
    connect(ui_.NewWithStarterFontAction, &QAction::triggered, this,
            [this] { NewSet("New with starter font", StarterFont()); });
    connect(ui_.OpenAction, &QAction::triggered, this, &TMainForm::OpenSet);
    connect(ui_.SaveAction, &QAction::triggered, this, &TMainForm::SaveSet);
    connect(ui_.SaveAsAction, &QAction::triggered, this, &TMainForm::SaveSetAs);
    connect(ui_.ImportPrgAction, &QAction::triggered, this, &TMainForm::ImportPrg);
    // Declining to replace unsaved work keeps the file on the list.
    recentSets_ = new RecentMenu(ui_.FileMenu, ui_.OpenRecentMenu, settings::RecentSets,
                                 [this](const QString& path) { return !MayReplaceSet() || OpenCharSetFile(path); });
}

void TMainForm::NewSet(const QString& name, const charset::Bytes& bytes)
{
    // Clearing loses every character, so it asks even when the set is saved.
    if (!CurrentDialogs().Confirm(this, "Do you realy want to clear all data?"))
        return;
    FinishStroke();
    editor_.Set().Change(name, bytes, editor_.Selected(), 0);
    editor_.Select(0);
}

bool TMainForm::MayReplaceSet()
{
    // A stroke still held ends first, so the question and the history see all of it.
    FinishStroke();
    return !editor_.Set().IsModified() || CurrentDialogs().Confirm(this, "Current work is not saved. Continue?");
}

void TMainForm::OpenSet()
{
    if (!MayReplaceSet())
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(this, OpenDialog))
        OpenCharSetFile(*path);
}

void TMainForm::ImportPrg()
{
    if (!MayReplaceSet())
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(this, ImportPrgDialog))
        ReadCharSetPrg(*path);
}

bool TMainForm::OpenCharSetFile(const QString& path)
{
    // Read raw, a program file's load address would shift every character by two bytes.
    return IsPrgName(path) ? ReadCharSetPrg(path) : ReadCharSetFile(path);
}

bool TMainForm::ReadCharSetFile(const QString& path)
{
    // The whole read comes first, so a file that fails half way leaves the set alone.
    std::vector<std::uint8_t> file;
    if (!RunFileCommand(this, [&] { file = ReadFilePrefix(path, charset::SetSize); }))
        return false;
    SetDocument& set = editor_.Set();
    charset::Bytes bytes = set.Bytes();
    charsetfile::OverlayFilePrefix(bytes, file);
    const bool partial = charset::IsPartialSetFile(file.size());
    if (partial)
        set.LoadPart(bytes, FileName(path));
    else
        set.Load(bytes, FileName(path), path);
    editor_.Select(0);
    recentSets_->Remember(path);
    if (partial)
        CurrentDialogs().Inform(this,
                                QString("The file holds %1 of the set's %2 bytes; the rest of the set was kept "
                                        "from before.")
                                    .arg(file.size())
                                    .arg(charset::SetSize));
    return true;
}

// The load address becomes the export address, so exporting again writes the same file.
bool TMainForm::ReadCharSetPrg(const QString& path)
{
    std::vector<std::uint8_t> file;
    charsetfile::LoadedPrg prg{};
    if (!RunFileCommand(this, [&] {
            file = ReadFilePrefix(path, 2 + charset::SetSize);
            prg = charsetfile::SplitPrg(file);
        }))
        return false;
    SetDocument& set = editor_.Set();
    charset::Bytes bytes = set.Bytes();
    charsetfile::OverlayFilePrefix(bytes, prg.Data);
    set.SetExportAddress(QString::fromStdString(exportaddress::FormatExportAddress(prg.LoadAddress)));
    // Saving over the program file would write it without its load address.
    set.Load(bytes, FileName(path), {});
    editor_.Select(0);
    return true;
}

void TMainForm::SaveSet()
{
    if (editor_.Set().Path().isEmpty())
        SaveSetAs();
    else
        WriteCharSetFile(editor_.Set().Path());
}

void TMainForm::SaveSetAs()
{
    if (const std::optional<QString> path = CurrentDialogs().SaveFile(this, SaveDialog))
        WriteCharSetFile(*path);
}

void TMainForm::WriteCharSetFile(const QString& path)
{
    // What is saved must be a state of the history, so a stroke still held ends here.
    FinishStroke();
    if (!RunFileCommand(this, [&] { WriteFileAtomically(path, editor_.Set().Bytes()); }))
        return;
    editor_.Set().MarkSaved(FileName(path), path);
    recentSets_->Remember(path);
}
