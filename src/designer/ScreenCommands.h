#pragma once

#include <QObject>
#include <QString>

class ProjectDocument;
class PlacingState;
class QWidget;
struct DesignerFormUi;

// `stem` and the lowest number no screen of `editor` is called with yet; a copy's first
// name is its stem alone ("Title copy", then "Title copy 2").
QString UnusedScreenName(const ProjectDocument& project, const QString& stem, bool numberTheFirst);

// The Screen menu's commands on the editor's list of screens: a new, copied, renamed or
// deleted screen, and stepping from one screen to the next.
class ScreenCommands : public QObject {
    Q_OBJECT
public:
    ScreenCommands(ProjectDocument& project, const PlacingState& placing, const DesignerFormUi& ui, QWidget* window);

    void NewScreen();
    void DuplicateScreen();
    void RenameScreen();
    void DeleteScreen();
    // Shows the current screen in another of the project's sets, or in a new copy of its
    // own, as one step of its history.
    void ChooseScreenSet();
    // Steps `by` screens on, round from the last to the first and back.
    void StepScreen(int by);

private:
    void ShowEnabled();

    ProjectDocument& project_;
    const PlacingState& placing_;
    const DesignerFormUi& ui_;
    QWidget* window_;
};
