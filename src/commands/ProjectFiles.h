#pragma once

#include <QString>

struct CommandContext;

// The project's files: the set and every screen kept in one .mosaikon file, made from
// the work on show, opened (Petmate workspaces, CharPad and VChar64 files too), saved
// and closed, from the main window's Project menu or the designer's File menu.
namespace projectfiles {

void New(const CommandContext& context);
void Open(const CommandContext& context);
// Reads a project or another editor's file over the set and the screens; false when it
// could not be read, which a box has said.
bool OpenFile(const CommandContext& context, const QString& path);
// Opens a copy of the project at `path`: Save project asks where it goes; false as OpenFile.
bool OpenCopy(const CommandContext& context, const QString& path);
// True once the project is written, false when cancelled or refused.
bool Save(const CommandContext& context);
bool SaveAs(const CommandContext& context);
void Close(const CommandContext& context);
// Asks before the project's unsaved work is dropped; true to go on.
bool MayReplace(const CommandContext& context);

}  // namespace projectfiles
