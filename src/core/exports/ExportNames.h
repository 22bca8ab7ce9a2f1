#pragma once

#include <string>
#include <vector>

// Names the exports of many screens make from the screens' own names: file names and
// assembler labels that hold only characters safe everywhere and never repeat.
namespace exportnames {

// A file name without its extension for each name, in order: letters, digits, '-' and
// '_' kept, every other run of characters one '_', "screen" for a name left empty; a
// name met before, in any case, gets "-2", "-3", ... so none overwrites another even on
// a file system that ignores case.
std::vector<std::string> FileStems(const std::vector<std::string>& names);

// A label for each name, in order, that every assembler takes: lower-case letters,
// digits and '_', starting with a letter ("screen_" put before one that does not), a
// name met before getting "_2", "_3", ...
std::vector<std::string> Labels(const std::vector<std::string>& names);

}  // namespace exportnames
