#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The one table of the files the editor and the converter read and write: the name
// each goes by, the extensions that tell it, what a file dialog calls its files, and
// what it can hold. The windows' file dialogs, their drops, the project commands and the
// converter's command line all read it, so a format's extensions and its sizes are
// written here alone.
namespace formats {

// What one file may ask of the program, so that a file of a few megabytes can never
// cost it gigabytes or minutes: no file read is larger, and a project, whether read,
// imported from another editor or written, holds no more screens and no more cells in
// all its screens. Projects are written within the same bounds, so that nothing is saved
// that could not be opened again.
inline constexpr std::size_t LargestFile = std::size_t{64} << 20;
inline constexpr std::size_t MostScreens = 4096;
inline constexpr std::size_t MostCells = std::size_t{8} << 20;

enum class Format {
    Chr,
    Prg,
    C,
    Asm,
    Scr,
    Png,
    Runnable,
    Project,
    Petmate,
    CharPad,
    VChar64,
    Raw,
    Tiled,
    Basic,
    Seq,
    Disk
};

struct FileFormat {
    Format Kind;
    // The name the converter's --from and --to take.
    std::string_view Name;
    // The extensions, without the dot, that tell a file of it in any case; the first is
    // the one a typed name without one receives. None for an output told only by name.
    std::array<std::string_view, 3> Extensions;
    // What a file dialog's filter calls its files ("Screen files").
    std::string_view Files;
    // What a message calls it when it holds only the machine's screen ("a .scr file");
    // empty for a format that holds a screen of any size, or none.
    std::string_view MachineScreenHolder;
    // The filter's last entry; the program files' has always been written without its
    // space.
    std::string_view AllFiles = "All files (*.*)";
    // Where the machine loads a screen written in it: a screen program at colour memory
    // (its codes follow at 0x0C00), a runnable program at BASIC's start; none for a file
    // that is no program of a fixed place.
    std::optional<std::uint16_t> ScreenLoadAddress = std::nullopt;
    // Whether it holds many screens: a project, or a workspace or a map read as one.
    bool HoldsScreens = false;
};

inline constexpr std::array<FileFormat, 16> Formats = {{
    {.Kind = Format::Chr, .Name = "chr", .Extensions = {"chr"}, .Files = "Character set", .MachineScreenHolder = {}},
    {.Kind = Format::Prg,
     .Name = "prg",
     .Extensions = {"prg"},
     .Files = "Prg files",
     .MachineScreenHolder = "a screen program",
     .AllFiles = "All files(*.*)",
     .ScreenLoadAddress = 0x0800},
    {.Kind = Format::C, .Name = "c", .Extensions = {"c"}, .Files = "C sources", .MachineScreenHolder = {}},
    {.Kind = Format::Asm,
     .Name = "asm",
     .Extensions = {"asm", "s", "a"},
     .Files = "Assembler sources",
     .MachineScreenHolder = {}},
    {.Kind = Format::Scr,
     .Name = "scr",
     .Extensions = {"scr"},
     .Files = "Screen files",
     .MachineScreenHolder = "a .scr file"},
    {.Kind = Format::Png, .Name = "png", .Extensions = {"png"}, .Files = "PNG images", .MachineScreenHolder = {}},
    {.Kind = Format::Runnable,
     .Name = "runnable",
     .Extensions = {},
     .Files = {},
     .MachineScreenHolder = "the runnable program",
     .ScreenLoadAddress = 0x1001},
    {.Kind = Format::Project,
     .Name = "mosaikon",
     .Extensions = {"mosaikon"},
     .Files = "Mosaikon projects",
     .MachineScreenHolder = {},
     .HoldsScreens = true},
    {.Kind = Format::Petmate,
     .Name = "petmate",
     .Extensions = {"petmate"},
     .Files = "Petmate workspaces",
     .MachineScreenHolder = {},
     .HoldsScreens = true},
    {.Kind = Format::CharPad,
     .Name = "ctm",
     .Extensions = {"ctm"},
     .Files = "CharPad maps",
     .MachineScreenHolder = {},
     .HoldsScreens = true},
    {.Kind = Format::VChar64,
     .Name = "vchar64proj",
     .Extensions = {"vchar64proj"},
     .Files = "VChar64 projects",
     .MachineScreenHolder = {},
     .HoldsScreens = true},
    {.Kind = Format::Raw, .Name = "raw", .Extensions = {}, .Files = {}, .MachineScreenHolder = {}},
    // Written only, with its tile set and picture beside it; .tmj is Tiled's JSON.
    {.Kind = Format::Tiled,
     .Name = "tiled",
     .Extensions = {"tmx", "tmj"},
     .Files = "Tiled maps",
     .MachineScreenHolder = {}},
    // A program of BASIC's DATA lines, with its listing as text beside it.
    {.Kind = Format::Basic,
     .Name = "basic",
     .Extensions = {},
     .Files = {},
     .MachineScreenHolder = "a BASIC program",
     .ScreenLoadAddress = 0x1001},
    // The runnable program, the set and the screen as files of a 1541 disk image.
    {.Kind = Format::Disk,
     .Name = "d64",
     .Extensions = {"d64"},
     .Files = "Disk images",
     .MachineScreenHolder = "a disk image"},
    {.Kind = Format::Seq,
     .Name = "seq",
     .Extensions = {"seq"},
     .Files = "SEQ files",
     .MachineScreenHolder = "a SEQ file"},
}};

std::span<const FileFormat> Table();
constexpr const FileFormat& FormatOf(Format format) { return *std::ranges::find(Formats, format, &FileFormat::Kind); }

// The format of the name the converter's options take, or of an extension alone when
// `asExtension`; in any case.
std::optional<Format> FormatNamed(std::string_view name, bool asExtension);
// The format a file name's extension tells, in any case.
std::optional<Format> FormatOfPath(std::string_view path);
// Whether the file is a project by its name: ours, a Petmate workspace, a CharPad map or
// a VChar64 project.
bool IsProjectPath(std::string_view path);

// A file dialog's filter of the format's files and all files, as "description|patterns|..."
// ("Screen files (*.scr)|*.scr|All files (*.*)|*.*"); `capitals` writes the patterns in
// capitals, as the set's Open dialog has always had them.
std::string DialogFilter(Format format, bool capitals = false);
// The Open project dialog's filter: every format holding screens at once, then each.
std::string ProjectsFilter();

// What a format that holds only the machine's screen says of it ("holds a screen of
// 40 x 25"), the sizes with `times` between them.
std::string HoldsMachineScreen(std::string_view times);

}  // namespace formats
