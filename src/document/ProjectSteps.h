#pragma once

#include <QUndoCommand>

#include <memory>

class ProjectDocument;
class ScreenDocument;
class SetDocument;

// A screen shown in another set of the project, as a step of the screen's own history.
// A set made for the step belongs to the project while the step is done and to the step
// while it is undone, unless another screen has come to show it meanwhile.
class ShowInSetStep : public QUndoCommand {
public:
    ShowInSetStep(const QString& name, ProjectDocument& project, ScreenDocument& screen, SetDocument& set);
    ShowInSetStep(const QString& name, ProjectDocument& project, ScreenDocument& screen,
                  std::unique_ptr<SetDocument> made);
    ~ShowInSetStep() override;

    void undo() override;
    void redo() override;

private:
    ProjectDocument& project_;
    ScreenDocument& screen_;
    SetDocument& before_;
    SetDocument& after_;
    std::unique_ptr<SetDocument> held_;
    bool made_ = false;
};
