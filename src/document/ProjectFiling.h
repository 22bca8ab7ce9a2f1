#pragma once

#include "core/formats/Project.h"

#include <QString>

class ProjectDocument;

// The project's sets and screens as a project file holds them, and back again.
namespace projectfiling {

// The set, its name and export address, every screen in the project's order, and the
// chunks a newer version wrote that this one keeps.
project::Project ProjectOf(const ProjectDocument& documents);

// Replaces the set and every screen with the project's, each with a history of its own
// that starts at a saved state, the first screen current, the project kept in `path`.
void LoadProject(ProjectDocument& documents, const project::Project& project, const QString& path);

}  // namespace projectfiling
