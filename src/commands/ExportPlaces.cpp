#include "commands/ExportPlaces.h"

#include "commands/CommandContext.h"
#include "document/Editor.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <QFileInfo>

namespace exportplaces {

QString ProjectFolder(const Editor& editor)
{
    return WorkFolder(editor.HasProject() ? editor.ProjectPath() : QString(), editor.Screen().FilePath());
}

QString ProjectStem(const Editor& editor, const QString& otherwise)
{
    return editor.HasProject() && !editor.ProjectPath().isEmpty() ? QFileInfo(editor.ProjectPath()).completeBaseName()
                                                                  : otherwise;
}

FileDialogSpec AtScreen(const Editor& editor, const FileDialogSpec& setup)
{
    const GridDocument& screen = editor.Screen();
    const bool named = editor.HasProject() || screen.FilePath().isEmpty();
    return StartingAt(setup, ProjectFolder(editor),
                      named ? screen.Name() : QFileInfo(screen.FilePath()).completeBaseName());
}

FileDialogSpec AtSet(const Editor& editor, const FileDialogSpec& setup)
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
