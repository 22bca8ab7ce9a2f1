// Files that arrive from outside the program: named on the command line or dropped on
// the main window.
#include "main/MainForm.h"

#include "commands/ProjectFiles.h"
#include "commands/ScreenFiles.h"
#include "commands/SetFiles.h"
#include "designer/DesignerForm.h"
#include "platform/DroppedFiles.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTimer>

void TMainForm::OpenDocuments(const QStringList& paths)
{
    bool screenOpened = false;
    for (const QString& path : paths) {
        if (IsProjectFile(path)) {
            if (projectfiles::MayReplace(commands_) && projectfiles::OpenFile(commands_, path))
                screenOpened = true;
        } else if (IsScreenFile(path)) {
            if (screenfiles::MayReplace(commands_)) {
                screenfiles::OpenFile(commands_, path);
                screenOpened = true;
            }
        } else if (setfiles::MayReplace(setCommands_)) {
            setfiles::OpenFile(setCommands_, path);
        }
    }
    if (screenOpened)
        Designer().ShowBeside();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QStringList paths = DroppedFiles(event->mimeData());
    event->acceptProposedAction();
    // The questions and error boxes come once the drag has ended, so the program the
    // files came from is not left waiting for them.
    QTimer::singleShot(0, this, [this, paths] { OpenDocuments(paths); });
}
