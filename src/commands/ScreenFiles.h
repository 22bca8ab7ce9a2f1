#pragma once

#include <QString>

struct CommandContext;

// The current screen's files: a .scr file saved and opened (from either window, Open
// recent or a drop), and the screen program exported and imported.
namespace screenfiles {

// Asks before an unsaved screen is replaced; true to go on.
bool MayReplace(const CommandContext& context);
void Open(const CommandContext& context);
// Reads a screen file over the screen, as Open does once a file is chosen. False when
// it could not be read, which the error box has said.
bool OpenFile(const CommandContext& context, const QString& path);
void SaveAs(const CommandContext& context);
void ExportPrg(const CommandContext& context);
void ImportPrg(const CommandContext& context);

}  // namespace screenfiles
