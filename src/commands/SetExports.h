#pragma once

#include <cstdint>
#include <optional>

struct CommandContext;

// The set's exports from the main window's File menu: a program file the machine loads
// at the set's export address, C source declaring the set as an array, assembler
// source, a program that shows the set when run, on the machine or at once in an
// emulator, and the sheet as a PNG picture; and a picture read into the set as
// characters.
namespace setexports {

void ExportPrg(const CommandContext& context);
void ExportCSource(const CommandContext& context);
void ExportRunnable(const CommandContext& context);
void ExportAssembler(const CommandContext& context);
void RunInEmulator(const CommandContext& context);
void ImportImage(const CommandContext& context);
void ExportPng(const CommandContext& context);
// The set's export address, or nothing once the user was told it is wrong.
std::optional<std::uint16_t> CheckedExportAddress(const CommandContext& context);

}  // namespace setexports
