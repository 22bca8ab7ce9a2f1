/*
 * Copies the project's documents into the plain value a project file holds, and fills the
 * documents from such a value. Saving only reads the documents. Loading goes in a fixed order: the
 * sets, then the screens that name them by number, and the saved mark last.
 */
#include "document/ProjectFiling.h"

#include "document/ProjectDocument.h"

namespace projectfiling {

project::Project ProjectOf(const ProjectDocument& documents)
{
    project::Project made;
    const SetDocument& first = documents.SetAt(0);
    made.Set = first.Bytes();
    made.SetName = first.Name().toStdString();
    made.ExportAddress = first.ExportAddress().toStdString();
    // The first set has fields of its own, so set number 3 stands at OtherSets[2]; the screens'
    // numbers below count the first set as 0.
    for (int number = 1; number < documents.SetCount(); ++number) {
        const SetDocument& set = documents.SetAt(number);
        made.OtherSets.push_back(
            {.Set = set.Bytes(), .Name = set.Name().toStdString(), .ExportAddress = set.ExportAddress().toStdString()});
    }
    made.Screens.reserve(std::size_t(documents.ScreenCount()));
    for (int i = 0; i < documents.ScreenCount(); ++i) {
        const ScreenDocument& screen = documents.ScreenAt(i);
        made.Screens.push_back({screen.Name().toStdString(), screen.Data(), screen.Map(),
                                std::size_t(documents.SetNumberOf(screen.ShownIn()))});
    }
    made.Unknown = documents.KeptChunks();
    made.Animations = documents.KeptAnimations().Played;
    made.Cycles = documents.KeptAnimations().Cycles;
    made.Tiles = documents.Tiles();
    return made;
}

void LoadProject(ProjectDocument& documents, const project::Project& project, const QString& path)
{
    // The first set is loaded in place, as ReplaceOtherSets keeps that document and replaces those
    // after it.
    SetDocument& first = documents.SetAt(0);
    // A project keeps no .chr of its sets: File > Save asks where to write one.
    first.Load(project.Set, QString::fromStdString(project.SetName), {});
    first.SetExportAddress(QString::fromStdString(project.ExportAddress));
    std::vector<std::unique_ptr<SetDocument>> others;
    for (const project::OtherSet& read : project.OtherSets) {
        others.push_back(std::make_unique<SetDocument>());
        others.back()->Load(read.Set, QString::fromStdString(read.Name), {});
        others.back()->SetExportAddress(QString::fromStdString(read.ExportAddress));
    }
    // Must come before ReplaceScreens, which looks up each screen's set by its number.
    documents.ReplaceOtherSets(std::move(others));
    std::vector<ProjectDocument::NamedScreen> screens;
    screens.reserve(project.Screens.size());
    for (const project::ProjectScreen& screen : project.Screens)
        screens.push_back({QString::fromStdString(screen.Name), screen.Data, screen.Map, int(screen.SetNumber)});
    documents.ReplaceScreens(screens, project.Unknown, project.Tiles);
    documents.KeepAnimations({project.Animations, project.Cycles});
    // Comes last, so that everything loaded above counts as saved under `path`.
    documents.MarkProjectSaved(path);
}

}  // namespace projectfiling
