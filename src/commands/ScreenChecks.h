#pragma once

#include <QString>

class ScreenDocument;
struct CommandContext;

// What the screen's file commands ask of the current screen before they run, each
// saying why not when it does not hold: `what` names the file ("a .scr file").
namespace screenchecks {

// True for a screen of the machine's size; otherwise says that `what` holds only such a
// screen.
bool FitsMachineScreen(const CommandContext& context, const QString& what);
// The current screen where its cells are its own and of the machine's size; otherwise
// says that `what` fills only such a screen, or would lay cells over tiles.
ScreenDocument* ScreenToReadInto(const CommandContext& context, const QString& what);
// The current screen where its cells are its own; otherwise says that `what` would lay
// cells over tiles.
ScreenDocument* CellsToReadInto(const CommandContext& context, const QString& what);

}  // namespace screenchecks
