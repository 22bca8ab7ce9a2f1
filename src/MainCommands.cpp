/*
 * Takes a recorded edit of the set back or repeats it, writing one side of the stored changes into
 * CharSet and then redrawing.
 */
#include "MainCommands.h"

#include "Main.h"

CharSetStep::CharSetStep(TMainForm& form, const QString& name, std::vector<charset::CharChange> changes,
                         int selectedBefore, int selectedAfter)
    : QUndoCommand(name), form_(form), changes_(std::move(changes)), selectedBefore_(selectedBefore),
      selectedAfter_(selectedAfter)
{}

void CharSetStep::undo() { Show(charset::Side::Before, selectedBefore_); }

void CharSetStep::redo()
{
    // QUndoStack::push calls redo itself; only later calls apply the changes.
    if (made_) {
        made_ = false;
        return;
    }
    Show(charset::Side::After, selectedAfter_);
}

void CharSetStep::Show(charset::Side side, int selected)
{
    charset::ApplyChanges(CharSet, changes_, side);
    // Selected before drawing, since DrawCurrentChar works on CurrentIndex.
    form_.SelectCharacter(selected);
    form_.DrawCharSet();
    form_.DrawCurrentChar();
}
