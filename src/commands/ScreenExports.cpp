/*
 * Turns the current screen and the set into files for use outside the editor. Each export takes
 * the shown cells, hands them to a builder that returns bytes or text, and passes the result on to
 * be saved, or to an emulator. Checks and questions come before the building, and a refusal or a
 * cancelled question returns early with nothing written. The BASIC export differs in that it
 * writes two files itself.
 */
#include "commands/ScreenExports.h"

#include "commands/CommandContext.h"
#include "commands/ExportPlaces.h"
#include "commands/MachineCommands.h"
#include "commands/ScreenChecks.h"
#include "commands/SetExports.h"
#include "core/exports/BasicProgram.h"
#include "core/exports/CharSetExport.h"
#include "core/exports/DiskExport.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/DiskImage.h"
#include "core/formats/SeqFile.h"
#include "core/render/ScreenPicture.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "picture/Png.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/PictureFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace screenexports {

namespace {

// Each spec fixes a format and a title; AtScreen derives from it the one that is shown, so these
// constants stay unchanged. Two of them share the Prg format and differ in title alone.
const FileDialogSpec ExportRunnableDialog = FormatDialog(formats::Format::Prg, "Export runnable program");
const FileDialogSpec ExportCDialog = FormatDialog(formats::Format::C, "Export screen as C source");
const FileDialogSpec ExportDiskDialog = FormatDialog(formats::Format::Disk, "Export as disk image");
const FileDialogSpec ExportSeqDialog = FormatDialog(formats::Format::Seq, "Export as SEQ");
const FileDialogSpec ExportBasicDialog = FormatDialog(formats::Format::Prg, "Export as BASIC program");

// A map's program scrolls it; a screen's shows it. Nothing once the user was told why
// there is none.
std::optional<std::vector<std::uint8_t>> RunnableProgram(const CommandContext& context)
{
    const ProjectDocument& project = context.Documents;
    const GridDocument& screen = project.Screen();
    const std::optional<tiles::TileMap> map = screen.Map();
    // Without a map the cells must fill exactly one machine screen. A map skips that check, as its
    // size may differ, and relies on the builder to refuse what it cannot make.
    if (!map) {
        if (!screenchecks::FitsMachineScreen(context, "the runnable program"))
            return std::nullopt;
        return runnable::BuildRunnablePrg(project.Set().Bytes(), screen.ShownCells());
    }
    const screen::Look look = screen.Look();
    const Result<std::vector<std::uint8_t>> program =
        runnable::BuildMapViewerPrg(project.Set().Bytes(), project.Tiles(), *map, look.BackColor, look.Display);
    // The builder's own error text is shown here, so callers treat an empty result as already
    // explained and stay silent.
    if (!program) {
        CurrentDialogs().Error(context.Window, QString::fromStdString(program.error()));
        return std::nullopt;
    }
    return *program;
}

// The shared end of both PNG exports. The picture is encoded before SaveBytes is entered.
void SavePicture(const CommandContext& context, const pixels::Image& picture)
{
    exportplaces::SaveBytes(context, exportplaces::AtScreen(context.Documents, ExportPngDialog),
                            png::EncodePng(picture));
}

}  // namespace

void ExportRunnable(const CommandContext& context)
{
    if (const std::optional<std::vector<std::uint8_t>> program = RunnableProgram(context))
        exportplaces::SaveBytes(context, exportplaces::AtScreen(context.Documents, ExportRunnableDialog), *program);
}

void ExportAssembler(const CommandContext& context)
{
    const ProjectDocument& project = context.Documents;
    // The two callbacks split the work: the first places a dialog at the screen, the second builds
    // the source once the assembler is known. Both capture by reference, so they must not outlive
    // this call.
    ExportAssemblerSource(
        context.Window, [&](const FileDialogSpec& setup) { return exportplaces::AtScreen(project, setup); },
        [&](asmsource::Assembler assembler) {
            return asmsource::BuildScreenSource(assembler, project.Screen().ShownCells());
        });
}

void ExportCSource(const CommandContext& context)
{
    const std::string source = charsetexport::BuildScreenCSource(context.Documents.Screen().ShownCells());
    // The text goes out character by character, without a terminating zero.
    exportplaces::SaveBytes(context, exportplaces::AtScreen(context.Documents, ExportCDialog),
                            std::vector<std::uint8_t>(source.begin(), source.end()));
}

void RunInEmulator(const CommandContext& context)
{
    // The leading :: names the global function that takes the program's bytes, not this one, which
    // takes only the context.
    if (const std::optional<std::vector<std::uint8_t>> program = RunnableProgram(context))
        ::RunInEmulator(context.Window, *program, "mosaikon-screen.prg");
}

void ExportPng(const CommandContext& context)
{
    const ProjectDocument& project = context.Documents;
    // No scale means that the question was cancelled, and then nothing is rendered.
    if (const std::optional<int> scale = AskPictureScale(context.Window, "PNG image"))
        SavePicture(context,
                    screenpicture::RenderScreen(project.Screen().ShownCells(), project.Set().Bytes(), *scale,
                                                context.View.Colors()));
}

void ExportPngWithBorder(const CommandContext& context)
{
    const ProjectDocument& project = context.Documents;
    // A still picture can hold just one flash phase, so the On phase is passed.
    if (const std::optional<int> scale = AskPictureScale(context.Window, "PNG image with border"))
        SavePicture(context,
                    screenpicture::RenderScreenWithBorder(project.Screen().ShownCells(), project.Set().Bytes(), *scale,
                                                          render::FlashPhase::On, context.View.Colors()));
}

// The program is built before a path is asked for, so a screen that the builder refuses never gets
// as far as the file dialog. Answering no to the set question does not cancel; it only leaves the
// set out.
void ExportBasic(const CommandContext& context)
{
    const ProjectDocument& editor = context.Documents;
    context.EndGestures();
    if (!screenchecks::FitsMachineScreen(context, "a BASIC program"))
        return;
    const bool withSet = CurrentDialogs().Confirm(
        context.Window,
        "Should the BASIC program carry the set too and switch the machine to it? Without it, the "
        "screen shows in the machine's own font.");
    // A null pointer tells the builder to leave the set out.
    const Result<basic::Program> program =
        basic::BuildBasicProgram(editor.Screen().ShownCells(), withSet ? &editor.Set().Bytes() : nullptr);
    if (!program) {
        CurrentDialogs().Error(context.Window, QString::fromStdString(program.error()));
        return;
    }
    const std::optional<QString> path =
        CurrentDialogs().SaveFile(context.Window, exportplaces::AtScreen(editor, ExportBasicDialog));
    if (!path)
        return;
    // The listing goes beside the program, named after it.
    const QFileInfo file(*path);
    // Only the last suffix is replaced: "title.v2.prg" gets "title.v2.bas" in the same folder.
    const QString listing = file.dir().filePath(file.completeBaseName() + ".bas");
    // Program and listing go through one call, so that they are written together as a pair.
    const bool written = RunFileCommand(context.Window, FileStep::Write, *path, [&] {
        WriteFilesAtomically({{*path, program->Prg}, {listing, BytesOfText(program->Listing)}});
    });
    // The size and the listing's name are told only after the write succeeded, as the text says
    // that the listing is there.
    if (written)
        CurrentDialogs().Inform(context.Window,
                                QString::fromStdString(basic::SizeText(*program)) +
                                    QString(" Its listing is beside it as %1.").arg(QFileInfo(listing).fileName()));
}

void ExportSeq(const CommandContext& context)
{
    // A stroke still held ends here, before the cells are read.
    context.EndGestures();
    if (!screenchecks::FitsMachineScreen(context, "a SEQ file"))
        return;
    const seq::Written stream = seq::WriteSeq(context.Documents.Screen().ShownCells());
    // What the stream could not express is told only once the file is saved; a cancelled or failed
    // save shows no such notice.
    if (exportplaces::SaveBytes(context, exportplaces::AtScreen(context.Documents, ExportSeqDialog), stream.Bytes) &&
        !stream.Unsaid.empty())
        CurrentDialogs().Inform(context.Window, QString::fromStdString(seq::UnsaidText(stream)) + ".");
}

// Asks in steps, address first, then name, and either one cancelled ends the export. The name
// offered is the screen's, cut to the longest a disk name may be; what the user types instead is
// not cut here but goes to the builder, whose refusal is shown.
void ExportDiskImage(const CommandContext& context)
{
    const ProjectDocument& editor = context.Documents;
    context.EndGestures();
    if (!screenchecks::FitsMachineScreen(context, "a disk image"))
        return;
    const std::optional<std::uint16_t> address = setexports::CheckedExportAddress(context);
    if (!address)
        return;
    // The disk's name names its files too: "NAME", "NAME SET" and "NAME SCREEN".
    const std::optional<QString> name = CurrentDialogs().EditText(
        context.Window, "Export as disk image",
        "Name of the disk and its program:", editor.Screen().Name().left(int(d64::MostNameCharacters)));
    // Only a cancelled box stops here; an empty name that was confirmed would still go on to the
    // builder.
    if (!name)
        return;
    const Result<std::vector<std::uint8_t>> image =
        diskexport::BuildScreenDisk(name->toStdString(), editor.Set().Bytes(), editor.Screen().ShownCells(), *address);
    if (!image) {
        CurrentDialogs().Error(context.Window, QString::fromStdString(image.error()));
        return;
    }
    exportplaces::SaveBytes(context, exportplaces::AtScreen(editor, ExportDiskDialog), *image);
}

}  // namespace screenexports
