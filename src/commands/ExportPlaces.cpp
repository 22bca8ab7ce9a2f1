#include "commands/ExportPlaces.h"

#include "commands/CommandContext.h"
#include "document/ProjectDocument.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <QFileInfo>

namespace exportplaces {

QString ProjectFolder(const ProjectDocument& editor)
{
    return WorkFolder(editor.HasProject() ? editor.ProjectPath() : QString(), editor.Screen().FilePath());
}

QString ProjectStem(const ProjectDocument& editor, const QString& otherwise)
{
    return editor.HasProject() && !editor.ProjectPath().isEmpty() ? QFileInfo(editor.ProjectPath()).completeBaseName()
                                                                  : otherwise;
}

FileDialogSpec AtScreen(const ProjectDocument& editor, const FileDialogSpec& setup)
{
    const GridDocument& screen = editor.Screen();
    const bool named = editor.HasProject() || screen.FilePath().isEmpty();
    return StartingAt(setup, ProjectFolder(editor),
                      named ? screen.Name() : QFileInfo(screen.FilePath()).completeBaseName());
}

FileDialogSpec AtSet(const ProjectDocument& editor, const FileDialogSpec& setup)
{
    const SetDocument& set = editor.Set();
    return StartingAt(setup, WorkFolder(editor.HasProject() ? editor.ProjectPath() : QString(), set.Path()),
                      QFileInfo(set.Name()).completeBaseName());
}

bool SaveBytes(const CommandContext& context, const FileDialogSpec& dialog, std::span<const std::uint8_t> bytes)
{
    const std::optional<QString> path = CurrentDialogs().SaveFile(context.Window, dialog);
    return path && RunFileCommand(context.Window, [&] { WriteFileAtomically(*path, bytes); });
}

}  // namespace exportplaces
