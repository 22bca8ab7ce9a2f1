/*
 * Turns the converter's arguments into a checked Request, or into the reason for the first mistake
 * found. The parser walks the arguments once while each option's reader fills a shared Reading,
 * then resolves palette indexes and finishes the request either as a list or as a conversion.
 * Formats are settled only after the walk, so options may come in any order and the rules tying an
 * option to a format are checked at the end. The order of those checks matters twice over: it
 * picks the message when several things are wrong, and later checks rely on what earlier ones have
 * ruled out.
 */
#include "convert/CommandLine.h"

#include "convert/Options.h"
#include "core/reduction/PictureReduction.h"

#include <algorithm>
#include <array>
#include <utility>

namespace convert {

namespace {

using Outcome = Result<Request>;

// Each input format with the outputs it turns into.
constexpr std::array<std::pair<Format, Format>, 27> Conversions = {{
    {Format::Chr, Format::Prg},     {Format::Chr, Format::C},        {Format::Chr, Format::Asm},
    {Format::Chr, Format::Png},     {Format::Chr, Format::Runnable}, {Format::Chr, Format::Project},
    {Format::Chr, Format::Petmate}, {Format::Prg, Format::Chr},      {Format::Prg, Format::Scr},
    {Format::Png, Format::Chr},     {Format::Png, Format::Scr},      {Format::Scr, Format::Prg},
    {Format::Scr, Format::Scr},     {Format::Scr, Format::C},        {Format::Scr, Format::Asm},
    {Format::Scr, Format::Png},     {Format::Scr, Format::Runnable}, {Format::Scr, Format::Tiled},
    {Format::Scr, Format::Basic},   {Format::Scr, Format::Seq},      {Format::Seq, Format::Scr},
    {Format::Seq, Format::Prg},     {Format::Seq, Format::C},        {Format::Seq, Format::Asm},
    {Format::Seq, Format::Png},     {Format::Seq, Format::Seq},      {Format::Scr, Format::Disk},
}};

// What a project or a workspace turns into: its set, one of its screens, one of its
// maps' raw files, a project or a workspace of them all, or a Tiled map of one.
constexpr std::array<Format, 14> ProjectOutputs = {
    Format::Chr,      Format::Prg,     Format::C,       Format::Asm,   Format::Scr,   Format::Png, Format::Raw,
    Format::Runnable, Format::Project, Format::Petmate, Format::Tiled, Format::Basic, Format::Seq, Format::Disk};

// This flag decides which table Converts looks in, and whether an input may be listed or take
// --screen or --map.
bool HoldsScreens(Format format) { return formats::FormatOf(format).HoldsScreens; }

// What a message calls a screen's output that needs its set.
std::string ScreenOutputName(Format to)
{
    // FinishFormats asks only for Png, Tiled, Disk and Runnable, so the default stands for
    // Runnable alone.
    switch (to) {
    case Format::Png: return "picture";
    case Format::Tiled: return "Tiled map";
    case Format::Disk: return "disk image";
    default: return "runnable program";
    }
}

// A project or a Petmate workspace: an output of every screen, which --add-screen adds to.
bool WritesEveryScreen(Format format) { return format == Format::Project || format == Format::Petmate; }

bool Converts(Format from, Format to)
{
    // Inputs that hold screens share one list of outputs and have no rows in Conversions, so they
    // must be handled first. Any other pair needs its own row: Png to Chr is there, Png to Prg is
    // not and is refused.
    if (HoldsScreens(from))
        return std::ranges::find(ProjectOutputs, to) != ProjectOutputs.end();
    return std::ranges::find(Conversions, std::pair(from, to)) != Conversions.end();
}

std::string NameOf(Format format) { return std::string(formats::FormatOf(format).Name); }

// The format of one side: the option when given, else the file name's extension, else
// a project when the glance finds one.
Result<Format> SideFormat(const std::optional<std::string>& option, const std::string& file, const char* optionName,
                          const ProjectGlance& glance = {})
{
    // A given option settles the matter alone: an unknown name is an error even when the file's
    // extension would have told the format.
    if (option) {
        if (const std::optional<Format> format = formats::FormatNamed(*option, false))
            return *format;
        return Result<Format>::Failure("unknown format '" + *option + "' for " + optionName);
    }
    // The name "-" has no extension to go by, so a stream needs its option.
    if (file == StandardStream)
        return Result<Format>::Failure(std::string("standard input and output need ") + optionName);
    if (const std::optional<Format> format = formats::FormatOfPath(file))
        return *format;
    // Asked last, so a file whose name tells its format is never glanced at. An empty function
    // tests false, which is how a caller goes without a glance.
    if (glance && glance(file))
        return Format::Project;
    return Result<Format>::Failure("cannot tell the format of '" + file + "' from its name; use " + optionName);
}

// Reads the options and operands into a request; formats come after.
class Parser {
public:
    Parser(std::span<const std::string> args, const ProjectGlance& glance) : args_(args), glance_(glance) {}

    Outcome Parse()
    {
        Request& request = reading_.Asked;
        while (at_ < args_.size()) {
            // The index moves on before the argument is handled, so TakeOption finds a separate
            // value right at at_.
            const std::string& arg = args_[at_++];
            // A lone "-" is not an option but the operand for standard input, hence the size test.
            if (arg.size() > 1 && arg[0] == '-') {
                if (Problem problem = TakeOption(arg))
                    return Outcome::Failure(std::move(*problem));
                // Help and version end the walk at once, so nothing after them is checked; a
                // mistake before them is still reported.
                if (request.What == Action::Help || request.What == Action::Version)
                    return Only(request.What);
            } else if (request.Input.empty()) {
                request.Input = arg;
            } else {
                return Outcome::Failure("more than one input file: '" + request.Input + "' and '" + arg + "'");
            }
        }
        if (request.Input.empty())
            return Outcome::Failure("no input file");
        // Waits for the whole walk, because the palette may be named after the colours whose
        // indexes depend on it.
        ResolvePaletteIndexes(reading_);
        // Must come before the output check, as a list has no output file.
        if (request.What == Action::List)
            return FinishList();
        if (request.Output.empty())
            return Outcome::Failure("no output file; name it with -o");
        return FinishFormats();
    }

private:
    // Starts from a fresh request, so options read before --help or --version leave no trace in
    // the result.
    static Request Only(Action action)
    {
        Request request;
        request.What = action;
        return request;
    }

    // The value comes from "--name=value" or the next argument.
    Problem TakeOption(const std::string& arg)
    {
        // Only the first equals sign splits, so a value may contain more: "--screen=a=b" asks for
        // the screen "a=b". Without one, the substr below takes the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const Option* option = OptionNamed(name);
        const bool attached = equals != std::string::npos;
        // An option with an empty Value takes none, so writing one onto it is refused like a name
        // that does not exist.
        if (!option || (option->Value.empty() && attached))
            return "unknown option '" + arg + "'";
        if (option->Value.empty())
            return option->Read(reading_, name, "");
        // An attached value counts even when empty: "--screen=" hands the reader an empty string
        // and leaves the next argument alone.
        if (attached)
            return option->Read(reading_, name, arg.substr(equals + 1));
        if (at_ == args_.size())
            return name + " needs a value";
        // The next argument is taken whatever it looks like, so "-o -" can name standard output.
        // Moving at_ past it keeps Parse from reading it again as an operand.
        return option->Read(reading_, name, args_[at_++]);
    }

    // A list has no output: its lines go to standard output.
    Outcome FinishList()
    {
        Request& request = reading_.Asked;
        // ToFormat is looked at as well as Output, since --to alone would otherwise be dropped
        // without a word.
        if (!request.Output.empty() || reading_.ToFormat)
            return Outcome::Failure("--list prints to standard output; it takes no -o or --to");
        const Result<Format> from = SideFormat(reading_.FromFormat, request.Input, "--from", glance_);
        if (!from)
            return Outcome::Failure(from.error());
        if (!HoldsScreens(*from))
            return Outcome::Failure(
                "--list is for the screens of a .mosaikon, .petmate, .ctm or .vchar64proj input, not of " +
                NameOf(*from));
        if (!request.Screen.empty() || !request.Map.empty() || request.Tiles)
            return Outcome::Failure("--list names every screen and map; --screen, --map and --tiles are for an output");
        if (!request.Animation.empty())
            return Outcome::Failure("--list names every animation; --animation is for an output");
        if (!request.AddedScreens.empty())
            return Outcome::Failure("--add-screen is for a project written with -o NAME.mosaikon");
        // Only From is filled in; a list has no target format, so To means nothing in this
        // request.
        request.From = *from;
        return request;
    }

    // What the options about screens ask of the input and the output.
    static Problem ScreenProblem(const Request& request, Format from, Format to)
    {
        if (!request.Screen.empty() && !HoldsScreens(from))
            return "--screen picks a screen of a .mosaikon or .petmate input, not of " + NameOf(from);
        // A set's output is the set of the screen it names.
        if (!request.Screen.empty() && WritesEveryScreen(to))
            return std::string("--screen picks the screen of a screen's output; a project keeps every screen");
        // Added screens go with any input that can become a project or a workspace, including one
        // that already holds screens.
        if (!request.AddedScreens.empty() && !WritesEveryScreen(to))
            return std::string("--add-screen is for a project written with -o NAME.mosaikon");
        // A set has no screen of its own to put into a project, so at least one must be added.
        if (from == Format::Chr && WritesEveryScreen(to) && request.AddedScreens.empty())
            return std::string("a set becomes a project with its screens: add --add-screen FILE.scr");
        return std::nullopt;
    }

    // What the options about maps ask of the output.
    static Problem MapProblem(const Request& request, Format from, Format to)
    {
        // Either option asks for a map: --tiles without --map means the first one, as an empty Map
        // does.
        const bool asked = !request.Map.empty() || request.Tiles;
        if (asked && !HoldsScreens(from))
            return std::string(request.Map.empty() ? "--tiles" : "--map") +
                " is for a map of a .mosaikon, .ctm or .vchar64proj input, not of " + NameOf(from);
        if (asked && !request.Screen.empty())
            return std::string("--screen and --map both pick what the output is made of; give one");
        // Stricter than the check below: --map 2 with --to runnable passes, but adding --tiles to
        // it is refused here. Past this point only --map without --tiles can still fail.
        if (request.Tiles && to != Format::Asm && to != Format::C && to != Format::Raw)
            return "--tiles is for a map's source (-o FILE.s, .asm or .c) or its raw files (--to raw), not " +
                NameOf(to);
        if (asked && to != Format::Asm && to != Format::C && to != Format::Raw && to != Format::Runnable &&
            to != Format::Tiled)
            return "--map is for a map's source (-o FILE.s, .asm or .c), its raw files (--to raw) or its runnable "
                   "program (--to runnable), not " +
                NameOf(to);
        return std::nullopt;
    }

    // What --animation asks of the input and the output.
    static Problem AnimationProblem(const Request& request, Format from, Format to)
    {
        if (request.Animation.empty())
            return std::nullopt;
        // Narrower than HoldsScreens: a .petmate input may take --screen but not --animation.
        if (from != Format::Project)
            return "--animation is for an animation of a .mosaikon input, not of " + NameOf(from);
        // MapProblem has already refused --screen together with --map, so just one of them is set
        // here and an empty Screen means it is the map.
        if (!request.Screen.empty() || !request.Map.empty())
            return std::string("--animation and --") + (request.Screen.empty() ? "map" : "screen") +
                " both pick what the output is made of; give one";
        if (to != Format::Runnable && to != Format::Png)
            return "--animation is for its runnable program (--to runnable) or its frames' pictures (-o FILE.png), "
                   "not " +
                NameOf(to);
        if (to == Format::Png && request.Output == StandardStream)
            return std::string("an animation's pictures are one a frame: name them with -o FILE.png");
        return std::nullopt;
    }

    // Settles both formats, then holds every option against them. The pair itself is checked
    // first, so the rules after it need only consider conversions that exist.
    Outcome FinishFormats()
    {
        Request& request = reading_.Asked;
        const Result<Format> from = SideFormat(reading_.FromFormat, request.Input, "--from", glance_);
        if (!from)
            return Outcome::Failure(from.error());
        // No glance here, since what an existing output file holds must not decide what is written
        // over it: an output named "out" needs --to.
        const Result<Format> to = SideFormat(reading_.ToFormat, request.Output, "--to");
        if (!to)
            return Outcome::Failure(to.error());
        // Stored before the checks because WritesMap, used further down, reads both formats from
        // the request.
        request.From = *from;
        request.To = *to;
        if (!Converts(*from, *to))
            return Outcome::Failure("cannot convert " + NameOf(*from) + " to " + NameOf(*to));
        // These outputs show the characters themselves, and a .scr or .seq input does not bring
        // them. Source, program and other screen outputs pass without a set.
        if ((*from == Format::Scr || *from == Format::Seq) &&
            (*to == Format::Png || *to == Format::Runnable || *to == Format::Tiled || *to == Format::Disk) &&
            request.Charset.empty())
            return Outcome::Failure(std::string("a screen becomes a ") + ScreenOutputName(*to) +
                                    " only with its set: add --charset FILE");
        if (request.WithSet && *to != Format::Basic)
            return Outcome::Failure("--with-set is for a screen's BASIC program (--to basic)");
        // Among inputs that hold no screens only .scr converts to BASIC, so testing for Scr is
        // enough; a project input needs no --charset.
        if (request.WithSet && *from == Format::Scr && request.Charset.empty())
            return Outcome::Failure("--with-set carries the screen's set: name it with --charset FILE");
        if (*to == Format::Tiled && request.Output == StandardStream)
            return Outcome::Failure("a Tiled map has its tile set and picture beside it: name it with -o");
        if (request.WithBorder && !((*from == Format::Scr || HoldsScreens(*from)) && *to == Format::Png))
            return Outcome::Failure("--with-border is for the picture of a screen");
        if (Problem problem = ScreenProblem(request, *from, *to))
            return Outcome::Failure(std::move(*problem));
        if (Problem problem = MapProblem(request, *from, *to))
            return Outcome::Failure(std::move(*problem));
        // Must follow MapProblem, whose refusal of --screen with --map this check's message relies
        // on.
        if (Problem problem = AnimationProblem(request, *from, *to))
            return Outcome::Failure(std::move(*problem));
        // Assembler source is one text and may go to a stream. With it excluded, WritesMap leaves
        // only C and Raw, which is why the message has just two cases.
        if (WritesMap(request) && *to != Format::Asm && request.Output == StandardStream)
            return Outcome::Failure(
                std::string("a map's ") +
                (*to == Format::C ? "C source has a header beside it" : "raw files go to a folder") +
                ": name it with -o");
        // A picture read as a screen yields two files and has options of its own, so this one case
        // steers the next three checks.
        const bool pictureToScreen = *from == Format::Png && *to == Format::Scr;
        if (pictureToScreen && request.CharsetOut.empty())
            return Outcome::Failure("a picture becomes a screen and a set: name the set with --charset-out FILE");
        if (Problem problem = PictureProblem(request, pictureToScreen))
            return Outcome::Failure(std::move(*problem));
        // Png converts to Chr or Scr only, so what remains allowed is a picture read as a set.
        if (request.FirstCharacter && (*from != Format::Png || pictureToScreen))
            return Outcome::Failure("--first-char is for a picture read as a set");
        if (Problem problem = OptimiseProblem(request, *from == Format::Scr && *to == Format::Scr))
            return Outcome::Failure(std::move(*problem));
        return request;
    }

    // The options of a picture read as a screen, given to another conversion or beyond
    // what the mode shows.
    static Problem PictureProblem(const Request& request, bool pictureToScreen)
    {
        // Characters and Background are optionals and show whether they were given. Dithering has
        // no unset state, so asking outright for None counts as not given and passes with any
        // conversion.
        const std::pair<bool, std::string_view> given[] = {{request.Characters.has_value(), "--chars"},
                                                           {request.Dithering != dither::Dithering::None, "--dither"},
                                                           {request.Background.has_value(), "--background"}};
        for (const auto& [isGiven, name] : given)
            if (isGiven && !pictureToScreen)
                return std::string(name) + " is for a picture read as a screen";
        // Without --mode the limit is that of the standard mode, the one assumed for a new screen
        // here.
        const screen::DisplayMode mode = request.Mode.value_or(screen::DisplayMode::Standard);
        const int limit = reduction::CharacterLimit(mode);
        // Only a picture read as a screen gets this far with Characters set. The limit itself is
        // allowed: with a limit of 64, 64 passes and 65 is refused.
        if (request.Characters && *request.Characters > limit)
            return "--chars " + std::to_string(*request.Characters) + " is more than the " + std::to_string(limit) +
                " characters of --mode " + std::string(NameOfMode(mode));
        return std::nullopt;
    }

    static Problem OptimiseProblem(const Request& request, bool screenToScreen)
    {
        // Comes first, because the next test lets every request without --optimise through and
        // would hide a stray tolerance.
        if (request.Tolerance && !request.Optimise)
            return "--tolerance is for --optimise";
        if (!request.Optimise)
            return std::nullopt;
        if (!screenToScreen)
            return "--optimise is for a .scr screen written as a .scr screen";
        // Optimising reads one set and writes another, so both must be named; the two are asked
        // for in turn, the input first.
        if (request.Charset.empty())
            return "--optimise makes the screen's set smaller: name it with --charset FILE";
        if (request.CharsetOut.empty())
            return "--optimise writes the smaller set: name it with --charset-out FILE";
        return std::nullopt;
    }

    // The arguments and the glance belong to the caller and are not copied, so a Parser must not
    // outlive them.
    std::span<const std::string> args_;
    const ProjectGlance& glance_;
    // Index of the next unread argument, moved by Parse and, for a separate value, by TakeOption.
    std::size_t at_ = 0;
    // Holds the request being built and the formats named by --from and --to, which wait here
    // until the walk is over.
    Reading reading_;
};

}  // namespace

Result<Request> ParseCommandLine(std::span<const std::string> args, const ProjectGlance& glance)
{
    // A Parser serves one call: its index and reading are not reset, so a second Parse would find
    // no arguments left.
    return Parser(args, glance).Parse();
}

bool WritesMap(const Request& request)
{
    // Source alone does not tell a map, as sets and screens have source too. A .mosaikon to .s is
    // false, the same with --map 2 is true, and a .ctm to .s is true with neither option, its
    // input being one map.
    const bool source = request.To == Format::Asm || request.To == Format::C;
    const bool oneMap = request.From == Format::CharPad || request.From == Format::VChar64;
    // Raw needs no further test. Runnable and Tiled give false even with --map, as this covers
    // only a map's source and raw files.
    return request.To == Format::Raw || (source && (!request.Map.empty() || request.Tiles || oneMap));
}

}  // namespace convert
