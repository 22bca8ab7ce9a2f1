#include "convert/CommandLine.h"

#include "core/ExportAddress.h"
#include "core/NumberText.h"
#include "core/Palette.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace convert {

namespace {

using Outcome = Result<Request>;

struct FormatName {
    std::string_view text;
    Format format;
    // Whether a file name ending in it is read as that format.
    bool extension;
};

constexpr std::array<FormatName, 9> FormatNames = {{
    {"chr", Format::Chr, true},
    {"prg", Format::Prg, true},
    {"c", Format::C, true},
    {"asm", Format::Asm, true},
    {"s", Format::Asm, true},
    {"a", Format::Asm, true},
    {"scr", Format::Scr, true},
    {"png", Format::Png, true},
    {"runnable", Format::Runnable, false},
}};

// Each input format with the outputs it turns into.
constexpr std::array<std::pair<Format, Format>, 15> Conversions = {{
    {Format::Chr, Format::Prg},
    {Format::Chr, Format::C},
    {Format::Chr, Format::Asm},
    {Format::Chr, Format::Png},
    {Format::Chr, Format::Runnable},
    {Format::Prg, Format::Chr},
    {Format::Prg, Format::Scr},
    {Format::Png, Format::Chr},
    {Format::Png, Format::Scr},
    {Format::Scr, Format::Prg},
    {Format::Scr, Format::Scr},
    {Format::Scr, Format::C},
    {Format::Scr, Format::Asm},
    {Format::Scr, Format::Png},
    {Format::Scr, Format::Runnable},
}};

constexpr std::array<std::pair<std::string_view, screen::DisplayMode>, screen::DisplayModeCount> ModeNames = {{
    {"standard", screen::DisplayMode::Standard},
    {"reverse", screen::DisplayMode::Reverse},
    {"multicolour", screen::DisplayMode::Multicolour},
    {"extended", screen::DisplayMode::ExtendedBackground},
}};

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lowered;
}

std::optional<Format> FormatNamed(std::string_view name, bool asExtension)
{
    const std::string lowered = Lowered(name);
    for (const FormatName& named : FormatNames)
        if (named.text == lowered && (named.extension || !asExtension))
            return named.format;
    return std::nullopt;
}

std::string_view NameOf(Format format)
{
    for (const FormatName& named : FormatNames)
        if (named.format == format)
            return named.text;
    return "?";
}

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

// The format of one side: the option when given, else the file name's extension.
Result<Format> SideFormat(const std::optional<std::string>& option, const std::string& file, const char* optionName)
{
    if (option) {
        if (const std::optional<Format> format = FormatNamed(*option, false))
            return *format;
        return Result<Format>::Failure("unknown format '" + *option + "' for " + optionName);
    }
    if (file == StandardStream)
        return Result<Format>::Failure(std::string("standard input and output need ") + optionName);
    if (const std::optional<Format> format = FormatOfName(file))
        return *format;
    return Result<Format>::Failure("cannot tell the format of '" + file + "' from its name; use " + optionName);
}

// Reads the option values and operands into a request; formats come after.
class Parser {
public:
    explicit Parser(std::span<const std::string> args) : args_(args) {}

    Outcome Parse()
    {
        while (at_ < args_.size()) {
            const std::string& arg = args_[at_++];
            if (arg == "--help" || arg == "-h")
                return Only(Action::Help);
            if (arg == "--version")
                return Only(Action::Version);
            if (arg.size() > 1 && arg[0] == '-') {
                if (!TakeOption(arg))
                    return Outcome::Failure(error_);
            } else if (request_.Input.empty()) {
                request_.Input = arg;
            } else {
                return Outcome::Failure("more than one input file: '" + request_.Input + "' and '" + arg + "'");
            }
        }
        if (request_.Input.empty())
            return Outcome::Failure("no input file");
        if (request_.Output.empty())
            return Outcome::Failure("no output file; name it with -o");
        return FinishFormats();
    }

private:
    static Request Only(Action action)
    {
        Request request;
        request.What = action;
        return request;
    }

    bool Fail(std::string reason)
    {
        error_ = std::move(reason);
        return false;
    }

    // The value of an option, from "--name=value" or the next argument.
    std::optional<std::string> ValueOf(const std::string& name, const std::optional<std::string>& attached)
    {
        if (attached)
            return attached;
        if (at_ < args_.size())
            return args_[at_++];
        Fail(name + " needs a value");
        return std::nullopt;
    }

    bool TakeOption(const std::string& arg)
    {
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const std::optional<std::string> attached =
            equals == std::string::npos ? std::nullopt : std::optional(arg.substr(equals + 1));
        if (name == "--lossy" && !attached) {
            request_.Lossy = true;
            return true;
        }
        if (name == "--with-border" && !attached) {
            request_.WithBorder = true;
            return true;
        }
        if (name != "-o" && name != "--from" && name != "--to" && name != "--address" && name != "--asm" &&
            name != "--scale" && name != "--ink" && name != "--paper" && name != "--charset" &&
            name != "--charset-out" && name != "--mode" && !DisplayColorOf(name))
            return Fail("unknown option '" + arg + "'");
        const std::optional<std::string> value = ValueOf(name, attached);
        if (!value)
            return false;
        return TakeValue(name, *value);
    }

    bool TakeValue(const std::string& name, const std::string& value)
    {
        if (name == "-o")
            request_.Output = value;
        else if (name == "--from")
            from_ = value;
        else if (name == "--to")
            to_ = value;
        else if (name == "--charset")
            request_.Charset = value;
        else if (name == "--charset-out")
            request_.CharsetOut = value;
        else if (name == "--address")
            return TakeAddress(value);
        else if (name == "--asm")
            return TakeAssembler(value);
        else if (name == "--scale")
            return TakeScale(value);
        else if (name == "--mode")
            return TakeMode(value);
        else if (std::optional<std::uint8_t>* color = DisplayColorOf(name))
            return TakeDisplayColor(*color, name, value);
        else
            return TakeColor(name == "--ink" ? request_.Ink : request_.Paper, name, value);
        return true;
    }

    bool TakeAddress(const std::string& value)
    {
        const std::optional<std::uint16_t> address = exportaddress::ParseExportAddress(value);
        if (!address && numbertext::IsDigits(value, 16))
            return Fail("--address " + value + " is above " +
                        exportaddress::FormatExportAddress(exportaddress::HighestAddress) +
                        ", the machine's highest address");
        if (!address)
            return Fail("--address needs a hexadecimal address such as 2000, not '" + value + "'");
        request_.Address = *address;
        return true;
    }

    bool TakeAssembler(const std::string& value)
    {
        const std::optional<asmsource::Assembler> assembler = asmsource::AssemblerNamed(value);
        if (!assembler)
            return Fail("--asm needs one of " + AssemblerNames() + ", not '" + value + "'");
        request_.Assembler = *assembler;
        return true;
    }

    bool TakeScale(const std::string& value)
    {
        const std::optional<int> scale = NumberBetween(value, 1, 8);
        if (!scale)
            return Fail("--scale needs a whole number from 1 to 8, not '" + value + "'");
        request_.Scale = *scale;
        request_.ScaleGiven = true;
        return true;
    }

    // Where the value of a screen's colour option goes; nothing for other names.
    std::optional<std::uint8_t>* DisplayColorOf(const std::string& name)
    {
        if (name == "--multicolour1")
            return &request_.Multicolour1;
        if (name == "--multicolour2")
            return &request_.Multicolour2;
        if (name == "--background3")
            return &request_.Background3;
        if (name == "--border")
            return &request_.Border;
        return nullptr;
    }

    bool TakeMode(const std::string& value)
    {
        const std::string lowered = Lowered(value);
        for (const auto& [text, mode] : ModeNames)
            if (text == lowered) {
                request_.Mode = mode;
                return true;
            }
        return Fail("--mode needs one of standard, reverse, multicolour or extended, not '" + value + "'");
    }

    bool TakeDisplayColor(std::optional<std::uint8_t>& color, const std::string& name, const std::string& value)
    {
        const std::optional<int> index = NumberBetween(value, 0, palette::PaletteSize - 1);
        if (!index)
            return Fail(name + " needs a palette index 0 to 127, not '" + value + "'");
        color = std::uint8_t(*index);
        return true;
    }

    bool TakeColor(TColor& color, const std::string& name, const std::string& value)
    {
        const std::optional<TColor> parsed = ParseColor(value);
        if (!parsed)
            return Fail(name + " needs a palette index 0 to 127 or #rrggbb, not '" + value + "'");
        color = *parsed;
        return true;
    }

    Outcome FinishFormats()
    {
        const Result<Format> from = SideFormat(from_, request_.Input, "--from");
        if (!from)
            return Outcome::Failure(from.error());
        const Result<Format> to = SideFormat(to_, request_.Output, "--to");
        if (!to)
            return Outcome::Failure(to.error());
        request_.From = *from;
        request_.To = *to;
        if (std::find(Conversions.begin(), Conversions.end(), std::pair(*from, *to)) == Conversions.end())
            return Outcome::Failure("cannot convert " + std::string(NameOf(*from)) + " to " + std::string(NameOf(*to)));
        if (*from == Format::Scr && (*to == Format::Png || *to == Format::Runnable) && request_.Charset.empty())
            return Outcome::Failure(std::string("a screen becomes a ") +
                                    (*to == Format::Png ? "picture" : "runnable program") +
                                    " only with its set: add --charset FILE");
        if (request_.WithBorder && !(*from == Format::Scr && *to == Format::Png))
            return Outcome::Failure("--with-border is for the picture of a screen");
        if (*from == Format::Png && *to == Format::Scr && request_.CharsetOut.empty())
            return Outcome::Failure("a picture becomes a screen and a set: name the set with --charset-out FILE");
        return request_;
    }

    std::span<const std::string> args_;
    std::size_t at_ = 0;
    Request request_;
    std::optional<std::string> from_;
    std::optional<std::string> to_;
    std::string error_;
};

}  // namespace

std::optional<Format> FormatOfName(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::nullopt;
    return FormatNamed(name.substr(dot + 1), true);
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

Result<Request> ParseCommandLine(std::span<const std::string> args) { return Parser(args).Parse(); }

std::string HelpText()
{
    return R"(Usage: mosaikon-convert INPUT -o OUTPUT [options]

Converts Mosaikon's character sets and screens between their files, without a display,
to the very bytes the editor writes. Formats follow the file names' extensions
(.chr, .prg, .c, .s, .asm or .a, .scr, .png); "-" is standard input or output.
A .chr set has at most 2048 bytes; a shorter one leaves the rest of the set empty and
is reported, unless it has the 1024 bytes of 128 characters. A .scr screen has 2001.

Options:
  -o FILE            the output file (required)
  --from FORMAT      read INPUT as chr, prg, scr or png, whatever its name
  --to FORMAT        write OUTPUT as chr, prg, c, asm, scr, png or runnable, whatever
                     its name; runnable is the .prg file that shows the set or the
                     screen when RUN
  --address HEX      load address of a set's .prg file, and the address a set's
                     assembler source tells how to show it from: 0 to ffff
                     (default 2000)
  --asm ASSEMBLER    the assembler source's dialect: ca65, acme, 64tass, dasm or xa65
                     (default ca65)
  --scale N          picture pixels per character pixel, 1 to 8 (default 2 for pictures
                     written, 1 for pictures read as sets)
  --ink COLOR        ink of a set's picture: palette index 0-127 or #rrggbb (default #000000)
  --paper COLOR      background of a set's picture, likewise (default #ffffff)
  --charset FILE     the .chr set a screen is drawn with, for its picture or its
                     runnable program
  --charset-out FILE where the set made from a screen picture is written
  --lossy            let a picture cell with more than two colours keep its most common one
  --with-border      draw a screen's picture with the machine's border around it: the
                     whole PAL frame of 384 x 288 pixels times the scale
  --mode MODE        the display mode of a screen whose input has none (a 2001-byte
                     .scr, a screen program or a picture): standard, reverse (128
                     characters, codes 128-255 reversed), multicolour or extended
                     (extended background colours) (default standard)
  --multicolour1 N   multicolour 1 ($ff16) of such a screen: palette index 0-127
                     (default 91)
  --multicolour2 N   multicolour 2 ($ff17), likewise (default 117)
  --background3 N    background 3 ($ff18), likewise (default 119)
  --border N         the border ($ff19), likewise (default the screen's background);
                     a .scr with its mode and colours keeps its own
  -h, --help         show this text
  --version          show the version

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
  in multicolour         mosaikon-convert old.scr -o show.prg --to runnable --charset font.chr \
                             --mode multicolour --multicolour1 0 --multicolour2 50 --border 0
  picture to screen      mosaikon-convert title.png -o title.scr --charset-out font.chr [--lossy]
  through a pipe         cat font.chr | mosaikon-convert - --from chr -o - --to prg > font.prg

Exit status: 0 on success, 1 when a conversion fails, 2 for a wrong command line.
)";
}

}  // namespace convert
