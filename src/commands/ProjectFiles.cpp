#include "commands/ProjectFiles.h"

#include "commands/CommandContext.h"
#include "core/base/FileFormatError.h"
#include "core/formats/CharPadFile.h"
#include "core/formats/ProjectFile.h"
#include "core/formats/ProjectImport.h"
#include "core/formats/VChar64File.h"
#include "document/Editor.h"
#include "document/EditorProject.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"

#include <QFileInfo>

namespace projectfiles {

namespace {

const FileDialogSpec OpenDialog{
    "Projects (*.mosaikon *.petmate *.ctm *.vchar64proj)|*.mosaikon;*.petmate;*.ctm;*.vchar64proj|Mosaikon projects "
    "(*.mosaikon)|*.mosaikon|Petmate workspaces (*.petmate)|*.petmate|CharPad maps (*.ctm)|*.ctm|VChar64 projects "
    "(*.vchar64proj)|*.vchar64proj|All files (*.*)|*.*",
    "", "Open project"};
const FileDialogSpec SaveDialog{"Mosaikon projects (*.mosaikon)|*.mosaikon|All files (*.*)|*.*", "mosaikon",
                                "Save project as"};

enum class ProjectKind { Mosaikon, Petmate, CharPad, VChar64 };

ProjectKind KindOf(const QString& path)
{
    if (path.endsWith(".petmate", Qt::CaseInsensitive))
        return ProjectKind::Petmate;
    if (path.endsWith(".ctm", Qt::CaseInsensitive))
        return ProjectKind::CharPad;
    if (path.endsWith(".vchar64proj", Qt::CaseInsensitive))
        return ProjectKind::VChar64;
    return ProjectKind::Mosaikon;
}

// Another editor's file as a project, `current` giving what the file does not hold.
projectimport::ImportedProject ReadProjectOf(ProjectKind kind, const QString& path,
                                             const std::vector<std::uint8_t>& file, const project::Project& current)
{
    switch (kind) {
    case ProjectKind::Mosaikon: return {project::ReadProject(file), {}};
    case ProjectKind::Petmate: return projectimport::ProjectFromWorkspace(petmate::ReadWorkspace(file), current);
    case ProjectKind::CharPad:
    case ProjectKind::VChar64:
        return projectimport::ProjectFromMap(kind == ProjectKind::CharPad ? charpad::ReadCharPad(file)
                                                                          : vchar64::ReadVChar64Project(file),
                                             QFileInfo(path).completeBaseName().toStdString(), current);
    }
    return {};
}

bool WriteProject(const CommandContext& context, const QString& path)
{
    context.EndGestures();
    if (!RunFileCommand(context.Window, [&] {
            WriteFileAtomically(path, project::WriteProject(editorproject::ProjectOf(context.Documents)));
        }))
        return false;
    context.Documents.MarkProjectSaved(path);
    recentmenu::Remember(settings::RecentProjects, path);
    return true;
}

}  // namespace

bool MayReplace(const CommandContext& context)
{
    context.EndGestures();
    const Editor& editor = context.Documents;
    const bool unsaved =
        editor.HasProject() ? editor.ProjectModified() : editor.Set().IsModified() || editor.Screen().IsModified();
    return !unsaved || CurrentDialogs().Confirm(context.Window, "Current work is not saved. Continue?");
}

// The work on show becomes the project's: the set and the designer's current screen.
// Only an open project's other screens can be lost, so only then does it ask.
void New(const CommandContext& context)
{
    context.EndGestures();
    Editor& editor = context.Documents;
    if (editor.HasProject() && editor.ProjectModified() &&
        !CurrentDialogs().Confirm(context.Window, "Current work is not saved. Continue?"))
        return;
    editor.KeepOnlyCurrentScreen();
    editor.StartProject();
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
    const ProjectKind kind = KindOf(path);
    const bool foreign = kind != ProjectKind::Mosaikon;
    projectimport::ImportedProject read;
    if (!RunFileCommand(context.Window, [&] {
            const std::vector<std::uint8_t> file = ReadFilePrefix(path, filebytes::LargestInputFile + 1);
            if (file.size() > filebytes::LargestInputFile)
                throw FileFormatError("The file is larger than 64 MiB, too large for a project");
            read = ReadProjectOf(kind, path, file, editorproject::ProjectOf(context.Documents));
        }))
        return false;
    editorproject::LoadProject(context.Documents, read.Project, foreign ? QString() : path);
    // Another editor's file is no project file: Save project asks where the project goes.
    if (foreign)
        context.Documents.StartProject();
    recentmenu::Remember(settings::RecentProjects, path);
    if (!read.Notes.empty()) {
        QString notice = kind == ProjectKind::Petmate ? "Some of the workspace could not be carried over:"
                                                      : "Some of the file was changed to fit:";
        for (const std::string& note : read.Notes)
            notice += "\n- " + QString::fromStdString(note) + '.';
        CurrentDialogs().Inform(context.Window, notice);
    }
    return true;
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
    Editor& editor = context.Documents;
    if (editor.ScreensModified() &&
        !CurrentDialogs().Confirm(context.Window, "The project is not saved. Close it anyway?"))
        return;
    editor.KeepOnlyCurrentScreen();
    editor.EndProject();
}

}  // namespace projectfiles
