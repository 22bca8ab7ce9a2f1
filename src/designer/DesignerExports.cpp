// The exports of every screen of the editor at once: each as a PNG picture and all of
// them as one assembler source in a chosen folder, and the 40 x 25 ones as one runnable
// slideshow.
#include "designer/DesignerForm.h"

#include "commands/ExportPlaces.h"
#include "commands/MachineCommands.h"
#include "core/exports/AssemblerSource.h"
#include "core/exports/ExportNames.h"
#include "core/exports/RunnablePrg.h"
#include "core/render/ScreenPicture.h"
#include "document/Editor.h"
#include "picture/Png.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/MapExportFiles.h"
#include "platform/PictureFile.h"
#include "tools/ToolBox.h"

#include <QDir>
#include <QFileInfo>

#include <string>
#include <vector>

namespace {

// Keeps the order of the screens' indices, which lets the stems and labels made from this list be
// looked up by screen index.
std::vector<std::string> ScreenNames(const Editor& editor)
{
    std::vector<std::string> names;
    for (int index = 0; index < editor.ScreenCount(); ++index)
        names.push_back(editor.ScreenAt(index).Name().toStdString());
    return names;
}

// A view of the text's own bytes, not a copy, so the string must outlive the span. A temporary
// passed within one call expression lives long enough.
std::span<const std::uint8_t> BytesOf(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// Asks for the folder, the assembler and the picture scale before anything is written, so
// cancelling one of the three dialogs leaves the disk untouched.
void TDesignerForm::ExportAllScreens()
{
    tools_->Interrupt();
    const std::optional<QString> folder =
        CurrentDialogs().ChooseFolder(this, "Export all screens to folder", exportplaces::ProjectFolder(editor_));
    if (!folder)
        return;
    const std::optional<asmsource::Assembler> assembler = ChooseAssembler(this);
    if (!assembler)
        return;
    const std::optional<int> scale = AskPictureScale(this, "PNG images of all screens");
    if (!scale)
        return;
    const std::vector<std::string> names = ScreenNames(editor_);
    // Stems name the PNG files and labels name the screens in the assembler source. Both are
    // derived from the whole list of names at once rather than from one name at a time.
    const std::vector<std::string> stems = exportnames::FileStems(names);
    const std::vector<std::string> labels = exportnames::Labels(names);
    std::vector<asmsource::LabelledScreen> labelled;
    // Each entry points at the data inside the screen's document instead of copying it, so the
    // screens must stay in place until the source has been built below.
    for (int index = 0; index < editor_.ScreenCount(); ++index)
        labelled.push_back({labels[std::size_t(index)], &editor_.ScreenAt(index).Data()});
    const QDir into(*folder);
    const QString sourceName =
        exportplaces::ProjectStem(editor_, "screens") + "." + FormatDialog(formats::Format::Asm, {}).defaultExt;
    // The pictures are encoded and written one after another, then the single source that holds
    // all the screens. The message below appears only when the whole run reports success.
    const bool written = RunFileCommand(this, [&] {
        for (int index = 0; index < editor_.ScreenCount(); ++index)
            WriteFileAtomically(into.filePath(QString::fromStdString(stems[std::size_t(index)]) + ".png"),
                                png::EncodePng(screenpicture::RenderScreen(editor_.ScreenAt(index).Data(),
                                                                           editor_.Set().Bytes(), *scale)));
        WriteFileAtomically(into.filePath(sourceName), BytesOf(asmsource::BuildScreensSource(*assembler, labelled)));
    });
    // The three values are filled in by one call of arg, so a percent sign in a folder name is not
    // taken for a place marker. One screen reads "1 screen written to", three read "3 screens
    // written to".
    if (written)
        CurrentDialogs().Inform(this,
                                QString("%1 written to %2: a PNG picture of each and the assembler source %3.")
                                    .arg(editor_.ScreenCount() == 1 ? QString("1 screen")
                                                                    : QString("%1 screens").arg(editor_.ScreenCount()),
                                         QDir::toNativeSeparators(*folder), sourceName));
}

// Sorts the screens into those of machine size, which are copied for the program in index order,
// and the others, which are listed by name and size for the closing message, such as "Town (80 ×
// 50)".
void TDesignerForm::ExportSlideshow()
{
    tools_->Interrupt();
    std::vector<screen::ScreenData> shown;
    QStringList skipped;
    for (int index = 0; index < editor_.ScreenCount(); ++index) {
        const ScreenDocument& screen = editor_.ScreenAt(index);
        if (screen.Data().IsMachineSize())
            shown.push_back(screen.Data());
        else
            skipped << QString("%1 (%2 × %3)").arg(screen.Name()).arg(screen.Data().Width).arg(screen.Data().Height);
    }
    // Stops before a program is built or a file dialog opens, since there is nothing to show.
    if (shown.empty()) {
        CurrentDialogs().Error(this,
                               "No screen is 40 × 25 cells, and the slideshow shows only screens of that size; "
                               "nothing was written.");
        return;
    }
    // The program is built before a file is asked for, so when building fails its error can be
    // shown and no file has been touched.
    const Result<std::vector<std::uint8_t>> program = runnable::BuildSlideshowPrg(editor_.Set().Bytes(), shown);
    if (!program) {
        CurrentDialogs().Error(this, QString::fromStdString(program.error()) + " Nothing was written.");
        return;
    }
    const FileDialogSpec dialog = StartingAt(ui_.ExportSlideshowDialog, exportplaces::ProjectFolder(editor_),
                                             exportplaces::ProjectStem(editor_, "slideshow"));
    // The skipped screens are mentioned only after a successful save, and only if there are some;
    // a cancelled or failed save ends without this message.
    if (exportplaces::SaveBytes(commands_, dialog, *program) && !skipped.isEmpty())
        CurrentDialogs().Inform(this,
                                QString("The slideshow shows %1 screens of 40 × 25. It skips the screens of other "
                                        "sizes: %2.")
                                    .arg(shown.size())
                                    .arg(skipped.join(", ")));
}

void TDesignerForm::ExportMap()
{
    tools_->Interrupt();
    const GridDocument& screen = editor_.Screen();
    const std::optional<tiles::TileMap> map = screen.Map();
    // Map() is empty for a screen that is no map, and the export needs the tiles a map refers to,
    // so the command ends here with a hint on how to make one.
    if (!map) {
        CurrentDialogs().Error(this,
                               "Export map writes a map of tiles. Make one with Tiles > Map from screen... or "
                               "Tiles > New map... first.");
        return;
    }
    // The same source goes to the dialog and to the writer, so the choice is made for the very map
    // that is written.
    const mapexport::MapSource source{editor_.Set().Bytes(), editor_.Tiles(), *map, screen.Look().Display.Mode};
    const std::optional<MapExportChoice> choice = CurrentDialogs().AskMapExport(this, source, RememberedMapExport());
    if (!choice)
        return;
    // Remembered before the path is asked for, so the chosen settings are kept even if the next
    // dialog is cancelled.
    RememberMapExport(*choice);
    // Raw files go into a folder, the other outputs into one file. C source has its own save
    // dialog, and each remaining output uses the dialog for map source.
    const std::optional<QString> path = choice->Output == MapOutput::RawFiles
        ? CurrentDialogs().ChooseFolder(this, "Export map to folder", exportplaces::ProjectFolder(editor_))
        : CurrentDialogs().SaveFile(
              this,
              exportplaces::AtScreen(
                  editor_, choice->Output == MapOutput::CSource ? ui_.ExportMapCDialog : ui_.ExportMapSourceDialog));
    if (path)
        RunFileCommand(this, [&] { WriteMapExport(*choice, source, *path); });
}
