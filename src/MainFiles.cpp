// The character set file commands: a .chr file is the set's 2048 bytes and nothing else.
#include "Main.h"

#include "core/CharSetExport.h"
#include "core/ExportAddress.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <QFileInfo>

#include <cstdint>
#include <vector>

namespace {

const FileDialogSpec OpenDialog{"Character set (*.chr)|*.CHR|All files (*.*)|*.*", ""};
const FileDialogSpec SaveDialog{"Character set (*.chr)|*.chr|All files (*.*)|*.*", "chr"};
const FileDialogSpec ImportPrgDialog{"Prg files (*.prg)|*.prg|All files(*.*)|*.*", "prg"};

bool IsPrgName(const QString& path) { return path.endsWith(".prg", Qt::CaseInsensitive); }

}  // namespace

void TMainForm::ConnectFiles()
{
    connect(New, &QAction::triggered, this, &TMainForm::NewClick);
    connect(Open, &QAction::triggered, this, &TMainForm::OpenClick);
    connect(Save, &QAction::triggered, this, &TMainForm::SaveClick);
    connect(SaveAs, &QAction::triggered, this, &TMainForm::SaveAsClick);
    connect(Importprg1, &QAction::triggered, this, &TMainForm::Importprg1Click);
}

void TMainForm::NewClick()
{
    // Clearing loses every character, so it asks even when the set is saved.
    if (!CurrentDialogs().Confirm(this, "Do you realy want to clear all data?"))
        return;
    ChangeCharSet("New", [this] {
        EditChar.fill(0);
        CharSet.fill(0);
        SelectCharacter(0);
    });
    DrawCurrentChar();
    DrawCharSet();
}

bool TMainForm::MayReplaceSet()
{
    // A stroke still held ends first, so the question and the history see all of it.
    FinishStroke();
    return Saved || CurrentDialogs().Confirm(this, "Current work is not saved. Continue?");
}

void TMainForm::OpenClick()
{
    if (!MayReplaceSet())
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(this, OpenDialog))
        OpenCharSetFile(*path);
}

void TMainForm::Importprg1Click()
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
    charsetexport::OverlayFilePrefix(CharSet, file);
    ShowReadSet();
    TakeDocument(path, path);
    RememberRecentSet(path);
    return true;
}

// The load address becomes the export address, so exporting again writes the same file.
bool TMainForm::ReadCharSetPrg(const QString& path)
{
    std::vector<std::uint8_t> file;
    charsetexport::LoadedPrg prg{};
    if (!RunFileCommand(this, [&] {
            file = ReadFilePrefix(path, 2 + charset::SetSize);
            prg = charsetexport::SplitPrg(file);
        }))
        return false;
    charsetexport::OverlayFilePrefix(CharSet, prg.Data);
    ExportAddress = QString::fromStdString(exportaddress::FormatExportAddress(prg.LoadAddress));
    ShowReadSet();
    // Saving over the program file would write it without its load address.
    TakeDocument(path, {});
    return true;
}

void TMainForm::ShowReadSet()
{
    // A read set starts a history of its own.
    history_.clear();
    SelectCharacter(0);
    DrawCharSet();
    DrawCurrentChar();
}

void TMainForm::SaveClick()
{
    if (DocPath.isEmpty())
        SaveAsClick();
    else
        WriteCharSetFile(DocPath);
}

void TMainForm::SaveAsClick()
{
    if (const std::optional<QString> path = CurrentDialogs().SaveFile(this, SaveDialog))
        WriteCharSetFile(*path);
}

void TMainForm::TakeDocument(const QString& path, const QString& savePath)
{
    DocName = QFileInfo(path).fileName();
    DocPath = savePath;
    Saved = true;
    history_.setClean();
    UpdateCaption();
}

void TMainForm::WriteCharSetFile(const QString& path)
{
    // What is saved must be a state of the history, so a stroke still held ends here.
    FinishStroke();
    if (!RunFileCommand(this, [&] { WriteFileAtomically(path, CharSet); }))
        return;
    TakeDocument(path, path);
    RememberRecentSet(path);
}
