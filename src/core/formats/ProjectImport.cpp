/*
 * Builds new projects from a Petmate workspace or an imported tile map. Both functions fill a
 * fresh project, take from the given one only what the import lacks, and pass the importer's notes
 * on.
 */
#include "core/formats/ProjectImport.h"

#include "core/formats/ProjectTiles.h"

namespace projectimport {

namespace {

// Counts from 1, so the nameless screen at index 2 becomes "Screen 3".
std::string ScreenName(const petmate::Workspace& workspace, std::size_t index)
{
    const std::string& name = workspace.Screens[index].Name;
    if (!name.empty())
        return name;
    std::string numbered = "Screen ";
    numbered.append(std::to_string(index + 1));
    return numbered;
}

}  // namespace

ImportedProject ProjectFromWorkspace(const petmate::Workspace& workspace, const project::Project& set)
{
    ImportedProject imported;
    project::Project& made = imported.Project;
    made.Set = set.Set;
    made.SetName = set.SetName;
    made.ExportAddress = set.ExportAddress;
    // The font replaces the set's bytes and name together, while the export address stays that of
    // the given project.
    if (workspace.Font) {
        made.Set = workspace.Font->Bytes;
        made.SetName = workspace.Font->Name;
    }
    for (std::size_t i = 0; i < workspace.Screens.size(); ++i)
        made.Screens.push_back({ScreenName(workspace, i), workspace.Screens[i].Data});
    imported.Notes = workspace.Notes;
    return imported;
}

ImportedProject ProjectFromMap(const tileimport::ImportedMap& map, const std::string& name, const project::Project& set)
{
    ImportedProject imported;
    project::Project& made = imported.Project;
    made.Set = map.Set;
    made.SetName = name;
    made.ExportAddress = set.ExportAddress;
    made.Tiles = map.Tiles;
    // This single blank cell only carries the map's background and display settings into
    // MapSeenByOlderVersions, which makes the screen's cells from the map and its tiles.
    screen::ScreenData look = screen::BlankScreen(1, 1, tiles::BlankCode, 0, map.BackColor);
    look.Display = map.Display;
    project::ProjectScreen screen{.Name = name, .Data = {}, .Map = map.Map};
    screen.Data = project::tilechunks::MapSeenByOlderVersions(map.Tiles, map.Map, look);
    made.Screens.push_back(std::move(screen));
    imported.Notes = map.Notes;
    return imported;
}

}  // namespace projectimport
