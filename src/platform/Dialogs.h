#pragma once

#include "core/exports/AssemblerSource.h"
#include "core/exports/MapExport.h"
#include "core/formats/FileFormats.h"
#include "core/machine/Palette.h"
#include "core/machine/TColor.h"
#include "core/reduction/CharacterOptimise.h"
#include "core/reduction/PictureReduction.h"
#include "core/screen/ScreenResize.h"

#include <QString>
#include <QStringList>

#include <bitset>
#include <memory>
#include <optional>

class QWidget;

// What a file dialog is set up with: the filter as "description|pattern|..." pairs,
// the extension a typed name without one receives, the title that names its command,
// and the file it starts at (its folder and name), if any.
struct FileDialogSpec {
    QString filter;
    QString defaultExt;
    QString title = {};
    QString startPath = {};
};

// A screen to make: its name and its size in cells, or a map's in tiles.
struct NewScreenRequest {
    QString Name;
    int Width;
    int Height;
    bool InTiles = false;
};

// Palette indexes a colour picker marks, one bit each.
using PaletteMarks = std::bitset<palette::PaletteSize>;

// A file dialog titled `title` over the format's files and all files, a typed name
// receiving the format's first extension.
FileDialogSpec FormatDialog(formats::Format format, const QString& title);

// What the Resize screen dialog asks for: the new size in cells and the edge or corner
// the old cells keep to.
struct ResizeRequest {
    int Width;
    int Height;
    screen::Anchor Anchor = screen::Anchor::TopLeft;
    bool operator==(const ResizeRequest&) const = default;
};

// What the Import picture dialog was left with: its settings and the screen and set they
// make of the picture.
struct PictureImport {
    reduction::Settings Settings;
    reduction::Reduced Result;
};

// What the Export map dialog asks for: an assembler's source, a C source with its
// header, or raw binary files into a folder, and how the tiles lie in them.
enum class MapOutput { AssemblerSource, CSource, RawFiles };
struct MapExportChoice {
    MapOutput Output = MapOutput::AssemblerSource;
    // The assembler of an assembler source.
    asmsource::Assembler Assembler = asmsource::DefaultAssembler;
    mapexport::TileLayout Layout = mapexport::TileLayout::TileAfterTile;
    bool operator==(const MapExportChoice&) const = default;
};

// Every question, notice and dialog the windows show goes through this one
// interface, so that tests answer them instead of a person.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Yes/No confirmation box; true for Yes.
    virtual bool Confirm(QWidget* parent, const QString& text) = 0;
    virtual void Inform(QWidget* parent, const QString& text) = 0;
    // The error box: caption the program's name, an error icon and OK.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // Chosen path, or nothing when cancelled.
    virtual std::optional<QString> OpenFile(QWidget* parent, const FileDialogSpec& setup) = 0;
    virtual std::optional<QString> SaveFile(QWidget* parent, const FileDialogSpec& setup) = 0;
    // A whole number from `lowest` to `highest`, starting at `value`; nothing when
    // cancelled.
    virtual std::optional<int> AskNumber(QWidget* parent, const QString& title, const QString& label, int value,
                                         int lowest, int highest) = 0;
    // Chosen colour, or nothing when cancelled; opens at `initial`.
    virtual std::optional<TColor> PickColor(QWidget* parent, TColor initial) = 0;
    // A palette index, or nothing when cancelled; opens at `index`, its swatches in
    // `colors`. The colours in `inexact` are marked as ones the cells being coloured
    // cannot show exactly.
    virtual std::optional<int> PickPaletteColor(QWidget* parent, int index, const palette::PaletteTable& colors,
                                                const PaletteMarks& inexact = {}) = 0;
    // One of `items`, starting at `current`; its index, or nothing when cancelled.
    virtual std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                          const QStringList& items, int current) = 0;
    // A line of text to edit, starting as `text`; nothing when cancelled.
    virtual std::optional<QString> EditText(QWidget* parent, const QString& title, const QString& label,
                                            const QString& text) = 0;
    // The "New screen" dialog, or "New map" for a request in tiles, starting at `offered`;
    // nothing when cancelled.
    virtual std::optional<NewScreenRequest> AskNewScreen(QWidget* parent, const NewScreenRequest& offered) = 0;
    // A screen's new size, each side 1..screen::MaxSide, starting at `width` x `height`, and
    // its anchor, starting at the top left; a map's in tiles. Nothing when cancelled.
    virtual std::optional<ResizeRequest> AskScreenResize(QWidget* parent, int width, int height, bool inTiles) = 0;
    // A folder, starting in `start` when it is given; nothing when cancelled.
    virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& title, const QString& start) = 0;
    // The "Import picture" dialog over `picture`, starting at `start`: the settings chosen
    // and what they make of the picture; nothing when cancelled.
    virtual std::optional<PictureImport> AskPictureImport(QWidget* parent, const pixels::Image& picture,
                                                          const reduction::Settings& start) = 0;
    // The "Optimise characters" dialog: how near characters merge, which are kept and
    // whether the rest are packed; nothing when cancelled.
    virtual std::optional<optimise::Request> AskOptimise(QWidget* parent) = 0;
    // The "Export map" dialog over `source`, starting at `start`: what to write of the
    // map and how its tiles lie; nothing when cancelled.
    virtual std::optional<MapExportChoice> AskMapExport(QWidget* parent, const mapexport::MapSource& source,
                                                        const MapExportChoice& start) = 0;
};

// The assembler's name as the user reads it ("ca65", "ACME").
QString AssemblerText(asmsource::Assembler assembler);

// The dialogs in use: the real ones the program installs at start, or a test's own.
Dialogs& CurrentDialogs();
void InstallDialogs(std::unique_ptr<Dialogs> dialogs);

// The folder exports start in: the project's once it has a file, or else that of the
// file the exported work came from; empty when neither has one.
QString WorkFolder(const QString& projectPath, const QString& documentPath);

// `setup` starting at a file named from `name` (safe characters only) with the
// dialog's extension, in `folder` when there is one.
FileDialogSpec StartingAt(FileDialogSpec setup, const QString& folder, const QString& name);

// The Qt name filters and the pattern list of a "description|pattern|..." filter;
// patterns match case-insensitively, as file names on the machines we write for do.
QStringList QtNameFilters(const QString& filter);
