#pragma once

class QAction;
class QUndoStack;

// Keeps a window's Undo and Redo menu items in step with its history: each names the
// step it would take back or repeat ("Undo Flip X") and is disabled when there is none.
// Triggering them stays the window's business.
void FollowHistory(const QUndoStack& history, QAction* undo, QAction* redo);
