#include "designer/ScreenCommands.h"

#include "core/screen/Screen.h"
#include "designer/DesignerFormUi.h"
#include "document/PlacingState.h"
#include "document/ProjectDocument.h"
#include "document/ProjectSteps.h"
#include "platform/Dialogs.h"

QString UnusedScreenName(const ProjectDocument& editor, const QString& stem, bool numberTheFirst)
{
    for (int number = 1;; ++number) {
        const QString name = number == 1 && !numberTheFirst ? stem : stem + ' ' + QString::number(number);
        bool used = false;
        for (int i = 0; i < editor.ScreenCount() && !used; ++i)
            used = editor.ScreenAt(i).Name() == name;
        if (!used)
            return name;
    }
}

ScreenCommands::ScreenCommands(ProjectDocument& editor, const PlacingState& placing, const DesignerFormUi& ui,
                               QWidget* window)
    : QObject(window), editor_(editor), placing_(placing), ui_(ui), window_(window)
{
    connect(ui_.NewScreenAction, &QAction::triggered, this, &ScreenCommands::NewScreen);
    connect(ui_.DuplicateScreenAction, &QAction::triggered, this, &ScreenCommands::DuplicateScreen);
    connect(ui_.RenameScreenAction, &QAction::triggered, this, &ScreenCommands::RenameScreen);
    connect(ui_.DeleteScreenAction, &QAction::triggered, this, &ScreenCommands::DeleteScreen);
    connect(ui_.ScreenSetAction, &QAction::triggered, this, &ScreenCommands::ChooseScreenSet);
    connect(ui_.NextScreenAction, &QAction::triggered, this, [this] { StepScreen(1); });
    connect(ui_.PreviousScreenAction, &QAction::triggered, this, [this] { StepScreen(-1); });
    connect(&editor_, &ProjectDocument::screensChanged, this, &ScreenCommands::ShowEnabled);
    ShowEnabled();
}

void ScreenCommands::ShowEnabled()
{
    const bool several = editor_.ScreenCount() > 1;
    ui_.DeleteScreenAction->setEnabled(several);
    ui_.NextScreenAction->setEnabled(several);
    ui_.PreviousScreenAction->setEnabled(several);
}

// A new screen is blank in the colour cells are placed in, on the current screen's
// background and in its display settings, so a project's screens start alike.
void ScreenCommands::NewScreen()
{
    const std::optional<NewScreenRequest> request = CurrentDialogs().AskNewScreen(
        window_, {UnusedScreenName(editor_, "Screen", true), screen::ColumnCount, screen::RowCount});
    if (!request)
        return;
    screen::ScreenData blank = screen::BlankScreen(request->Width, request->Height, 32, placing_.PlacedColor(), 0);
    screen::TakeLook(blank, editor_.Screen().Look());
    editor_.InsertScreen(editor_.CurrentScreen() + 1, request->Name, blank);
}

// The list's commands act on the current screen, also while the tile sheet is shown in
// its place; a map's copy is a map of the same tiles.
void ScreenCommands::DuplicateScreen()
{
    const ScreenDocument& current = editor_.ScreenAt(editor_.CurrentScreen());
    const int after = editor_.CurrentScreen() + 1;
    const QString name = UnusedScreenName(editor_, current.Name() + " copy", false);
    if (const std::optional<tiles::TileMap> map = current.Map())
        editor_.InsertMap(after, name, *map, current.Look());
    else
        editor_.InsertScreen(after, name, current.Data());
}

void ScreenCommands::RenameScreen()
{
    ScreenDocument& current = editor_.ScreenAt(editor_.CurrentScreen());
    const std::optional<QString> name = CurrentDialogs().EditText(window_, "Rename screen", "Name:", current.Name());
    if (name && !name->trimmed().isEmpty())
        current.SetName(name->trimmed());
}

void ScreenCommands::DeleteScreen()
{
    if (editor_.ScreenCount() == 1)
        return;
    const QString name = editor_.ScreenAt(editor_.CurrentScreen()).Name();
    if (CurrentDialogs().Confirm(window_, "Delete the screen \"" + name + "\"? It cannot be brought back."))
        editor_.RemoveScreen(editor_.CurrentScreen());
}

void ScreenCommands::ChooseScreenSet()
{
    ScreenDocument& current = editor_.ScreenAt(editor_.CurrentScreen());
    QStringList sets;
    for (int number = 0; number < editor_.SetCount(); ++number)
        sets << editor_.SetAt(number).Name();
    sets << "A copy of \"" + current.ShownIn().Name() + "\" for this screen alone";
    const std::optional<int> chosen = CurrentDialogs().ChooseItem(
        window_, "Character set", "The screen \"" + current.Name() + "\" is shown in:", sets,
        editor_.SetNumberOf(current.ShownIn()));
    if (!chosen || *chosen == editor_.SetNumberOf(current.ShownIn()))
        return;
    if (*chosen < editor_.SetCount()) {
        current.History().push(new ShowInSetStep("Character set", editor_, current, editor_.SetAt(*chosen)));
        return;
    }
    auto copy = std::make_unique<SetDocument>();
    copy->Load(current.ShownIn().Bytes(), current.Name() + " set", {});
    copy->SetExportAddress(current.ShownIn().ExportAddress());
    current.History().push(new ShowInSetStep("Character set", editor_, current, std::move(copy)));
}

void ScreenCommands::StepScreen(int by)
{
    const int count = editor_.ScreenCount();
    editor_.SetCurrentScreen(((editor_.CurrentScreen() + by) % count + count) % count);
}
