#pragma once

#include "platform/Dialogs.h"

#include <QString>

#include <cstdint>
#include <span>

class ProjectDocument;
struct CommandContext;

// Where the export dialogs start: in the folder of the project, or of the set or the
// screen, at the name of what is exported; and the file chosen there written.
namespace exportplaces {

// The project's folder once it has a file, else the current screen's.
QString ProjectFolder(const ProjectDocument& project);
// What an export of the whole project is called: the project file's name, or `otherwise`.
QString ProjectStem(const ProjectDocument& project, const QString& otherwise);
// `setup` starting in ProjectFolder at the current screen's name (its file's name for a
// loose screen that has one).
FileDialogSpec AtScreen(const ProjectDocument& project, const FileDialogSpec& setup);
// `setup` starting in the project's folder or the set's, at the set's name.
FileDialogSpec AtSet(const ProjectDocument& project, const FileDialogSpec& setup);

// Asks for a file in `dialog` and writes `bytes` to it; true once they are written.
bool SaveBytes(const CommandContext& context, const FileDialogSpec& dialog, std::span<const std::uint8_t> bytes);

}  // namespace exportplaces
