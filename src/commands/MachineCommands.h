#pragma once

#include "core/exports/AssemblerSource.h"
#include "platform/Dialogs.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// The commands both the main window and the designer offer to take their work to the
// machine: an assembler source in the assembler the user works with, and a run of the
// runnable program in the user's emulator.

// Asks for the assembler sources are written for, offering the one chosen last;
// nothing when cancelled.
std::optional<asmsource::Assembler> ChooseAssembler(QWidget* parent);

// Asks for the assembler and a file name, the file dialog set up as `placed` makes it
// start, then writes the source that `build` makes for that assembler.
void ExportAssemblerSource(QWidget* parent, const std::function<FileDialogSpec(const FileDialogSpec&)>& placed,
                           const std::function<std::string(asmsource::Assembler)>& build);

// Writes `program` to a temporary file named `fileName`, which lives until the editor
// quits, and starts the emulator with it; the first time, the emulator command is asked
// for. A failure to start shows the error box.
void RunInEmulator(QWidget* parent, const std::vector<std::uint8_t>& program, const QString& fileName);

// Shows the emulator command for editing and keeps what the user accepts. False when
// the dialog was cancelled.
bool EditEmulatorCommand(QWidget* parent);
