#pragma once

#include "main/MainProjectUi.h"

#include <QObject>
#include <QString>

#include <functional>

class Editor;
class RecentMenu;
class QWidget;

// The Project menu's commands: the set and every screen kept in one .mosaikon file,
// made from the work on show, opened (Petmate workspaces too), saved and closed.
class ProjectFiles : public QObject {
    Q_OBJECT
public:
    // `endGestures` ends a stroke or a tool's gesture under way, so that what is saved or
    // asked about is a state of the histories.
    ProjectFiles(Editor& editor, const MainProjectUi& ui, QWidget* window, std::function<void()> endGestures);

    void NewProject();
    void OpenProject();
    // Reads a project or a Petmate workspace over the set and the screens; false when it
    // could not be read, which a box has said.
    bool OpenProjectFile(const QString& path);
    // True once the project is written, false when cancelled or refused.
    bool SaveProject();
    bool SaveProjectAs();
    void CloseProject();
    // Asks before the project's unsaved work is dropped; true to go on.
    bool MayReplaceProject();

private:
    bool WriteProject(const QString& path);
    void ShowEnabled();

    Editor& editor_;
    const MainProjectUi& ui_;
    QWidget* window_;
    std::function<void()> endGestures_;
    RecentMenu* recent_;
};
