#pragma once

#include "core/formats/PetmateFile.h"
#include "core/formats/Project.h"
#include "core/formats/TileImport.h"

#include <string>
#include <vector>

// Other editors' files made into projects.
namespace projectimport {

struct ImportedProject {
    project::Project Project;
    // What could not be carried over or needs saying, each a sentence without its full
    // stop, for one message after opening.
    std::vector<std::string> Notes;
};

// A Petmate workspace as a project: every screen in the workspace's order (one without a
// name called "Screen N" after its place), the custom font as the set, and otherwise
// `set`, kept as it is, for the screens of the built-in fonts, which the notes name.
ImportedProject ProjectFromWorkspace(const petmate::Workspace& workspace, const project::Project& set);

// A CharPad or VChar64 map as a project of one map named `name`, its set and tiles, with
// the export address of `set`, kept as it is.
ImportedProject ProjectFromMap(const tileimport::ImportedMap& map, const std::string& name,
                               const project::Project& set);

}  // namespace projectimport
