// The character set file commands: a .chr file is the set's 2048 bytes and nothing else.
#include "Main.h"

#include "core/CharSetExport.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <QFileInfo>

#include <cstdint>
#include <vector>

namespace {

const FileDialogSpec OpenDialog{"Character set (*.chr)|*.CHR|All files (*.*)|*.*", ""};
const FileDialogSpec SaveDialog{"Character set (*.chr)|*.chr|All files (*.*)|*.*", "chr"};

}  // namespace

void TMainForm::ConnectFiles()
{
    connect(New, &QAction::triggered, this, &TMainForm::NewClick);
    connect(Open, &QAction::triggered, this, &TMainForm::OpenClick);
    connect(Save, &QAction::triggered, this, &TMainForm::SaveClick);
    connect(SaveAs, &QAction::triggered, this, &TMainForm::SaveAsClick);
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

void TMainForm::OpenClick()
{
    FinishStroke();
    if (!MayReplaceSet())
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(this, OpenDialog))
        OpenCharSetFile(*path);
}

bool TMainForm::MayReplaceSet()
{
    return Saved || CurrentDialogs().Confirm(this, "Current work is not saved. Continue?");
}

void TMainForm::OpenCharSetFile(const QString& path)
{
    // The whole read comes first, so a file that fails half way leaves the set alone.
    std::vector<std::uint8_t> file;
    if (!RunFileCommand(this, [&] { file = ReadFilePrefix(path, charset::SetSize); }))
        return;
    // An opened file starts a history of its own.
    history_.clear();
    charsetexport::OverlayFilePrefix(CharSet, file);
    SelectCharacter(0);
    DrawCharSet();
    DrawCurrentChar();
    TakeDocument(path);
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

void TMainForm::TakeDocument(const QString& path)
{
    DocName = QFileInfo(path).fileName();
    DocPath = path;
    Saved = true;
    history_.setClean();
    UpdateCaption();
}

void TMainForm::WriteCharSetFile(const QString& path)
{
    // What is saved must be a state of the history, so a stroke still held ends here.
    FinishStroke();
    if (RunFileCommand(this, [&] { WriteFileAtomically(path, CharSet); }))
        TakeDocument(path);
}
