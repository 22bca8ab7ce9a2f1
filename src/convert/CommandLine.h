#pragma once

#include "core/base/Result.h"
#include "core/exports/AssemblerSource.h"
#include "core/exports/MapExport.h"
#include "core/formats/FileFormats.h"
#include "core/machine/Palette.h"
#include "core/machine/TColor.h"
#include "core/reduction/Dither.h"
#include "core/screen/Screen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the converter's command line asks for, read and checked before any file is read
// (but for a glance at the first bytes of an input whose name tells no format): a wrong
// command line ends with its reason and exit status 2.
namespace convert {

// Runnable is the program that shows a set or a screen on the machine: a .prg file like
// the others, so only --to names it. Project is our .mosaikon, Petmate a .petmate
// workspace: the two that hold many screens. CharPad (.ctm) and VChar64 (.vchar64proj)
// hold one map, read as a project of it. Raw is a folder of a map's binary files.
using formats::Format;

// List prints the screens of a project input instead of converting it.
enum class Action { Convert, List, Help, Version };

// The file name that stands for standard input or output.
inline constexpr std::string_view StandardStream = "-";

struct Request {
    Action What = Action::Convert;
    std::string Input;
    std::string Output;
    Format From = Format::Chr;
    Format To = Format::Chr;
    std::uint16_t Address = 0x2000;
    asmsource::Assembler Assembler = asmsource::DefaultAssembler;
    int Scale = 2;
    // Only pictures read as sets use a scale they were not given: one pixel each.
    bool ScaleGiven = false;
    // A picture read as a set of more characters than a set holds: the first of the
    // 256 taken, without which it is refused.
    std::optional<int> FirstCharacter;
    // A palette index given for either is its colour in the palette.
    TColor Ink = clBlack;
    TColor Paper = clWhite;
    // The palette every colour read or written is in: pictures are matched in it and
    // drawn in it.
    palette::PaletteKind Palette = palette::PaletteKind::Listed;
    std::string Charset;
    std::string CharsetOut;
    // Once needed for a picture with more colours than its cells show; every picture is
    // now reduced to fit, so it only earns a note.
    bool Lossy = false;
    // A picture read as a screen: how many characters its set may use (unset, as many
    // as the mode shows), its dithering, and its background (unset, the best found).
    std::optional<int> Characters;
    dither::Dithering Dithering = dither::Dithering::None;
    std::optional<std::uint8_t> Background;
    // A screen's set made smaller for it, merging characters that differ in at most
    // Tolerance pixels.
    bool Optimise = false;
    std::optional<int> Tolerance;
    // A screen's picture shows the machine's border around the screen.
    bool WithBorder = false;
    // A screen's BASIC program carries its set too.
    bool WithSet = false;
    // The display mode and colours of a screen whose input says none; what is not given
    // is what a new screen has.
    std::optional<screen::DisplayMode> Mode;
    std::optional<std::uint8_t> Multicolour1;
    std::optional<std::uint8_t> Multicolour2;
    std::optional<std::uint8_t> Background3;
    std::optional<std::uint8_t> Border;
    // The screen of a project input that a screen's output is made of, by its name or its
    // number from 1; empty for the first.
    std::string Screen;
    // The map a map's output is made of, by its name or its number from 1 as --screen
    // counts; empty for the first map.
    std::string Map;
    // The animation of a project input an animation's output is made of, by its name or
    // its number from 1 as --list counts; empty when none is asked for.
    std::string Animation;
    // How a map's tiles lie in its output; given only with a map's output.
    std::optional<mapexport::TileLayout> Tiles;
    // The .scr files a project output gets as screens after those of its input.
    std::vector<std::string> AddedScreens;

    bool operator==(const Request&) const = default;
};

// Whether the file at the path begins as a project does, for an input whose name tells no
// format; a file that cannot be read is none.
using ProjectGlance = std::function<bool(const std::string& path)>;

// The arguments after the program's name. Without a glance, a name must tell its format.
Result<Request> ParseCommandLine(std::span<const std::string> args, const ProjectGlance& glance = {});

// Whether the request writes a map's export (its source or its raw files) rather than a
// screen or a set: asked by --map, --tiles or --to raw, or by a source of an input that
// is one map.
bool WritesMap(const Request& request);

}  // namespace convert
