/*
 * Guards for the screen's file commands: each tests the current document and, on refusal, shows
 * the error box itself, so a caller only has to return. The checks for reading in build on each
 * other, first that the cells are the screen's own, then the size.
 */
#include "commands/ScreenChecks.h"

#include "commands/CommandContext.h"
#include "core/formats/FileFormats.h"
#include "document/ProjectDocument.h"
#include "platform/Dialogs.h"

namespace screenchecks {

namespace {

// True for a screen of the machine's size; otherwise names its size and the refusal.
bool IsMachineSizeOrSay(const CommandContext& context, const QString& refusal)
{
    const screentools::CellGrid& shown = context.Documents.Screen().Shown();
    // Both sides must match: 40 × 50 is refused although its width fits.
    if (shown.Columns() == screen::ColumnCount && shown.Rows() == screen::RowCount)
        return true;
    // The refusal follows "and ", so it starts in lower case and brings its own full stop.
    CurrentDialogs().Error(
        context.Window, QString("The screen is %1 × %2 cells, and ").arg(shown.Columns()).arg(shown.Rows()) + refusal);
    return false;
}

}  // namespace

bool FitsMachineScreen(const CommandContext& context, const QString& what)
{
    return IsMachineSizeOrSay(context,
                              what + " " + QString::fromStdString(formats::HoldsMachineScreen(" × ")) +
                                  ". Save the project to keep it, or export it as PNG.");
}

ScreenDocument* CellsToReadInto(const CommandContext& context, const QString& what)
{
    GridDocument& grid = context.Documents.Screen();
    if (ScreenDocument* const screen = grid.OwnCells())
        return screen;
    // Only the first letter is raised, so "a .scr file" starts the sentence as "A .scr file holds
    // cells".
    CurrentDialogs().Error(context.Window,
                           what.left(1).toUpper() + what.mid(1) + " holds cells, and " + grid.Called() +
                               " holds tiles. Choose a screen to read it into.");
    return nullptr;
}

ScreenDocument* ScreenToReadInto(const CommandContext& context, const QString& what)
{
    // Ownership comes first and ends the check when it fails, so the user sees one box, not two.
    ScreenDocument* const screen = CellsToReadInto(context, what);
    return screen &&
            IsMachineSizeOrSay(context,
                               what + " fills a screen of 40 × 25. Make a new screen of 40 × 25 to read it into.")
        ? screen
        : nullptr;
}

}  // namespace screenchecks
