#pragma once

#include <functional>

class QAction;
class QObject;
class QUndoStack;

// Keeps a window's Undo and Redo menu items in step with its history: each names the
// step it would take back or repeat ("Undo Flip X") and is disabled when there is none.
// The connections end with `context`.
void FollowHistory(const QUndoStack& history, QAction* undo, QAction* redo, QObject* context);

// Makes Undo and Redo walk `history` and follow it as FollowHistory does. Each first
// calls `endGesture`, so that a gesture still held (a stroke being drawn) ends as a step
// of its own before a step is taken back, even when there is none to take.
void ConnectHistory(QUndoStack& history, QAction* undo, QAction* redo, const std::function<void()>& endGesture,
                    QObject* context);
