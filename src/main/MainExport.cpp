// The exports of the set: a program file the machine loads at the options' address,
// C source declaring the set as an array, assembler source, and a program that shows
// the set when run, on the machine or at once in an emulator.
#include "main/MainForm.h"

#include "commands/MachineCommands.h"
#include "core/exports/CharSetExport.h"
#include "core/exports/RunnablePrg.h"
#include "core/machine/ExportAddress.h"
#include "document/Editor.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <QFileInfo>

#include <cstdint>
#include <optional>
#include <string>

namespace {

const FileDialogSpec ExportPrgSaveDialog = FormatDialog(formats::Format::Prg, "Export prg file");
const FileDialogSpec ExportRunnableSaveDialog = FormatDialog(formats::Format::Prg, "Export runnable program");
const FileDialogSpec ExportCSaveDialog = FormatDialog(formats::Format::C, "Export C source");

}  // namespace

void TMainForm::ConnectExports()
{
    connect(ui_.ExportPrgAction, &QAction::triggered, this, &TMainForm::ExportPrg);
    connect(ui_.ExportCSourceAction, &QAction::triggered, this, &TMainForm::ExportCSource);
    connect(ui_.ExportRunnableAction, &QAction::triggered, this, &TMainForm::ExportRunnable);
    connect(ui_.ExportAssemblerAction, &QAction::triggered, this, &TMainForm::ExportAssembler);
    connect(ui_.RunInEmulatorAction, &QAction::triggered, this, &TMainForm::RunInEmulator);
    connect(ui_.EmulatorCommandAction, &QAction::triggered, this, [this] { EditEmulatorCommand(this); });
    connect(ui_.ImportImageAction, &QAction::triggered, this, &TMainForm::ImportImage);
    connect(ui_.ExportPngAction, &QAction::triggered, this, &TMainForm::ExportPng);
}

std::optional<std::uint16_t> TMainForm::CheckedExportAddress()
{
    // A pasted address may hold any text; only plain hex digits make a load address, so
    // no file ever loads at a place the user did not ask for.
    const std::optional<std::uint16_t> address =
        exportaddress::ParseExportAddress(editor_.Set().ExportAddress().toStdString());
    if (!address)
        CurrentDialogs().Error(this, "Wrong save address. Check it in the options!");
    return address;
}

FileDialogSpec TMainForm::AtSet(const FileDialogSpec& setup) const
{
    const SetDocument& set = editor_.Set();
    return StartingAt(setup, WorkFolder(editor_.HasProject() ? editor_.ProjectPath() : QString(), set.Path()),
                      QFileInfo(set.Name()).completeBaseName());
}

void TMainForm::ExportPrg()
{
    const std::optional<std::uint16_t> address = CheckedExportAddress();
    if (!address)
        return;
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, AtSet(ExportPrgSaveDialog));
    if (!path)
        return;
    RunFileCommand(
        this, [&] { WriteFileAtomically(*path, charsetexport::BuildCharSetPrg(*address, editor_.Set().Bytes())); });
}

void TMainForm::ExportCSource()
{
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, AtSet(ExportCSaveDialog));
    if (!path)
        return;
    const std::string source = charsetexport::BuildCSource(editor_.Set().Bytes());
    const bool written = RunFileCommand(this, [&] {
        WriteFileAtomically(*path, {reinterpret_cast<const std::uint8_t*>(source.data()), source.size()});
    });
    if (written)
        CurrentDialogs().Inform(this, "C source has been exported.");
}

void TMainForm::ExportRunnable()
{
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, AtSet(ExportRunnableSaveDialog));
    if (!path)
        return;
    RunFileCommand(this, [&] {
        WriteFileAtomically(*path, runnable::BuildRunnablePrg(editor_.Set().Bytes(), runnable::CharSetSheetScreen()));
    });
}

void TMainForm::ExportAssembler()
{
    if (const std::optional<std::uint16_t> address = CheckedExportAddress())
        ExportAssemblerSource(
            this, [this](const FileDialogSpec& setup) { return AtSet(setup); },
            [&](asmsource::Assembler assembler) {
                return asmsource::BuildCharSetSource(assembler, editor_.Set().Bytes(), *address);
            });
}

void TMainForm::RunInEmulator()
{
    ::RunInEmulator(this, runnable::BuildRunnablePrg(editor_.Set().Bytes(), runnable::CharSetSheetScreen()),
                    "mosaikon-set.prg");
}
