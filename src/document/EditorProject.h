#pragma once

#include "core/formats/Project.h"

#include <QString>

class ProjectDocument;

// The editor's set and screens as a project file holds them, and back again.
namespace editorproject {

// The set, its name and export address, every screen in the editor's order, and the
// chunks a newer version wrote that this one keeps.
project::Project ProjectOf(const ProjectDocument& editor);

// Replaces the set and every screen with the project's, each with a history of its own
// that starts at a saved state, the first screen current, the project kept in `path`.
void LoadProject(ProjectDocument& editor, const project::Project& project, const QString& path);

}  // namespace editorproject
