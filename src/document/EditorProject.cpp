/*
 * Converts between the editor's live documents and one plain project value, in both directions.
 * Set 0 travels in the project's own fields and the later sets in OtherSets, so saving and loading
 * both treat the first set apart and keep the order. A screen carries the number of its set rather
 * than the set itself, which is why loading puts the sets in place before the screens and marks
 * the project saved at the very end.
 */
#include "document/EditorProject.h"

#include "document/ProjectDocument.h"

namespace editorproject {

project::Project ProjectOf(const ProjectDocument& editor)
{
    project::Project made;
    const SetDocument& first = editor.SetAt(0);
    made.Set = first.Bytes();
    made.SetName = first.Name().toStdString();
    made.ExportAddress = first.ExportAddress().toStdString();
    // Starts at 1 because set 0 is already stored: of three sets, numbers 1 and 2 become entries 0
    // and 1 of OtherSets.
    for (int number = 1; number < editor.SetCount(); ++number) {
        const SetDocument& set = editor.SetAt(number);
        made.OtherSets.push_back(
            {.Set = set.Bytes(), .Name = set.Name().toStdString(), .ExportAddress = set.ExportAddress().toStdString()});
    }
    made.Screens.reserve(std::size_t(editor.ScreenCount()));
    for (int i = 0; i < editor.ScreenCount(); ++i) {
        const ScreenDocument& screen = editor.ScreenAt(i);
        made.Screens.push_back({screen.Name().toStdString(), screen.Data(), screen.Map(),
                                std::size_t(editor.SetNumberOf(screen.ShownIn()))});
    }
    made.Unknown = editor.KeptChunks();
    made.Tiles = editor.Tiles();
    return made;
}

void LoadProject(ProjectDocument& editor, const project::Project& project, const QString& path)
{
    // The first set is reloaded in place, while the others are built anew and handed over
    // together.
    SetDocument& first = editor.SetAt(0);
    // A project keeps no .chr of its sets: File > Save asks where to write one.
    first.Load(project.Set, QString::fromStdString(project.SetName), {});
    first.SetExportAddress(QString::fromStdString(project.ExportAddress));
    std::vector<std::unique_ptr<SetDocument>> others;
    for (const project::OtherSet& read : project.OtherSets) {
        others.push_back(std::make_unique<SetDocument>());
        others.back()->Load(read.Set, QString::fromStdString(read.Name), {});
        others.back()->SetExportAddress(QString::fromStdString(read.ExportAddress));
    }
    editor.ReplaceOtherSets(std::move(others));
    std::vector<ProjectDocument::NamedScreen> screens;
    screens.reserve(project.Screens.size());
    for (const project::ProjectScreen& screen : project.Screens)
        screens.push_back({QString::fromStdString(screen.Name), screen.Data, screen.Map, int(screen.SetNumber)});
    // Must follow ReplaceOtherSets, since each SetNumber refers to the sets just loaded.
    editor.ReplaceScreens(screens, project.Unknown, project.Tiles);
    editor.MarkProjectSaved(path);
}

}  // namespace editorproject
