/*
 * Carries out the commands on a project's list of screens: adding, copying, renaming, deleting,
 * stepping through them and choosing the set a screen is shown in. Most ask through a dialog
 * first, and a cancelled dialog changes nothing. They work by the current screen's index, and new
 * screens go in directly after it. Changing the set goes through the screen's own history, while
 * the other commands call the project or the screen directly.
 */
#include "designer/ScreenCommands.h"

#include "core/screen/Screen.h"
#include "designer/DesignerFormUi.h"
#include "document/PlacingState.h"
#include "document/ProjectDocument.h"
#include "document/ProjectSteps.h"
#include "platform/Dialogs.h"

// Tries the names in turn until no screen has one, so a gap in the numbers is filled. With
// numberTheFirst, "Screen" gives "Screen 1", then "Screen 2"; without it, "Title copy" is tried
// bare and "Title copy 2" comes next. It ends because the project has finitely many screens.
QString UnusedScreenName(const ProjectDocument& project, const QString& stem, bool numberTheFirst)
{
    for (int number = 1;; ++number) {
        const QString name = number == 1 && !numberTheFirst ? stem : stem + ' ' + QString::number(number);
        bool used = false;
        for (int i = 0; i < project.ScreenCount() && !used; ++i)
            used = project.ScreenAt(i).Name() == name;
        if (!used)
            return name;
    }
}

ScreenCommands::ScreenCommands(ProjectDocument& project, const PlacingState& placing, const DesignerFormUi& ui,
                               QWidget* window)
    : QObject(window), project_(project), placing_(placing), ui_(ui), window_(window)
{
    connect(ui_.NewScreenAction, &QAction::triggered, this, &ScreenCommands::NewScreen);
    connect(ui_.DuplicateScreenAction, &QAction::triggered, this, &ScreenCommands::DuplicateScreen);
    connect(ui_.RenameScreenAction, &QAction::triggered, this, &ScreenCommands::RenameScreen);
    connect(ui_.DeleteScreenAction, &QAction::triggered, this, &ScreenCommands::DeleteScreen);
    connect(ui_.ScreenSetAction, &QAction::triggered, this, &ScreenCommands::ChooseScreenSet);
    connect(ui_.NextScreenAction, &QAction::triggered, this, [this] { StepScreen(1); });
    connect(ui_.PreviousScreenAction, &QAction::triggered, this, [this] { StepScreen(-1); });
    connect(&project_, &ProjectDocument::screensChanged, this, &ScreenCommands::ShowEnabled);
    // Nothing has been signalled yet, so the first state is set here.
    ShowEnabled();
}

void ScreenCommands::ShowEnabled()
{
    const bool several = project_.ScreenCount() > 1;
    ui_.DeleteScreenAction->setEnabled(several);
    ui_.NextScreenAction->setEnabled(several);
    ui_.PreviousScreenAction->setEnabled(several);
}

// A new screen is blank in the colour cells are placed in, on the current screen's
// background and in its display settings, so a project's screens start alike.
void ScreenCommands::NewScreen()
{
    const std::optional<NewScreenRequest> request = CurrentDialogs().AskNewScreen(
        window_, {UnusedScreenName(project_, "Screen", true), screen::ColumnCount, screen::RowCount});
    if (!request)
        return;
    screen::ScreenData blank = screen::BlankScreen(request->Width, request->Height, 32, placing_.PlacedColor(), 0);
    // The look is taken over before the insertion, so the screen enters the project complete.
    screen::TakeLook(blank, project_.Screen().Look());
    project_.InsertScreen(project_.CurrentScreen() + 1, request->Name, blank);
}

// The list's commands act on the current screen, also while the tile sheet is shown in
// its place; a map's copy is a map of the same tiles.
void ScreenCommands::DuplicateScreen()
{
    const ScreenDocument& current = project_.ScreenAt(project_.CurrentScreen());
    const int after = project_.CurrentScreen() + 1;
    const QString name = UnusedScreenName(project_, current.Name() + " copy", false);
    // A map is passed on as its tile map with its look beside it; inserting its data as a plain
    // screen would lose the link to the tiles.
    if (const std::optional<tiles::TileMap> map = current.Map())
        project_.InsertMap(after, name, *map, current.Look());
    else
        project_.InsertScreen(after, name, current.Data());
}

void ScreenCommands::RenameScreen()
{
    ScreenDocument& current = project_.ScreenAt(project_.CurrentScreen());
    const std::optional<QString> name = CurrentDialogs().EditText(window_, "Rename screen", "Name:", current.Name());
    // Spaces around the name are cut off, and a name of nothing but spaces leaves the old one.
    if (name && !name->trimmed().isEmpty())
        current.SetName(name->trimmed());
}

void ScreenCommands::DeleteScreen()
{
    // The action is disabled for a single screen, but the rule is kept here as well: a project
    // keeps at least one screen, and StepScreen divides by their number.
    if (project_.ScreenCount() == 1)
        return;
    const QString name = project_.ScreenAt(project_.CurrentScreen()).Name();
    if (CurrentDialogs().Confirm(window_, "Delete the screen \"" + name + "\"? It cannot be brought back."))
        project_.RemoveScreen(project_.CurrentScreen());
}

// The rows of the list are the set numbers, with one more row for a copy: with three sets, rows 0
// to 2 choose a set and row 3 the copy. The names must therefore be added in set order.
void ScreenCommands::ChooseScreenSet()
{
    ScreenDocument& current = project_.ScreenAt(project_.CurrentScreen());
    QStringList sets;
    for (int number = 0; number < project_.SetCount(); ++number)
        sets << project_.SetAt(number).Name();
    sets << "A copy of \"" + current.ShownIn().Name() + "\" for this screen alone";
    const std::optional<int> chosen = CurrentDialogs().ChooseItem(
        window_, "Character set", "The screen \"" + current.Name() + "\" is shown in:", sets,
        project_.SetNumberOf(current.ShownIn()));
    // Choosing the set already in use makes no step in the history.
    if (!chosen || *chosen == project_.SetNumberOf(current.ShownIn()))
        return;
    if (*chosen < project_.SetCount()) {
        current.History().push(new ShowInSetStep("Character set", project_, current, project_.SetAt(*chosen)));
        return;
    }
    // The copy is filled completely before the step takes ownership of it. Its export address is
    // set separately, as Load is not given it.
    auto copy = std::make_unique<SetDocument>();
    copy->Load(current.ShownIn().Bytes(), current.Name() + " set", {});
    copy->SetExportAddress(current.ShownIn().ExportAddress());
    current.History().push(new ShowInSetStep("Character set", project_, current, std::move(copy)));
}

void ScreenCommands::StepScreen(int by)
{
    const int count = project_.ScreenCount();
    // In C++ the remainder of a negative number is not positive, so count is added and the
    // remainder taken again. Of three screens, stepping back from 0 gives -1, then 2; stepping on
    // from 2 gives 0.
    project_.SetCurrentScreen(((project_.CurrentScreen() + by) % count + count) % count);
}
