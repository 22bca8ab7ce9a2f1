// The File menu's exports of the set and its picture import, each the set's command.
#include "main/MainForm.h"

#include "commands/MachineCommands.h"
#include "commands/SetExports.h"

// Each lambda captures just the form and hands over setCommands_ when the item is triggered, so
// nothing is fixed at the time of connecting. The emulator command takes the window itself instead
// of a context. Qt connections add up, so calling this twice on one form would run each export
// twice per click.
void TMainForm::ConnectExports()
{
    connect(ui_.ExportPrgAction, &QAction::triggered, this, [this] { setexports::ExportPrg(setCommands_); });
    connect(ui_.ExportCSourceAction, &QAction::triggered, this, [this] { setexports::ExportCSource(setCommands_); });
    connect(ui_.ExportRunnableAction, &QAction::triggered, this, [this] { setexports::ExportRunnable(setCommands_); });
    connect(ui_.ExportAssemblerAction, &QAction::triggered, this,
            [this] { setexports::ExportAssembler(setCommands_); });
    connect(ui_.RunInEmulatorAction, &QAction::triggered, this, [this] { setexports::RunInEmulator(setCommands_); });
    connect(ui_.EmulatorCommandAction, &QAction::triggered, this, [this] { EditEmulatorCommand(this); });
    connect(ui_.ImportImageAction, &QAction::triggered, this, [this] { setexports::ImportImage(setCommands_); });
    connect(ui_.ExportPngAction, &QAction::triggered, this, [this] { setexports::ExportPng(setCommands_); });
}
