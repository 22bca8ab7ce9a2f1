#pragma once

#include <QStringList>

struct CommandContext;

// Files that arrive from outside the program, named on the command line or dropped on
// the main window, each opened by the command of its kind.
namespace arrivingfiles {

// A project or a .scr replaces the project's screens and anything else the set, each
// after the question its own Open asks; `set` is the context of the set's commands and
// `screens` that of the project's and its screens'. True when a screen was opened, so
// that the caller shows the designer.
bool Open(const CommandContext& set, const CommandContext& screens, const QStringList& paths);

}  // namespace arrivingfiles
