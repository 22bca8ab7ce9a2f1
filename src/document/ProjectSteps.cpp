/*
 * Shows a screen in another set and back again, handing a set made for the step between the
 * project and held_.
 */
#include "document/ProjectSteps.h"

#include "document/ProjectDocument.h"

ShowInSetStep::ShowInSetStep(const QString& name, ProjectDocument& project, ScreenDocument& screen, SetDocument& set)
    : QUndoCommand(name), project_(project), screen_(screen), before_(screen.ShownIn()), after_(set)
{}

ShowInSetStep::ShowInSetStep(const QString& name, ProjectDocument& project, ScreenDocument& screen,
                             std::unique_ptr<SetDocument> made)
    : QUndoCommand(name), project_(project), screen_(screen), before_(screen.ShownIn()), after_(*made),
      held_(std::move(made)), made_(true)
{}

ShowInSetStep::~ShowInSetStep() = default;

void ShowInSetStep::redo()
{
    // Empty for a set the project already had, or one it kept through the undo.
    if (held_)
        project_.AddSet(std::move(held_));
    project_.ShowInSet(screen_, after_);
}

void ShowInSetStep::undo()
{
    // The screen leaves first, or it would itself make SetIsShown true.
    project_.ShowInSet(screen_, before_);
    if (made_ && !project_.SetIsShown(after_))
        held_ = project_.TakeSet(after_);
}
