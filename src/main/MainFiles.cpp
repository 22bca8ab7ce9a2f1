// The File menu's commands on the set and the Project menu's, each with its Open
// recent, and Open example, wired to the commands' room.
#include "main/MainForm.h"

#include "commands/MachineCommands.h"
#include "commands/ProjectExports.h"
#include "commands/ProjectFiles.h"
#include "commands/SetExports.h"
#include "commands/SetFiles.h"
#include "core/charset/StarterFont.h"
#include "designer/DesignerForm.h"
#include "document/ProjectDocument.h"
#include "platform/ExampleMenu.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"

// Needs ui_ and projectUi_ already built, because their actions and menus are used at once.
// Commands on the set get setCommands_; those on the project get commands_, whose way of ending
// gestures reaches the designer as well as the zoomed view.
void TMainForm::ConnectFiles()
{
    // `context` is captured by reference, so it must be one of the form's members and not a
    // temporary; `run` is copied as a plain function pointer. A command that needs further
    // arguments can't go through here and gets a lambda of its own.
    const auto command = [this](QAction* item, const CommandContext& context, void (*run)(const CommandContext&)) {
        connect(item, &QAction::triggered, this, [&context, run] { run(context); });
    };
    connect(ui_.NewAction, &QAction::triggered, this, [this] { setfiles::New(setCommands_, "New", charset::Bytes{}); });
    // StarterFont() runs at each click, not while the menu is being connected.
    connect(ui_.NewWithStarterFontAction, &QAction::triggered, this,
            [this] { setfiles::New(setCommands_, "New with starter font", StarterFont()); });
    command(ui_.OpenAction, setCommands_, setfiles::Open);
    command(ui_.SaveAction, setCommands_, setfiles::Save);
    command(ui_.SaveAsAction, setCommands_, setfiles::SaveAs);
    command(ui_.ImportPrgAction, setCommands_, setfiles::ImportPrg);
    command(ui_.ExportPrgAction, setCommands_, setexports::ExportPrg);
    command(ui_.ExportCSourceAction, setCommands_, setexports::ExportCSource);
    command(ui_.ExportRunnableAction, setCommands_, setexports::ExportRunnable);
    command(ui_.ExportAssemblerAction, setCommands_, setexports::ExportAssembler);
    command(ui_.RunInEmulatorAction, setCommands_, setexports::RunInEmulator);
    connect(ui_.EmulatorCommandAction, &QAction::triggered, this, [this] { EditEmulatorCommand(this); });
    command(ui_.ImportImageAction, setCommands_, setexports::ImportImage);
    command(ui_.ExportPngAction, setCommands_, setexports::ExportPng);
    command(projectUi_.NewProjectAction, commands_, projectfiles::New);
    command(projectUi_.OpenProjectAction, commands_, projectfiles::Open);
    connect(projectUi_.SaveProjectAction, &QAction::triggered, this, [this] { projectfiles::Save(commands_); });
    connect(projectUi_.SaveProjectAsAction, &QAction::triggered, this, [this] { projectfiles::SaveAs(commands_); });
    command(projectUi_.ExportPetmateAction, commands_, projectexports::ExportPetmateWorkspace);
    command(projectUi_.CloseProjectAction, commands_, projectfiles::Close);
    const auto showEnabled = [this] { projectUi_.CloseProjectAction->setEnabled(project_.HasProject()); };
    connect(&project_, &ProjectDocument::projectChanged, this, showEnabled);
    // The signal tells only of later changes, so the function is also called once by hand to give
    // Close project its state at the start.
    showEnabled();
    // Declining to replace unsaved work keeps the file on the list.
    new RecentMenu(ui_.FileMenu, ui_.OpenRecentMenu, settings::RecentSets, [this](const QString& path) {
        // True also stands for a declined question, in which case OpenFile is not run; false can
        // come only from OpenFile, after the user agreed.
        return !setfiles::MayReplace(setCommands_) || setfiles::OpenFile(setCommands_, path);
    });
    // An example is a project, whose screens the designer shows.
    new ExampleMenu(ui_.FileMenu, ui_.OpenExampleMenu, [this](const QString& path) {
        // The question comes before the example is opened, and the designer is shown only if both
        // calls give true.
        if (projectfiles::MayReplace(commands_) && projectfiles::OpenCopy(commands_, path))
            Designer().ShowBeside();
    });
    new RecentMenu(projectUi_.ProjectMenu, projectUi_.OpenRecentProjectMenu, settings::RecentProjects,
                   [this](const QString& path) {
                       // As for the sets, false can come only from an open that was really tried.
                       return !projectfiles::MayReplace(commands_) || projectfiles::OpenFile(commands_, path);
                   });
}
