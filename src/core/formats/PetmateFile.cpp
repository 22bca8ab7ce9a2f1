/*
 * Turns a Petmate workspace into screens for this program, with the one custom font that opens
 * with them and notes on what could not be kept. ReadWorkspace parses the file, checks its top
 * level, picks the framebufs the screen list shows and refuses an oversized total before it builds
 * a screen. Each framebuf's set name and width then decide its machine, which in turn decides the
 * range of its codes and how its colours are converted. Notes gathers remarks along the way, while
 * data that cannot be read throws FileFormatError.
 */
#include "core/formats/PetmateFile.h"

#include "core/base/FileFormatError.h"
#include "core/formats/PetmateJson.h"
#include "core/formats/PetmateNotes.h"
#include "core/formats/ProjectSize.h"
#include "core/machine/ForeignPalettes.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>
#include <string_view>

namespace petmate {
namespace {

using Json = nlohmann::json;

constexpr std::string_view CellAttributes = "attr";

// Petmate's codes past the 256 characters: the transparent cell, and on the VDC its
// alternate set, 256 on, with its transparent cell after it.
constexpr std::int64_t TransparentCode = 256;
constexpr std::int64_t VdcAlternateSetCode = 256;
constexpr std::int64_t VdcTransparentCode = 512;
constexpr std::uint8_t SpaceCode = 32;

// The machines Petmate draws screens for, each with its own colours and codes.
enum class Machine { Plus4, C64, C128, Vic20, Vdc, Pet };

// Petmate picks a screen's palette by the start of its set's name ("c16Upper",
// "c16_custom_1"), and takes a C128 screen of 80 columns as the VDC's.
Machine MachineOf(const std::string& charset, int width)
{
    if (charset.starts_with("c16"))
        return Machine::Plus4;
    if (charset.starts_with("vic"))
        return Machine::Vic20;
    if (charset.starts_with("pet"))
        return Machine::Pet;
    if (charset.starts_with("c128"))
        return charset.starts_with("c128vdc") || width >= 80 ? Machine::Vdc : Machine::C128;
    // Every other name counts as the C64's: "upper" and "dirart", but also a custom font's id
    // without one of the prefixes above.
    return Machine::C64;
}

std::string MachineName(Machine machine)
{
    switch (machine) {
    case Machine::Plus4: return "C16 and Plus/4";
    case Machine::C64: return "C64";
    case Machine::C128: return "C128";
    case Machine::Vic20: return "VIC-20";
    case Machine::Vdc: return "C128 VDC";
    case Machine::Pet: return "PET";
    }
    return {};
}

// Null means that the colours need no table: a C16 or Plus/4 screen's numbers are kept as they
// are.
const foreignpalette::ColorTable* ColorTableOf(Machine machine)
{
    switch (machine) {
    case Machine::Plus4: return nullptr;
    case Machine::C64:
    case Machine::C128: return &foreignpalette::C64ToPlus4;
    case Machine::Vic20: return &foreignpalette::Vic20ToPlus4;
    case Machine::Vdc: return &foreignpalette::VdcToPlus4;
    case Machine::Pet: return &foreignpalette::PetToPlus4;
    }
    return nullptr;
}

// A set built into Petmate, which a workspace names but does not hold, and the words
// that say what it is.
struct BuiltInFont {
    std::string_view Name;
    std::string_view Words;
};

constexpr std::array<BuiltInFont, 14> BuiltInFonts = {{
    {"upper", "the C64's upper-case set"},
    {"lower", "the C64's lower-case set"},
    {"dirart", "the C64's set for directory art"},
    {"cbaseUpper", "the upper-case set of CBASE"},
    {"cbaseLower", "the lower-case set of CBASE"},
    {"c16Upper", "the C16 and Plus/4 upper-case set"},
    {"c16Lower", "the C16 and Plus/4 lower-case set"},
    {"c128Upper", "the C128's upper-case set"},
    {"c128Lower", "the C128's lower-case set"},
    {"c128vdc", "the C128 VDC's sets"},
    {"vic20Upper", "the VIC-20's upper-case set"},
    {"vic20Lower", "the VIC-20's lower-case set"},
    {"petGfx", "the PET's graphics set"},
    {"petBiz", "the PET's business set"},
}};

// Compares the whole name, where MachineOf looks only at its start: "c16_custom_1" is a Plus/4
// screen's set but no built-in one. The pointer is into a constant table and stays valid.
const BuiltInFont* FindBuiltInFont(const std::string& name)
{
    const auto found = std::find_if(BuiltInFonts.begin(), BuiltInFonts.end(),
                                    [&](const BuiltInFont& font) { return font.Name == name; });
    return found == BuiltInFonts.end() ? nullptr : &*found;
}

// Null when the key is absent, and also when `object` is no JSON object, as find then gives end().
// The pointer is into `object` and lives only as long as it does.
const Json* Find(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A value of the wrong kind is reported like a missing key: a custom font that is a number "has no
// name".
const Json& Required(const Json& object, const char* key, const std::string& owner)
{
    const Json* value = Find(object, key);
    if (!value)
        throw FileFormatError(owner + " has no " + key);
    return *value;
}

std::int64_t WholeNumber(const Json& value, const std::string& what)
{
    // A number written with a fraction is refused even if it is whole: 3 passes, 3.0 does not.
    if (!value.is_number_integer())
        throw FileFormatError(what + " is no whole number");
    return value.get<std::int64_t>();
}

// Both bounds are allowed values. Callers rely on this check when they narrow the result to a
// byte, an int or an index.
std::int64_t NumberIn(const Json& value, std::int64_t low, std::int64_t high, const std::string& what)
{
    const std::int64_t number = WholeNumber(value, what);
    if (number < low || number > high)
        throw FileFormatError(what + " is " + std::to_string(number) + ", not " + std::to_string(low) + " to " +
                              std::to_string(high));
    return number;
}

// Returns a reference into `value`, so the text is copied only where the caller keeps it.
const std::string& Text(const Json& value, const std::string& what)
{
    if (!value.is_string())
        throw FileFormatError(what + " is no text");
    return value.get_ref<const std::string&>();
}

// Messages count from 1, so index 0 is "Screen 1".
std::string ScreenWhere(std::size_t index) { return "Screen " + std::to_string(index + 1); }

std::string CellWhere(std::size_t screenIndex, std::size_t row, std::size_t column)
{
    return ScreenWhere(screenIndex) + ", row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

// A set as Petmate keeps it: its 256 characters' 2048 bytes first; Petmate 9 follows them
// with markers of its own (the transparent cell's), which are no part of the set.
struct FontInFile {
    std::string Name;
    charset::Bytes Bytes;
};

// The map's key is the id by which a framebuf's charset names the font; the font's own name is
// only for showing. A workspace without customFonts gives an empty map. Every font is read and
// checked, even one no screen uses, so a malformed one refuses the whole workspace.
std::map<std::string, FontInFile> ReadFonts(const Json& workspace)
{
    std::map<std::string, FontInFile> fonts;
    const Json* list = Find(workspace, "customFonts");
    if (!list)
        return fonts;
    if (!list->is_object())
        throw FileFormatError("The workspace's customFonts is no list of fonts");
    for (const auto& [id, entry] : list->items()) {
        const std::string owner = "The custom font \"" + id + "\"";
        FontInFile font;
        font.Name = Text(Required(entry, "name", owner), owner + "'s name");
        const Json& bits = Required(Required(entry, "font", owner), "bits", owner);
        // Only too few entries are an error; those past the first 2048 are left unread.
        if (!bits.is_array() || bits.size() < charset::SetSize)
            throw FileFormatError(owner + " is not the " + std::to_string(charset::SetSize) +
                                  " bytes of 256 characters");
        for (std::size_t i = 0; i < charset::SetSize; ++i)
            font.Bytes[i] = std::uint8_t(NumberIn(bits[i], 0, 255, owner + "'s byte " + std::to_string(i)));
        fonts.emplace(id, std::move(font));
    }
    return fonts;
}

// What reading a screen's cells found that the screen cannot keep as it was.
struct CellCounts {
    std::size_t Transparent = 0;
    std::size_t AlternateSet = 0;
    std::size_t Attributes = 0;
};

// Converts a colour through the machine's table, whose size sets the range allowed. Without a
// table the number is kept as it stands and only has to fit a byte.
std::uint8_t ReadColor(const Json& value, Machine machine, const std::string& what)
{
    const foreignpalette::ColorTable* table = ColorTableOf(machine);
    if (!table)
        return std::uint8_t(NumberIn(value, 0, 255, what));
    const std::int64_t color = WholeNumber(value, what);
    if (color < 0 || color >= std::int64_t(table->size()))
        throw FileFormatError(what + " is " + std::to_string(color) + ", no " + MachineName(machine) + " colour");
    return (*table)[std::size_t(color)];
}

std::uint8_t ReadScreenColor(const Json& framebuf, const char* key, Machine machine, const std::string& owner)
{
    const Json& value = Required(framebuf, key, owner);
    // A screen's own colours stop at 127 here, while ReadColor lets a cell's colour on the same
    // machine use the whole byte.
    if (machine == Machine::Plus4)
        return std::uint8_t(NumberIn(value, 0, 127, owner + "'s " + key));
    return ReadColor(value, machine, owner + "'s " + key);
}

// The code a cell shows here, counting the codes it cannot show as Petmate did. Its
// errors, as ReadCell's, are told from after the cell's place.
std::uint8_t ReadCode(const Json& cell, Machine machine, CellCounts& counts)
{
    const Json* transparent = Find(cell, "transparent");
    // The type is tested first because get<bool> throws the JSON library's own error for anything
    // but a boolean. A cell marked so is a space whatever its code, which is then not even
    // required.
    if (transparent && transparent->is_boolean() && transparent->get<bool>()) {
        ++counts.Transparent;
        return SpaceCode;
    }
    const bool vdc = machine == Machine::Vdc;
    const std::int64_t code =
        NumberIn(Required(cell, "code", ""), 0, vdc ? VdcTransparentCode : TransparentCode, "'s code");
    // This test has to come before the next one, which 512 would pass too. On other machines than
    // the VDC 256 ends here, so only VDC codes get further with 256 or more.
    if (code == (vdc ? VdcTransparentCode : TransparentCode)) {
        ++counts.Transparent;
        return SpaceCode;
    }
    if (code >= VdcAlternateSetCode) {
        ++counts.AlternateSet;
        // The alternate set's codes fold onto the first 256: 300 becomes 44, and the count records
        // that the set was lost.
        return std::uint8_t(code - VdcAlternateSetCode);
    }
    return std::uint8_t(code);
}

// The errors start in mid-sentence, for ReadCells puts the place before them: "Screen 1, row 2,
// column 3" and "'s code is 300, not 0 to 256". A transparent cell still needs a valid colour.
void ReadCell(const Json& cell, Machine machine, std::uint8_t& code, std::uint8_t& color, CellCounts& counts)
{
    if (!cell.is_object())
        throw FileFormatError(" is no cell");
    code = ReadCode(cell, machine, counts);
    color = ReadColor(Required(cell, "color", ""), machine, "'s colour");
    // Only the key's presence counts; the attributes' value is never looked at.
    if (cell.contains(CellAttributes))
        ++counts.Attributes;
}

// "no rows", "1 row", "24 rows": how many a list holds, as its size is told.
std::string Counted(const Json& list, const std::string& thing)
{
    // Something that is no list at all is told as an empty one.
    if (!list.is_array() || list.empty())
        return "no " + thing + "s";
    return std::to_string(list.size()) + " " + thing + (list.size() == 1 ? "" : "s");
}

// Fills `data`, which must already have the size the framebuf's width and height give. Each row
// and its cells are counted against that size before they are read, which keeps every index within
// the code and colour arrays.
void ReadCells(const Json& framebuf, std::size_t index, Machine machine, screen::ScreenData& data, CellCounts& counts)
{
    const std::string owner = ScreenWhere(index);
    const Json& rows = Required(framebuf, "framebuf", owner);
    if (!rows.is_array() || rows.size() != std::size_t(data.Height))
        throw FileFormatError(owner + " has " + Counted(rows, "row") + " where its height says " +
                              std::to_string(data.Height));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Json& cells = rows[row];
        if (!cells.is_array() || cells.size() != std::size_t(data.Width))
            throw FileFormatError(owner + "'s row " + std::to_string(row + 1) + " has " + Counted(cells, "cell") +
                                  " where its width says " + std::to_string(data.Width));
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const std::size_t at = std::size_t(data.Index(int(column), int(row)));
            try {
                ReadCell(cells[column], machine, data.ScreenCodes[at], data.ColorCodes[at], counts);
            } catch (const FileFormatError& error) {
                // The place is spelled out only for the cell that fails, not for each of a
                // million that do not.
                throw FileFormatError(CellWhere(index, row, column) + error.what());
            }
        }
    }
}

// A framebuf as a screen here, with the set Petmate draws it in.
struct ScreenRead {
    Screen Read;
    std::string Charset;
};

struct ScreenSize {
    int Width;
    int Height;
};

// Checks the sides as well as reading them, from 1 to MaxSide. CheckSize calls it for every screen
// shown before ReadScreen does, so a bad side is reported before any cell is read.
ScreenSize SizeOf(const Json& framebuf, std::size_t index)
{
    const std::string owner = ScreenWhere(index);
    if (!framebuf.is_object())
        throw FileFormatError(owner + " is no screen");
    return {int(NumberIn(Required(framebuf, "width", owner), 1, screen::MaxSide, owner + "'s width")),
            int(NumberIn(Required(framebuf, "height", owner), 1, screen::MaxSide, owner + "'s height"))};
}

// `index` is the screen's place among those shown, not the framebuf's place in the file; the
// messages and notes use it. The machine must be known before any colour or code is read, as it
// decides their ranges.
ScreenRead ReadScreen(const Json& framebuf, std::size_t index, Notes& notes)
{
    const std::string owner = ScreenWhere(index);
    const auto [width, height] = SizeOf(framebuf, index);
    const Json* charsetField = Find(framebuf, "charset");
    // Petmate's first workspaces had no sets but its upper case.
    std::string charset = charsetField ? Text(*charsetField, owner + "'s charset") : "upper";
    const Json* nameField = Find(framebuf, "name");
    const Machine machine = MachineOf(charset, width);

    // A missing name and a null one both give an empty name, while a name of any other kind than
    // text is refused.
    Screen screen{.Name = nameField && !nameField->is_null() ? Text(*nameField, owner + "'s name") : "",
                  .Data = screen::BlankScreen(width, height, SpaceCode, 0,
                                              ReadScreenColor(framebuf, "backgroundColor", machine, owner))};
    screen.Data.Display.Border = ReadScreenColor(framebuf, "borderColor", machine, owner);
    CellCounts counts;
    ReadCells(framebuf, index, machine, screen.Data, counts);
    notes.Cells(index, counts.Transparent, counts.AlternateSet, counts.Attributes);
    // Plus/4 colours were kept as they are; those of the other machines went through a table,
    // which the user is told.
    if (machine != Machine::Plus4)
        notes.MatchedColors(MachineName(machine), index);
    return {std::move(screen), std::move(charset)};
}

// Sorts the screens by the sets they are drawn in: Petmate's own, the first custom font
// a screen uses, which opens with them, and the sets that cannot open.
class FontSorter {
public:
    explicit FontSorter(std::map<std::string, FontInFile> fonts) : fonts_(std::move(fonts)) {}

    void Add(const std::string& charset, std::size_t index, Workspace& read, Notes& notes)
    {
        // Built-in names are looked up first, so a custom font with the id of a built-in set is
        // never opened by a screen.
        if (const BuiltInFont* builtIn = FindBuiltInFont(charset)) {
            read.BuiltInFonts.push_back({index, charset});
            notes.BuiltInFont(charset, std::string(builtIn->Words), index);
            return;
        }
        const auto font = fonts_.find(charset);
        if (font == fonts_.end()) {
            notes.MissingFont(charset, index);
        } else if (!read.Font) {
            // The first custom font met is the one that opens. Its id is kept in `opened_`, since
            // the workspace read holds only the font's name and later screens must be matched by
            // id.
            read.Font = CustomFont{.Name = font->second.Name, .Bytes = font->second.Bytes, .Screens = {index}};
            opened_ = charset;
        } else if (charset == opened_) {
            read.Font->Screens.push_back(index);
        } else {
            notes.SecondFont(font->second.Name, read.Font->Name, index);
            // Remembered so that NoteUnused does not also call this font unused: a screen does use
            // it, though it did not open.
            used_.insert(charset);
        }
    }

    // Has to run after the last Add, since until then a font may still find its screen.
    void NoteUnused(Notes& notes) const
    {
        for (const auto& [id, font] : fonts_)
            if (id != opened_ && !used_.contains(id))
                notes.UnusedFont(font.Name);
    }

private:
    std::map<std::string, FontInFile> fonts_;
    std::string opened_;
    std::set<std::string> used_;
};

// Checks the workspace's top level: its version, screens and framebufs.
void CheckWorkspace(const Json& workspace, Notes& notes)
{
    if (!workspace.is_object() || !workspace.contains("framebufs"))
        throw FileFormatError("This is no Petmate workspace: it holds no framebufs");
    const std::int64_t version = NumberIn(Required(workspace, "version", "The workspace"), 1,
                                          std::numeric_limits<int>::max(), "The workspace's version");
    const Json& screens = Required(workspace, "screens", "The workspace");
    const Json& framebufs = Required(workspace, "framebufs", "The workspace");
    if (!screens.is_array() || !framebufs.is_array())
        throw FileFormatError("The workspace's screens and framebufs are not lists");
    if (screens.empty() || framebufs.empty())
        throw FileFormatError("The workspace holds no screens");
    if (version > NewestVersion)
        notes.NewerVersion(int(version));
}

// The framebufs the screen list shows, each once, in the order the list first names them.
std::vector<std::size_t> FramebufsShown(const Json& screens, const Json& framebufs, Notes& notes)
{
    std::vector<std::size_t> shown;
    std::vector<bool> seen(framebufs.size(), false);
    std::size_t repeated = 0;
    for (std::size_t index = 0; index < screens.size(); ++index) {
        const auto framebuf = std::size_t(
            NumberIn(screens[index], 0, std::int64_t(framebufs.size()) - 1, ScreenWhere(index) + "'s framebuf"));
        if (seen[framebuf]) {
            ++repeated;
            continue;
        }
        seen[framebuf] = true;
        shown.push_back(framebuf);
    }
    notes.RepeatedFramebufs(repeated);
    return shown;
}

// Refuses a workspace that would make a project larger than any may be, before any
// screen of it is built.
void CheckSize(const std::vector<std::size_t>& shown, const Json& framebufs)
{
    project::ProjectSize size;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const ScreenSize side = SizeOf(framebufs[shown[index]], index);
        size.AddScreen(std::size_t(side.Width) * std::size_t(side.Height));
    }
    size.Check("The workspace");
}

}  // namespace

Workspace ReadWorkspace(std::span<const std::uint8_t> file)
{
    Notes notes;
    const ParsedWorkspace parsed = ParseWorkspace(file);
    // A reference into `parsed`, which has to outlive it and the framebufs taken from it.
    const Json& workspace = parsed.Json;
    CheckWorkspace(workspace, notes);
    const Json& framebufs = workspace["framebufs"];
    const std::vector<std::size_t> shown = FramebufsShown(workspace["screens"], framebufs, notes);
    CheckSize(shown, framebufs);
    std::set<std::string> otherFields = parsed.WorkspaceFields;

    FontSorter fonts(ReadFonts(workspace));
    Workspace read;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        ScreenRead screen = ReadScreen(framebufs[shown[index]], index, notes);
        // FramebufFields is indexed by the framebuf's place in the file, so the shown index is
        // translated first. With framebufs 2 and 0 shown, screen 0 takes the fields of framebuf 2.
        const std::set<std::string>& passedOver = parsed.FramebufFields[shown[index]];
        otherFields.insert(passedOver.begin(), passedOver.end());
        // Called in the order of the screens, which decides which custom font opens: the one the
        // earliest screen uses.
        fonts.Add(screen.Charset, index, read, notes);
        read.Screens.push_back(std::move(screen.Read));
    }
    fonts.NoteUnused(notes);
    // Each framebuf is in `shown` at most once, so the difference is the number that no screen
    // names.
    notes.UnopenedFramebufs(framebufs.size() - shown.size());
    notes.OtherFields(otherFields);
    // Taken last, when every step has added its remarks.
    read.Notes = notes.Texts();
    return read;
}

}  // namespace petmate
