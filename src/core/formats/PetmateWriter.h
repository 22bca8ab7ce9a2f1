#pragma once

#include "core/base/Result.h"
#include "core/formats/Project.h"

#include <cstdint>
#include <string>
#include <vector>

// Writing a project as a Petmate workspace (.petmate), so that a Petmate user takes the
// screens on in the PETSCII editor: every Standard screen as a C16 screen of its size,
// with its name, its codes and colour bytes whole (bit 7 flashing, as Petmate 9 reads a
// C16 screen's colours), its background and border, drawn in its set as a custom font
// (one for each set the screens are drawn in).
namespace petmate {

// The workspace, how many screens it holds, and the one sentence, with its full stop,
// that names the project's screens it could not hold ("... so the Multicolour screen
// \"title\" and the map \"level\" were not written.", animations too); empty when it holds
// them all.
struct WrittenWorkspace {
    std::vector<std::uint8_t> Bytes;
    std::size_t Screens = 0;
    std::string LeftOut;
};

// Fails with the sentence that says so when no screen of the project can be written.
Result<WrittenWorkspace> WriteWorkspace(const project::Project& project);

}  // namespace petmate
