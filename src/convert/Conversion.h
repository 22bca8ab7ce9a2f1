#pragma once

#include "convert/CommandLine.h"
#include "core/Result.h"

#include <cstdint>
#include <span>
#include <string>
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

// Fails with "FILE: reason", naming the file the reason is about.
Result<Converted> Convert(const Request& request, std::span<const std::uint8_t> input,
                          std::span<const std::uint8_t> charset);

}  // namespace convert
