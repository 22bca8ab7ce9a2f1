#include "document/EditorProject.h"

#include "document/ProjectDocument.h"

namespace editorproject {

project::Project ProjectOf(const ProjectDocument& editor)
{
    project::Project made;
    const SetDocument& set = editor.Set();
    made.Set = set.Bytes();
    made.SetName = set.Name().toStdString();
    made.ExportAddress = set.ExportAddress().toStdString();
    made.Screens.reserve(std::size_t(editor.ScreenCount()));
    for (int i = 0; i < editor.ScreenCount(); ++i) {
        const ScreenDocument& screen = editor.ScreenAt(i);
        made.Screens.push_back({screen.Name().toStdString(), screen.Data(), screen.Map()});
    }
    made.Unknown = editor.KeptChunks();
    made.Tiles = editor.Tiles();
    return made;
}

void LoadProject(ProjectDocument& editor, const project::Project& project, const QString& path)
{
    SetDocument& set = editor.Set();
    // A project keeps no .chr of the set: File > Save asks where to write one.
    set.Load(project.Set, QString::fromStdString(project.SetName), {});
    set.SetExportAddress(QString::fromStdString(project.ExportAddress));
    std::vector<ProjectDocument::NamedScreen> screens;
    screens.reserve(project.Screens.size());
    for (const project::ProjectScreen& screen : project.Screens)
        screens.push_back({QString::fromStdString(screen.Name), screen.Data, screen.Map});
    editor.ReplaceScreens(screens, project.Unknown, project.Tiles);
    editor.MarkProjectSaved(path);
}

}  // namespace editorproject
