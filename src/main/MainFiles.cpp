// The File menu's set commands and the Project menu, each with its Open recent.
#include "main/MainForm.h"

#include "commands/ProjectFiles.h"
#include "commands/SetFiles.h"
#include "core/charset/StarterFont.h"
#include "document/Editor.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"

void TMainForm::ConnectFiles()
{
    connect(ui_.NewAction, &QAction::triggered, this, [this] { setfiles::New(setCommands_, "New", charset::Bytes{}); });
    connect(ui_.NewWithStarterFontAction, &QAction::triggered, this,
            [this] { setfiles::New(setCommands_, "New with starter font", StarterFont()); });
    connect(ui_.OpenAction, &QAction::triggered, this, [this] { setfiles::Open(setCommands_); });
    connect(ui_.SaveAction, &QAction::triggered, this, [this] { setfiles::Save(setCommands_); });
    connect(ui_.SaveAsAction, &QAction::triggered, this, [this] { setfiles::SaveAs(setCommands_); });
    connect(ui_.ImportPrgAction, &QAction::triggered, this, [this] { setfiles::ImportPrg(setCommands_); });
    // Declining to replace unsaved work keeps the file on the list.
    new RecentMenu(ui_.FileMenu, ui_.OpenRecentMenu, settings::RecentSets, [this](const QString& path) {
        return !setfiles::MayReplace(setCommands_) || setfiles::OpenFile(setCommands_, path);
    });
}

void TMainForm::ConnectProject()
{
    connect(projectUi_.NewProjectAction, &QAction::triggered, this, [this] { projectfiles::New(commands_); });
    connect(projectUi_.OpenProjectAction, &QAction::triggered, this, [this] { projectfiles::Open(commands_); });
    connect(projectUi_.SaveProjectAction, &QAction::triggered, this, [this] { projectfiles::Save(commands_); });
    connect(projectUi_.SaveProjectAsAction, &QAction::triggered, this, [this] { projectfiles::SaveAs(commands_); });
    connect(projectUi_.CloseProjectAction, &QAction::triggered, this, [this] { projectfiles::Close(commands_); });
    const auto showEnabled = [this] { projectUi_.CloseProjectAction->setEnabled(editor_.HasProject()); };
    connect(&editor_, &Editor::projectChanged, this, showEnabled);
    showEnabled();
    // Declining to replace unsaved work keeps the file on the list.
    new RecentMenu(projectUi_.ProjectMenu, projectUi_.OpenRecentProjectMenu, settings::RecentProjects,
                   [this](const QString& path) {
                       return !projectfiles::MayReplace(commands_) || projectfiles::OpenFile(commands_, path);
                   });
}
