#pragma once

#include "convert/CommandLine.h"
#include "core/base/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The converter's work between reading and writing files: the bytes of the input (and
// of the set a screen is drawn with) become the bytes of each output, through the same
// core functions the windows call.
namespace convert {

struct OutputFile {
    std::string Path;
    std::vector<std::uint8_t> Bytes;
};

struct Converted {
    std::vector<OutputFile> Outputs;
    // What the user should know about a conversion that succeeded.
    std::vector<std::string> Notes;
};

// Why a conversion did not happen, and whether the command line asked the input for
// what it does not hold (a --screen it has no screen for), which ends as a wrong command
// line does.
struct Refusal {
    Refusal(std::string reason, bool byCommandLine = false) : Reason(std::move(reason)), ByCommandLine(byCommandLine) {}

    std::string Reason;
    bool ByCommandLine;
};

using Outcome = Result<Converted, Refusal>;

// Fails with "FILE: reason", naming the file the reason is about, or with the option.
// `addedScreens` are the bytes of the request's AddedScreens, in their order.
Outcome Convert(const Request& request, std::span<const std::uint8_t> input, std::span<const std::uint8_t> charset,
                std::span<const std::vector<std::uint8_t>> addedScreens = {});

}  // namespace convert
