#pragma once

#include <functional>

class ProjectDocument;
class ViewState;
class QWidget;

// What every command is handed by the window whose menu chose it: the editor whose
// documents it reads and changes, what the windows show of them, the window its questions and boxes belong to, and
// how that window ends a gesture under way, so that what a command saves, replaces or
// asks about is a state of the histories.
struct CommandContext {
    ProjectDocument& Documents;
    ViewState& View;
    QWidget* Window;
    std::function<void()> EndGestures;
};
