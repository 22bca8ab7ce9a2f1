/*
 * Builds the Project menu and puts it into the window's menu bar before a given action, keeping
 * its items for the form to connect.
 */
#include "main/MainProjectUi.h"

#include "platform/FormStyle.h"

#include <QMenuBar>

using formstyle::MenuItem;
using formstyle::Named;

void MainProjectUi::SetUpUi(QMainWindow* window, QAction* before)
{
    ProjectMenu = Named(new QMenu("&Project", window), "ProjectMenu");
    // `before` should be an action already on the bar; Qt adds the menu at the end if it is not
    // found there.
    window->menuBar()->insertMenu(before, ProjectMenu);
    NewProjectAction = MenuItem(ProjectMenu, "NewProjectAction", "&New project");
    OpenProjectAction =
        MenuItem(ProjectMenu, "OpenProjectAction", "&Open project...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // The recent list is a child of ProjectMenu and deleted with it, but it appears there only
    // through addMenu.
    OpenRecentProjectMenu = Named(new QMenu("Open &recent project", ProjectMenu), "OpenRecentProjectMenu");
    ProjectMenu->addMenu(OpenRecentProjectMenu);
    SaveProjectAction =
        MenuItem(ProjectMenu, "SaveProjectAction", "&Save project", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    SaveProjectAsAction = MenuItem(ProjectMenu, "SaveProjectAsAction", "Save project &as...");
    ExportPetmateAction = MenuItem(ProjectMenu, "ExportPetmateAction", "Export as &Petmate workspace...");
    ProjectMenu->addSeparator();
    CloseProjectAction = MenuItem(ProjectMenu, "CloseProjectAction", "&Close project");
}
