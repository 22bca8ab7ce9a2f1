/*
 * Carries out the Project menu's commands on the editor. Opening, from the dialog or the recent
 * list, first asks about unsaved work, then reads the file into a project and only then loads it,
 * so a failed read leaves the editor's work in place. Files of other editors are converted on the
 * way and become projects without a path, which makes the first save ask for one. Both saves end
 * in WriteProject, which writes the file before marking the project saved. Gestures under way are
 * ended before modified state is tested or work is written.
 */
#include "main/ProjectFiles.h"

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

namespace {

// Label and pattern alternate, parted by bars, and the first pair takes in every ending KindOf
// knows. A kind added there needs its pattern both in that first pair and in a pair of its own.
const FileDialogSpec OpenDialog{
    "Projects (*.mosaikon *.petmate *.ctm *.vchar64proj)|*.mosaikon;*.petmate;*.ctm;*.vchar64proj|Mosaikon projects "
    "(*.mosaikon)|*.mosaikon|Petmate workspaces (*.petmate)|*.petmate|CharPad maps (*.ctm)|*.ctm|VChar64 projects "
    "(*.vchar64proj)|*.vchar64proj|All files (*.*)|*.*",
    "", "Open project"};
const FileDialogSpec SaveDialog{"Mosaikon projects (*.mosaikon)|*.mosaikon|All files (*.*)|*.*", "mosaikon",
                                "Save project as"};

}  // namespace

// `window` is the QObject parent as well, so this object is deleted with it. The menu in `ui` must
// be built already, because its actions are connected here.
ProjectFiles::ProjectFiles(Editor& editor, const MainProjectUi& ui, QWidget* window, std::function<void()> endGestures)
    : QObject(window), editor_(editor), ui_(ui), window_(window), endGestures_(std::move(endGestures))
{
    connect(ui_.NewProjectAction, &QAction::triggered, this, &ProjectFiles::NewProject);
    connect(ui_.OpenProjectAction, &QAction::triggered, this, &ProjectFiles::OpenProject);
    connect(ui_.SaveProjectAction, &QAction::triggered, this, &ProjectFiles::SaveProject);
    connect(ui_.SaveProjectAsAction, &QAction::triggered, this, &ProjectFiles::SaveProjectAs);
    connect(ui_.CloseProjectAction, &QAction::triggered, this, &ProjectFiles::CloseProject);
    connect(&editor_, &Editor::projectChanged, this, &ProjectFiles::ShowEnabled);
    // Declining to replace unsaved work keeps the file on the list.
    recent_ = new RecentMenu(ui_.ProjectMenu, ui_.OpenRecentProjectMenu, settings::RecentProjects,
                             [this](const QString& path) { return !MayReplaceProject() || OpenProjectFile(path); });
    ShowEnabled();
}

void ProjectFiles::ShowEnabled() { ui_.CloseProjectAction->setEnabled(editor_.HasProject()); }

bool ProjectFiles::MayReplaceProject()
{
    // Ending the gesture first lets its last change count in the test below.
    endGestures_();
    // An open project answers for all its work; without one, the loose set and the loose screen
    // are tested. If nothing is unsaved the answer is true without a question.
    const bool unsaved =
        editor_.HasProject() ? editor_.ProjectModified() : editor_.Set().IsModified() || editor_.Screen().IsModified();
    return !unsaved || CurrentDialogs().Confirm(window_, "Current work is not saved. Continue?");
}

// The work on show becomes the project's: the set and the designer's current screen.
// Only an open project's other screens can be lost, so only then does it ask.
void ProjectFiles::NewProject()
{
    endGestures_();
    if (editor_.HasProject() && editor_.ProjectModified() &&
        !CurrentDialogs().Confirm(window_, "Current work is not saved. Continue?"))
        return;
    // The other screens go before the project starts, so that it begins with the current one
    // alone.
    editor_.KeepOnlyCurrentScreen();
    editor_.StartProject();
}

void ProjectFiles::OpenProject()
{
    if (!MayReplaceProject())
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(window_, OpenDialog))
        OpenProjectFile(*path);
}

namespace {

enum class ProjectKind { Mosaikon, Petmate, CharPad, VChar64 };

// Goes by the ending alone, in any letter case: "town.CTM" is CharPad, while "town.bin" or a name
// without an ending counts as Mosaikon and is left to ReadProject.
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
        // The two map formats share one conversion. The file's name without folder and last ending
        // goes along, "town" for "maps/town.ctm".
        return projectimport::ProjectFromMap(kind == ProjectKind::CharPad ? charpad::ReadCharPad(file)
                                                                          : vchar64::ReadVChar64Project(file),
                                             QFileInfo(path).completeBaseName().toStdString(), current);
    }
    // No enumerator gets here; the return covers a value outside the enum.
    return {};
}

}  // namespace

bool ProjectFiles::OpenProjectFile(const QString& path)
{
    const ProjectKind kind = KindOf(path);
    const bool foreign = kind != ProjectKind::Mosaikon;
    projectimport::ImportedProject read;
    if (!RunFileCommand(window_, [&] {
            // One byte more than the limit is asked for, so that a file of exactly the limit
            // passes and a longer one is told apart without being read whole.
            const std::vector<std::uint8_t> file = ReadFilePrefix(path, filebytes::LargestInputFile + 1);
            if (file.size() > filebytes::LargestInputFile)
                throw FileFormatError("The file is larger than 64 MiB, too large for a project");
            // The result is kept in `read` for now; the editor is changed only after the whole
            // command has succeeded.
            read = ReadProjectOf(kind, path, file, editorproject::ProjectOf(editor_));
        }))
        return false;
    // A foreign file is loaded with an empty path, so that a later save does not write a Mosaikon
    // project over it.
    editorproject::LoadProject(editor_, read.Project, foreign ? QString() : path);
    // Another editor's file is no project file: Save project asks where the project goes.
    if (foreign)
        editor_.StartProject();
    recent_->Remember(path);
    if (!read.Notes.empty()) {
        QString notice = kind == ProjectKind::Petmate ? "Some of the workspace could not be carried over:"
                                                      : "Some of the file was changed to fit:";
        // Each note becomes a line of its own, with the dash and the full stop added here, so a
        // note should come without them.
        for (const std::string& note : read.Notes)
            notice += "\n- " + QString::fromStdString(note) + '.';
        CurrentDialogs().Inform(window_, notice);
    }
    return true;
}

bool ProjectFiles::WriteProject(const QString& path)
{
    endGestures_();
    if (!RunFileCommand(window_,
                        [&] { WriteFileAtomically(path, project::WriteProject(editorproject::ProjectOf(editor_))); }))
        return false;
    // Reached only after the write has succeeded; a failed one leaves the project's saved state
    // and the recent list as they were.
    editor_.MarkProjectSaved(path);
    recent_->Remember(path);
    return true;
}

bool ProjectFiles::SaveProject()
{
    // A project not yet saved, or brought in from another editor, has no path, and Save then acts
    // as Save as.
    if (editor_.ProjectPath().isEmpty())
        return SaveProjectAs();
    return WriteProject(editor_.ProjectPath());
}

bool ProjectFiles::SaveProjectAs()
{
    // A copy, since the shared dialog description is constant and the start path differs from call
    // to call.
    FileDialogSpec dialog = SaveDialog;
    dialog.startPath = editor_.ProjectPath();
    const std::optional<QString> path = CurrentDialogs().SaveFile(window_, dialog);
    // A cancelled dialog gives false, as a failed write does, and WriteProject is not run.
    return path && WriteProject(*path);
}

// The set and the current screen stay on show as loose documents.
void ProjectFiles::CloseProject()
{
    endGestures_();
    if (editor_.ScreensModified() && !CurrentDialogs().Confirm(window_, "The project is not saved. Close it anyway?"))
        return;
    // Drops the project's other screens, which is why the question has to come before this step.
    editor_.KeepOnlyCurrentScreen();
    editor_.EndProject();
}
