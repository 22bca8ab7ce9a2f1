#pragma once

#include "core/charset/CharSet.h"

#include <QString>

struct CommandContext;

// The character set's files: a .chr file is the set's 2048 bytes and nothing else, a
// program file the same behind its load address.
namespace setfiles {

// Replaces the set with `bytes` in one step called `name`, once the user agrees.
void New(const CommandContext& context, const QString& name, const charset::Bytes& bytes);
// Asks before unsaved work in the set is replaced; true to go on.
bool MayReplace(const CommandContext& context);
void Open(const CommandContext& context);
void ImportPrg(const CommandContext& context);
// Reads a set file over the set, as Open does once a file is chosen; false when it
// could not be read (its error box has been shown).
bool OpenFile(const CommandContext& context, const QString& path);
void Save(const CommandContext& context);
void SaveAs(const CommandContext& context);

}  // namespace setfiles
