#include "core/formats/ProjectImport.h"

#include "core/formats/ProjectTiles.h"

#include <map>

namespace projectimport {

namespace {

std::string ScreenName(const petmate::Workspace& workspace, std::size_t index)
{
    const std::string& name = workspace.Screens[index].Name;
    if (!name.empty())
        return name;
    std::string numbered = "Screen ";
    numbered.append(std::to_string(index + 1));
    return numbered;
}

// "\"a\" and \"b\" used Petmate's built-in font upper; ..." in the order of the fonts.
// Built by appending, as GCC 12 at -O3 takes a sum of strings here for an overlapping copy.
std::string BuiltInFontNote(const petmate::Workspace& workspace)
{
    std::map<std::string, std::vector<std::size_t>> screensOfFont;
    for (const petmate::BuiltInFontUse& use : workspace.BuiltInFonts)
        screensOfFont[use.Font].push_back(use.Screen);
    std::string note;
    for (const auto& [font, screens] : screensOfFont) {
        if (!note.empty())
            note.append("; ");
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (i > 0)
                note.append(i + 1 == screens.size() ? " and " : ", ");
            note.append(1, '"').append(ScreenName(workspace, screens[i])).append(1, '"');
        }
        note.append(" used Petmate's built-in font ").append(font);
    }
    note.append(", which is not carried over: those screens show the current set");
    return note;
}

}  // namespace

ImportedProject ProjectFromWorkspace(const petmate::Workspace& workspace, const project::Project& set)
{
    ImportedProject imported;
    project::Project& made = imported.Project;
    made.Set = set.Set;
    made.SetName = set.SetName;
    made.ExportAddress = set.ExportAddress;
    if (workspace.Font) {
        made.Set = workspace.Font->Bytes;
        made.SetName = workspace.Font->Name;
    }
    for (std::size_t i = 0; i < workspace.Screens.size(); ++i)
        made.Screens.push_back({ScreenName(workspace, i), workspace.Screens[i].Data});
    imported.Notes = workspace.Notes;
    if (!workspace.BuiltInFonts.empty())
        imported.Notes.push_back(BuiltInFontNote(workspace));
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
    screen::ScreenData look = screen::BlankScreen(1, 1, tiles::BlankCode, 0, map.BackColor);
    look.Display = map.Display;
    project::ProjectScreen screen{.Name = name, .Data = {}, .Map = map.Map};
    screen.Data = project::tilechunks::MapSeenByOlderVersions(map.Tiles, map.Map, look);
    made.Screens.push_back(std::move(screen));
    imported.Notes = map.Notes;
    return imported;
}

}  // namespace projectimport
