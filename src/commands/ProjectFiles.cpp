#include "commands/ProjectFiles.h"

#include "commands/CommandContext.h"
#include "core/base/FileFormatError.h"
#include "core/charset/StarterFont.h"
#include "core/formats/CharPadFile.h"
#include "core/formats/FileFormats.h"
#include "core/formats/ProjectFile.h"
#include "core/formats/ProjectImport.h"
#include "core/formats/VChar64File.h"
#include "document/ProjectDocument.h"
#include "document/ProjectFiling.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace projectfiles {

namespace {

using formats::Format;

const FileDialogSpec OpenDialog{QString::fromStdString(formats::ProjectsFilter()), "", "Open project"};
const FileDialogSpec SaveDialog = FormatDialog(Format::Project, "Save project as");

// Any file not named as another editor's is read as ours.
Format KindOf(const QString& path)
{
    const std::optional<Format> named = formats::FormatOfPath(path.toStdString());
    return named && formats::FormatOf(*named).HoldsScreens ? *named : Format::Project;
}

// A workspace's screens in Petmate's built-in fonts show in the set that is open, or in
// the starter font when that set is empty, as the converter shows them, rather than as
// nothing at all.
projectimport::ImportedProject ReadWorkspace(const std::vector<std::uint8_t>& file, const project::Project& current)
{
    const petmate::Workspace workspace = petmate::ReadWorkspace(file);
    project::Project shownIn = current;
    const bool empty = std::all_of(current.Set.begin(), current.Set.end(), [](std::uint8_t row) { return row == 0; });
    if (empty) {
        shownIn.Set = StarterFont();
        shownIn.SetName = StarterFontName;
    }
    projectimport::ImportedProject imported = projectimport::ProjectFromWorkspace(workspace, shownIn);
    if (empty && !workspace.Font && !workspace.BuiltInFonts.empty())
        imported.Notes.push_back("the set that is open is Mosaikon's starter font, as the set was empty");
    return imported;
}

// Another editor's file as a project, `current` giving what the file does not hold.
projectimport::ImportedProject ReadProjectOf(Format kind, const QString& path, const std::vector<std::uint8_t>& file,
                                             const project::Project& current)
{
    switch (kind) {
    case Format::Petmate: return ReadWorkspace(file, current);
    case Format::CharPad:
    case Format::VChar64:
        return projectimport::ProjectFromMap(kind == Format::CharPad ? charpad::ReadCharPad(file)
                                                                     : vchar64::ReadVChar64Project(file),
                                             QFileInfo(path).completeBaseName().toStdString(), current);
    default: return {project::ReadProject(file), {}};
    }
}

bool WriteProject(const CommandContext& context, const QString& path)
{
    context.EndGestures();
    if (!RunFileCommand(context.Window, FileStep::Write, path, [&] {
            WriteFileAtomically(path, project::WriteProject(projectfiling::ProjectOf(context.Documents)));
        }))
        return false;
    context.Documents.MarkProjectSaved(path);
    recentmenu::Remember(settings::RecentProjects, path);
    return true;
}

// Nothing when the file could not be read, which a box has said.
std::optional<projectimport::ImportedProject> Read(const CommandContext& context, Format kind, const QString& path)
{
    projectimport::ImportedProject read;
    if (!RunFileCommand(context.Window, FileStep::Read, path, [&] {
            const std::vector<std::uint8_t> file = ReadFilePrefix(path, formats::LargestFile + 1);
            if (file.size() > formats::LargestFile)
                throw FileFormatError("The file is larger than 64 MiB, too large for a project");
            read = ReadProjectOf(kind, path, file, projectfiling::ProjectOf(context.Documents));
        }))
        return std::nullopt;
    return read;
}

}  // namespace

bool MayReplace(const CommandContext& context)
{
    context.EndGestures();
    const ProjectDocument& project = context.Documents;
    const bool unsaved =
        project.HasProject() ? project.ProjectModified() : project.Set().IsModified() || project.Screen().IsModified();
    return !unsaved || CurrentDialogs().Confirm(context.Window, "Current work is not saved. Continue?");
}

// The work on show becomes the project's: the set and the designer's current screen.
// Only an open project's other screens can be lost, so only then does it ask.
void New(const CommandContext& context)
{
    context.EndGestures();
    ProjectDocument& project = context.Documents;
    if (project.HasProject() && project.ProjectModified() &&
        !CurrentDialogs().Confirm(context.Window, "Current work is not saved. Continue?"))
        return;
    project.KeepOnlyCurrentScreen();
    project.StartProject();
}

void Open(const CommandContext& context)
{
    if (!MayReplace(context))
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(context.Window, OpenDialog))
        OpenFile(context, *path);
}

bool OpenFile(const CommandContext& context, const QString& path)
{
    const Format kind = KindOf(path);
    const bool foreign = kind != Format::Project;
    const std::optional<projectimport::ImportedProject> opened = Read(context, kind, path);
    if (!opened)
        return false;
    const projectimport::ImportedProject& read = *opened;
    projectfiling::LoadProject(context.Documents, read.Project, foreign ? QString() : path);
    // Another editor's file is no project file: Save project asks where the project goes.
    if (foreign)
        context.Documents.StartProject();
    recentmenu::Remember(settings::RecentProjects, path);
    if (!read.Notes.empty()) {
        QString notice = kind == Format::Petmate ? "The workspace is open, with these differences:"
                                                 : "Some of the file was changed to fit:";
        for (const std::string& note : read.Notes)
            notice += "\n- " + QString::fromStdString(note) + '.';
        CurrentDialogs().Inform(context.Window, notice);
    }
    return true;
}

// The project is the file's without its path, so that Save project asks where it goes
// and the file itself is never written over; until it is edited, nothing is unsaved.
bool OpenCopy(const CommandContext& context, const QString& path)
{
    const std::optional<projectimport::ImportedProject> read = Read(context, Format::Project, path);
    if (read)
        projectfiling::LoadProject(context.Documents, read->Project, QString());
    return read.has_value();
}

bool Save(const CommandContext& context)
{
    if (context.Documents.ProjectPath().isEmpty())
        return SaveAs(context);
    return WriteProject(context, context.Documents.ProjectPath());
}

bool SaveAs(const CommandContext& context)
{
    FileDialogSpec dialog = SaveDialog;
    dialog.startPath = context.Documents.ProjectPath();
    const std::optional<QString> path = CurrentDialogs().SaveFile(context.Window, dialog);
    return path && WriteProject(context, *path);
}

// The set and the current screen stay on show as loose documents.
void Close(const CommandContext& context)
{
    context.EndGestures();
    ProjectDocument& project = context.Documents;
    if (project.ScreensModified() &&
        !CurrentDialogs().Confirm(context.Window, "The project is not saved. Close it anyway?"))
        return;
    project.KeepOnlyCurrentScreen();
    project.EndProject();
}

}  // namespace projectfiles
