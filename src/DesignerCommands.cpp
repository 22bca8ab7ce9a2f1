/*
 * Takes the screen back or forward over one recorded edit, repainting only the changed cells where
 * it can.
 */
#include "DesignerCommands.h"

#include "Designer.h"

ScreenStep::ScreenStep(TDesignerForm& form, const QString& name, screen::ScreenChanges changes, TColor panelBefore,
                       TColor panelAfter)
    : QUndoCommand(name), form_(form), changes_(std::move(changes)), panelBefore_(panelBefore), panelAfter_(panelAfter)
{}

void ScreenStep::undo() { Show(screen::Side::Before, panelBefore_); }

void ScreenStep::redo()
{
    if (made_) {
        made_ = false;
        return;
    }
    Show(screen::Side::After, panelAfter_);
}

void ScreenStep::Show(screen::Side side, TColor panel)
{
    screen::ApplyChanges(Designer.Screen, changes_, side);
    // Each cell is drawn on the panel's colour, so a new colour needs a full redraw, with the
    // panel set first.
    if (changes_.BackColor || panelBefore_ != panelAfter_) {
        form_.BackColorPanel->SetColor(panel);
        form_.RedrawScreen();
        return;
    }
    for (const screen::CellChange& cell : changes_.Cells) {
        // With 40 columns, index 85 is column 5 of row 2.
        const int column = cell.Index % screen::ColumnCount;
        const int row = cell.Index / screen::ColumnCount;
        form_.DrawCell(column, row, Designer.Screen.ScreenCodes[cell.Index]);
    }
}
