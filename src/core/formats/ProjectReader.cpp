/*
 * Turns the bytes of a project file into a Project, or throws a FileFormatError whose words say
 * what is wrong. ReadProject checks the header, has CheckDeclaredSize walk the chunks once to
 * count what they ask for, then walks them again and hands each to the reader for its tag. Map and
 * screen-set chunks carry no screen number: they belong to the last screen read, so the order of
 * chunks matters. Rules that need the whole file, such as a set number that must exist, are
 * checked after the walk. Chunks of unknown tags are kept in the Project.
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

// The bounds are those of printable ASCII, space to tilde, written out so that the answer does not
// hang on the locale as std::isprint's does.
bool IsPrintable(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x7E; }

// Joins the bytes with spaces: the first gets "$", each later one " $", so 0x00 and 0x1F become
// "$00 $1F".
std::string HexBytes(std::span<const std::uint8_t> bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += (text.empty() ? "$" : " $") + numbertext::FormatHex(byte, 2, numbertext::Letters::Upper);
    return text;
}

// The text must not be empty, since front() needs a character. The cast to unsigned char is needed
// because std::toupper is undefined for a negative char.
std::string Capitalized(std::string text)
{
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

// One chunk as it lies in the file, and the words that say where.
struct FileChunk {
    ChunkTag Tag;
    // A view into the file's bytes, not a copy: the file must outlive the chunk, and what a
    // Project keeps has to be copied out.
    std::span<const std::uint8_t> Bytes;
    std::size_t Number;  // from 1, the first after the header
    std::size_t Offset;

    std::string Where() const
    {
        return "chunk " + std::to_string(Number) + ", " + std::string(Tag.begin(), Tag.end()) + " at byte " +
            std::to_string(Offset);
    }
};

// Walks the chunks after the header, front to back.
class ChunkWalk {
public:
    // The file must hold at least HeaderSize bytes, which CheckHeader makes sure of first. From
    // then on offset_ never passes the file's end, so Left() cannot wrap around.
    explicit ChunkWalk(std::span<const std::uint8_t> file) : file_(file), offset_(HeaderSize) {}

    bool AtEnd() const { return offset_ == file_.size(); }
    std::size_t Left() const { return file_.size() - offset_; }
    std::size_t Count() const { return count_; }

    // Checks a chunk's header, tag and size before it moves on, so a chunk that is returned lies
    // wholly inside the file. When it throws, offset_ still stands at the chunk that failed,
    // though count_ already includes it.
    FileChunk Next()
    {
        const std::size_t number = ++count_;
        const std::span<const std::uint8_t> rest = file_.subspan(offset_);
        // Reads offset_ when it is called, so it names the right place only before offset_ moves
        // on below. It serves the messages for which there is no tag yet to show.
        const auto where = [&] { return "Chunk " + std::to_string(number) + " at byte " + std::to_string(offset_); };
        if (rest.size() < ChunkHeadSize)
            throw FileFormatError(where() + " is cut short: its header has " + std::to_string(rest.size()) + " of " +
                                  std::to_string(ChunkHeadSize) + " bytes");
        const std::span<const std::uint8_t> tagBytes = rest.first(4);
        if (!std::all_of(tagBytes.begin(), tagBytes.end(), IsPrintable))
            throw FileFormatError(where() + " has no tag of four printable characters but the bytes " +
                                  HexBytes(tagBytes));
        FileChunk chunk{.Tag = {}, .Bytes = {}, .Number = number, .Offset = offset_};
        std::copy(tagBytes.begin(), tagBytes.end(), chunk.Tag.begin());
        const std::uint32_t size = NumberAt(rest.subspan(4, 4));
        const std::size_t left = rest.size() - ChunkHeadSize;
        // Compares with what is left instead of adding size to the offset, so a huge size cannot
        // overflow. A size equal to what is left is allowed: the chunk then ends exactly with the
        // file.
        if (size > left)
            throw FileFormatError(Capitalized(chunk.Where()) + " says it holds " + ByteCount(size) +
                                  ", but the file has " + std::to_string(left) +
                                  " after its header: the file is cut short");
        chunk.Bytes = rest.subspan(ChunkHeadSize, size);
        offset_ += ChunkHeadSize + size;
        return chunk;
    }

private:
    std::span<const std::uint8_t> file_;
    std::size_t offset_;
    std::size_t count_ = 0;
};

// What a chunk holds, the set or a screen, as its fields' messages name it: a screen
// by its place in the project and, once read, its name. Made into words only for a
// message, so that reading a good file builds none.
struct Holder {
    // Held by reference, as Name is by pointer, so the chunk and the name must both outlive the
    // Holder.
    const FileChunk& Chunk;
    std::size_t Screen = 0;  // 0 for a set
    const std::string* Name = nullptr;
    std::size_t Set = 1;  // from 1, of a set's chunk

    std::string Text() const
    {
        const std::string where = " (" + Chunk.Where() + ")";
        if (Screen == 0)
            return (Set == 1 ? std::string("The character set") : "Character set " + std::to_string(Set)) + where;
        return "Screen " + std::to_string(Screen) + (Name != nullptr ? " \"" + *Name + "\"" : "") + where;
    }
};

// Names a chunk from its holder, only for a message.
struct HolderWords {
    // A reference and not a copy, because ReadScreen sets Name on its Holder after its Fields
    // exist, and later messages must show that name. The Holder must therefore outlive the Fields
    // made from it.
    const Holder& Of;
    std::string operator()() const { return Of.Text(); }
};

// Takes a chunk's fields front to back; a chunk too short for one says so.
class Fields : public chunks::ChunkFields<HolderWords> {
public:
    explicit Fields(const Holder& holder) : ChunkFields(holder.Chunk.Bytes, HolderWords{holder}) {}
};

// The set chunk numbered `number` from 1 in the file's order.
OtherSet ReadSet(const FileChunk& chunk, std::size_t number)
{
    // The number only shapes messages: 1 gives "The character set", 2 gives "Character set 2",
    // each followed by the chunk's place.
    const Holder holder{.Chunk = chunk, .Set = number};
    Fields fields(holder);
    OtherSet read;
    read.Name = fields.Text("name's length", "name");
    read.ExportAddress = fields.Text("export address's length", "export address");
    const std::span<const std::uint8_t> set = fields.Take(charset::SetSize, "2048 bytes of characters");
    // Take refuses a chunk with too few bytes; this refuses one with too many, so the chunk must
    // match its fields exactly.
    if (fields.Left() != 0)
        throw FileFormatError(fields.Where() + " has " + ByteCount(fields.Left()) +
                              " after its 2048 bytes of characters");
    std::copy(set.begin(), set.end(), read.Set.begin());
    return read;
}

// The first set of the file fills the Project's own fields and the later ones go to OtherSets in
// file order. A set number counts the same way: 0 is project.Set and 1 is OtherSets[0].
void AddSet(Project& project, OtherSet set, bool first)
{
    if (!first) {
        project.OtherSets.push_back(std::move(set));
        return;
    }
    project.Set = set.Set;
    project.SetName = std::move(set.Name);
    project.ExportAddress = std::move(set.ExportAddress);
}

// Has to run before CodesSize is worked out from the sides, so that the size is only reckoned for
// sides from 1 to MaxSide.
void CheckSide(const Fields& fields, int width, int height)
{
    const auto fits = [](int side) { return side >= 1 && side <= screen::MaxSide; };
    if (!fits(width) || !fits(height))
        throw FileFormatError(fields.Where() + " is " + std::to_string(width) + " x " + std::to_string(height) +
                              " cells; each side is 1 to " + std::to_string(screen::MaxSide));
}

// Byte 0 is the display mode and the bytes after it are colours. The mode is checked here first,
// so that when ReadDisplay refuses the bytes, the search below can look for the colour to blame.
screen::DisplaySettings ReadSettings(const Fields& fields, std::span<const std::uint8_t> bytes)
{
    if (bytes[0] >= screen::DisplayModeCount)
        throw FileFormatError(fields.Where() + " has display mode " + std::to_string(bytes[0]) + ", of modes 0 to " +
                              std::to_string(screen::DisplayModeCount - 1));
    const std::optional<screen::DisplaySettings> settings = screen::ReadDisplay(bytes);
    if (settings)
        return *settings;
    constexpr std::array<const char*, 4> colorNames{"multicolour 1", "multicolour 2", "background 3", "border"};
    // Finds the first colour past the palette. Its distance from the start, less one for the mode
    // byte, picks the name: a bad byte 2 gives index 1, "multicolour 2".
    const auto past =
        std::find_if(bytes.begin() + 1, bytes.end(), [](std::uint8_t color) { return color >= palette::PaletteSize; });
    throw FileFormatError(fields.Where() + " has " + colorNames[std::size_t(past - bytes.begin() - 1)] + " " +
                          std::to_string(*past) + ", past the palette's 0 to " +
                          std::to_string(palette::PaletteSize - 1));
}

// Reads the name, the sides, the display settings, the background and the codes, in the order they
// lie in the chunk. The number counts screens from 1 and is used only in messages.
ProjectScreen ReadScreen(const FileChunk& chunk, std::size_t number)
{
    Holder screen{.Chunk = chunk, .Screen = number};
    Fields fields(screen);
    std::string name = fields.Text("name's length", "name");
    // From here on messages name the screen as well as number it. The pointer is to the local
    // name, which is moved away only in the return, after the last message could be made.
    screen.Name = &name;
    const int width = int(fields.Number(2, "width"));
    const int height = int(fields.Number(2, "height"));
    CheckSide(fields, width, height);
    // The size the chunk must have, worked out from its own name and sides. Asking for exactly
    // this many bytes refuses both a short chunk and one with bytes left over, before any codes
    // are copied.
    const std::size_t needed = TextSize(name) + ScreenFieldsSize + CodesSize(width, height);
    if (chunk.Bytes.size() != needed)
        throw FileFormatError(fields.Where() + " holds " + ByteCount(chunk.Bytes.size()) + ", but its " +
                              std::to_string(width) + " x " + std::to_string(height) + " cells and name take " +
                              std::to_string(needed));
    const screen::DisplaySettings display = ReadSettings(fields, fields.Take(screen::DisplayBytes, "display settings"));
    const std::uint8_t backColor = fields.Take(1, "background")[0];
    const std::span<const std::uint8_t> codes = fields.Take(CodesSize(width, height), "codes");
    // The codes lie in two equal halves, screen codes first and colour codes second. Of 2000
    // bytes, the first 1000 are screen codes and the rest colour codes.
    const auto colorCodes = codes.begin() + long(codes.size() / 2);
    return {.Name = std::move(name),
            .Data = {.Width = width,
                     .Height = height,
                     .BackColor = backColor,
                     .ColorCodes = screen::Codes(colorCodes, codes.end()),
                     .ScreenCodes = screen::Codes(codes.begin(), colorCodes),
                     .Display = display}};
}

// The index counts from 0 and the words from 1, so index 0 is "screen 1". The index must be that
// of a screen already in the project.
std::string ScreenWhere(const Project& project, std::size_t index)
{
    return "screen " + std::to_string(index + 1) + " \"" + project.Screens[index].Name + "\"";
}

// A map chunk makes a map of the screen chunk before it.
void ReadMapOfLastScreen(Project& project, const FileChunk& chunk)
{
    if (project.Screens.empty())
        throw FileFormatError(Capitalized(chunk.Where()) +
                              " is a map before any screen; it follows the screen it makes a map");
    ProjectScreen& screen = project.Screens.back();
    if (screen.Map)
        throw FileFormatError(Capitalized(chunk.Where()) + " is a second map of " +
                              ScreenWhere(project, project.Screens.size() - 1));
    // The map is set beside the screen's own cells, which stay as the screen chunk gave them. The
    // words are built only if ReadMap calls for them.
    screen.Map = tilechunks::ReadMap(chunk.Bytes, [&] {
        return "The map of " + ScreenWhere(project, project.Screens.size() - 1) + " (" + chunk.Where() + ")";
    });
}

// A screen's set chunk names the set of the screen chunk before it.
void ReadSetOfLastScreen(Project& project, const FileChunk& chunk, std::vector<bool>& named)
{
    if (project.Screens.empty())
        throw FileFormatError(Capitalized(chunk.Where()) +
                              " names a screen's set before any screen; it follows the screen it names the set of");
    // A screen gets its entry in `named` only when a set chunk follows it. If only the third
    // screen has one, index is 2 and the resize adds three entries, all false, of which the last
    // is then set.
    const std::size_t index = project.Screens.size() - 1;
    if (named.size() <= index)
        named.resize(index + 1);
    // The flag is kept apart from SetNumber because that number alone cannot tell whether a chunk
    // has already named it.
    if (named[index])
        throw FileFormatError(Capitalized(chunk.Where()) + " is a second set of " + ScreenWhere(project, index));
    if (chunk.Bytes.size() != ScreenSetSize)
        throw FileFormatError("The set of " + ScreenWhere(project, index) + " (" + chunk.Where() + ") holds " +
                              ByteCount(chunk.Bytes.size()) + "; it holds " + ByteCount(ScreenSetSize));
    // Stored without a check against the sets, since set chunks may still follow; CheckScreensSets
    // does that at the end.
    project.Screens[index].SetNumber = NumberAt(chunk.Bytes);
    named[index] = true;
}

// Only once every set is read can a screen's set be known to be one of them.
void CheckScreensSets(const Project& project)
{
    // The project's own set counts as one beside OtherSets, and set numbers start at 0. With one
    // other set there are two, so numbers 0 and 1 pass and 2 is refused as "set 3".
    const std::size_t sets = 1 + project.OtherSets.size();
    const auto check = [sets](std::size_t number, const std::string& where) {
        if (number >= sets)
            throw FileFormatError(Capitalized(where) + " is shown in set " + std::to_string(number + 1) +
                                  ", but the project holds " +
                                  (sets == 1 ? std::string("one set") : std::to_string(sets) + " sets"));
    };
    for (std::size_t index = 0; index < project.Screens.size(); ++index)
        check(project.Screens[index].SetNumber, ScreenWhere(project, index));
    for (std::size_t index = 0; index < project.Animations.size(); ++index)
        check(project.Animations[index].SetNumber,
              "animation " + std::to_string(index + 1) + " \"" + project.Animations[index].Animation.Name + "\"");
}

// Tells a file that is no project from one that is cut short: the opening bytes are checked before
// the length. Returns the version, from 1 to FormatVersion, as ReadProject's rule on the number of
// sets depends on it.
std::uint32_t CheckHeader(std::span<const std::uint8_t> file)
{
    if (!BeginsAsProject(file))
        throw FileFormatError("This is no Mosaikon project: it does not begin with MOSAIKON");
    if (file.size() < HeaderSize)
        throw FileFormatError("The project's header is cut short: it has " + std::to_string(file.size()) + " of " +
                              std::to_string(HeaderSize) + " bytes");
    const std::uint32_t version = NumberAt(file.subspan(Magic.size(), 2));
    if (version > FormatVersion)
        throw FileFormatError("The project is of format version " + std::to_string(version) +
                              ", which a newer Mosaikon wrote; this one reads up to version " +
                              std::to_string(FormatVersion));
    if (version == 0)
        throw FileFormatError("The project's header names format version 0, which no Mosaikon writes");
    return version;
}

// The cells a screen chunk or a map chunk says it holds, read from its sizes alone.
std::size_t DeclaredCells(const FileChunk& chunk)
{
    // A side that does not lie wholly inside the chunk counts as 0, which makes the cells 0 too;
    // the real reading then reports the chunk.
    const auto side = [&](std::size_t at) {
        return at + 2 <= chunk.Bytes.size() ? std::size_t{NumberAt(chunk.Bytes.subspan(at, 2))} : 0;
    };
    // A screen's sides follow its name, which has a four-byte length before it: for a name of 2
    // bytes, width is at byte 6 and height at byte 8. A map's follow its version byte, so width is
    // at 1 and height at 3.
    const std::size_t sizesAt =
        chunk.Tag == ScreenTag && chunk.Bytes.size() >= 4 ? 4 + std::size_t{NumberAt(chunk.Bytes.first(4))} : 1;
    return side(sizesAt) * side(sizesAt + 2);
}

// Counts the screens and cells the chunks say they hold before any is read, so that a
// small file declaring a great many is refused at once.
void CheckDeclaredSize(std::span<const std::uint8_t> file)
{
    ProjectSize size;
    ChunkWalk walk(file);
    try {
        while (!walk.AtEnd()) {
            const FileChunk chunk = walk.Next();
            if (chunk.Tag == ScreenTag)
                size.AddScreen(DeclaredCells(chunk));
            else if (chunk.Tag == tilechunks::MapTag)
                size.AddCells(DeclaredCells(chunk));
        }
    } catch (const FileFormatError&) {
        // A chunk that does not lie as it says ends the count; the reading names it.
    }
    // Outside the try, so that a refusal for size reaches the caller. It also runs when the walk
    // broke off, on what was counted up to there.
    size.Check("The project");
}

// The end chunk must be empty and the last thing in the file. The walk has to stand just after it,
// as it does right after Next() returned it.
void CheckEnd(const FileChunk& end, const ChunkWalk& walk)
{
    if (!end.Bytes.empty())
        throw FileFormatError("The end chunk (" + end.Where() + ") holds " + ByteCount(end.Bytes.size()) +
                              "; it holds none");
    if (!walk.AtEnd())
        throw FileFormatError("The file goes on for " + ByteCount(walk.Left()) + " after the end chunk (" +
                              end.Where() + ")");
}

}  // namespace

// Holds to the order header, declared size, chunks, whole project. The walks rely on the checked
// header, and no screen is built before the declared size has passed.
Project ReadProject(std::span<const std::uint8_t> file)
{
    const std::uint32_t version = CheckHeader(file);
    CheckDeclaredSize(file);
    Project project;
    ChunkWalk walk(file);
    std::size_t sets = 0;
    std::vector<bool> screensWithSet;
    bool hasTiles = false;
    for (;;) {
        // Only an end chunk leaves the loop, so running out of bytes first is an error even when
        // the last chunk is whole. A file of a header alone is said to end after chunk 0.
        if (walk.AtEnd())
            throw FileFormatError("The project ends after chunk " + std::to_string(walk.Count()) +
                                  " without its end chunk: the file is cut short");
        const FileChunk chunk = walk.Next();
        if (chunk.Tag == EndTag) {
            CheckEnd(chunk, walk);
            break;
        }
        if (chunk.Tag == SetTag) {
            // The second set is refused when it is met: sets is still 1 then, as it is raised only
            // after a set has been added.
            if (sets == 1 && version == 1)
                throw FileFormatError(Capitalized(chunk.Where()) +
                                      " is a second character set; a project of format version 1 holds one");
            AddSet(project, ReadSet(chunk, sets + 1), sets == 0);
            ++sets;
        } else if (chunk.Tag == ScreenSetTag) {
            ReadSetOfLastScreen(project, chunk, screensWithSet);
        } else if (chunk.Tag == ScreenTag) {
            // The size is taken before the push, so the first screen gets number 1. The animations
            // and cycles below are numbered in the same way.
            project.Screens.push_back(ReadScreen(chunk, project.Screens.size() + 1));
        } else if (chunk.Tag == tilechunks::TileSetTag) {
            // A flag is needed because a tile set of zero tiles is allowed, so the tiles held do
            // not show whether a chunk was read.
            if (hasTiles)
                throw FileFormatError(Capitalized(chunk.Where()) + " is a second tile set; a project holds one");
            project.Tiles =
                tilechunks::ReadTileSet(chunk.Bytes, [&] { return "The tile set (" + chunk.Where() + ")"; });
            hasTiles = true;
        } else if (chunk.Tag == tilechunks::MapTag) {
            ReadMapOfLastScreen(project, chunk);
        } else if (chunk.Tag == animationchunks::AnimationTag) {
            project.Animations.push_back(animationchunks::ReadAnimation(chunk.Bytes, [&] {
                return "Animation " + std::to_string(project.Animations.size() + 1) + " (" + chunk.Where() + ")";
            }));
        } else if (chunk.Tag == animationchunks::CycleTag) {
            project.Cycles.push_back(animationchunks::ReadCycle(chunk.Bytes, [&] {
                return "Character cycle " + std::to_string(project.Cycles.size() + 1) + " (" + chunk.Where() + ")";
            }));
        } else {
            // The bytes are copied, as the chunk only views the file. ScreensBefore records where
            // the chunk stood among the screens: 2 means it came after the second.
            project.Unknown.push_back({.Tag = chunk.Tag,
                                       .Bytes = {chunk.Bytes.begin(), chunk.Bytes.end()},
                                       .ScreensBefore = project.Screens.size()});
        }
    }
    if (sets == 0)
        throw FileFormatError("The project holds no character set: none of its " + std::to_string(walk.Count()) +
                              " chunks is a CSET chunk");
    if (project.Screens.empty())
        throw FileFormatError("The project holds no screen: none of its " + std::to_string(walk.Count()) +
                              " chunks is a SCRN chunk");
    // Waits for the end of the walk because a screen or an animation may name a set whose chunk
    // comes later in the file.
    CheckScreensSets(project);
    return project;
}

}  // namespace project
