// The File menu's commands on the screen, the project's screens and maps and their
// pictures, each a command of the commands' room, and a .scr dropped on the designer.
#include "designer/DesignerForm.h"

#include "commands/MachineCommands.h"
#include "commands/PictureImport.h"
#include "commands/ProjectExports.h"
#include "commands/ScreenExports.h"
#include "commands/ScreenFiles.h"
#include "platform/DroppedFiles.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTimer>

#include <algorithm>

void TDesignerForm::ConnectFiles()
{
    // The function pointer is captured by value because `run` is gone once this helper returns;
    // commands_ is reached through `this` when the item is triggered.
    const auto command = [this](QAction* item, void (*run)(const CommandContext&)) {
        connect(item, &QAction::triggered, this, [this, run] { run(commands_); });
    };
    // Declining to replace the current work returns true, just as a successful opening does. Only
    // a failure of OpenFile itself returns false to the menu.
    new RecentMenu(ui_.FileMenu, ui_.OpenRecentMenu, settings::RecentScreens, [this](const QString& path) {
        return !screenfiles::MayReplace(commands_) || screenfiles::OpenFile(commands_, path);
    });
    command(ui_.OpenAction, screenfiles::Open);
    command(ui_.SaveAsAction, screenfiles::SaveAs);
    command(ui_.ExportPrgAction, screenfiles::ExportPrg);
    command(ui_.ImportPrgAction, screenfiles::ImportPrg);
    command(ui_.ImportImageAction, pictureimport::ImportImage);
    command(ui_.ExportRunnableAction, screenexports::ExportRunnable);
    command(ui_.ExportAssemblerAction, screenexports::ExportAssembler);
    command(ui_.ExportCSourceAction, screenexports::ExportCSource);
    command(ui_.ExportPngAction, screenexports::ExportPng);
    command(ui_.ExportPngWithBorderAction, screenexports::ExportPngWithBorder);
    command(ui_.ExportAllScreensAction, projectexports::ExportAllScreens);
    command(ui_.ExportSlideshowAction, projectexports::ExportSlideshow);
    command(ui_.ExportMapAction, projectexports::ExportMap);
    command(ui_.ExportTiledAction, projectexports::ExportTiledMap);
    command(ui_.ExportBasicAction, screenexports::ExportBasic);
    command(ui_.ExportSeqAction, screenexports::ExportSeq);
    command(ui_.ExportDiskAction, screenexports::ExportDiskImage);
    command(ui_.RunInEmulatorAction, screenexports::RunInEmulator);
    // Takes the window rather than the command context, so it can't go through the helper above.
    connect(ui_.EmulatorCommandAction, &QAction::triggered, this, [this] { EditEmulatorCommand(this); });
}

// Calls OpenFile without asking MayReplace first, as the recent menu and a drop do; a caller that
// wants the question must ask it before.
bool TDesignerForm::OpenScreenFile(const QString& path) { return screenfiles::OpenFile(commands_, path); }

void TDesignerForm::dragEnterEvent(QDragEnterEvent* event)
{
    const QStringList paths = DroppedFiles(event->mimeData());
    // One screen file among the dragged files is enough to accept the drag; dropEvent leaves out
    // the rest.
    if (std::any_of(paths.begin(), paths.end(), IsScreenFile))
        event->acceptProposedAction();
}

void TDesignerForm::dropEvent(QDropEvent* event)
{
    QStringList paths = DroppedFiles(event->mimeData());
    // Only screen files count, and the last of them is opened: dropping a.scr, notes.txt and c.scr
    // opens c.scr.
    paths.removeIf([](const QString& path) { return !IsScreenFile(path); });
    if (paths.isEmpty())
        return;
    // Accepted now, because the event is no longer valid when the delayed question runs. For the
    // same reason the lambda takes its own copy of the path.
    event->acceptProposedAction();
    // As on the main window, the question waits until the drag has ended.
    QTimer::singleShot(0, this, [this, path = paths.last()] {
        // Runs from the event loop with this window as its context, so it is dropped if the window
        // is destroyed first.
        if (screenfiles::MayReplace(commands_))
            screenfiles::OpenFile(commands_, path);
    });
}
