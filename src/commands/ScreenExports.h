#pragma once

struct CommandContext;

// The current screen's exports from the designer's File menu: the runnable program (of
// a 40 x 25 screen, or one that scrolls a map), assembler and C source of a screen of
// any size, the run in an emulator, its PNG picture with or without the border, and a
// BASIC program of DATA lines that shows it, the SEQ stream that prints it, and a disk
// image of its runnable program, set and screen.
namespace screenexports {

void ExportRunnable(const CommandContext& context);
void ExportAssembler(const CommandContext& context);
void ExportCSource(const CommandContext& context);
void RunInEmulator(const CommandContext& context);
void ExportPng(const CommandContext& context);
void ExportPngWithBorder(const CommandContext& context);
void ExportBasic(const CommandContext& context);
void ExportSeq(const CommandContext& context);
void ExportDiskImage(const CommandContext& context);

}  // namespace screenexports
