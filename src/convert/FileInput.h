#pragma once

#include "convert/CommandLine.h"
#include "core/base/Result.h"
#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The converter's inputs read as the windows read them: a set, a screen, a program file,
// a stream or a picture, each with the notes the user should read.
namespace convert {

// What an input file holds: a set, or a screen with the set it is drawn with.
struct Document {
    charset::Bytes Set{};
    std::optional<screen::ScreenData> Screen;
    // Whether the input said how the screen is shown; the command line's mode and
    // colours are for screens that did not.
    bool OwnDisplay = false;
    // The screen among those of a project input, for a message about it.
    std::string Label = "the screen";
};

using Read = Result<Document>;

// A set file named `name`: more than a set is refused, less is read over an empty set as
// the editor reads it, with a note unless it holds the machine's 128 characters.
Result<charset::Bytes> ReadSetFile(const std::string& name, std::span<const std::uint8_t> file,
                                   std::vector<std::string>& notes);
// A .scr file named `name`.
Read ReadScreenFile(const std::string& name, std::span<const std::uint8_t> file, const charset::Bytes& drawnWith,
                    std::vector<std::string>& notes);
// Whether the command line names a mode or a colour of the screen.
bool GivesDisplay(const Request& request);
// The command line's mode and colours, the rest as a new screen has them.
screen::DisplaySettings DisplayOf(const Request& request, std::uint8_t backColor);
// The input as the request's format reads it; screens drawn with `drawnWith`.
Read ReadInput(const Request& request, std::span<const std::uint8_t> input, const charset::Bytes& drawnWith,
               std::vector<std::string>& notes);

}  // namespace convert
