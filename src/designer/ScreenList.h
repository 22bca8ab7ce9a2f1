#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>

class ProjectDocument;
class QDockWidget;
class QListWidget;
class QMainWindow;
class ScreenDocument;
class ViewState;

// The designer's list of the project's screens beside the screen: each with its name,
// size and a small picture, in project order. A click makes a screen current and a
// drag moves it; it shows while a project is open. The pictures are in the palette the
// view state shows.
class ScreenList : public QObject {
    Q_OBJECT
public:
    ScreenList(ProjectDocument& project, const ViewState& viewState, QMainWindow* window);

private:
    void Rebuild();
    void ShowCurrent();
    void ShowProject();
    void RedrawStale();
    void Moved(int from, int to);

    ProjectDocument& project_;
    const ViewState& viewState_;
    QDockWidget* dock_;
    QListWidget* list_;
    // Pictures wait until the drawing pauses, so a long stroke redraws them once.
    QTimer redraw_;
    QSet<const ScreenDocument*> stale_;
};
