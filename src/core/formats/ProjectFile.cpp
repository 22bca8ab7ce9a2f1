/*
 * Writes a project into one block of bytes: magic, version, sets, tiles, then each screen with the
 * chunks that belong to it, animations, cycles and an end chunk. WriteProject first settles which
 * cells every screen chunk holds, then checks the counts and the file's size, and only then
 * writes. The size is reckoned by functions apart from those that write, so a field added to one
 * side must be added to the other. Chunks kept from a newer version are woven in between the
 * screens at the places they were read from.
 */
#include "core/formats/ProjectFile.h"

#include "core/base/FileFormatError.h"
#include "core/base/NumberText.h"
#include "core/formats/ProjectAnimations.h"
#include "core/formats/ProjectChunks.h"
#include "core/formats/ProjectLayout.h"
#include "core/formats/ProjectSize.h"
#include "core/formats/ProjectTiles.h"
#include "core/formats/ScreenFile.h"
#include "core/machine/Palette.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace project {

namespace {

using namespace layout;

// Both texts carry a four-byte length: "Font" at "3000" takes 8 + 8 + SetSize.
std::size_t SetChunkSize(const std::string& name, const std::string& exportAddress)
{
    return TextSize(name) + TextSize(exportAddress) + charset::SetSize;
}

// A project of one set is of the first version, byte for byte as before there were more.
std::uint16_t VersionOf(const Project& project) { return project.OtherSets.empty() ? 1 : FormatVersion; }

std::size_t ScreenChunkSize(const std::string& name, const screen::ScreenData& data)
{
    return TextSize(name) + ScreenFieldsSize + CodesSize(data.Width, data.Height);
}

// The cells each screen chunk holds: a screen's own, or those an older Mosaikon shows
// in a map's place.
class ScreensAsWritten {
public:
    // All the maps' cells are made before a pointer to any is taken, since a growing maps_ would
    // move them and leave earlier pointers dangling. The second pass meets the maps in the same
    // order, so nextMap pairs them up: for a plain screen and two maps, cells_ points to the
    // screen's Data, maps_[0] and maps_[1]. Plain screens are not copied, so the project must
    // outlive this object.
    explicit ScreensAsWritten(const Project& project)
    {
        for (const ProjectScreen& screen : project.Screens)
            if (screen.Map)
                maps_.push_back(tilechunks::MapSeenByOlderVersions(project.Tiles, *screen.Map, screen.Data));
        std::size_t nextMap = 0;
        cells_.reserve(project.Screens.size());
        for (const ProjectScreen& screen : project.Screens)
            cells_.push_back(screen.Map ? &maps_[nextMap++] : &screen.Data);
    }

    const screen::ScreenData& operator[](std::size_t index) const { return *cells_[index]; }

private:
    std::vector<screen::ScreenData> maps_;
    std::vector<const screen::ScreenData*> cells_;
};

// Builds a project file whose size is known beforehand: every byte lands in reserved room.
class Writer {
public:
    // Starts with the magic, which also keeps GCC from taking the reserved room for none
    // when it inlines the first insert.
    explicit Writer(std::size_t size) : file_(Magic.begin(), Magic.end()) { file_.reserve(size); }

    // Lowest byte first: 258 in two bytes is 2, 1. Bits above the given number of bytes are
    // dropped.
    void Number(std::uint32_t value, int bytes)
    {
        for (int shift = 0; shift < 8 * bytes; shift += 8)
            file_.push_back(static_cast<std::uint8_t>(value >> shift));
    }

    template <typename Range>
    void Bytes(const Range& range)
    {
        file_.insert(file_.end(), range.begin(), range.end());
    }

    void Text(const std::string& text)
    {
        Number(static_cast<std::uint32_t>(text.size()), 4);
        Bytes(text);
    }

    // The size is that of the body alone, without the eight bytes of the head.
    void ChunkHead(const ChunkTag& tag, std::size_t size)
    {
        Bytes(tag);
        Number(static_cast<std::uint32_t>(size), 4);
    }

    void Display(const screen::DisplaySettings& display) { screen::AppendDisplay(file_, display); }

    // Lends the buffer to the tile and animation functions, which append whole chunks to it
    // themselves.
    std::vector<std::uint8_t>& File() { return file_; }

    // Moves the buffer out, so it must be the last call on a writer.
    std::vector<std::uint8_t> Done() { return std::move(file_); }

private:
    std::vector<std::uint8_t> file_;
};

// Name and cells come separately because a map's cells are not in its own Data but in
// ScreensAsWritten. Both code arrays must hold Width * Height entries, as the size in the head is
// reckoned from the sides.
void WriteScreen(Writer& writer, const std::string& name, const screen::ScreenData& data)
{
    writer.ChunkHead(ScreenTag, ScreenChunkSize(name, data));
    writer.Text(name);
    writer.Number(std::uint32_t(data.Width), 2);
    writer.Number(std::uint32_t(data.Height), 2);
    writer.Display(data.Display);
    writer.Number(data.BackColor, 1);
    writer.Bytes(data.ScreenCodes);
    writer.Bytes(data.ColorCodes);
}

// The unknown chunks in the order they are written, each after as many screens as
// preceded it when there are as many left, else after the last.
std::vector<const Chunk*> UnknownInWritingOrder(const Project& project)
{
    std::vector<const Chunk*> chunks;
    chunks.reserve(project.Unknown.size());
    for (const Chunk& chunk : project.Unknown)
        chunks.push_back(&chunk);
    // Places past the last screen count as the end, and the stable sort keeps the file's order
    // among equals. With three screens left, chunks read after 5, 1 and 3 screens get the places
    // 3, 1 and 3, and so are written in the order 1, 5, 3.
    const auto place = [&](const Chunk* chunk) { return std::min(chunk->ScreensBefore, project.Screens.size()); };
    std::stable_sort(chunks.begin(), chunks.end(),
                     [&](const Chunk* left, const Chunk* right) { return place(left) < place(right); });
    return chunks;
}

// Must add up the same chunks under the same conditions as WriteProject writes them. The second
// head in the first sum is the end chunk's, which has no body.
std::size_t ProjectFileSize(const Project& project, const ScreensAsWritten& cells)
{
    std::size_t size =
        HeaderSize + ChunkHeadSize + SetChunkSize(project.SetName, project.ExportAddress) + ChunkHeadSize;
    for (const OtherSet& set : project.OtherSets)
        size += ChunkHeadSize + SetChunkSize(set.Name, set.ExportAddress);
    if (tilechunks::HasTiles(project))
        size += ChunkHeadSize + tilechunks::TileSetChunkSize(project.Tiles);
    for (std::size_t index = 0; index < project.Screens.size(); ++index) {
        const ProjectScreen& screen = project.Screens[index];
        size += ChunkHeadSize + ScreenChunkSize(screen.Name, cells[index]);
        if (screen.Map)
            size += ChunkHeadSize + tilechunks::MapChunkSize(*screen.Map);
        if (screen.SetNumber != 0)
            size += ChunkHeadSize + ScreenSetSize;
    }
    for (const Chunk& chunk : project.Unknown)
        size += ChunkHeadSize + chunk.Bytes.size();
    for (const ProjectAnimation& animation : project.Animations)
        size += ChunkHeadSize + animationchunks::AnimationChunkSize(animation);
    for (const animation::CharacterCycle& cycle : project.Cycles)
        size += ChunkHeadSize + animationchunks::CycleChunkSize(cycle);
    return size;
}

void WriteSet(Writer& writer, const std::string& name, const std::string& exportAddress, const charset::Bytes& set)
{
    writer.ChunkHead(SetTag, SetChunkSize(name, exportAddress));
    writer.Text(name);
    writer.Text(exportAddress);
    writer.Bytes(set);
}

// Counts what the file written would hold as its reading counts it, so that nothing is
// written that would be refused on opening.
void CheckWrittenSize(const Project& project, const ScreensAsWritten& cells)
{
    ProjectSize size;
    for (std::size_t index = 0; index < project.Screens.size(); ++index) {
        size.AddScreen(std::size_t(cells[index].CellCount()));
        // A map counts twice, as its chunk holds tiles beside the cells of its screen chunk: a map
        // of 10 x 5 tiles adds 50 to those cells.
        if (const std::optional<tiles::TileMap>& map = project.Screens[index].Map)
            size.AddCells(map->Tiles.size());
    }
    for (const ProjectAnimation& animation : project.Animations) {
        // ReadAnimation refuses a frame count of 0, so such an animation could not be opened
        // again.
        if (animation.Animation.Frames.empty())
            throw FileFormatError("The animation \"" + animation.Animation.Name + "\" has no frame");
        for (const animation::Frame& frame : animation.Animation.Frames)
            size.AddScreen(std::size_t(frame.Screen.CellCount()));
    }
    size.Check("The project");
}

}  // namespace

// The length is compared first because std::equal reads as many bytes of start as the magic has.
bool BeginsAsProject(std::span<const std::uint8_t> start)
{
    return start.size() >= Magic.size() && std::equal(Magic.begin(), Magic.end(), start.begin());
}
std::vector<std::uint8_t> WriteProject(const Project& project)
{
    const ScreensAsWritten cells(project);
    CheckWrittenSize(project, cells);
    const std::size_t fileSize = ProjectFileSize(project, cells);
    CheckFileSize(fileSize);
    Writer writer(fileSize);
    // Only further sets raise the version; tiles, animations and cycles leave it at 1. The two
    // zero bytes after it fill the header up to HeaderSize.
    writer.Number(VersionOf(project), 2);
    writer.Number(0, 2);
    WriteSet(writer, project.SetName, project.ExportAddress, project.Set);
    // A set's number is not written: it follows from the order, so OtherSets[0] is the set that
    // screens and animations call 1.
    for (const OtherSet& set : project.OtherSets)
        WriteSet(writer, set.Name, set.ExportAddress, set.Set);
    if (tilechunks::HasTiles(project))
        tilechunks::AppendTileSet(writer.File(), project.Tiles);
    const std::vector<const Chunk*> unknown = UnknownInWritingOrder(project);
    auto nextUnknown = unknown.begin();
    // The iterator never goes back, which is why the chunks had to be sorted. A chunk that had one
    // screen before it is written when index is 1, after the first screen and that screen's own
    // map and set chunks.
    const auto writeUnknownUpTo = [&](std::size_t screens) {
        for (; nextUnknown != unknown.end() && (*nextUnknown)->ScreensBefore <= screens; ++nextUnknown) {
            writer.ChunkHead((*nextUnknown)->Tag, (*nextUnknown)->Bytes.size());
            writer.Bytes((*nextUnknown)->Bytes);
        }
    };
    for (std::size_t index = 0; index < project.Screens.size(); ++index) {
        writeUnknownUpTo(index);
        const ProjectScreen& screen = project.Screens[index];
        WriteScreen(writer, screen.Name, cells[index]);
        if (screen.Map)
            tilechunks::AppendMap(writer.File(), *screen.Map);
        // This chunk holds the set's number but not the screen's, so it has to come straight after
        // its screen. A screen without it is shown in the first set.
        if (screen.SetNumber != 0) {
            writer.ChunkHead(ScreenSetTag, ScreenSetSize);
            writer.Number(static_cast<std::uint32_t>(screen.SetNumber), 2);
        }
    }
    // Writes what remains, including chunks that had more screens before them than the project now
    // has.
    writeUnknownUpTo(SIZE_MAX);
    for (const ProjectAnimation& animation : project.Animations)
        animationchunks::AppendAnimation(writer.File(), animation);
    for (const animation::CharacterCycle& cycle : project.Cycles)
        animationchunks::AppendCycle(writer.File(), cycle);
    writer.ChunkHead(EndTag, 0);
    return writer.Done();
}

}  // namespace project
