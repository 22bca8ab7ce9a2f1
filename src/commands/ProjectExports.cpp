/*
 * Writes the project's screens, its map or the whole project to files for other programs. The
 * commands end the gestures under way first, then gather their answers from dialogs and return
 * without writing when one is cancelled. The slideshow and the Petmate workspace can fail to
 * build, so they are built before a file name is asked for. ExportAllScreens and ExportTiledMap
 * collect their files and write them in a single call. Notes on what was skipped or left out
 * follow a successful save.
 */
#include "commands/ProjectExports.h"

#include "commands/CommandContext.h"
#include "commands/ExportPlaces.h"
#include "commands/MachineCommands.h"
#include "core/exports/AssemblerSource.h"
#include "core/exports/ExportNames.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/PetmateWriter.h"
#include "core/formats/TiledFiles.h"
#include "core/render/ScreenPicture.h"
#include "document/ProjectDocument.h"
#include "document/ProjectFiling.h"
#include "document/ViewState.h"
#include "picture/Png.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/MapExportFiles.h"
#include "platform/PictureFile.h"

#include <QDir>
#include <QFileInfo>

#include <string>
#include <vector>

namespace projectexports {

namespace {

const FileDialogSpec ExportSlideshowDialog = FormatDialog(formats::Format::Prg, "Export runnable slideshow");
const FileDialogSpec ExportMapSourceDialog = FormatDialog(formats::Format::Asm, "Export map as assembler source");
const FileDialogSpec ExportMapCDialog = FormatDialog(formats::Format::C, "Export map as C source and header");
const FileDialogSpec ExportTiledDialog = FormatDialog(formats::Format::Tiled, "Export as Tiled map");
const FileDialogSpec ExportPetmateDialog = FormatDialog(formats::Format::Petmate, "Export as Petmate workspace");

std::vector<std::string> ScreenNames(const ProjectDocument& project)
{
    // Keeps the project's order, so a name's position is the index of its screen; ExportAllScreens
    // relies on this for the stems and labels.
    std::vector<std::string> names;
    for (int index = 0; index < project.ScreenCount(); ++index)
        names.push_back(project.ScreenAt(index).Name().toStdString());
    return names;
}

}  // namespace

void ExportAllScreens(const CommandContext& context)
{
    const ProjectDocument& project = context.Documents;
    context.EndGestures();
    const std::optional<QString> folder = CurrentDialogs().ChooseFolder(context.Window, "Export all screens to folder",
                                                                        exportplaces::ProjectFolder(project));
    if (!folder)
        return;
    // ChooseAssembler stores the choice itself, so it stays remembered when the scale dialog after
    // it is cancelled.
    const std::optional<asmsource::Assembler> assembler = ChooseAssembler(context.Window);
    if (!assembler)
        return;
    const std::optional<int> scale = AskPictureScale(context.Window, "PNG images of all screens");
    if (!scale)
        return;
    const std::vector<std::string> names = ScreenNames(project);
    // Stems and labels are made from the whole list of names, not one name at a time, and are
    // looked up by screen index below.
    const std::vector<std::string> stems = exportnames::FileStems(names);
    const std::vector<std::string> labels = exportnames::Labels(names);
    std::vector<asmsource::LabelledScreen> labelled;
    // Stores pointers to the screens' data, so the screens must stay in place until the source is
    // built.
    for (int index = 0; index < project.ScreenCount(); ++index)
        labelled.push_back({labels[std::size_t(index)], &project.ScreenAt(index).Data()});
    const QDir into(*folder);
    // A string_view need not end in a null, so its length is passed along. A project file
    // game.mosaikon names the source game with this extension; without a project file the name is
    // screens.
    const std::string_view extension = formats::FormatOf(formats::Format::Asm).Extensions.front();
    const QString sourceName = exportplaces::ProjectStem(project, "screens") + "." +
        QString::fromUtf8(extension.data(), qsizetype(extension.size()));
    const bool written = RunFileCommand(context.Window, FileStep::Write, into.path(), [&] {
        // The pictures and the source are all made before WriteFilesAtomically is called, so an
        // exception while encoding leaves the folder untouched.
        std::vector<OutputFile> files;
        // A screen is drawn in the set it is shown in, which need not be the project's current
        // set.
        for (int index = 0; index < project.ScreenCount(); ++index)
            files.push_back({into.filePath(QString::fromStdString(stems[std::size_t(index)]) + ".png"),
                             png::EncodePng(screenpicture::RenderScreen(project.ScreenAt(index).Data(),
                                                                        project.SetOfScreen(index).Bytes(), *scale,
                                                                        context.View.Colors()))});
        files.push_back({into.filePath(sourceName), BytesOfText(asmsource::BuildScreensSource(*assembler, labelled))});
        WriteFilesAtomically(files);
    });
    // The three values go into one arg call, which replaces them in a single pass, so a folder
    // name that contains %3 is shown as it is.
    if (written)
        CurrentDialogs().Inform(context.Window,
                                QString("%1 written to %2: a PNG picture of each and the assembler source %3.")
                                    .arg(project.ScreenCount() == 1 ? QString("1 screen")
                                                                    : QString("%1 screens").arg(project.ScreenCount()),
                                         QDir::toNativeSeparators(*folder), sourceName));
}

void ExportSlideshow(const CommandContext& context)
{
    const ProjectDocument& project = context.Documents;
    context.EndGestures();
    // Points into the project's documents, while skipped gathers texts such as "Title (80 × 50)"
    // for the note at the end.
    std::vector<runnable::Slide> shown;
    QStringList skipped;
    for (int index = 0; index < project.ScreenCount(); ++index) {
        const ScreenDocument& screen = project.ScreenAt(index);
        if (screen.Data().IsMachineSize())
            shown.push_back({.Set = &project.SetOfScreen(index).Bytes(), .Screen = &screen.Data()});
        else
            skipped << QString("%1 (%2 × %3)").arg(screen.Name()).arg(screen.Data().Width).arg(screen.Data().Height);
    }
    if (shown.empty()) {
        CurrentDialogs().Error(context.Window,
                               "No screen is 40 × 25 cells, and the slideshow shows only screens of that size; "
                               "nothing was written.");
        return;
    }
    const Result<std::vector<std::uint8_t>> program = runnable::BuildSlideshowPrg(shown);
    if (!program) {
        CurrentDialogs().Error(context.Window, QString::fromStdString(program.error()) + " Nothing was written.");
        return;
    }
    const FileDialogSpec dialog = StartingAt(ExportSlideshowDialog, exportplaces::ProjectFolder(project),
                                             exportplaces::ProjectStem(project, "slideshow"));
    // A cancelled or failed save shows no note. With two screens of 40 × 25 and a Title of 80 ×
    // 50, the note counts 2 and lists "Title (80 × 50)".
    if (exportplaces::SaveBytes(context, dialog, *program) && !skipped.isEmpty())
        CurrentDialogs().Inform(context.Window,
                                QString("The slideshow shows %1 screens of 40 × 25. It skips the screens of other "
                                        "sizes: %2.")
                                    .arg(shown.size())
                                    .arg(skipped.join(", ")));
}

void ExportMap(const CommandContext& context)
{
    const ProjectDocument& project = context.Documents;
    context.EndGestures();
    const GridDocument& screen = project.Screen();
    const std::optional<tiles::TileMap> map = screen.Map();
    if (!map) {
        CurrentDialogs().Error(context.Window,
                               "Export map writes a map of tiles. Make one with Tiles > Map from screen... or "
                               "Tiles > New map... first.");
        return;
    }
    const mapexport::MapSource source{project.Set().Bytes(), project.Tiles(), *map, screen.Look().Display.Mode};
    const std::optional<MapExportChoice> choice =
        CurrentDialogs().AskMapExport(context.Window, source, RememberedMapExport());
    if (!choice)
        return;
    // Remembered as soon as the map dialog is accepted, so cancelling the file dialog after it
    // keeps the choice.
    RememberMapExport(*choice);
    // Raw files go into a folder, so a folder is asked for; the other outputs ask for a file name,
    // in the dialog of the C or the assembler format. WriteMapExport gets either one as the same
    // argument, together with the choice that decided it.
    const std::optional<QString> path = choice->Output == MapOutput::RawFiles
        ? CurrentDialogs().ChooseFolder(context.Window, "Export map to folder", exportplaces::ProjectFolder(project))
        : CurrentDialogs().SaveFile(
              context.Window,
              exportplaces::AtScreen(project,
                                     choice->Output == MapOutput::CSource ? ExportMapCDialog : ExportMapSourceDialog));
    if (path)
        RunFileCommand(context.Window, FileStep::Write, *path, [&] { WriteMapExport(*choice, source, *path); });
}

void ExportTiledMap(const CommandContext& context)
{
    const ProjectDocument& project = context.Documents;
    context.EndGestures();
    const std::optional<QString> path =
        CurrentDialogs().SaveFile(context.Window, exportplaces::AtScreen(project, ExportTiledDialog));
    if (!path)
        return;
    // The tile set and its picture go beside the map, named after it.
    const QFileInfo map(*path);
    // The suffix chosen decides the encoding, in upper or lower case: level.TMJ gives JSON with
    // level.tsj, while level.tmx, or a name with another suffix, gives XML with level.tsx. The
    // picture is level.png both times.
    const bool json = map.suffix().compare("tmj", Qt::CaseInsensitive) == 0;
    const QString tileset = map.completeBaseName() + (json ? ".tsj" : ".tsx");
    const QString picture = map.completeBaseName() + ".png";
    // WriteTiled gets the bare file names, without a folder; the map's folder is added to them
    // when the files are written.
    const tiled::Files files =
        tiled::WriteTiled(projectfiling::ProjectOf(project), std::size_t(project.CurrentScreen()),
                          {project.Screen().Name().toStdString(), tileset.toStdString(), picture.toStdString()},
                          json ? tiled::Encoding::Json : tiled::Encoding::Xml, context.View.Colors());
    RunFileCommand(context.Window, FileStep::Write, *path, [&] {
        WriteFilesAtomically({{*path, BytesOfText(files.Map)},
                              {map.dir().filePath(tileset), BytesOfText(files.Tileset)},
                              {map.dir().filePath(picture), png::EncodePng(files.Picture)}});
    });
}

void ExportPetmateWorkspace(const CommandContext& context)
{
    const ProjectDocument& project = context.Documents;
    context.EndGestures();
    const Result<petmate::WrittenWorkspace> workspace = petmate::WriteWorkspace(projectfiling::ProjectOf(project));
    if (!workspace) {
        CurrentDialogs().Error(context.Window, QString::fromStdString(workspace.error()));
        return;
    }
    const FileDialogSpec dialog = StartingAt(ExportPetmateDialog, exportplaces::ProjectFolder(project),
                                             exportplaces::ProjectStem(project, "screens"));
    // LeftOut is the writer's own text. It is shown once the file is written, and not when it is
    // empty or the save was cancelled.
    if (exportplaces::SaveBytes(context, dialog, workspace->Bytes) && !workspace->LeftOut.empty())
        CurrentDialogs().Inform(context.Window, QString::fromStdString(workspace->LeftOut));
}

}  // namespace projectexports
