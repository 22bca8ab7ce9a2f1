// Every command that means something else on each kind of grid, chosen as a user
// chooses it on a screen, a map and the tile sheet: what it does there, or that it is
// disabled and, where another way reaches it, why.
#include "Forms.h"
#include "platform/ScreenClipboard.h"
#include "tools/ToolBox.h"
#include "tools/ToolTable.h"

#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }

// A map of 3 x 2 tiles of 2 x 2 cells, made current; tile 1 shows character 1.
void ShowMap()
{
    // Four entries make a tile: the first four are tile 0 of character 32, the next four tile 1 of
    // character 1, with colour codes 0 and 2. The set is applied before the map is inserted, since
    // the map names tiles of it.
    tiles::TileSet set;
    set.Codes = {32, 32, 32, 32, 1, 1, 1, 1};
    set.ColorCodes = {0, 0, 0, 0, 2, 2, 2, 2};
    TheProject().TileSet().Apply(set);
    TheProject().InsertMap(1, "Level", tiles::BlankMap(3, 2, 1), TheProject().Screen().Look());
}

void ShowGrid(const QString& kind)
{
    // The designer opens on a screen, so that kind needs nothing. The tile sheet is shown with the
    // map inserted too, so both other kinds have a map at index 1.
    if (kind == "screen")
        return;
    ShowMap();
    if (kind == "tile sheet")
        TheProject().EditTiles(true);
}

QString UndoText() { return TheProject().Screen().History().undoText(); }

QString FirstError(const FormsFixture& forms)
{
    // The part before the first comma is compared, so a row need not repeat the whole message. A
    // text without a comma is kept whole.
    return forms.dialogs.errors.isEmpty() ? QString("no error") : forms.dialogs.errors.first().section(',', 0, 0);
}

void SelectAll() { Action("SelectAllAction")->trigger(); }

// What a command does once chosen, in a few words the table compares.
using Command = std::function<QString(FormsFixture&)>;

// The test calls Control first, and Run only if what Control returned is enabled. Control may
// prepare the grid; Run returns the text that the table's outcome is compared with.
struct GridCommand {
    // The control that chooses it, which is disabled where the grid lacks the command.
    std::function<QObject*()> Control;
    Command Run;
};

QString Clear(FormsFixture& forms)
{
    forms.dialogs.confirmAnswers = {true};
    QTest::mouseClick(Find<QToolButton>(DesignerForm(), "ClearWithSpacesButton"), Qt::LeftButton);
    return UndoText();
}

// The commands that act on a selection are chosen with the whole grid selected.
QObject* SelectedAndThen(const char* action)
{
    // Selecting belongs to finding the control, not to Run: whether the action is enabled is
    // checked before Run, and by then the selection has to be there.
    SelectAll();
    return Action(action);
}

QString CutOrDelete(const char* action)
{
    Action(action)->trigger();
    return UndoText();
}

QString CopiedRegion()
{
    Action("CopyAction")->trigger();
    // The offer is kept in a variable because get_if returns a pointer into it. Width and height
    // count the grid's own units: a map gives 3 x 2 tiles, not 6 x 4 cells. An offer of another
    // kind gives "nothing".
    const ClipboardOffer offer = OfferOnClipboard(TheProject().Screen().PlacesTiles());
    const auto* brush = std::get_if<screentools::Brush>(&offer);
    return brush ? QString("a region of %1 x %2").arg(brush->Width).arg(brush->Height) : QString("nothing");
}

QString Paste()
{
    SelectAll();
    // Called for what it puts on the clipboard; its text is dropped. The test has already checked
    // that Paste is enabled, so that check does not rest on this copy.
    CopiedRegion();
    Action("PasteAction")->trigger();
    return DesignerForm()->findChild<tools::ToolBox*>()->HoldsBrush() ? QString("a brush to stamp")
                                                                      : QString("no brush");
}

QString Resize(FormsFixture& forms)
{
    forms.dialogs.resizeAnswers = {ResizeRequest{4, 4}};
    Action("ResizeScreenAction")->trigger();
    // The recorded question holds the size before the change, so a map gives "Resize map from 3 x
    // 2 tiles". value(0) is empty if nothing was asked, and the row then fails instead of reading
    // past the list.
    return UndoText() + " from " + forms.dialogs.resizeQuestions.value(0);
}

// A command that starts with a file dialog, answered with Cancel.
QString AsksForAFile(FormsFixture& forms, const char* action)
{
    forms.dialogs.fileAnswers = {std::nullopt};
    Action(action)->trigger();
    // The dialog is answered with Cancel, so its having been asked for is the proof that the
    // command got that far. Without a dialog the first error is the outcome, as for Save as on a
    // map.
    const qsizetype asked = forms.dialogs.openDialogs.size() + forms.dialogs.saveDialogs.size();
    return asked == 1 ? QString("asks for a file") : FirstError(forms);
}

QString TypeText()
{
    const int textTool = tools::TextToolRow();
    DesignerForm()->findChild<tools::ToolBox*>()->Choose(textTool);
    // The tool is chosen before the click, or the click would go to whichever tool was in use. The
    // key then goes to the grid's image, not to the window.
    ClickCell(0, 0);
    QTest::keyClicks(Find(DesignerForm(), "ScreenImage"), "A");
    return UndoText();
}

QString Optimise(FormsFixture& forms)
{
    forms.dialogs.optimiseAnswers = {std::nullopt};
    Action("OptimiseCharactersAction")->trigger();
    return forms.dialogs.optimiseDialogs == 1 ? QString("asks how") : FirstError(forms);
}

const std::map<QString, GridCommand>& Commands()
{
    // The lambdas keep the bare pointer, which works for the string literals passed here. The
    // action is looked up at each call, since the table of commands is built once while each row
    // makes its own FormsFixture.
    const auto action = [](const char* name) { return [name]() -> QObject* { return Action(name); }; };
    static const std::map<QString, GridCommand> commands{
        {"Clear",
         {[] { return static_cast<QObject*>(Find<QToolButton>(DesignerForm(), "ClearWithSpacesButton")); }, Clear}},
        {"Cut", {[] { return SelectedAndThen("CutAction"); }, [](FormsFixture&) { return CutOrDelete("CutAction"); }}},
        {"Delete",
         {[] { return SelectedAndThen("DeleteAction"); }, [](FormsFixture&) { return CutOrDelete("DeleteAction"); }}},
        {"Copy", {[] { return SelectedAndThen("CopyAction"); }, [](FormsFixture&) { return CopiedRegion(); }}},
        {"Paste", {action("PasteAction"), [](FormsFixture&) { return Paste(); }}},
        {"Resize", {action("ResizeScreenAction"), Resize}},
        {"Open", {action("OpenAction"), [](FormsFixture& forms) { return AsksForAFile(forms, "OpenAction"); }}},
        {"Import prg",
         {action("ImportPrgAction"), [](FormsFixture& forms) { return AsksForAFile(forms, "ImportPrgAction"); }}},
        {"Import image",
         {action("ImportImageAction"), [](FormsFixture& forms) { return AsksForAFile(forms, "ImportImageAction"); }}},
        {"Save as", {action("SaveAsAction"), [](FormsFixture& forms) { return AsksForAFile(forms, "SaveAsAction"); }}},
        {"Type text", {action("TextToolAction"), [](FormsFixture&) { return TypeText(); }}},
        {"Optimise characters", {action("OptimiseCharactersAction"), Optimise}},
    };
    return commands;
}

bool IsEnabled(QObject* control)
{
    if (auto* action = qobject_cast<QAction*>(control))
        return action->isEnabled();
    return qobject_cast<QWidget*>(control)->isEnabled();
}

}  // namespace

class GridCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void everyCommandOnEachKindOfGrid_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("outcome");
        const auto row = [](const char* kind, const char* command, const char* outcome) {
            QTest::newRow(qPrintable(QString("%1: %2").arg(kind, command))) << kind << command << outcome;
        };
        row("screen", "Clear", "Clear screen");
        row("map", "Clear", "Clear screen");
        row("tile sheet", "Clear", "disabled");
        for (const char* kind : {"screen", "map", "tile sheet"}) {
            row(kind, "Cut", "Cut");
            row(kind, "Delete", "Delete");
            row(kind, "Paste", "a brush to stamp");
        }
        row("screen", "Copy", "a region of 40 x 25");
        row("map", "Copy", "a region of 3 x 2");
        row("tile sheet", "Copy", "a region of 32 x 32");
        row("screen", "Resize", "Resize screen from 40 x 25");
        row("map", "Resize", "Resize map from 3 x 2 tiles");
        row("tile sheet", "Resize", "disabled");
        for (const char* command : {"Open", "Import prg", "Import image"}) {
            row("screen", command, "asks for a file");
            row("map", command, "disabled");
            row("tile sheet", command, "disabled");
        }
        row("screen", "Save as", "asks for a file");
        // 3 x 2 tiles of 2 x 2 cells make 6 x 4 cells, a size that Save as refuses before it asks
        // for a file; the same goes for the sheet's 32 x 32.
        row("map", "Save as", "The screen is 6 × 4 cells");
        row("tile sheet", "Save as", "The screen is 32 × 32 cells");
        row("screen", "Type text", "Type");
        row("map", "Type text", "disabled");
        row("tile sheet", "Type text", "Type");
        row("screen", "Optimise characters", "asks how");
        row("map", "Optimise characters", "disabled");
        row("tile sheet", "Optimise characters", "disabled");
    }

    void everyCommandOnEachKindOfGrid()
    {
        QFETCH(QString, kind);
        QFETCH(QString, command);
        QFETCH(QString, outcome);
        FormsFixture forms;
        OpenDesigner();
        ShowGrid(kind);
        // at() throws for a command missing from the map, so a misspelt row does not pass unseen.
        const GridCommand& chosen = Commands().at(command);
        const bool enabled = IsEnabled(chosen.Control());
        QCOMPARE(enabled ? chosen.Run(forms) : QString("disabled"), outcome);
    }

    // A screen's file reaches a grid of tiles by a drop or Open recent too, past the
    // disabled menu item: it is refused with what the grid holds instead.
    void aScreenFileIsRefusedByAGridOfTiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("map") << "map"
                             << "A .scr file holds cells, and a map holds tiles. Choose a screen to read it into.";
        QTest::newRow("tile sheet")
            << "tile sheet"
            << "A .scr file holds cells, and the tile sheet holds tiles. Choose a screen to read it into.";
    }

    void aScreenFileIsRefusedByAGridOfTiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        FormsFixture forms;
        OpenDesigner();
        ShowGrid(kind);
        const std::optional<tiles::TileMap> before = TheProject().ScreenAt(1).Map();
        // The path does not exist, so the refusal being the one error shows that the grid is
        // checked before the file is read.
        QVERIFY(!DesignerForm()->OpenScreenFile("/nonexistent/screen.scr"));
        QCOMPARE(forms.dialogs.errors, QStringList{refusal});
        QCOMPARE(TheProject().ScreenAt(1).Map(), before);
    }
};

QTEST_MAIN(GridCommandsTest)
#include "GridCommandsTest.moc"
