#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

// A Petmate workspace's JSON as the reader takes it: only the fields it reads are
// built, so that whatever else a file holds costs no memory however large it is;
// what was passed over is kept by name alone, for the note that says it is not kept.
namespace petmate {

struct ParsedWorkspace {
    nlohmann::json Json;
    // The names of the fields passed over: the workspace's own, and each framebuf's
    // (its cells' as "the cells' NAME"), by the framebuf's place in the list.
    std::set<std::string> WorkspaceFields;
    std::vector<std::set<std::string>> FramebufFields;
};

// Text that is no JSON throws FileFormatError naming the line and column where it
// goes wrong.
ParsedWorkspace ParseWorkspace(std::span<const std::uint8_t> file);

}  // namespace petmate
