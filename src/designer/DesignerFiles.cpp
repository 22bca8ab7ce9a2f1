// The designer's screen files: .scr save and open (also by dropping one on the
// designer), the .prg export and its import, and the exports that take the screen to
// the machine: a runnable program (of 40 x 25 screens), assembler source and C source
// (of any size).
#include "designer/DesignerForm.h"

#include "core/exports/CharSetExport.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/FileFormats.h"
#include "core/formats/ScreenFile.h"
#include "designer/ExportPlaces.h"
#include "document/Editor.h"
#include "files/FileBytes.h"
#include "platform/Dialogs.h"
#include "platform/DroppedFiles.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/MachineCommands.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"
#include "tools/ToolBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTimer>

#include <algorithm>

namespace {

// What the user is told of a file that was not a whole screen with a display mode this
// version reads; nothing for one that was.
QString OpenNotice(const screen::FileRead& read)
{
    if (read.ScreenBytes < screen::FileSize)
        return QString("The file holds %1 of the screen's %2 bytes; the rest of the screen was kept from before.")
            .arg(read.ScreenBytes)
            .arg(screen::FileSize);
    switch (read.Trailer) {
    case screen::TrailerRead::Understood: break;
    case screen::TrailerRead::NotUnderstood:
        return "The screen was opened as Standard: its display mode was written by a newer version of Mosaikon or is "
               "damaged.";
    case screen::TrailerRead::NotADisplayMode:
        return QString::fromStdString(screen::NotADisplayModeText(read.BytesAfter)) + ".";
    }
    return {};
}

}  // namespace

void TDesignerForm::ConnectFiles()
{
    connect(ui_.OpenAction, &QAction::triggered, this, &TDesignerForm::Open);
    connect(ui_.FileMenu, &QMenu::aboutToShow, this, &TDesignerForm::FillRecentMenu);
    connect(ui_.SaveAsAction, &QAction::triggered, this, &TDesignerForm::SaveAs);
    connect(ui_.ExportPrgAction, &QAction::triggered, this, &TDesignerForm::ExportPrg);
    connect(ui_.ImportPrgAction, &QAction::triggered, this, &TDesignerForm::ImportPrg);
    connect(ui_.ExportRunnableAction, &QAction::triggered, this, &TDesignerForm::ExportRunnable);
    connect(ui_.ExportAssemblerAction, &QAction::triggered, this, &TDesignerForm::ExportAssembler);
    connect(ui_.ExportCSourceAction, &QAction::triggered, this, &TDesignerForm::ExportCSource);
    connect(ui_.ExportAllScreensAction, &QAction::triggered, this, &TDesignerForm::ExportAllScreens);
    connect(ui_.ExportSlideshowAction, &QAction::triggered, this, &TDesignerForm::ExportSlideshow);
    connect(ui_.ExportMapAction, &QAction::triggered, this, &TDesignerForm::ExportMap);
    connect(ui_.RunInEmulatorAction, &QAction::triggered, this, &TDesignerForm::RunInEmulator);
    connect(ui_.EmulatorCommandAction, &QAction::triggered, this, [this] { EditEmulatorCommand(this); });
}

void TDesignerForm::Open()
{
    if (!ReadsIntoScreen("a .scr file") || !MayReplaceScreen())
        return;
    if (const std::optional<QString> path = CurrentDialogs().OpenFile(this, ui_.OpenDialog))
        OpenScreenFile(*path);
}

bool TDesignerForm::MayReplaceScreen()
{
    return !editor_.Screen().IsModified() ||
        CurrentDialogs().Confirm(this, "The screen is not saved. Open another one?");
}

void TDesignerForm::FillRecentMenu()
{
    recentmenu::Fill(ui_.OpenRecentMenu, settings::RecentScreens,
                     [this](const QString& path) { OpenRecentScreen(path); });
}

void TDesignerForm::OpenRecentScreen(const QString& path)
{
    if (!MayReplaceScreen())
        return;
    if (!OpenScreenFile(path))
        recentmenu::Forget(settings::RecentScreens, path);
}

bool TDesignerForm::OpenScreenFile(const QString& path)
{
    if (!ReadsIntoScreen("a .scr file"))
        return false;
    std::vector<std::uint8_t> file;
    // The screen changes only once the whole read succeeded. The whole file is read so
    // that what follows the screen is told by its true size.
    if (!RunFileCommand(this, [&] { file = ReadFilePrefix(path, filebytes::LargestInputFile + 1); }))
        return false;
    if (file.size() > filebytes::LargestInputFile) {
        CurrentDialogs().Error(this, "The file is larger than 64 MiB, too large for a screen.");
        return false;
    }
    tools_->Interrupt();
    ScreenDocument& screen = editor_.Screen();
    screen::ScreenData opened = screen.Data();
    const screen::FileRead read = screen::OverlayScreenFile(opened, file);
    screen.ChangeWithBackground("Open", opened);
    if (read.ScreenBytes < screen::FileSize)
        screen.MarkUnsaved();
    else
        screen.MarkSaved();
    screen.SetFilePath(path);
    recentmenu::Remember(settings::RecentScreens, path);
    if (const QString notice = OpenNotice(read); !notice.isEmpty())
        CurrentDialogs().Inform(this, notice);
    return true;
}

bool TDesignerForm::IsMachineSizeOrSay(const QString& refusal)
{
    const screen::ScreenData& data = editor_.Screen().Data();
    if (data.IsMachineSize())
        return true;
    CurrentDialogs().Error(this,
                           QString("The screen is %1 × %2 cells, and ").arg(data.Width).arg(data.Height) + refusal);
    return false;
}

bool TDesignerForm::FitsMachineScreen(const QString& what)
{
    return IsMachineSizeOrSay(what + " " + QString::fromStdString(formats::HoldsMachineScreen(" × ")) +
                              ". Save the project to keep it, or export it as PNG.");
}

bool TDesignerForm::TakesCells(const QString& what)
{
    const ScreenDocument& screen = editor_.Screen();
    if (!screen.IsMap() && !screen.IsTileSheet())
        return true;
    CurrentDialogs().Error(this,
                           what.left(1).toUpper() + what.mid(1) + " holds cells, and " +
                               (screen.IsMap() ? "a map" : "the tile sheet") +
                               " holds tiles. Choose a screen to read it into.");
    return false;
}

bool TDesignerForm::ReadsIntoScreen(const QString& what)
{
    return TakesCells(what) &&
        IsMachineSizeOrSay(what + " fills a screen of 40 × 25. Make a new screen of 40 × 25 to read it into.");
}

bool TDesignerForm::SaveBytes(const FileDialogSpec& dialog, const std::vector<std::uint8_t>& bytes)
{
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, dialog);
    return path && RunFileCommand(this, [&] { WriteFileAtomically(*path, bytes); });
}

void TDesignerForm::SaveAs()
{
    // What is saved must be a state of the history, so a stroke still held ends here.
    tools_->Interrupt();
    if (!FitsMachineScreen("a .scr file"))
        return;
    ScreenDocument& screen = editor_.Screen();
    // Starting at the screen's own file, Enter saves over it.
    FileDialogSpec dialog = ui_.SaveDialog;
    dialog.startPath = screen.FilePath();
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, dialog);
    if (!path || !RunFileCommand(this, [&] { WriteFileAtomically(*path, screen::BuildScreenFile(screen.Data())); }))
        return;
    screen.MarkSaved();
    screen.SetFilePath(*path);
    recentmenu::Remember(settings::RecentScreens, *path);
}

void TDesignerForm::ExportPrg()
{
    if (FitsMachineScreen("a screen .prg"))
        SaveBytes(exportplaces::AtScreen(editor_, ui_.ExportPrgDialog),
                  screen::BuildScreenPrg(editor_.Screen().Data()));
}

void TDesignerForm::ImportPrg()
{
    if (!ReadsIntoScreen("a screen .prg"))
        return;
    if (!MayReplaceScreen())
        return;
    const std::optional<QString> path = CurrentDialogs().OpenFile(this, ui_.ImportPrgDialog);
    if (!path)
        return;
    // A file that is no screen program is refused before the screen changes.
    screen::ScreenData imported = editor_.Screen().Data();
    if (!RunFileCommand(this, [&] { screen::ReadScreenPrg(imported, ReadFilePrefix(*path, screen::ScreenPrgSize)); }))
        return;
    tools_->Interrupt();
    editor_.Screen().Change("Import prg", imported);
}

// A map's program scrolls it; a screen's shows it.
std::optional<std::vector<std::uint8_t>> TDesignerForm::RunnableProgram()
{
    const ScreenDocument& screen = editor_.Screen();
    if (!screen.IsMap()) {
        if (!FitsMachineScreen("the runnable program"))
            return std::nullopt;
        return runnable::BuildRunnablePrg(editor_.Set().Bytes(), screen.Data());
    }
    const Result<std::vector<std::uint8_t>> program = runnable::BuildMapViewerPrg(
        editor_.Set().Bytes(), editor_.Tiles(), *screen.Map(), screen.Edited().BackColor, screen.Edited().Display);
    if (!program) {
        CurrentDialogs().Error(this, QString::fromStdString(program.error()));
        return std::nullopt;
    }
    return *program;
}

void TDesignerForm::ExportRunnable()
{
    if (const std::optional<std::vector<std::uint8_t>> program = RunnableProgram())
        SaveBytes(exportplaces::AtScreen(editor_, ui_.ExportRunnableDialog), *program);
}

void TDesignerForm::ExportAssembler()
{
    ExportAssemblerSource(
        this, [this](const FileDialogSpec& setup) { return exportplaces::AtScreen(editor_, setup); },
        [this](asmsource::Assembler assembler) {
            return asmsource::BuildScreenSource(assembler, editor_.Screen().Data());
        });
}

void TDesignerForm::ExportCSource()
{
    const std::string source = charsetexport::BuildScreenCSource(editor_.Screen().Data());
    SaveBytes(exportplaces::AtScreen(editor_, ui_.ExportCDialog),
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
        if (MayReplaceScreen())
            OpenScreenFile(path);
    });
}
