/*
 * Works out the folder and the file name an export dialog starts at, and writes bytes to the file
 * chosen there. AtScreen and AtSet return a dialog setup with both filled in, which SaveBytes can
 * take.
 */
#include "commands/ExportPlaces.h"

#include "commands/CommandContext.h"
#include "document/ProjectDocument.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <QFileInfo>

namespace exportplaces {

QString ProjectFolder(const ProjectDocument& project)
{
    return WorkFolder(project.HasProject() ? project.ProjectPath() : QString(), project.Screen().FilePath());
}

QString ProjectStem(const ProjectDocument& project, const QString& otherwise)
{
    // A project can exist before it has a file, so both are checked. Just the last suffix is cut:
    // my.game.mosaikon gives my.game.
    return project.HasProject() && !project.ProjectPath().isEmpty()
        ? QFileInfo(project.ProjectPath()).completeBaseName()
        : otherwise;
}

FileDialogSpec AtScreen(const ProjectDocument& project, const FileDialogSpec& setup)
{
    const GridDocument& screen = project.Screen();
    const bool named = project.HasProject() || screen.FilePath().isEmpty();
    return StartingAt(setup, ProjectFolder(project),
                      named ? screen.Name() : QFileInfo(screen.FilePath()).completeBaseName());
}

FileDialogSpec AtSet(const ProjectDocument& project, const FileDialogSpec& setup)
{
    const SetDocument& set = project.Set();
    return StartingAt(setup, WorkFolder(project.HasProject() ? project.ProjectPath() : QString(), set.Path()),
                      QFileInfo(set.Name()).completeBaseName());
}

bool SaveBytes(const CommandContext& context, const FileDialogSpec& dialog, std::span<const std::uint8_t> bytes)
{
    const std::optional<QString> path = CurrentDialogs().SaveFile(context.Window, dialog);
    // A cancelled dialog leaves path empty, so nothing is written and the result is false.
    return path && RunFileCommand(context.Window, FileStep::Write, *path, [&] { WriteFileAtomically(*path, bytes); });
}

}  // namespace exportplaces
