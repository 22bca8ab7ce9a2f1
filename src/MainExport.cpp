// The two exports of the set: a program file the machine loads at the options'
// address, and C source declaring the set as an array.
#include "Main.h"

#include "core/CharSetExport.h"
#include "core/ExportAddress.h"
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
}

void TMainForm::Prgfile1Click()
{
    // A pasted address may hold any text; only plain hex digits make a load address, so
    // no file ever loads at a place the user did not ask for.
    const std::optional<std::uint16_t> address = exportaddress::ParseExportAddress(ExportAddress.toStdString());
    if (!address) {
        CurrentDialogs().Error(this, "Wrong save address. Check it in the options!");
        return;
    }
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
