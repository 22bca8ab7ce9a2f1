/*
 * Carries out the set's exports, its run in an emulator and the reading of a picture into it. A
 * command first settles what it depends on, such as the load address or the picture's scale, and
 * only then asks for a path; an empty answer at any of these steps ends it with nothing written.
 * The set's bytes are taken from the context's documents when the output is built. Only the
 * picture import changes the set, and it does so in one named step after the conversion has
 * succeeded.
 */
#include "commands/SetExports.h"

#include "commands/CommandContext.h"
#include "commands/ExportPlaces.h"
#include "commands/MachineCommands.h"
#include "core/exports/CharSetExport.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/CharSetFile.h"
#include "core/machine/ExportAddress.h"
#include "core/render/SetPicture.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "picture/Png.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/PictureFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace setexports {

namespace {

// These specs are the same for every project; AskSavePath passes them through AtSet with the
// current documents each time it asks.
const FileDialogSpec ExportPrgSaveDialog = FormatDialog(formats::Format::Prg, "Export prg file");
const FileDialogSpec ExportRunnableSaveDialog = FormatDialog(formats::Format::Prg, "Export runnable program");
const FileDialogSpec ExportCSaveDialog = FormatDialog(formats::Format::C, "Export C source");

// Empty when no path was chosen, which callers take as a quiet end of the command.
std::optional<QString> AskSavePath(const CommandContext& context, const FileDialogSpec& dialog)
{
    return CurrentDialogs().SaveFile(context.Window, exportplaces::AtSet(context.Documents, dialog));
}

// ExportRunnable and RunInEmulator both build through this, so the program saved and the one run
// at once are the same for the same set.
std::vector<std::uint8_t> SheetProgram(const CommandContext& context)
{
    return runnable::BuildRunnablePrg(context.Documents.Set().Bytes(), runnable::CharSetSheetScreen());
}

}  // namespace

std::optional<std::uint16_t> CheckedExportAddress(const CommandContext& context)
{
    // A pasted address may hold any text; only plain hex digits make a load address, so
    // no file ever loads at a place the user did not ask for.
    const std::optional<std::uint16_t> address =
        exportaddress::ParseExportAddress(context.Documents.Set().ExportAddress().toStdString());
    // The error is shown here, so a caller that gets nothing just returns; a message of its own
    // would be a second one.
    if (!address)
        CurrentDialogs().Error(context.Window, "Wrong save address. Check it in the options!");
    return address;
}

void ExportPrg(const CommandContext& context)
{
    // Checked before the save dialog, so nobody picks a file for a program that has no valid
    // address.
    const std::optional<std::uint16_t> address = CheckedExportAddress(context);
    if (!address)
        return;
    const std::optional<QString> path = AskSavePath(context, ExportPrgSaveDialog);
    if (!path)
        return;
    RunFileCommand(context.Window, FileStep::Write, *path, [&] {
        WriteFileAtomically(*path, charsetexport::BuildCharSetPrg(*address, context.Documents.Set().Bytes()));
    });
}

void ExportCSource(const CommandContext& context)
{
    const std::optional<QString> path = AskSavePath(context, ExportCSaveDialog);
    if (!path)
        return;
    // Kept in a local because the string_view handed to the writer only points at this text, which
    // must live until the write is done.
    const std::string source = charsetexport::BuildCSource(context.Documents.Set().Bytes());
    // The message depends on the result, so a failed write is not followed by word of success.
    if (RunFileCommand(context.Window, FileStep::Write, *path,
                       [&] { WriteFileAtomically(*path, std::string_view(source)); }))
        CurrentDialogs().Inform(context.Window, "C source has been exported.");
}

void ExportRunnable(const CommandContext& context)
{
    const std::optional<QString> path = AskSavePath(context, ExportRunnableSaveDialog);
    if (!path)
        return;
    RunFileCommand(context.Window, FileStep::Write, *path, [&] { WriteFileAtomically(*path, SheetProgram(context)); });
}

void ExportAssembler(const CommandContext& context)
{
    const std::optional<std::uint16_t> address = CheckedExportAddress(context);
    if (!address)
        return;
    const ProjectDocument& project = context.Documents;
    // The first callback places the save dialog, the second builds the text for the assembler it
    // is handed. Both capture by reference, and the address was checked above, so it can be read
    // without another test.
    ExportAssemblerSource(
        context.Window, [&](const FileDialogSpec& setup) { return exportplaces::AtSet(project, setup); },
        [&](asmsource::Assembler assembler) {
            return asmsource::BuildCharSetSource(assembler, project.Set().Bytes(), *address);
        });
}

// The leading :: in the call names the global function of the same name, not this one.
void RunInEmulator(const CommandContext& context)
{
    ::RunInEmulator(context.Window, SheetProgram(context), "mosaikon-set.prg");
}

void ImportImage(const CommandContext& context)
{
    const std::optional<pixels::Image> picture = AskForPicture(context.Window);
    if (!picture)
        return;
    // Converted before anything is touched, so a refused picture leaves the set, its history and a
    // held stroke as they were.
    const Result<std::vector<std::uint8_t>> characters = setpicture::ImageToCharacters(*picture);
    if (!characters) {
        CurrentDialogs().Error(context.Window, QString::fromStdString(characters.error()));
        return;
    }
    // A stroke still held ends first, so the bytes copied below include it and the import stays a
    // step of its own.
    context.EndGestures();
    SetDocument& set = context.Documents.Set();
    // The overlay works on a copy of the whole set, and what the picture does not reach is kept:
    // 10 characters are 80 bytes, so bytes 80 to 2047 stay as they were.
    charset::Bytes imported = set.Bytes();
    charsetfile::OverlayFilePrefix(imported, *characters);
    // The selection is passed twice, as it was and as it will be, because an import does not move
    // it.
    set.Change("Import image", imported, context.View.Selected(), context.View.Selected());
}

void ExportPng(const CommandContext& context)
{
    const std::optional<int> scale = AskPictureScale(context.Window, "PNG image");
    if (!scale)
        return;
    const std::optional<QString> path = AskSavePath(context, ExportPngDialog);
    if (!path)
        return;
    // Drawn in the view's current ink and background, so the picture follows the colours on
    // screen; only encoding and writing are left to the file step.
    const pixels::Image sheet =
        setpicture::RenderSheet(context.Documents.Set().Bytes(), context.View.Ink(), context.View.Background(), *scale);
    RunFileCommand(context.Window, FileStep::Write, *path, [&] { WriteFileAtomically(*path, png::EncodePng(sheet)); });
}

}  // namespace setexports
