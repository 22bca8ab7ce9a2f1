#include "convert/Options.h"

#include "core/AssemblerSource.h"
#include "core/ExportAddress.h"
#include "core/NumberText.h"
#include "core/Palette.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace convert {

namespace {

constexpr std::array<std::pair<std::string_view, screen::DisplayMode>, screen::DisplayModeCount> ModeNames = {{
    {"standard", screen::DisplayMode::Standard},
    {"reverse", screen::DisplayMode::Reverse},
    {"multicolour", screen::DisplayMode::Multicolour},
    {"extended", screen::DisplayMode::ExtendedBackground},
}};

std::string AssemblerNames()
{
    std::string names;
    for (const asmsource::Assembler assembler : asmsource::Assemblers)
        names += (names.empty() ? "" : ", ") + Lowered(asmsource::AssemblerName(assembler));
    return names;
}

std::optional<int> NumberBetween(std::string_view text, int lowest, int highest)
{
    const std::optional<unsigned> value = numbertext::ParseNumber(text, 10, unsigned(highest));
    if (!value || int(*value) < lowest)
        return std::nullopt;
    return int(*value);
}

template <std::string Request::*Field>
Problem ReadFileName(Reading& reading, std::string_view, const std::string& value)
{
    reading.Asked.*Field = value;
    return std::nullopt;
}

template <std::optional<std::string> Reading::*Field>
Problem ReadFormatName(Reading& reading, std::string_view, const std::string& value)
{
    reading.*Field = value;
    return std::nullopt;
}

template <bool Request::*Field>
Problem SwitchOn(Reading& reading, std::string_view, const std::string&)
{
    reading.Asked.*Field = true;
    return std::nullopt;
}

template <Action What>
Problem AskFor(Reading& reading, std::string_view, const std::string&)
{
    reading.Asked.What = What;
    return std::nullopt;
}

Problem ReadAddress(Reading& reading, std::string_view, const std::string& value)
{
    const std::optional<std::uint16_t> address = exportaddress::ParseExportAddress(value);
    if (!address && numbertext::IsDigits(value, 16))
        return "--address " + value + " is above " + exportaddress::FormatExportAddress(exportaddress::HighestAddress) +
            ", the machine's highest address";
    if (!address)
        return "--address needs a hexadecimal address such as 2000, not '" + value + "'";
    reading.Asked.Address = *address;
    return std::nullopt;
}

Problem ReadAssembler(Reading& reading, std::string_view, const std::string& value)
{
    const std::optional<asmsource::Assembler> assembler = asmsource::AssemblerNamed(value);
    if (!assembler)
        return "--asm needs one of " + AssemblerNames() + ", not '" + value + "'";
    reading.Asked.Assembler = *assembler;
    return std::nullopt;
}

Problem ReadScale(Reading& reading, std::string_view, const std::string& value)
{
    const std::optional<int> scale = NumberBetween(value, 1, 8);
    if (!scale)
        return "--scale needs a whole number from 1 to 8, not '" + value + "'";
    reading.Asked.Scale = *scale;
    reading.Asked.ScaleGiven = true;
    return std::nullopt;
}

template <TColor Request::*Field>
Problem ReadColor(Reading& reading, std::string_view name, const std::string& value)
{
    const std::optional<TColor> color = ParseColor(value);
    if (!color)
        return std::string(name) + " needs a palette index 0 to 127 or #rrggbb, not '" + value + "'";
    reading.Asked.*Field = *color;
    return std::nullopt;
}

Problem ReadMode(Reading& reading, std::string_view, const std::string& value)
{
    const std::string lowered = Lowered(value);
    for (const auto& [text, mode] : ModeNames)
        if (text == lowered) {
            reading.Asked.Mode = mode;
            return std::nullopt;
        }
    return "--mode needs one of standard, reverse, multicolour or extended, not '" + value + "'";
}

template <std::optional<std::uint8_t> Request::*Field>
Problem ReadDisplayColor(Reading& reading, std::string_view name, const std::string& value)
{
    const std::optional<int> index = NumberBetween(value, 0, palette::PaletteSize - 1);
    if (!index)
        return std::string(name) + " needs a palette index 0 to 127, not '" + value + "'";
    reading.Asked.*Field = std::uint8_t(*index);
    return std::nullopt;
}

constexpr std::array<Option, 19> Table = {{
    {"-o", "FILE", ReadFileName<&Request::Output>, "the output file (required)", ""},
    {"--from", "FORMAT", ReadFormatName<&Reading::FromFormat>, "read INPUT as chr, prg, scr or png, whatever its name",
     ""},
    {"--to", "FORMAT", ReadFormatName<&Reading::ToFormat>,
     "write OUTPUT as chr, prg, c, asm, scr, png or runnable, whatever\n"
     "its name; runnable is the .prg file that shows the set or the\n"
     "screen when RUN",
     ""},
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
    {"--ink", "COLOR", ReadColor<&Request::Ink>,
     "ink of a set's picture: palette index 0-127 or #rrggbb (default #000000)", ""},
    {"--paper", "COLOR", ReadColor<&Request::Paper>, "background of a set's picture, likewise (default #ffffff)", ""},
    {"--charset", "FILE", ReadFileName<&Request::Charset>,
     "the .chr set a screen is drawn with, for its picture or its\n"
     "runnable program",
     ""},
    {"--charset-out", "FILE", ReadFileName<&Request::CharsetOut>, "where the set made from a screen picture is written",
     ""},
    {"--lossy", "", SwitchOn<&Request::Lossy>, "let a picture cell with more than two colours keep its most common one",
     "A cell holds the background and one colour more; without this option a picture with more is refused, with "
     "it the converter says how many cells changed."},
    {"--with-border", "", SwitchOn<&Request::WithBorder>,
     "draw a screen's picture with the machine's border around it: the\n"
     "whole PAL frame of 384 x 288 pixels times the scale",
     "The border's colour lies all round, the screen 32 pixels from the left and 40 from the top."},
    {"--mode", "MODE", ReadMode,
     "the display mode of a screen whose input has none (a 2001-byte\n"
     ".scr, a screen program or a picture): standard, reverse (128\n"
     "characters, codes 128-255 reversed), multicolour or extended\n"
     "(extended background colours) (default standard)",
     "Standard shows 256 characters; multicolour shows cells whose colour has bit 3 set in four colours at half the "
     "width; extended shows characters 0 to 63, the code's top two bits choosing the background.\n"
     "A .scr with its own mode keeps it, with a warning."},
    {"--multicolour1", "N", ReadDisplayColor<&Request::Multicolour1>,
     "multicolour 1 ($ff16) of such a screen: palette index 0-127\n"
     "(default 91)",
     ""},
    {"--multicolour2", "N", ReadDisplayColor<&Request::Multicolour2>, "multicolour 2 ($ff17), likewise (default 117)",
     ""},
    {"--background3", "N", ReadDisplayColor<&Request::Background3>, "background 3 ($ff18), likewise (default 119)", ""},
    {"--border", "N", ReadDisplayColor<&Request::Border>,
     "the border ($ff19), likewise (default the screen's background);\n"
     "a .scr with its mode and colours keeps its own",
     ""},
    {"-h, --help", "", AskFor<Action::Help>, "show this text",
     "The text lists every option and gives an example of each conversion."},
    {"--version", "", AskFor<Action::Version>, "show the version", ""},
}};

}  // namespace

std::span<const Option> Options() { return Table; }

std::vector<std::string_view> SpellingsOf(const Option& option)
{
    std::vector<std::string_view> spellings;
    std::string_view names = option.Names;
    for (std::size_t comma = names.find(", "); comma != std::string_view::npos; comma = names.find(", ")) {
        spellings.push_back(names.substr(0, comma));
        names.remove_prefix(comma + 2);
    }
    spellings.push_back(names);
    return spellings;
}

const Option* OptionNamed(std::string_view name)
{
    for (const Option& option : Table) {
        const std::vector<std::string_view> spellings = SpellingsOf(option);
        if (std::ranges::find(spellings, name) != spellings.end())
            return &option;
    }
    return nullptr;
}

std::optional<TColor> ParseColor(std::string_view text)
{
    if (text.size() == 7 && text[0] == '#') {
        const std::optional<unsigned> rrggbb = numbertext::ParseNumber(text.substr(1), 16, 0xFFFFFF);
        if (!rrggbb)
            return std::nullopt;
        return RGB(std::uint8_t(*rrggbb >> 16), std::uint8_t(*rrggbb >> 8), std::uint8_t(*rrggbb));
    }
    if (const std::optional<int> index = NumberBetween(text, 0, palette::PaletteSize - 1))
        return palette::PaletteColor(*index);
    return std::nullopt;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lowered;
}

}  // namespace convert
