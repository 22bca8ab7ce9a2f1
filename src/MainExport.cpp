// The exports of the set: a program file the machine loads at the options' address,
// C source declaring the set as an array, assembler source, and a program that shows
// the set when run, on the machine or at once in an emulator.
#include "Main.h"

#include "MachineCommands.h"

#include "core/CharSetExport.h"
#include "core/ExportAddress.h"
#include "core/RunnablePrg.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

const FileDialogSpec ExportPrgSaveDialog{"Prg files (*.prg)|*.prg|All files(*.*)|*.*", "prg"};
const FileDialogSpec ExportCSaveDialog{"C sources (*.c)|*.c|All files (*.*)|*.*", "c"};

}  // namespace

void TMainForm::ConnectExports()
{
    connect(Prgfile1, &QAction::triggered, this, &TMainForm::Prgfile1Click);
    connect(Csource1, &QAction::triggered, this, &TMainForm::Csource1Click);
    connect(Runnableprogram1, &QAction::triggered, this, &TMainForm::Runnableprogram1Click);
    connect(Assemblersource1, &QAction::triggered, this, &TMainForm::Assemblersource1Click);
    connect(Runinemulator1, &QAction::triggered, this, &TMainForm::Runinemulator1Click);
    connect(Emulatorcommand1, &QAction::triggered, this, &TMainForm::Emulatorcommand1Click);
}

std::optional<std::uint16_t> TMainForm::CheckedExportAddress()
{
    // A pasted address may hold any text; only plain hex digits make a load address, so
    // no file ever loads at a place the user did not ask for.
    const std::optional<std::uint16_t> address = exportaddress::ParseExportAddress(ExportAddress.toStdString());
    if (!address)
        CurrentDialogs().Error(this, "Wrong save address. Check it in the options!");
    return address;
}

void TMainForm::Prgfile1Click()
{
    const std::optional<std::uint16_t> address = CheckedExportAddress();
    if (!address)
        return;
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, ExportPrgSaveDialog);
    if (!path)
        return;
    RunFileCommand(this, [&] { WriteFileAtomically(*path, charsetexport::BuildCharSetPrg(*address, CharSet)); });
}

void TMainForm::Csource1Click()
{
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, ExportCSaveDialog);
    if (!path)
        return;
    const std::string source = charsetexport::BuildCSource(CharSet);
    const bool written = RunFileCommand(this, [&] {
        WriteFileAtomically(*path, {reinterpret_cast<const std::uint8_t*>(source.data()), source.size()});
    });
    if (written)
        CurrentDialogs().Inform(this, "C source has been exported.");
}

void TMainForm::Runnableprogram1Click()
{
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, ExportPrgSaveDialog);
    if (!path)
        return;
    RunFileCommand(
        this, [&] { WriteFileAtomically(*path, runnable::BuildRunnablePrg(CharSet, runnable::CharSetSheetScreen())); });
}

void TMainForm::Assemblersource1Click()
{
    if (const std::optional<std::uint16_t> address = CheckedExportAddress())
        ExportAssemblerSource(this, [&](asmsource::Assembler assembler) {
            return asmsource::BuildCharSetSource(assembler, CharSet, *address);
        });
}

void TMainForm::Runinemulator1Click()
{
    RunInEmulator(this, runnable::BuildRunnablePrg(CharSet, runnable::CharSetSheetScreen()), "mosaikon-set.prg");
}

void TMainForm::Emulatorcommand1Click() { EditEmulatorCommand(this); }
