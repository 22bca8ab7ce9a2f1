#pragma once

#include "platform/Dialogs.h"

#include <QString>

class Editor;

// Where the designer's export dialogs start: in the folder of the project, or of the
// screen, at the name of what is exported.
namespace exportplaces {

// The project's folder once it has a file, else the current screen's.
QString ProjectFolder(const Editor& editor);
// What an export of the whole project is called: the project file's name, or `otherwise`.
QString ProjectStem(const Editor& editor, const QString& otherwise);
// `setup` starting in ProjectFolder at the current screen's name (its file's name for a
// loose screen that has one).
FileDialogSpec AtScreen(const Editor& editor, const FileDialogSpec& setup);

}  // namespace exportplaces
