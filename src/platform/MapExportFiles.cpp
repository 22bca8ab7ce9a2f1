/*
 * Writes a map export in the form the user chose, weighs it beforehand, and keeps the choice in
 * the settings. WriteMapExport has the mapexport builders make the contents in memory, then passes
 * them to the atomic writers, so related files appear together. The settings hold the choice as
 * words, which two tables translate to and from enum values.
 */
#include "platform/MapExportFiles.h"

#include "files/FileBytes.h"
#include "platform/FileIO.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace {

// How the remembered choice names the outputs and the layouts, in their enums' order.
constexpr std::array<const char*, 3> OutputNames = {"assembler", "c", "raw"};
constexpr std::array<const char*, 2> LayoutNames = {"major", "split"};

// Gives the index that the caller casts to the enum, so a table's order has to match its enum; a
// name not in the table gives nothing.
template <std::size_t Count>
std::optional<std::size_t> PlaceOf(const std::array<const char*, Count>& names, const QString& name)
{
    for (std::size_t i = 0; i < Count; ++i)
        if (name == names[i])
            return i;
    return std::nullopt;
}

QString HeaderPathOf(const QString& sourcePath)
{
    const QFileInfo source(sourcePath);
    // Only the last extension is replaced: "maps/level.1.c" gives "maps/level.1.h".
    return source.dir().filePath(source.completeBaseName() + ".h");
}

void MakeFolder(const QString& path)
{
    std::error_code error;
    // A folder that already exists is no error here. The error code form does not throw for a
    // failed step, so the failure can be passed on as the IoError callers expect.
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
    if (error)
        throw IoError::FromErrno(error.value(), FileStep::Write, QFile::encodeName(path).toStdString());
}

}  // namespace

std::size_t MapExportBytes(const MapExportChoice& choice, const mapexport::MapSource& source)
{
    if (choice.Output != MapOutput::RawFiles)
        return mapexport::TotalBytes(source, choice.Layout);
    // Raw files are built just to be counted, by the same call that WriteMapExport uses, so the
    // sum matches what it writes.
    std::size_t total = 0;
    for (const mapexport::RawFile& file : mapexport::BuildMapRawFiles(source, choice.Layout))
        total += file.Bytes.size();
    return total;
}

QStringList WriteMapExport(const MapExportChoice& choice, const mapexport::MapSource& source, const QString& path)
{
    switch (choice.Output) {
    case MapOutput::AssemblerSource:
        WriteFileAtomically(path, std::string_view(mapexport::BuildMapSource(choice.Assembler, source, choice.Layout)));
        return {path};
    case MapOutput::CSource: {
        const QString header = HeaderPathOf(path);
        const mapexport::CSources sources =
            mapexport::BuildMapCSources(source, choice.Layout, QFileInfo(header).fileName().toStdString());
        // Written as a pair, so that a failure cannot leave a new source beside an old header.
        WriteFilesAtomically({{header, BytesOfText(sources.Header)}, {path, BytesOfText(sources.Source)}});
        return {header, path};
    }
    case MapOutput::RawFiles: break;
    }
    // The folder has to be there before files can be written into it.
    MakeFolder(path);
    const QDir folder(path);
    QStringList written;
    std::vector<OutputFile> files;
    for (const mapexport::RawFile& file : mapexport::BuildMapRawFiles(source, choice.Layout)) {
        written << folder.filePath(QString::fromStdString(file.Name));
        files.push_back({written.back(), file.Bytes});
    }
    WriteFilesAtomically(files);
    return written;
}

MapExportChoice RememberedMapExport()
{
    const QStringList remembered = settings::ReadList(settings::MapExport);
    MapExportChoice choice;
    // value() gives an empty string for an entry the list lacks. That matches no name, so a
    // missing or unknown word falls back to the first one; {"c", "split"} gives index 1 in both
    // tables.
    choice.Output = MapOutput(PlaceOf(OutputNames, remembered.value(0)).value_or(0));
    choice.Layout = mapexport::TileLayout(PlaceOf(LayoutNames, remembered.value(1)).value_or(0));
    choice.Assembler = asmsource::AssemblerNamed(settings::Read(settings::Assembler).toStdString())
                           .value_or(asmsource::DefaultAssembler);
    return choice;
}

void RememberMapExport(const MapExportChoice& choice)
{
    settings::WriteList(settings::MapExport,
                        {OutputNames[std::size_t(choice.Output)], LayoutNames[std::size_t(choice.Layout)]});
    // The assembler is a setting of its own, so a C or raw export leaves it as it was.
    if (choice.Output == MapOutput::AssemblerSource)
        settings::Write(settings::Assembler, AssemblerText(choice.Assembler));
}
