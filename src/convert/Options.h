#pragma once

#include "convert/CommandLine.h"
#include "core/machine/TColor.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The converter's options, each written once: its names, its value, how the value is read
// into the request and checked, and its help. The command line is read, --help is written
// and the manual page's list is built from this one table, so no option can be known to
// one of them and missing from another.
namespace convert {

// A command line while it is read: the request so far, and the formats named by --from
// and --to, which are judged against the file names once every argument is read.
struct Reading {
    Request Asked;
    std::optional<std::string> FromFormat;
    std::optional<std::string> ToFormat;
    // --ink and --paper given as palette indexes, made colours once --palette is known.
    std::optional<int> InkIndex;
    std::optional<int> PaperIndex;
};

// Why an option's value is refused, or nothing once it is taken.
using Problem = std::optional<std::string>;

struct Option {
    // Every spelling, ", " between: "-h, --help".
    std::string_view Names;
    // What the value stands for ("FILE"); empty for an option that takes none.
    std::string_view Value;
    // Reads the value (empty for an option without one) into the reading; `name` is the
    // spelling the user typed, for the message.
    Problem (*Read)(Reading& reading, std::string_view name, const std::string& value);
    // The lines --help describes the option in, '\n' between.
    std::string_view Help;
    // What the manual page says beyond the help, a sentence a line; may be empty.
    std::string_view Manual;
};

// Every option, in the order --help lists them.
std::span<const Option> Options();

// The option's spellings, one by one.
std::vector<std::string_view> SpellingsOf(const Option& option);

// The option one of whose spellings is `name`; nothing for an unknown name.
const Option* OptionNamed(std::string_view name);

// The name --mode takes for a display mode.
std::string_view NameOfMode(screen::DisplayMode mode);

// A palette index 0..127 or #rrggbb.
std::optional<TColor> ParseColor(std::string_view text);

// --ink and --paper given as palette indexes, in the palette --palette named.
void ResolvePaletteIndexes(Reading& reading);

// Names the command line takes in any case, as they are compared.
std::string Lowered(std::string_view text);

}  // namespace convert
