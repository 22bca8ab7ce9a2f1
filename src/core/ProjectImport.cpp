/*
 * Builds a project from a Petmate workspace. The set, its name and the export address come from a
 * second project, and the workspace's own font, when it has one, replaces the first two. The
 * workspace's notes are carried along, followed by one more when screens used built-in fonts.
 */
#include "core/ProjectImport.h"

#include <map>

namespace projectimport {

namespace {

// An unnamed screen is called by its place counted from 1, so index 0 gives "Screen 1".
std::string ScreenName(const petmate::Workspace& workspace, std::size_t index)
{
    const std::string& name = workspace.Screens[index].Name;
    return name.empty() ? "Screen " + std::to_string(index + 1) : name;
}

// "Screens 1 and 3 use Petmate's built-in font upper, ..." in the order of the fonts.
std::string BuiltInFontNote(const petmate::Workspace& workspace)
{
    std::map<std::string, std::vector<std::string>> screensOfFont;
    for (const petmate::BuiltInFontUse& use : workspace.BuiltInFonts)
        screensOfFont[use.Font].push_back("\"" + ScreenName(workspace, use.Screen) + "\"");
    std::string note;
    for (const auto& [font, screens] : screensOfFont) {
        std::string list;
        // Three screens a, b and c are listed as "a", "b" and "c".
        for (std::size_t i = 0; i < screens.size(); ++i)
            list += (i == 0 ? "" : i + 1 == screens.size() ? " and " : ", ") + screens[i];
        note += (note.empty() ? "" : "; ") + list + " used Petmate's built-in font " + font;
    }
    // Reads as a sentence only when at least one font was used, which the caller checks.
    return note + ", which is not carried over: those screens show the current set";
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

}  // namespace projectimport
