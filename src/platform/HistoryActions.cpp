#include "platform/HistoryActions.h"

#include <QAction>
#include <QUndoStack>

namespace {

// `caption` keeps its access key; the step's name follows it.
void Follow(QAction* action, const QString& caption, bool enabled, const QString& step)
{
    action->setEnabled(enabled);
    action->setText(step.isEmpty() ? caption : caption + ' ' + step);
}

}  // namespace

void FollowHistory(const QUndoStack& history, QAction* undo, QAction* redo, QObject* context)
{
    const QString undoCaption = undo->text();
    const QString redoCaption = redo->text();
    auto update = [&history, undo, redo, undoCaption, redoCaption] {
        Follow(undo, undoCaption, history.canUndo(), history.undoText());
        Follow(redo, redoCaption, history.canRedo(), history.redoText());
    };
    QObject::connect(&history, &QUndoStack::indexChanged, context, update);
    // The captions come back when the following ends, so that the next history's step
    // names follow the bare caption rather than this one's.
    QObject::connect(context, &QObject::destroyed, undo, [undo, undoCaption] { undo->setText(undoCaption); });
    QObject::connect(context, &QObject::destroyed, redo, [redo, redoCaption] { redo->setText(redoCaption); });
    update();
}

void ConnectHistory(QUndoStack& history, QAction* undo, QAction* redo, const std::function<void()>& endGesture,
                    QObject* context)
{
    QObject::connect(undo, &QAction::triggered, context, [&history, endGesture] {
        endGesture();
        // Checked after the gesture has ended, because ending it may have pushed the very step to
        // undo.
        if (history.canUndo())
            history.undo();
    });
    QObject::connect(redo, &QAction::triggered, context, [&history, endGesture] {
        endGesture();
        if (history.canRedo())
            history.redo();
    });
    FollowHistory(history, undo, redo, context);
}
