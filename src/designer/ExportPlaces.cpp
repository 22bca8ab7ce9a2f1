/*
 * Works out the folder and the file name an export dialog starts with by reading the editor's
 * project and current screen, and changes neither.
 */
#include "designer/ExportPlaces.h"

#include "document/Editor.h"

#include <QFileInfo>

namespace exportplaces {

QString ProjectFolder(const Editor& editor)
{
    return WorkFolder(editor.HasProject() ? editor.ProjectPath() : QString(), editor.Screen().FilePath());
}

QString ProjectStem(const Editor& editor, const QString& otherwise)
{
    // Only the last suffix is cut off, so "game.v2.prj" gives "game.v2". A project not yet saved
    // has an empty path and takes `otherwise`.
    return editor.HasProject() && !editor.ProjectPath().isEmpty() ? QFileInfo(editor.ProjectPath()).completeBaseName()
                                                                  : otherwise;
}

FileDialogSpec AtScreen(const Editor& editor, const FileDialogSpec& setup)
{
    const ScreenDocument& screen = editor.Screen();
    const bool named = editor.HasProject() || screen.FilePath().isEmpty();
    return StartingAt(setup, ProjectFolder(editor),
                      named ? screen.Name() : QFileInfo(screen.FilePath()).completeBaseName());
}

}  // namespace exportplaces
