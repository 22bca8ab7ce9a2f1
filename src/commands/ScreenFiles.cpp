/*
 * Moves the current screen to and from disk, as its own .scr file or as a .prg. Reading goes into
 * a local copy of the screen's data first, and the document changes in a single named step once
 * the file was accepted. Opening and saving a .scr also set the file path, the saved mark and the
 * recent list, while the .prg commands leave all three alone.
 */
#include "commands/ScreenFiles.h"

#include "commands/CommandContext.h"
#include "commands/ExportPlaces.h"
#include "commands/ScreenChecks.h"
#include "core/formats/FileFormats.h"
#include "core/formats/ScreenFile.h"
#include "document/ProjectDocument.h"
#include "files/FileBytes.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"

#include <cstdint>
#include <vector>

namespace screenfiles {

namespace {

using formats::Format;

const FileDialogSpec OpenDialog = FormatDialog(Format::Scr, "Open screen");
const FileDialogSpec SaveDialog = FormatDialog(Format::Scr, "Save screen as");
const FileDialogSpec ExportPrgDialog = FormatDialog(Format::Prg, "Export screen as prg");
const FileDialogSpec ImportPrgDialog = FormatDialog(Format::Prg, "Import screen prg");

// What the user is told of a file that was not a whole screen with a display mode this
// version reads; nothing for one that was.
QString OpenNotice(const screen::FileRead& read)
{
    // A short file is reported first and alone, since its trailer would lie past the bytes that
    // are missing.
    if (read.ScreenBytes < screen::FileSize)
        return QString("The file holds %1 of the screen's %2 bytes; the rest of the screen was kept from before.")
            .arg(read.ScreenBytes)
            .arg(screen::FileSize);
    switch (read.Trailer) {
    case screen::TrailerRead::Understood: break;
    case screen::TrailerRead::NotUnderstood:
        return "The screen was opened as Standard: its display mode was written by a newer version of Mosaikon or is "
               "damaged.";
    case screen::TrailerRead::NotADisplayMode:
        return QString::fromStdString(screen::NotADisplayModeText(read.BytesAfter)) + ".";
    }
    return {};
}

}  // namespace

// An unmodified screen passes without a box. OpenFile does not call this, so whoever calls it
// directly has to ask first.
bool MayReplace(const CommandContext& context)
{
    return !context.Documents.Screen().IsModified() ||
        CurrentDialogs().Confirm(context.Window, "The screen is not saved. Open another one?");
}

void Open(const CommandContext& context)
{
    // The screen is checked before the question, so nobody is asked to give up unsaved work for a
    // file that could not be read in anyway.
    if (!screenchecks::ScreenToReadInto(context, "a .scr file") || !MayReplace(context))
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(context.Window, OpenDialog))
        OpenFile(context, *path);
}

bool OpenFile(const CommandContext& context, const QString& path)
{
    // Checked again although Open has done so, because this can be called without Open.
    ScreenDocument* const screen = screenchecks::ScreenToReadInto(context, "a .scr file");
    if (!screen)
        return false;
    std::vector<std::uint8_t> file;
    // The screen changes only once the whole read succeeded. The whole file is read so
    // that what follows the screen is told by its true size.
    if (!RunFileCommand(context.Window, FileStep::Read, path,
                        [&] { file = ReadFilePrefix(path, formats::LargestFile + 1); }))
        return false;
    // The read stops one byte past the limit, which is enough to tell the two cases apart: a file
    // of exactly 64 MiB passes, and one byte more is refused however long the file really is.
    if (file.size() > formats::LargestFile) {
        CurrentDialogs().Error(
            context.Window,
            FileFailureText(FileStep::Read, path, "The file is larger than 64 MiB, too large for a screen"));
        return false;
    }
    // A held stroke must be finished before the data is copied below, or the copy could miss it.
    context.EndGestures();
    // Starting from the screen's present data is what keeps the rest of it when the file is short:
    // the overlay replaces only what the file holds.
    screen::ScreenData opened = screen->Data();
    const screen::FileRead read = screen::OverlayScreenFile(opened, file);
    screen->ChangeWithBackground("Open", opened);
    // After a short file the screen is a mix of old and new and matches no file, so it counts as
    // unsaved. The mark follows the change because it describes the state the change led to.
    if (read.ScreenBytes < screen::FileSize)
        screen->MarkUnsaved();
    else
        screen->MarkSaved();
    screen->SetFilePath(path);
    // Reached only by a file that was opened, so failed reads do not enter the recent list.
    recentmenu::Remember(settings::RecentScreens, path);
    if (const QString notice = OpenNotice(read); !notice.isEmpty())
        CurrentDialogs().Inform(context.Window, notice);
    return true;
}

void SaveAs(const CommandContext& context)
{
    // What is saved must be a state of the history, so a stroke still held ends here.
    context.EndGestures();
    if (!screenchecks::FitsMachineScreen(context, "a .scr file"))
        return;
    GridDocument& screen = context.Documents.Screen();
    // Starting at the screen's own file, Enter saves over it.
    FileDialogSpec dialog = SaveDialog;
    dialog.startPath = screen.FilePath();
    const std::optional<QString> path = CurrentDialogs().SaveFile(context.Window, dialog);
    // A cancelled dialog skips the write, and a failed write returns too, so the screen keeps its
    // old path and its unsaved state in both cases.
    if (!path || !RunFileCommand(context.Window, FileStep::Write, *path, [&] {
            WriteFileAtomically(*path, screen::BuildScreenFile(screen.ShownCells()));
        }))
        return;
    screen.MarkSaved();
    screen.SetFilePath(*path);
    recentmenu::Remember(settings::RecentScreens, *path);
}

// An export, not a save: the screen's modified state and path stay as they were.
void ExportPrg(const CommandContext& context)
{
    if (screenchecks::FitsMachineScreen(context, "a screen .prg"))
        exportplaces::SaveBytes(context, exportplaces::AtScreen(context.Documents, ExportPrgDialog),
                                screen::BuildScreenPrg(context.Documents.Screen().ShownCells()));
}

void ImportPrg(const CommandContext& context)
{
    ScreenDocument* const screen = screenchecks::ScreenToReadInto(context, "a screen .prg");
    if (!screen || !MayReplace(context))
        return;
    const std::optional<QString> path = CurrentDialogs().OpenFile(context.Window, ImportPrgDialog);
    if (!path)
        return;
    // A file that is no screen program is refused before the screen changes.
    screen::ScreenData imported = screen->Data();
    // At most the size of a screen program is read, so bytes beyond it are not looked at. The
    // reading fills the copy, and a failure leaves the document untouched.
    if (!RunFileCommand(context.Window, FileStep::Read, *path,
                        [&] { screen::ReadScreenPrg(imported, ReadFilePrefix(*path, screen::ScreenPrgSize)); }))
        return;
    context.EndGestures();
    // The path is not set to the .prg, so Save as still starts at the screen's own .scr file.
    screen->Change("Import prg", imported);
}

}  // namespace screenfiles
