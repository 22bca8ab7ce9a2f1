// The designer's screen files: .scr save and open (also by dropping one on the
// designer), the .prg export and its import, and the exports that take the screen to
// the machine: a runnable program and assembler source.
#include "Designer.h"

#include "DroppedFiles.h"
#include "MachineCommands.h"
#include "Main.h"
#include "core/Palette.h"
#include "core/RunnablePrg.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTimer>

#include <algorithm>

namespace {

constexpr std::size_t ScreenFileSize = 1 + 2 * std::size_t{screen::CellCount};

}  // namespace

void TDesignerForm::Open1Click()
{
    if (!MayReplaceScreen())
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(this, OpenDialog))
        OpenScreenFile(*path);
}

bool TDesignerForm::MayReplaceScreen()
{
    return Designer.ScreenSaved || CurrentDialogs().Confirm(this, "The screen is not saved. Open another one?");
}

void TDesignerForm::OpenScreenFile(const QString& path)
{
    std::vector<std::uint8_t> file;
    // The screen changes only once the whole read succeeded.
    if (!RunFileCommand(this, [&] { file = ReadFilePrefix(path, ScreenFileSize); }))
        return;
    ChangeScreen("Open", [&] {
        screen::OverlayScreenFile(Designer.Screen, file);
        BackColorPanel->SetColor(palette::PaletteColor(Designer.Screen.BackColor));
    });
    RedrawScreen();
    Designer.ScreenSaved = true;
    History().setClean();
    MainForm->KeepForRecovery();
}

void TDesignerForm::TakeScreen(const screen::ScreenData& screen, bool saved)
{
    History().clear();
    Designer.Screen = screen;
    BackColorPanel->SetColor(palette::PaletteColor(Designer.Screen.BackColor));
    RedrawScreen();
    Designer.ScreenSaved = saved;
    // Undo never leads back to a state that counts as saved.
    if (!saved)
        History().resetClean();
    MainForm->KeepForRecovery();
}

bool TDesignerForm::SaveBytes(const FileDialogSpec& dialog, const std::vector<std::uint8_t>& bytes)
{
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, dialog);
    return path && RunFileCommand(this, [&] { WriteFileAtomically(*path, bytes); });
}

void TDesignerForm::Save1Click()
{
    // What is saved must be a state of the history, so a stroke still held ends here.
    FinishStroke();
    if (SaveBytes(SaveDialog, screen::BuildScreenFile(Designer.Screen))) {
        Designer.ScreenSaved = true;
        History().setClean();
        MainForm->KeepForRecovery();
    }
}

void TDesignerForm::Exportasprg1Click() { SaveBytes(ExportSaveDialog, screen::BuildScreenPrg(Designer.Screen)); }

void TDesignerForm::Importprg1Click()
{
    if (!MayReplaceScreen())
        return;
    const std::optional<QString> path = CurrentDialogs().OpenFile(this, ExportSaveDialog);
    if (!path)
        return;
    // A file that is no screen program is refused before the screen changes.
    screen::ScreenData imported = Designer.Screen;
    if (!RunFileCommand(this, [&] { screen::ReadScreenPrg(imported, ReadFilePrefix(*path, screen::ScreenPrgSize)); }))
        return;
    ChangeScreen("Import prg", [&] { Designer.Screen = imported; });
    RedrawScreen();
    ScreenChanged();
}

void TDesignerForm::Exportasrunnableprg1Click()
{
    SaveBytes(ExportSaveDialog, runnable::BuildRunnablePrg(CharSet, Designer.Screen));
}

void TDesignerForm::Exportasassemblersource1Click()
{
    ExportAssemblerSource(
        this, [](asmsource::Assembler assembler) { return asmsource::BuildScreenSource(assembler, Designer.Screen); });
}

void TDesignerForm::Runinemulator1Click()
{
    RunInEmulator(this, runnable::BuildRunnablePrg(CharSet, Designer.Screen), "mosaikon-screen.prg");
}

void TDesignerForm::Emulatorcommand1Click() { EditEmulatorCommand(this); }

void TDesignerForm::dragEnterEvent(QDragEnterEvent* event)
{
    const QStringList paths = DroppedFiles(event->mimeData());
    if (std::any_of(paths.begin(), paths.end(), IsScreenFile))
        event->acceptProposedAction();
}

void TDesignerForm::dropEvent(QDropEvent* event)
{
    QStringList paths = DroppedFiles(event->mimeData());
    paths.removeIf([](const QString& path) { return !IsScreenFile(path); });
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // As on the main window, the question waits until the drag has ended.
    QTimer::singleShot(0, this, [this, path = paths.last()] {
        if (MayReplaceScreen())
            OpenScreenFile(path);
    });
}
