#pragma once

#include "core/base/Result.h"

#include <string>
#include <string_view>

// What the converter says about itself: the text of --help and its manual page, both
// listing the options of the one table the command line is read with.
namespace convert {

std::string HelpText();

// The manual page from its roff source: the line "@OPTIONS@" becomes the list of the
// options, "@PALETTES@" the colours of every palette --palette names and
// "@PROJECT_VERSION@" the version. Fails when the source has no line "@OPTIONS@".
Result<std::string> ManualPage(std::string_view source, std::string_view version);

}  // namespace convert
