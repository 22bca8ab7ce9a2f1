/*
 * Builds the text of --help and the converter's manual page, taking the option entries of both
 * from Options(). HelpText joins the fixed usage text, an aligned option list and the fixed
 * examples. ManualPage takes a roff source and swaps its placeholders for generated roff: a tagged
 * paragraph per option, the palette colours and the version. The helpers return finished strings
 * whose lines end in a newline where a roff request has to follow, so the pieces can be put
 * together as they are.
 */
#include "convert/Help.h"

#include "convert/Options.h"
#include "core/machine/Palette.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace convert {

namespace {

// The help's text before its list of options and after it.
constexpr std::string_view Usage = R"(Usage: mosaikon-convert INPUT -o OUTPUT [options]
       mosaikon-convert PROJECT --list

Converts Mosaikon's character sets, screens, maps and projects between their files,
without a display, to the very bytes the editor writes. Formats follow the file names'
extensions (.chr, .prg, .c, .s, .asm or .a, .scr, .png, .mosaikon, .petmate, .ctm,
.vchar64proj, .tmx, .tmj, .seq, .d64); "-" is standard input or output.
A .chr set has at most 2048 bytes; a shorter one leaves the rest of the set empty and
is reported, unless it has the 1024 bytes of 128 characters. A .scr screen has 2001.
A project (.mosaikon, or a Petmate workspace read as one) holds sets and screens of
any size, each screen shown in one of the sets: --list prints them, --screen picks the
one a screen's output is made of, drawn in its own set, and -o NAME.mosaikon writes a
project. -o NAME.petmate writes its Standard screens of any size as a Petmate
workspace, each with its name, codes, colours (bit 7 flashing), background and
border, in its set as a custom font; a note names the screens of other modes and the
maps, which it cannot hold. A .scr, a screen program and the runnable program hold a
screen of 40 x 25 only; pictures and sources take any size.
-o NAME.tmx (or Tiled's JSON, NAME.tmj) writes a screen or a map (--screen, --map)
as a Tiled map with its tile set NAME.tsx (.tsj) and the tile set's picture NAME.png
beside it.
--to basic writes a screen of 40 x 25 as a BASIC program that POKEs it from DATA lines
(with --with-set, its set too), its listing as text beside it with the extension .bas.
A SEQ stream (.seq) is read as the Plus/4 prints it onto a new screen, and a screen of
40 x 25 written as one; a note names the cells whose colour no colour key gives.
-o NAME.d64 writes a 1541 disk image of a screen of 40 x 25: the runnable program
"NAME", the set "NAME SET" at --address and the screen program "NAME SCREEN".
A CharPad (.ctm) or VChar64 (.vchar64proj) file is read as a project of its one map.
A map's export (--map, --tiles, --to raw, or a source of a .ctm or .vchar64proj) is
its set, colours, materials, tiles and map as a source, a C source with its FILE.h,
or a folder of raw files. The runnable program of a map scrolls over it with the
cursor keys.

)";

// The raw string begins with a line break, which gives the blank line between the last option and
// this text.
constexpr std::string_view ExamplesAndExitStatus = R"(
Conversions:
  set to program file    mosaikon-convert font.chr -o font.prg --address c000
  program file to set    mosaikon-convert font.prg -o font.chr
  set to C source        mosaikon-convert font.chr -o font.c
  set to assembler       mosaikon-convert font.chr -o font.s --asm acme --address 3000
  set to picture         mosaikon-convert font.chr -o font.png --scale 4 --ink 0 --paper '#ffffff'
  set to runnable        mosaikon-convert font.chr -o sheet.prg --to runnable
  picture to set         mosaikon-convert font.png -o font.chr --scale 4
  screen to program file mosaikon-convert title.scr -o title.prg
  program file to screen mosaikon-convert title.prg -o title.scr
  screen to screen       mosaikon-convert old.scr -o title.scr --mode reverse --border 0
  screen to C source     mosaikon-convert title.scr -o title.c
  screen to assembler    mosaikon-convert title.scr -o title.asm --asm 64tass
  screen to picture      mosaikon-convert title.scr -o title.png --charset font.chr
  screen to runnable     mosaikon-convert title.scr -o show.prg --to runnable --charset font.chr
  screen to SEQ          mosaikon-convert title.scr -o title.seq
  screen to BASIC        mosaikon-convert title.scr -o title.prg --to basic \
                             [--with-set --charset font.chr]
  in multicolour         mosaikon-convert old.scr -o show.prg --to runnable --charset font.chr \
                             --mode multicolour --multicolour1 0 --multicolour2 50 --border 0
  picture to screen      mosaikon-convert title.png -o title.scr --charset-out font.chr \
                             [--mode multicolour] [--chars 128] [--dither fs]
  smaller set            mosaikon-convert title.scr -o title.scr --optimise --charset font.chr \
                             --charset-out small.chr [--tolerance 2]
  list a project         mosaikon-convert game.mosaikon --list
  a project's screen     mosaikon-convert game.mosaikon --screen level -o level.png
  workspace to project   mosaikon-convert game.petmate -o game.mosaikon
  project to workspace   mosaikon-convert game.mosaikon -o game.petmate
  set and screens to     mosaikon-convert font.chr --add-screen title.scr \
    project                  --add-screen menu.scr -o game.mosaikon
  map to project         mosaikon-convert level.ctm -o level.mosaikon
  map to assembler       mosaikon-convert level.ctm -o level.s --asm acme --tiles split
  a project's map to C   mosaikon-convert game.mosaikon --map level -o level.c
                             (writes level.c and level.h)
  map to raw files       mosaikon-convert level.vchar64proj -o level/ --to raw
  map to Tiled           mosaikon-convert game.mosaikon --map level -o level.tmx
  map to runnable        mosaikon-convert game.mosaikon --map level -o level.prg --to runnable
  through a pipe         cat font.chr | mosaikon-convert - --from chr -o - --to prg > font.prg

Exit status: 0 on success, 1 when a conversion fails, 2 for a wrong command line or a
--screen or --map the project has no screen or map for.
)";

// An option's names and value, as --help heads its entry.
std::string Label(const Option& option)
{
    // Appended rather than added up: GCC 12 at -O3 takes " " + std::string for an
    // overlapping copy and fails the Release build.
    std::string label(option.Names);
    // An option without a value is headed by its names alone, so no space trails its label.
    if (!option.Value.empty())
        label.append(" ").append(option.Value);
    return label;
}

// Each option's label, then its help lines in one column, a space beyond the widest label.
std::string HelpOptionList()
{
    // The widest label has to be known before the first entry is written, hence two passes over
    // the options. With a widest label of 20 characters the help starts after 2 + 20 + 1 = 23
    // columns.
    std::size_t widest = 0;
    for (const Option& option : Options())
        widest = std::max(widest, Label(option).size());
    const std::string indent(2 + widest + 1, ' ');
    std::string list;
    for (const Option& option : Options()) {
        std::string entry = "  " + Label(option);
        // This pads the entry to the help column and cannot cut a label: the longest entry is 2 +
        // widest characters, one less than the indent.
        entry.resize(indent.size(), ' ');
        // A line break in the help is followed by the indent, so that its further lines start in
        // the same column as the first.
        for (const char c : option.Help)
            entry += c == '\n' ? '\n' + indent : std::string(1, c);
        list += entry + '\n';
    }
    return list;
}

// Roff reads a '-' as a hyphen; those of a word that starts with one, an option's name, are
// minus signs, which man pages spell out so that the name can be searched for and copied.
std::string Roff(std::string_view text)
{
    std::string roff;
    // Whether the current word began with '-'. It is decided at the word's first character and
    // kept through its letters, digits and hyphens: "--with-set" becomes "\-\-with\-set", while
    // "read-only" keeps its plain hyphen.
    bool inOption = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The start of the text counts as following a space, so a leading '-' begins an option.
        // The cast keeps bytes above 127 from reaching isalnum as negative values, for which it is
        // undefined.
        const unsigned char before = i == 0 ? ' ' : static_cast<unsigned char>(text[i - 1]);
        if (!std::isalnum(before) && before != '-')
            inOption = text[i] == '-';
        // Characters other than '-' are copied as they are, so roff escapes such as a font change
        // in the text keep their effect.
        roff += text[i] == '-' && inOption ? std::string("\\-") : std::string(1, text[i]);
    }
    return roff;
}

// The help's lines as one sentence of the page.
std::string HelpSentence(std::string_view help)
{
    // The help is expected without a closing full stop, as one is added here. Its line breaks,
    // which suit the column of --help, become spaces, and a first character that is no letter
    // stays as it is.
    std::string sentence(help);
    std::replace(sentence.begin(), sentence.end(), '\n', ' ');
    sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence + '.';
}

// A tagged paragraph per option: its names in bold and its value in italics, then its help
// and what the page adds to it.
std::string ManualOptionList()
{
    std::string list;
    for (const Option& option : Options()) {
        std::string tag;
        // The tag is empty only before the first spelling, so the comma goes between spellings: -a
        // and --all would give "\fB\-a\fR, \fB\-\-all\fR".
        for (const std::string_view spelling : SpellingsOf(option))
            tag += (tag.empty() ? "\\fB" : ", \\fB") + Roff(spelling) + "\\fR";
        if (!option.Value.empty())
            tag += " \\fI" + std::string(option.Value) + "\\fR";
        // .TP takes the one line after it as the tag, so names and value have to stay on a single
        // line, directly below the request and above the help.
        list += ".TP\n" + tag + '\n' + Roff(HelpSentence(option.Help)) + '\n';
        // The page's own addition is not passed through HelpSentence, so it brings its own
        // capitals, full stops and line breaks.
        if (!option.Manual.empty())
            list += Roff(option.Manual) + '\n';
    }
    return list;
}

// The colour's three components as HTML writes them: 255, 0 and 16 give "#ff0010".
std::string HexColor(const palette::PaletteEntry& entry)
{
    // Room for '#', six digits and the terminating zero. The format yields exactly that as long as
    // each component fits in two hexadecimal digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", entry[0], entry[1], entry[2]);
    return text;
}

// Each palette under its --palette name, a line a luminance: the colours of its 16 codes
// from hue 0, so a code's colour is found by its two hexadecimal digits.
std::string PaletteListing()
{
    std::string listing;
    for (const palette::NamedPalette& named : palette::Palettes) {
        // The name is added in brackets only if it differs from the key in more than capitals, as
        // it would otherwise say the same thing twice.
        const bool nameSaysMore = Lowered(named.Name) != named.Key;
        listing += ".TP\n\\fB" + std::string(named.Key) + "\\fR" +
            (nameSaysMore ? " (" + std::string(named.Name) + ")" : std::string()) + "\n.nf\n";
        // The table is ordered by luminance, then hue, so a code is luminance * HueCount + hue.
        // With 16 hues, luminance 5 and hue 3 are entry 83, which is $53: the row "$5x:" and the
        // fourth colour in it.
        for (int luminance = 0; luminance < palette::PaletteSize / palette::HueCount; ++luminance) {
            listing += "$" + std::to_string(luminance) + "x:";
            for (int hue = 0; hue < palette::HueCount; ++hue)
                listing += " " + HexColor((*named.Table)[std::size_t(luminance * palette::HueCount + hue)]);
            listing += '\n';
        }
        // Ends the unfilled text begun by .nf, which keeps each luminance on its own line. Without
        // it the rest of the page would not be filled either.
        listing += ".fi\n";
    }
    return listing;
}

// The placeholder must not be empty, as an empty one is found everywhere. A text without the
// placeholder is left unchanged.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view replacement)
{
    // The search goes on behind the inserted text, so a replacement that contains the placeholder
    // is not expanded again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size()))
        text.replace(at, placeholder.size(), replacement);
}

}  // namespace

// The heading "Options:" is added here, as the list itself holds nothing but entries.
std::string HelpText()
{
    return std::string(Usage) + "Options:\n" + HelpOptionList() + std::string(ExamplesAndExitStatus);
}

// The list of options goes in first, so placeholders within the options' texts are filled by the
// later replacements too. Only a missing @OPTIONS@ is an error; a source without the other two
// placeholders passes without a message.
Result<std::string> ManualPage(std::string_view source, std::string_view version)
{
    // The line break belongs to the pattern, so the placeholder must end its line, and it is
    // replaced along with it because the generated list ends in a line break of its own.
    constexpr std::string_view ListLine = "@OPTIONS@\n";
    std::string page(source);
    // Only the first match is looked at, and it must stand at the start of the page or right after
    // a line break. Requests such as .TP are recognised only at the start of a line.
    const std::size_t list = page.find(ListLine);
    if (list == std::string::npos || (list > 0 && page[list - 1] != '\n'))
        return Result<std::string>::Failure("the manual page has no line @OPTIONS@ for the list of options");
    page.replace(list, ListLine.size(), ManualOptionList());
    // The line break is part of this placeholder as well, since the listing ends with ".fi" and a
    // line break.
    ReplaceAll(page, "@PALETTES@\n", PaletteListing());
    ReplaceAll(page, "@PROJECT_VERSION@", version);
    return page;
}

}  // namespace convert
