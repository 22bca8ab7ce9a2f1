#pragma once

#include "ScriptedDialogs.h"
#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"
#include "designer/DesignerForm.h"
#include "document/ProjectDocument.h"
#include "main/MainForm.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>
#include <qnamespace.h>

#include <functional>
#include <memory>

class QAction;

// A fresh editor, its main window and scripted dialogs for one test: the main window is
// shown as the program shows it, and all is destroyed again at the end. The helpers
// below act on the fixture of the running test.
class FormsFixture {
public:
    FormsFixture();
    ~FormsFixture();
    FormsFixture(const FormsFixture&) = delete;
    FormsFixture& operator=(const FormsFixture&) = delete;

    ScriptedDialogs& dialogs;

private:
    std::unique_ptr<ProjectDocument> project_;
    std::unique_ptr<TMainForm> main_;
};

ProjectDocument& TheProject();
// The grid the designer shows as the screen of cells or map it is; the tile sheet is none.
ScreenDocument& CurrentScreen();
bool IsMap(const GridDocument& grid);
bool IsTileSheet(const GridDocument& grid);
// What the designer's tools place; the designer is built for it.
PlacingState& ThePlacing();
// What the windows show of the documents that no file keeps.
ViewState& TheView();
TMainForm* MainForm();
// The designer, built as the main window's button builds it.
TDesignerForm* DesignerForm();

// The window a control or action belongs to.
const QObject* OwningWindow(const QObject* object);

// A window's own control by the name of its role, not one of a window it opened; the
// test fails at once when it has none.
template <typename Control = QWidget>
Control* Find(const QObject* window, const char* name)
{
    for (Control* found : window->findChildren<Control*>(name))
        if (OwningWindow(found) == window)
            return found;
    qFatal("no control named %s", name);
}
QAction* ActionOf(const QObject* window, const char* name);

// The character set as bytes, to compare with files and expectations.
QByteArray SetBytes();

// Puts `bytes` into the set from its start, without a step of the history and without
// changing whether the set counts as saved, as if it had been read so.
void LoadIntoEditor(const QByteArray& bytes);
void LoadIntoEditor(const charset::Bytes& bytes);

// Names the document as Open or Save would, without a file.
void TakeDocument(const QString& name, const QString& path, bool saved);

// Lets `change` edit the screen as if it had been read so: no step of the history, the
// background shown as it was, and saved or not as before.
void SetUpScreen(const std::function<void(screen::ScreenData&)>& change);
// Leaves the screen unsaved, as after an edit, without a step of the history.
void MarkScreenUnsaved();

// What the user sees of the editor beyond the set's bytes.
QStringList EditorState();

// Gives every byte of the set a different value, so a write to the wrong place shows.
void FillSetWithPattern();
// Gives every byte of the set a value unlike its neighbours', and each run of 256 bytes
// values unlike the run before, so a shifted or partial copy of the whole set shows.
void FillVariedSet();

// The table of a command that replaces the set: columns saved (the work before it),
// answer (to "Current work is not saved. Continue?") and opened (whether it went on).
void ReplaceSetQuestionRows();

// Picks a character on the main window's sheet with a real click.
void PickOnSheet(int character, Qt::MouseButton button = Qt::LeftButton);

// The middle of a cell of the designer's screen picture, in its pixels.
QPoint CellMiddle(int column, int row);

// A real mouse move to the middle of a cell of the designer's screen picture.
void MoveIntoCell(int column, int row);

// A real click on a cell of the designer's screen picture, entered first.
void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton);

// A real drag on the designer's screen picture that enters its first and its last cell.
void DragCells(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});

// Shows the designer as the main window's button does, and waits until it has the
// keyboard.
void OpenDesigner();

// Opens the designer with the main window moved out of its way: the pointer reaches the
// window on top of the screen's middle.
void ShowDesigner();
