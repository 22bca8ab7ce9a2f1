#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>

// The main window's Project menu, named by role: a project made of the set and the
// screens, opened, saved, written for Petmate and closed.
struct MainProjectUi {
    QMenu* ProjectMenu = nullptr;
    QAction* NewProjectAction = nullptr;
    QAction* OpenProjectAction = nullptr;
    QMenu* OpenRecentProjectMenu = nullptr;
    QAction* SaveProjectAction = nullptr;
    QAction* SaveProjectAsAction = nullptr;
    QAction* ExportPetmateAction = nullptr;
    QAction* CloseProjectAction = nullptr;

    // The menu goes before `before`, right after the View menu.
    void SetUpUi(QMainWindow* window, QAction* before);
};
