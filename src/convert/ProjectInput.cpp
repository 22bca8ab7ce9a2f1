/*
 * Turns the bytes of an input file into a project, and finds the screen, map or animation in it
 * that the command line asks for. ReadProjectInput picks the reader by the request's format,
 * converts foreign formats through the import module, and lets a set given by --charset replace
 * the project's own. The Chosen functions then resolve a number from 1 or a name to an index from
 * 0, with the same numbers that ScreenList prints. Problems with the input come back as a failed
 * Result, while remarks that do not stop the conversion are added to the notes.
 */
#include "convert/ProjectInput.h"

#include "convert/Options.h"
#include "core/base/FileFormatError.h"
#include "core/base/NumberText.h"
#include "core/charset/StarterFont.h"
#include "core/formats/CharPadFile.h"
#include "core/formats/PetmateFile.h"
#include "core/formats/ProjectFile.h"
#include "core/formats/ProjectImport.h"
#include "core/formats/VChar64File.h"
#include "core/machine/ExportAddress.h"

namespace convert {

namespace {

// The starter project supplies what the request and the program decide and the workspace may lack:
// a set with its name, and the export address. The import builds on it, and its notes are passed
// on with the input's name in front.
project::Project ReadWorkspaceInput(const Request& request, std::span<const std::uint8_t> input,
                                    std::vector<std::string>& notes)
{
    const petmate::Workspace workspace = petmate::ReadWorkspace(input);
    project::Project starter;
    starter.Set = StarterFont();
    starter.SetName = StarterFontName;
    starter.ExportAddress = exportaddress::FormatExportAddress(request.Address);
    projectimport::ImportedProject imported = projectimport::ProjectFromWorkspace(workspace, starter);
    for (const std::string& note : imported.Notes)
        notes.push_back(request.Input + ": " + note);
    // Said only when the workspace brings no font of its own but refers to built-in ones. With
    // --charset there is nothing to say, since ReadProjectInput puts the named set in place
    // afterwards.
    if (!workspace.Font && !workspace.BuiltInFonts.empty() && request.Charset.empty())
        notes.push_back(request.Input +
                        ": the set that is open is Mosaikon's starter font; name another with --charset");
    // The move is written out because a member of a local is not moved from by itself on return;
    // without it the whole project would be copied.
    return std::move(imported.Project);
}

// A CharPad or VChar64 file as a project of its one map, named after the file.
project::Project ReadMapInput(const Request& request, std::span<const std::uint8_t> input,
                              std::vector<std::string>& notes)
{
    // Any format other than CharPad is read as VChar64 here, so the caller must let only these two
    // through.
    const tileimport::ImportedMap map =
        request.From == Format::CharPad ? charpad::ReadCharPad(input) : vchar64::ReadVChar64Project(input);
    project::Project set;
    // Standard input has no file name to take a title from, hence the fixed one.
    set.SetName = request.Input == StandardStream ? std::string("Untitled") : NameOfFile(request.Input);
    set.ExportAddress = exportaddress::FormatExportAddress(request.Address);
    projectimport::ImportedProject imported = projectimport::ProjectFromMap(map, set.SetName, set);
    for (const std::string& note : imported.Notes)
        notes.push_back(request.Input + ": warning: " + note);
    return std::move(imported.Project);
}

// Keeps a name within its field of the listing: a tab would start a new field and a line break a
// new line. The backslash is doubled as well, so that a name holding a backslash and a t can be
// told from one holding a tab.
std::string Escaped(const std::string& name)
{
    std::string escaped;
    for (const char c : name) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::string ScreenCountText(std::size_t count)
{
    return count == 1 ? std::string("1 screen") : std::to_string(count) + " screens";
}

}  // namespace

// The readers report a malformed file by throwing FileFormatError, and this is where it becomes a
// failed Result; exceptions of other types pass through. A format that is none of the three
// foreign ones is read as a project file.
Result<project::Project> ReadProjectInput(const Request& request, std::span<const std::uint8_t> input,
                                          const std::optional<charset::Bytes>& namedSet,
                                          std::vector<std::string>& notes)
{
    project::Project read;
    try {
        if (request.From == Format::Petmate)
            read = ReadWorkspaceInput(request, input, notes);
        else if (request.From == Format::CharPad || request.From == Format::VChar64)
            read = ReadMapInput(request, input, notes);
        else
            read = project::ReadProject(input);
    } catch (const FileFormatError& error) {
        return Result<project::Project>::Failure(std::string(error.what()) + ".");
    }
    // Done after the reading, so the named set wins over the file's own for each format. The set's
    // name changes with it and is taken from the --charset path.
    if (namedSet) {
        read.Set = *namedSet;
        read.SetName = NameOfFile(request.Charset);
    }
    return read;
}

// One line an entry, tabs between the fields. A map of 20x10 tiles, each 2x2 cells, is listed as
// 40x20, its mode, and then "map of 20x10 tiles". Names go through Escaped, but the Chosen
// functions compare them unescaped.
std::string ScreenList(const project::Project& project)
{
    std::string list;
    for (std::size_t i = 0; i < project.Screens.size(); ++i) {
        const project::ProjectScreen& screen = project.Screens[i];
        const std::optional<tiles::TileMap>& map = screen.Map;
        // A map's cells are its tiles', even where it is larger than the screen older
        // versions are shown.
        list.append(std::to_string(i + 1))
            .append(1, '\t')
            .append(Escaped(screen.Name))
            .append(1, '\t')
            .append(SizeText(map ? map->Width * project.Tiles.TileWidth : screen.Data.Width,
                             map ? map->Height * project.Tiles.TileHeight : screen.Data.Height))
            .append(1, '\t')
            .append(NameOfMode(screen.Data.Display.Mode));
        if (map)
            list.append("\tmap of ").append(SizeText(map->Width, map->Height)).append(" tiles");
        // A project of one set lists as it did before projects held more.
        if (!project.OtherSets.empty())
            list.append("\tset ").append(Escaped(project::SetNameOf(project, screen.SetNumber)));
        list.append(1, '\n');
    }
    for (std::size_t i = 0; i < project.Animations.size(); ++i) {
        const animation::Animation& played = project.Animations[i].Animation;
        // An animation is listed with the size of its first frame, so it must have at least one:
        // front() is undefined on an empty list.
        const screen::ScreenData& first = played.Frames.front().Screen;
        list.append("animation ")
            .append(std::to_string(i + 1))
            .append(1, '\t')
            .append(Escaped(played.Name))
            .append(1, '\t')
            .append(SizeText(first.Width, first.Height))
            .append(1, '\t')
            .append(std::to_string(played.Frames.size()))
            .append(played.Frames.size() == 1 ? " frame\n" : " frames\n");
    }
    return list;
}

// Tries the choice as a number first, then as a name. With five screens "3" gives index 2; with
// two screens it is looked for as a name. An empty choice gives index 0 without a look at the
// screens. The option's name is passed in for the messages, since ChosenMap uses this function
// too.
Result<std::size_t> ChosenScreen(const project::Project& project, const std::string& choice, const std::string& input,
                                 const std::string& option)
{
    if (choice.empty())
        return std::size_t{0};
    const std::size_t count = project.Screens.size();
    const std::optional<unsigned> number =
        numbertext::IsDigits(choice, 10) ? numbertext::ParseNumber(choice, 10, unsigned(count)) : std::nullopt;
    // Zero has to be kept out: the subtraction is unsigned and would wrap to a huge index. It is
    // then tried as a name, like a number past the end.
    if (number && *number >= 1)
        return std::size_t{*number - 1};
    for (std::size_t i = 0; i < count; ++i)
        if (project.Screens[i].Name == choice)
            return i;
    if (numbertext::IsDigits(choice, 10))
        return Result<std::size_t>::Failure(option + " " + choice + ": " + input + " has " + ScreenCountText(count) +
                                            ", numbered 1 to " + std::to_string(count));
    return Result<std::size_t>::Failure(option + " '" + choice + "': " + input +
                                        " has no screen of that name; --list names them");
}

// Numbers count all screens, not just the maps, to agree with the listing. In a project of a plain
// screen followed by a map, --map 2 picks the map and --map 1 is refused, while no choice finds
// the map by itself.
Result<std::size_t> ChosenMap(const project::Project& project, const std::string& choice, const std::string& input)
{
    if (choice.empty()) {
        for (std::size_t i = 0; i < project.Screens.size(); ++i)
            if (project.Screens[i].Map)
                return i;
        return Result<std::size_t>::Failure(input + " has no map; --list names its screens");
    }
    const Result<std::size_t> chosen = ChosenScreen(project, choice, input, "--map");
    // The result is tested before its index is used; a failure from ChosenScreen is handed on with
    // its own message.
    if (chosen && !project.Screens[*chosen].Map)
        return Result<std::size_t>::Failure("--map " + choice + ": " + ScreenLabel(project, *chosen) + " of " + input +
                                            " is no map");
    return chosen;
}

// Follows the rules of ChosenScreen, number before name and the first of equal names, but has no
// default for an empty choice. An input without animations is dealt with first, so the range in
// the later message starts and ends sensibly.
Result<std::size_t> ChosenAnimation(const project::Project& project, const std::string& choice,
                                    const std::string& input)
{
    const std::size_t count = project.Animations.size();
    if (count == 0)
        return Result<std::size_t>::Failure("--animation " + choice + ": " + input + " has no animation");
    const std::optional<unsigned> number =
        numbertext::IsDigits(choice, 10) ? numbertext::ParseNumber(choice, 10, unsigned(count)) : std::nullopt;
    if (number && *number >= 1)
        return std::size_t{*number - 1};
    for (std::size_t i = 0; i < count; ++i)
        if (project.Animations[i].Animation.Name == choice)
            return i;
    if (numbertext::IsDigits(choice, 10))
        return Result<std::size_t>::Failure("--animation " + choice + ": " + input + " has " + std::to_string(count) +
                                            (count == 1 ? " animation" : " animations") + ", numbered 1 to " +
                                            std::to_string(count));
    return Result<std::size_t>::Failure("--animation '" + choice + "': " + input +
                                        " has no animation of that name; --list names them");
}

// The index counts from 0 and the label from 1: index 0 with the name Title gives screen 1
// "Title". The index must be that of an existing screen.
std::string ScreenLabel(const project::Project& project, std::size_t index)
{
    std::string label = "screen ";
    label.append(std::to_string(index + 1)).append(" \"").append(project.Screens[index].Name).append(1, '"');
    return label;
}

// The directory is cut off before the dot is looked for, so a dot in a folder's name does no harm.
// Only the last extension goes: "art/title.v2.scr" becomes "title.v2".
std::string NameOfFile(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // A dot in first place is part of the name and no extension, so ".scr" stays whole and does
    // not become empty.
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

}  // namespace convert
