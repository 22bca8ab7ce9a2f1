// The File menu's screen commands and a .scr dropped on the designer, and the exports
// that take the screen to the machine: a runnable program (of 40 x 25 screens),
// assembler source and C source (of any size).
#include "designer/DesignerForm.h"

#include "commands/ExportPlaces.h"
#include "commands/MachineCommands.h"
#include "commands/ScreenChecks.h"
#include "commands/ScreenFiles.h"
#include "core/exports/CharSetExport.h"
#include "core/exports/RunnablePrg.h"
#include "document/Editor.h"
#include "platform/Dialogs.h"
#include "platform/DroppedFiles.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"
#include "tools/ToolBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTimer>

#include <algorithm>

void TDesignerForm::ConnectFiles()
{
    connect(ui_.OpenAction, &QAction::triggered, this, [this] { screenfiles::Open(commands_); });
    new RecentMenu(ui_.FileMenu, ui_.OpenRecentMenu, settings::RecentScreens, [this](const QString& path) {
        return !screenfiles::MayReplace(commands_) || screenfiles::OpenFile(commands_, path);
    });
    connect(ui_.SaveAsAction, &QAction::triggered, this, [this] { screenfiles::SaveAs(commands_); });
    connect(ui_.ExportPrgAction, &QAction::triggered, this, [this] { screenfiles::ExportPrg(commands_); });
    connect(ui_.ImportPrgAction, &QAction::triggered, this, [this] { screenfiles::ImportPrg(commands_); });
    connect(ui_.ExportRunnableAction, &QAction::triggered, this, &TDesignerForm::ExportRunnable);
    connect(ui_.ExportAssemblerAction, &QAction::triggered, this, &TDesignerForm::ExportAssembler);
    connect(ui_.ExportCSourceAction, &QAction::triggered, this, &TDesignerForm::ExportCSource);
    connect(ui_.ExportAllScreensAction, &QAction::triggered, this, &TDesignerForm::ExportAllScreens);
    connect(ui_.ExportSlideshowAction, &QAction::triggered, this, &TDesignerForm::ExportSlideshow);
    connect(ui_.ExportMapAction, &QAction::triggered, this, &TDesignerForm::ExportMap);
    connect(ui_.RunInEmulatorAction, &QAction::triggered, this, &TDesignerForm::RunInEmulator);
    connect(ui_.EmulatorCommandAction, &QAction::triggered, this, [this] { EditEmulatorCommand(this); });
}

bool TDesignerForm::OpenScreenFile(const QString& path) { return screenfiles::OpenFile(commands_, path); }

// A map's program scrolls it; a screen's shows it.
std::optional<std::vector<std::uint8_t>> TDesignerForm::RunnableProgram()
{
    const GridDocument& screen = editor_.Screen();
    const std::optional<tiles::TileMap> map = screen.Map();
    if (!map) {
        if (!screenchecks::FitsMachineScreen(commands_, "the runnable program"))
            return std::nullopt;
        return runnable::BuildRunnablePrg(editor_.Set().Bytes(), screen.ShownCells());
    }
    const screen::Look look = screen.Look();
    const Result<std::vector<std::uint8_t>> program =
        runnable::BuildMapViewerPrg(editor_.Set().Bytes(), editor_.Tiles(), *map, look.BackColor, look.Display);
    if (!program) {
        CurrentDialogs().Error(this, QString::fromStdString(program.error()));
        return std::nullopt;
    }
    return *program;
}

void TDesignerForm::ExportRunnable()
{
    if (const std::optional<std::vector<std::uint8_t>> program = RunnableProgram())
        exportplaces::SaveBytes(commands_, exportplaces::AtScreen(editor_, ui_.ExportRunnableDialog), *program);
}

void TDesignerForm::ExportAssembler()
{
    ExportAssemblerSource(
        this, [this](const FileDialogSpec& setup) { return exportplaces::AtScreen(editor_, setup); },
        [this](asmsource::Assembler assembler) {
            return asmsource::BuildScreenSource(assembler, editor_.Screen().ShownCells());
        });
}

void TDesignerForm::ExportCSource()
{
    const std::string source = charsetexport::BuildScreenCSource(editor_.Screen().ShownCells());
    exportplaces::SaveBytes(commands_, exportplaces::AtScreen(editor_, ui_.ExportCDialog),
                            std::vector<std::uint8_t>(source.begin(), source.end()));
}

void TDesignerForm::RunInEmulator()
{
    if (const std::optional<std::vector<std::uint8_t>> program = RunnableProgram())
        ::RunInEmulator(this, *program, "mosaikon-screen.prg");
}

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
        if (screenfiles::MayReplace(commands_))
            screenfiles::OpenFile(commands_, path);
    });
}
