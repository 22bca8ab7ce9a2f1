#pragma once

#include "ScriptedDialogs.h"

#include <qnamespace.h>

// Fresh windows and scripted dialogs for one test: the five windows are created as
// the program creates them, the main window is shown so its start-up runs, and all
// are destroyed again at the end.
class FormsFixture {
public:
    FormsFixture();
    ~FormsFixture();
    FormsFixture(const FormsFixture&) = delete;
    FormsFixture& operator=(const FormsFixture&) = delete;

    ScriptedDialogs& dialogs;
};

// The character set as bytes, to compare with files and expectations.
QByteArray SetBytes();

// Puts `bytes` into the set from its start and redraws it.
void LoadIntoEditor(const QByteArray& bytes);

// Names the document as Open or Save would, without a file.
void SetDocument(const QString& name, const QString& path, bool saved);

// What the user sees of the editor beyond the set's bytes.
QStringList EditorState();

// Gives every byte of the set a different value, so a write to the wrong place shows.
void FillSetWithPattern();

// The table of a command that replaces the set: columns saved (the work before it),
// answer (to "Current work is not saved. Continue?") and opened (whether it went on).
void ReplaceSetQuestionRows();

// Picks a character on the main window's sheet with a real click.
void PickOnSheet(int character, Qt::MouseButton button = Qt::LeftButton);

// A real mouse move to the middle of a cell of the designer's screen picture.
void MoveIntoCell(int column, int row);

// Shows the designer as the main window's button does, without its modal loop, and
// waits until it has the keyboard.
void OpenDesigner();
