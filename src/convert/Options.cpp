/*
 * Turns the words of a command line into checked fields of a Request. OptionNamed finds the Table
 * entry for a typed spelling, and that entry's Read function either stores the value in the
 * Reading it is handed or returns the message that refuses it. The readers share no state but that
 * Reading, and lean on NumberBetween, Named and ParseColor for their checks. An option given again
 * overwrites its earlier value, except --add-screen, which gathers a list. ResolvePaletteIndexes
 * has to run after the last option is read, because --palette may follow --ink or --paper.
 */
#include "convert/Options.h"

#include "core/base/NumberText.h"
#include "core/exports/AssemblerSource.h"
#include "core/machine/ExportAddress.h"
#include "core/machine/Palette.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace convert {

namespace {

// Read in both directions: ReadMode goes from name to mode, NameOfMode from mode to name. The
// names must be lower case, since Named folds only the text it is given. The size is tied to
// DisplayModeCount: one entry too many does not compile, but one too few leaves a blank name that
// an empty value would match.
constexpr std::array<std::pair<std::string_view, screen::DisplayMode>, screen::DisplayModeCount> ModeNames = {{
    {"standard", screen::DisplayMode::Standard},
    {"reverse", screen::DisplayMode::Reverse},
    {"multicolour", screen::DisplayMode::Multicolour},
    {"extended", screen::DisplayMode::ExtendedBackground},
}};

// Joins the dialects' names in lower case for ReadAssembler's message. It walks the same list the
// assembler module offers, so a dialect added there appears in the message without a change here.
std::string AssemblerNames()
{
    std::string names;
    // The separator goes before each name but the first, which is known by the text still being
    // empty, so no comma is left at the end.
    for (const asmsource::Assembler assembler : asmsource::Assemblers)
        names += (names.empty() ? "" : ", ") + Lowered(asmsource::AssemblerName(assembler));
    return names;
}

// A decimal number within both bounds, or nothing. Neither bound may be negative: the upper one is
// handed to ParseNumber as unsigned, where -1 would become a huge limit.
std::optional<int> NumberBetween(std::string_view text, int lowest, int highest)
{
    const std::optional<unsigned> value = numbertext::ParseNumber(text, 10, unsigned(highest));
    // ParseNumber is given only the upper limit, so the lower one is checked here. With bounds 1
    // to 8, "0" parses but is less than 1 and gives nothing.
    if (!value || int(*value) < lowest)
        return std::nullopt;
    return int(*value);
}

// The field is a template argument, not a parameter, so each instance has the plain signature that
// Option::Read points to. The text is taken as it stands: an empty name is not refused here, and
// the file is not looked for.
template <std::string Request::*Field>
Problem ReadFileName(Reading& reading, std::string_view, const std::string& value)
{
    reading.Asked.*Field = value;
    return std::nullopt;
}

// The field belongs to Reading and not to Request, because the text is not yet a Format. An
// unknown format name therefore passes here and has to be judged by whoever finishes the Reading.
template <std::optional<std::string> Reading::*Field>
Problem ReadFormatName(Reading& reading, std::string_view, const std::string& value)
{
    reading.*Field = value;
    return std::nullopt;
}

// For options without a value. The flag is only ever set, so giving the option twice is the same
// as giving it once, and no option read later can clear it through this function.
template <bool Request::*Field>
Problem SwitchOn(Reading& reading, std::string_view, const std::string&)
{
    reading.Asked.*Field = true;
    return std::nullopt;
}

// Each call overwrites the action, so when several such options are read the last one stands.
template <Action What>
Problem AskFor(Reading& reading, std::string_view, const std::string&)
{
    reading.Asked.What = What;
    return std::nullopt;
}

// The address is hexadecimal without needing a prefix: "2000" is $2000, which is 8192. The two
// refusals are kept apart so that a number too large is not reported as a text that is no number.
Problem ReadAddress(Reading& reading, std::string_view, const std::string& value)
{
    const std::optional<std::uint16_t> address = exportaddress::ParseExportAddress(value);
    // Only hexadecimal digits, yet no address: the value is too large. "12000" is 73728, above the
    // 65535 that four digits reach. This test must come before the general one below, which would
    // catch the same case with the less exact message.
    if (!address && numbertext::IsDigits(value, 16))
        return "--address " + value + " is above " + exportaddress::FormatExportAddress(exportaddress::HighestAddress) +
            ", the machine's highest address";
    if (!address)
        return "--address needs a hexadecimal address such as 2000, not '" + value + "'";
    reading.Asked.Address = *address;
    return std::nullopt;
}

// Refuses an unknown dialect with the list of those there are. That list is built from the
// assembler module, while the help text in Table spells the names out by hand and must be kept in
// step with it.
Problem ReadAssembler(Reading& reading, std::string_view, const std::string& value)
{
    const std::optional<asmsource::Assembler> assembler = asmsource::AssemblerNamed(value);
    if (!assembler)
        return "--asm needs one of " + AssemblerNames() + ", not '" + value + "'";
    reading.Asked.Assembler = *assembler;
    return std::nullopt;
}

// Stores the scale and also the fact that it was given.
Problem ReadScale(Reading& reading, std::string_view, const std::string& value)
{
    const std::optional<int> scale = NumberBetween(value, 1, 8);
    if (!scale)
        return "--scale needs a whole number from 1 to 8, not '" + value + "'";
    reading.Asked.Scale = *scale;
    // The default differs between pictures written and pictures read, so the number alone cannot
    // tell a scale the user asked for from one that was left out.
    reading.Asked.ScaleGiven = true;
    return std::nullopt;
}

// Checks only the range of the number. Whether the picture has a character at that place cannot be
// known until the picture is read.
Problem ReadFirstCharacter(Reading& reading, std::string_view, const std::string& value)
{
    constexpr int LargestFirst = 65535;
    const std::optional<int> first = NumberBetween(value, 0, LargestFirst);
    if (!first)
        return "--first-char needs a whole number from 0 to " + std::to_string(LargestFirst) + ", not '" + value + "'";
    reading.Asked.FirstCharacter = *first;
    return std::nullopt;
}

// Serves --ink and --paper, which is why the message takes the typed name. A value can be an index
// or #rrggbb, and ParseColor accepts either. An index is also kept as a number, because its final
// colour depends on a --palette that may come later.
template <TColor Request::*Field, std::optional<int> Reading::*Index>
Problem ReadColor(Reading& reading, std::string_view name, const std::string& value)
{
    const std::optional<TColor> color = ParseColor(value);
    if (!color)
        return std::string(name) + " needs a palette index 0 to 127 or #rrggbb, not '" + value + "'";
    reading.Asked.*Field = *color;
    // Assigned even when the value is no index: "#ff0000" empties the field. After --ink 5 --ink
    // #ff0000 the old 5 is gone, and ResolvePaletteIndexes cannot put its colour back over the
    // red.
    reading.*Index = NumberBetween(value, 0, palette::PaletteSize - 1);
    return std::nullopt;
}

// The palettes' keys as a phrase for ReadPalette's message, in the order of the palette table.
std::string PaletteKeys()
{
    std::string keys;
    // The first key has nothing before it, the last has " or ", and those between have a comma.
    // Three keys a, b and c give "a, b or c", and two give "a or b". The test for the first comes
    // first, so a single key stands without " or ".
    for (std::size_t i = 0; i < palette::Palettes.size(); ++i)
        keys += std::string(i == 0 ? "" : i + 1 == palette::Palettes.size() ? " or " : ", ") + palette::Palettes[i].Key;
    return keys;
}

// Looks the name up by the palettes' own keys, which must be lower case to be found since only the
// typed value is folded. A refused name leaves the palette as it was.
Problem ReadPalette(Reading& reading, std::string_view, const std::string& value)
{
    const std::string lowered = Lowered(value);
    for (const palette::NamedPalette& named : palette::Palettes)
        if (lowered == named.Key) {
            reading.Asked.Palette = named.Kind;
            return std::nullopt;
        }
    return "--palette needs one of " + PaletteKeys() + ", not '" + value + "'";
}

// The value a table of names gives a name in any case; nothing for a name it lacks.
template <typename Value, std::size_t Count>
std::optional<Value> Named(const std::array<std::pair<std::string_view, Value>, Count>& names, const std::string& name)
{
    // Only the given name is folded, once before the loop. A table entry with a capital letter
    // could not be matched at all.
    const std::string lowered = Lowered(name);
    for (const auto& [text, value] : names)
        if (text == lowered)
            return value;
    return std::nullopt;
}

// The result of the lookup is stored before it is checked, so a refused name leaves the mode empty
// and not at an earlier value. The names in the message are written by hand and must follow
// ModeNames.
Problem ReadMode(Reading& reading, std::string_view, const std::string& value)
{
    reading.Asked.Mode = Named(ModeNames, value);
    if (!reading.Asked.Mode)
        return "--mode needs one of standard, reverse, multicolour or extended, not '" + value + "'";
    return std::nullopt;
}

// Checks against the size of a whole set only. The smaller limits of reverse (128) and extended
// (64) cannot be applied here, because --mode may still follow. The 256 in the message is written
// by hand and must agree with CharCount.
Problem ReadCharacters(Reading& reading, std::string_view, const std::string& value)
{
    const std::optional<int> count = NumberBetween(value, 1, charset::CharCount);
    if (!count)
        return "--chars needs a whole number from 1 to 256, not '" + value + "'";
    reading.Asked.Characters = *count;
    return std::nullopt;
}

// Lower case, as Named requires. The names are repeated by hand in ReadDithering's message and in
// the help text, so a new method has to be added in all three places.
constexpr std::array<std::pair<std::string_view, dither::Dithering>, 3> DitheringNames = {{
    {"none", dither::Dithering::None},
    {"ordered", dither::Dithering::Ordered},
    {"fs", dither::Dithering::FloydSteinberg},
}};

// Takes the method in any case, so "FS" and "fs" are the same. The request is written only once
// the name is known, and a refused one leaves the earlier method in place.
Problem ReadDithering(Reading& reading, std::string_view, const std::string& value)
{
    const std::optional<dither::Dithering> dithering = Named(DitheringNames, value);
    if (!dithering)
        return "--dither needs one of none, ordered or fs, not '" + value + "'";
    reading.Asked.Dithering = *dithering;
    return std::nullopt;
}

// Counts pixels in which two characters may differ.
Problem ReadTolerance(Reading& reading, std::string_view, const std::string& value)
{
    // The upper bound is the number of pixels in a character, 8 x 8 = 64. Two characters cannot
    // differ in more, so at 64 any two count as near enough.
    const std::optional<int> pixels = NumberBetween(value, 0, charset::RowsPerChar * charset::RowsPerChar);
    if (!pixels)
        return "--tolerance needs a whole number of pixels from 0 to 64, not '" + value + "'";
    reading.Asked.Tolerance = *pixels;
    return std::nullopt;
}

// Unlike ReadColor it keeps the palette index itself and refuses #rrggbb, since these are the
// machine's own colour settings. Nothing has to be resolved afterwards, whatever --palette says.
// The field is optional, so a colour left out stays distinct from index 0.
template <std::optional<std::uint8_t> Request::*Field>
Problem ReadDisplayColor(Reading& reading, std::string_view name, const std::string& value)
{
    const std::optional<int> index = NumberBetween(value, 0, palette::PaletteSize - 1);
    if (!index)
        return std::string(name) + " needs a palette index 0 to 127, not '" + value + "'";
    // The range check above makes the narrowing exact: the highest index is 127, and the type
    // holds up to 255.
    reading.Asked.*Field = std::uint8_t(*index);
    return std::nullopt;
}

// The choice stays text, because whether "3" is a number or a name depends on how many screens the
// project has. ChosenScreen decides that once the project is read.
Problem ReadScreenChoice(Reading& reading, std::string_view, const std::string& value)
{
    // ChosenScreen takes an empty choice to mean that none was made and answers with the first
    // screen. Letting an empty value through would hide the mistake.
    if (value.empty())
        return std::string("--screen needs a screen's name or its number from 1");
    reading.Asked.Screen = value;
    return std::nullopt;
}

// Kept as text for ChosenMap to resolve. An empty value is refused because ChosenMap would take it
// as a request for the first map.
Problem ReadMapChoice(Reading& reading, std::string_view, const std::string& value)
{
    if (value.empty())
        return std::string("--map needs a map's name or its number from 1");
    reading.Asked.Map = value;
    return std::nullopt;
}

// Kept as text for ChosenAnimation to resolve. That function has no default for an empty choice,
// unlike those for screens and maps, so a value is needed here.
Problem ReadAnimationChoice(Reading& reading, std::string_view, const std::string& value)
{
    if (value.empty())
        return std::string("--animation needs an animation's name or its number from 1");
    reading.Asked.Animation = value;
    return std::nullopt;
}

// For two tiles A and B of four cells, "major" gives A0 A1 A2 A3 B0 B1 B2 B3, and "split" gives A0
// B0 A1 B1 A2 B2 A3 B3.
constexpr std::array<std::pair<std::string_view, mapexport::TileLayout>, 2> TileLayoutNames = {{
    {"major", mapexport::TileLayout::TileAfterTile},
    {"split", mapexport::TileLayout::SplitByCell},
}};

// As in ReadMode, the lookup is stored first, so a refused name leaves the layout empty. Being
// optional, the field can tell "not given" from a layout that was asked for.
Problem ReadTileLayout(Reading& reading, std::string_view, const std::string& value)
{
    reading.Asked.Tiles = Named(TileLayoutNames, value);
    if (!reading.Asked.Tiles)
        return "--tiles needs major or split, not '" + value + "'";
    return std::nullopt;
}

// Appends where the other readers overwrite, so the screens keep the order they were given in and
// a file named twice is added twice. Only the path is judged here; the file itself is not opened.
Problem ReadAddedScreen(Reading& reading, std::string_view, const std::string& value)
{
    if (formats::FormatOfPath(value) != Format::Scr)
        return "--add-screen needs a .scr file, not '" + value + "'";
    reading.Asked.AddedScreens.push_back(value);
    return std::nullopt;
}

// The size must be raised with each new option. Too many entries do not compile, but too few leave
// one with an empty name and a null Read, which OptionNamed would find for an empty argument. An
// entry whose value name is empty needs a reader that ignores its value, such as SwitchOn or
// AskFor. The order shows in the help, whose lines are broken by hand.
constexpr std::array<Option, 33> Table = {{
    {"-o", "FILE", ReadFileName<&Request::Output>, "the output file (required)", ""},
    {"--from", "FORMAT", ReadFormatName<&Reading::FromFormat>,
     "read INPUT as chr, prg, scr, seq, png, mosaikon, petmate, ctm\n"
     "(CharPad) or vchar64proj (VChar64), whatever its name",
     "An input whose name tells no format is read as a project when it begins as one, with MOSAIKON."},
    {"--to", "FORMAT", ReadFormatName<&Reading::ToFormat>,
     "write OUTPUT as chr, prg, c, asm, scr, seq, d64, png, runnable, basic,\n"
     "mosaikon, petmate, tiled or raw, whatever its name; runnable is the\n"
     ".prg file that shows the set or the screen when RUN, basic a BASIC\n"
     "program of DATA lines that does so, raw a folder of a map's binary\n"
     "files",
     "With --to raw, OUTPUT is a folder, made when missing, that gets charset.bin, attributes.bin (a colour per "
     "character), materials.bin, tiles.bin, tile-colours.bin (only when colouring is per tile cell) and map.bin "
     "(one tile number a byte, row after row)."},
    {"--address", "HEX", ReadAddress,
     "load address of a set's .prg file, and the address a set's\n"
     "assembler source tells how to show it from: 0 to ffff\n"
     "(default 2000)",
     "The address is hexadecimal in either case; a longer one is refused, never cut to four digits."},
    {"--asm", "ASSEMBLER", ReadAssembler,
     "the assembler source's dialect: ca65, acme, 64tass, dasm or xa65\n"
     "(default ca65)",
     "The name is read in any case; the default is the dialect the editor offers first."},
    {"--scale", "N", ReadScale,
     "picture pixels per character pixel, 1 to 8 (default 2 for pictures\n"
     "written, 1 for pictures read as sets)",
     ""},
    {"--ink", "COLOR", ReadColor<&Request::Ink, &Reading::InkIndex>,
     "ink of a set's picture: palette index 0-127 or #rrggbb (default #000000)", ""},
    {"--paper", "COLOR", ReadColor<&Request::Paper, &Reading::PaperIndex>,
     "background of a set's picture, likewise (default #ffffff)", ""},
    {"--palette", "PALETTE", ReadPalette,
     "the colours of the palette indexes in pictures read and written:\n"
     "listed (the table), pal or ntsc (as a PAL or an NTSC Plus/4 shows\n"
     "them) (default listed)",
     "A picture is matched to the nearest colours of that palette, and a screen's or a set's picture is drawn in "
     "them; the PALETTES section lists each palette's colours.\n"
     "A picture of a screen in the chosen palette's colours that fits it exactly is read to exactly its cells."},
    {"--charset", "FILE", ReadFileName<&Request::Charset>,
     "the .chr set a screen is drawn with, for its picture or its\n"
     "runnable program",
     ""},
    {"--charset-out", "FILE", ReadFileName<&Request::CharsetOut>,
     "where the set made from a screen picture, or made smaller by\n"
     "--optimise, is written",
     ""},
    {"--first-char", "N", ReadFirstCharacter,
     "a picture read as a set with more than 256 characters: take the\n"
     "256 from its character N on, counted from 0 (default: refuse it)",
     "The picture's characters are its 8 x 8 cells, left to right and top to bottom."},
    {"--chars", "N", ReadCharacters,
     "the characters a picture's set may use: 1 to 256, at most 128 in\n"
     "reverse and 64 in extended mode (default all the mode shows)",
     "When the picture needs more shapes, the nearest are merged, weighed by how many cells use them and how "
     "visible their difference is, until the set fits."},
    {"--dither", "METHOD", ReadDithering,
     "how a picture's colours are mixed from those its cells can show:\n"
     "none, ordered (Bayer 4 x 4) or fs (Floyd-Steinberg) (default none)",
     ""},
    {"--background", "N", ReadDisplayColor<&Request::Background>,
     "the background ($ff15) of a picture's screen: palette index 0-127\n"
     "(default the one that shows the picture best)",
     "Multicolour 1 and 2 and background 3 are fixed likewise by their options; each one not given is chosen for "
     "the least error over the whole picture."},
    {"--lossy", "", SwitchOn<&Request::Lossy>, "no longer needed: every picture is reduced to fit",
     "Kept so that older build scripts still run; the converter says so when it is given."},
    {"--optimise", "", SwitchOn<&Request::Optimise>,
     "make a screen's set (--charset) smaller: equal characters merged,\n"
     "unused ones dropped but the space; written to --charset-out",
     "Every character keeps its code, so typing through the keyboard table still works; the screen shows the "
     "very same pixels unless --tolerance is given."},
    {"--tolerance", "N", ReadTolerance,
     "with --optimise, merge characters that differ in at most N pixels\n"
     "too, 0 to 64 (default 0)",
     "Of two characters near enough, the one more cells use stands for both."},
    {"--with-border", "", SwitchOn<&Request::WithBorder>,
     "draw a screen's picture with the machine's border around it: the\n"
     "whole PAL frame of 384 x 288 pixels times the scale",
     "The border's colour lies all round, the screen 32 pixels from the left and 40 from the top."},
    {"--with-set", "", SwitchOn<&Request::WithSet>,
     "with --to basic, the program carries the screen's set too and\n"
     "switches the video chip to it",
     "The set lies on the first 2 KB boundary above the program and its variables."},
    {"--mode", "MODE", ReadMode,
     "the display mode of a screen whose input has none (a 2001-byte\n"
     ".scr or a screen program), or that a picture is made for:\n"
     "standard, reverse (128 characters, codes 128-255 reversed),\n"
     "multicolour or extended (extended background colours)\n"
     "(default standard)",
     "Standard shows 256 characters; multicolour shows cells whose colour has bit 3 set in four colours at half the "
     "width; extended shows characters 0 to 63, the code's top two bits choosing the background.\n"
     "A picture is made for the mode: in multicolour each cell hi-res or in pairs, whichever shows it better; in "
     "extended each cell on the best of four backgrounds, those of --background, --multicolour1, --multicolour2 and "
     "--background3.\n"
     "A .scr with its own mode keeps it, with a warning."},
    {"--multicolour1", "N", ReadDisplayColor<&Request::Multicolour1>,
     "multicolour 1 ($ff16) of such a screen: palette index 0-127\n"
     "(default 91; for a picture the one that shows it best)",
     ""},
    {"--multicolour2", "N", ReadDisplayColor<&Request::Multicolour2>, "multicolour 2 ($ff17), likewise (default 117)",
     ""},
    {"--background3", "N", ReadDisplayColor<&Request::Background3>, "background 3 ($ff18), likewise (default 119)", ""},
    {"--border", "N", ReadDisplayColor<&Request::Border>,
     "the border ($ff19), likewise (default the screen's background);\n"
     "a .scr with its mode and colours keeps its own",
     ""},
    {"--list", "", AskFor<Action::List>,
     "print the screens of a .mosaikon, .petmate, .ctm or .vchar64proj\n"
     "INPUT, one a line in the project's order: its number from 1, name,\n"
     "WIDTHxHEIGHT and mode, a tab between; a map's line adds a fifth\n"
     "field, map of WIDTHxHEIGHT tiles, and its WIDTHxHEIGHT counts cells;\n"
     "in a project of several sets each line ends with set NAME, the set\n"
     "the screen is shown in; each animation follows on a line of its own,\n"
     "animation NUMBER, NAME, WIDTHxHEIGHT and FRAMES frames",
     "The LISTING section gives its lines, which stay one line a screen whatever the screen's name."},
    {"--screen", "NAME|NUMBER", ReadScreenChoice,
     "the screen of a .mosaikon or .petmate INPUT the output is made of:\n"
     "its number as --list counts, or its name (default the first), drawn\n"
     "in its own set unless --charset names another; -o FILE.chr writes\n"
     "the screen's set (without --screen the project's first)",
     "A whole number picks the screen at that place, and any other text the first screen of that name, as does a "
     "number past the last screen.\n"
     "A name or number the input has no screen for ends with exit status 2, as a wrong command line does."},
    {"--map", "NAME|NUMBER", ReadMapChoice,
     "the map of a .mosaikon, .ctm or .vchar64proj INPUT whose export\n"
     "the output is: its number as --list counts, or its name (default\n"
     "the first map); -o FILE.s, .asm or .c writes its source for --asm\n"
     "or for C, --to raw its binary files, --to runnable the program\n"
     "that scrolls over it with the cursor keys",
     "A map's export holds the set, the characters' colours and materials, the tiles, their colours when colouring "
     "is per tile cell, the map row after row, a table of its rows' addresses and a constant for every size.\n"
     "For C, -o FILE.c writes the source and FILE.h beside it, the header of #defines and extern declarations "
     "that the source includes.\n"
     "A .ctm or .vchar64proj INPUT holds one map: its sources are always the map's export.\n"
     "The runnable program of a map, or of a --screen that is one, shows its top-left 40 x 25 cells, and each "
     "cursor key moves them a cell that way; it holds the tiles and the map from $2000, and a map that needs more "
     "memory than the machine has there ends with exit status 1 and the bytes it needs.\n"
     "A screen that is no map, or an input without maps, ends with exit status 2, as a wrong command line does."},
    {"--animation", "NAME|NUMBER", ReadAnimationChoice,
     "the animation of a .mosaikon INPUT the output is made of: its\n"
     "number as --list counts, or its name; --to runnable writes the\n"
     "program that plays it with the project's character cycles, -o\n"
     "FILE.png a picture of each frame, FILE-1.png, FILE-2.png and on",
     "The runnable program plays the frames in their own display modes and colours, each for its time in TV "
     "frames, counted by the machine's raster interrupt, and looping as the animation says, until a key gives the "
     "machine back at READY.; the note after it says the size of each part, the total, and whether it fits a C16 "
     "(16 KB) and a Plus/4 (64 KB). An animation that fits neither ends with exit status 1 and the sizes.\n"
     "Each frame's picture shows it in the set with the character cycles as they stand when the frame first shows.\n"
     "A name or number the input has no animation for ends with exit status 2, as a wrong command line does."},
    {"--tiles", "LAYOUT", ReadTileLayout,
     "how a map's tiles lie in its export: major (each tile's cells\n"
     "together) or split (one array per tile cell) (default major)",
     "Split tiles let a program find a tile's cell by the tile's number alone, without multiplying; in raw files "
     "each cell's array follows the last in tiles.bin."},
    {"--add-screen", "FILE", ReadAddedScreen,
     "a .scr file that a project OUTPUT gets as a screen, named after the\n"
     "file, after those of INPUT; give it once for each screen",
     "A set and its screens become a project with mosaikon-convert font.chr --add-screen title.scr --add-screen "
     "menu.scr -o game.mosaikon; a 2001-byte .scr takes --mode and the colour options as it does on its own."},
    {"-h, --help", "", AskFor<Action::Help>, "show this text",
     "The text lists every option and gives an example of each conversion."},
    {"--version", "", AskFor<Action::Version>, "show the version", ""},
}};

}  // namespace

// A view of the table and not a copy. Table lasts as long as the program, so the span and pointers
// into it stay valid.
std::span<const Option> Options() { return Table; }

// Splits at ", " exactly; a comma without its space would stay inside a spelling. The views point
// into the text behind option.Names, so they last as long as that text does. "-h, --help" has its
// comma at 2: "-h" is taken, four characters are dropped, and "--help" is left.
std::vector<std::string_view> SpellingsOf(const Option& option)
{
    std::vector<std::string_view> spellings;
    std::string_view names = option.Names;
    for (std::size_t comma = names.find(", "); comma != std::string_view::npos; comma = names.find(", ")) {
        spellings.push_back(names.substr(0, comma));
        names.remove_prefix(comma + 2);
    }
    // What remains after the last comma is a spelling too, and for an option with a single name it
    // is the only one. The result therefore has at least one element.
    spellings.push_back(names);
    return spellings;
}

// Spellings are compared exactly, dashes and case included: "--ASM" is unknown even though the
// value after --asm may be in any case.
const Option* OptionNamed(std::string_view name)
{
    // Taken by reference, since the address returned has to be that of the entry in Table. The
    // address of a copy would be invalid once the loop moved on.
    for (const Option& option : Table) {
        const std::vector<std::string_view> spellings = SpellingsOf(option);
        if (std::ranges::find(spellings, name) != spellings.end())
            return &option;
    }
    return nullptr;
}

// The reverse of ReadMode, used for the listing of screens. A mode the table lacks is called
// "standard", so a mode added to the enumeration needs its entry in ModeNames to be listed under
// its own name.
std::string_view NameOfMode(screen::DisplayMode mode)
{
    for (const auto& [text, named] : ModeNames)
        if (named == mode)
            return text;
    return "standard";
}

std::optional<TColor> ParseColor(std::string_view text)
{
    // The length is tested first, so text[0] is not read from an empty text. It also demands all
    // six digits: "#fff" has four characters, goes on to the index test and is refused there.
    if (text.size() == 7 && text[0] == '#') {
        const std::optional<unsigned> rrggbb = numbertext::ParseNumber(text.substr(1), 16, 0xFFFFFF);
        if (!rrggbb)
            return std::nullopt;
        // Each cast keeps the low eight bits. For #12ab34 the shift by 16 leaves 12, the shift by
        // 8 leaves 12ab, which is cut to ab, and the last cast cuts the whole to 34.
        return RGB(std::uint8_t(*rrggbb >> 16), std::uint8_t(*rrggbb >> 8), std::uint8_t(*rrggbb));
    }
    // An index gets a colour here without regard to --palette. For --ink and --paper that colour
    // is provisional until ResolvePaletteIndexes looks it up again.
    if (const std::optional<int> index = NumberBetween(text, 0, palette::PaletteSize - 1))
        return palette::PaletteColor(*index);
    return std::nullopt;
}

// To be called once all options are read. With --ink 5 --palette pal, ReadColor had no palette
// named yet, and here index 5 is looked up in the right table. Colours given as #rrggbb and
// defaults have no index and are left alone. Calling it twice changes nothing more.
void ResolvePaletteIndexes(Reading& reading)
{
    const palette::PaletteTable& table = palette::TableOf(reading.Asked.Palette);
    if (reading.InkIndex)
        reading.Asked.Ink = palette::PaletteColor(table, *reading.InkIndex);
    if (reading.PaperIndex)
        reading.Asked.Paper = palette::PaletteColor(table, *reading.PaperIndex);
}

// Works byte by byte, so it is meant for the plain names of the tables and not for text in other
// scripts.
std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, and a byte above 127 may be negative as a plain char.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lowered;
}

}  // namespace convert
