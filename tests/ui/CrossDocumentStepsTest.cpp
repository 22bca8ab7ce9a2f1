// Edits that change several documents of a project (Import image: the screen and the set;
// Optimise characters: the set and every screen; a tidy-up of the tiles: the tile set and
// the maps it renumbers) are one step of the history they were chosen in: undo and redo
// take every document back and forth at once, and whichever of them reaches the point
// where the project was saved leaves every document it touched saved again.
#include "Forms.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QAction* DesignerItem(const char* name) { return ActionOf(DesignerForm(), name); }

// Everything a user can tell apart in the project's documents.
struct Documents {
    charset::Bytes Set;
    std::vector<screen::ScreenData> Screens;
    tiles::TileSet Tiles;

    bool operator==(const Documents&) const = default;
};

Documents Now()
{
    Documents now{TheProject().Set().Bytes(), {}, TheProject().Tiles()};
    for (int i = 0; i < TheProject().ScreenCount(); ++i)
        now.Screens.push_back(TheProject().ScreenAt(i).Data());
    return now;
}

// Each document of the project by name: "set", "sheet" (the tiles), or a screen's index.
QStringList Unsaved()
{
    QStringList unsaved;
    if (TheProject().Set().IsModified())
        unsaved << "set";
    if (TheProject().TileSheet().IsModified())
        unsaved << "sheet";
    for (int i = 0; i < TheProject().ScreenCount(); ++i)
        if (TheProject().ScreenAt(i).IsModified())
            unsaved << QString::number(i);
    return unsaved;
}

void CompareUnsaved(const QStringList& expected)
{
    QCOMPARE(Unsaved(), expected);
    QCOMPARE(MainForm()->windowTitle().endsWith(" *"), !expected.isEmpty());
    QCOMPARE(DesignerForm()->windowTitle().endsWith(" *"), !expected.isEmpty());
}

void SaveProject(FormsFixture& forms, const QString& path)
{
    forms.dialogs.fileAnswers = {path};
    ActionOf(MainForm(), "SaveProjectAsAction")->trigger();
    QCOMPARE(forms.dialogs.errors, QStringList());
    QVERIFY(!TheProject().ProjectModified());
}

void SetUpTiles(const tiles::TileSet& set)
{
    TileSheetDocument& sheet = TheProject().TileSheet();
    sheet.ChangeTiles("Set up", set);
    sheet.History().clear();
}

// A set of two letters, used twice over on the second of three screens, the third one
// current.
void TwoLettersOnThreeScreens(FormsFixture&, const QString&)
{
    charset::Bytes set{};
    for (const int code : {1, 2, 3})
        set[std::size_t(code * charset::RowsPerChar)] = code == 3 ? 0x0F : 0xF0;
    LoadIntoEditor(set);
    ProjectDocument& project = TheProject();
    screen::ScreenData second = screen::BlankScreen(4, 1, 32, 1, 113);
    second.ScreenCodes = {1, 2, 3, 1};
    project.InsertScreen(1, "Second", second);
    project.InsertScreen(2, "Third", screen::BlankScreen(2, 1, 2, 1, 113));
}

// The other screens show the set too, so the picture's characters go where `choice` says:
// 0 a set of the screen's own, 1 the characters the others leave unused.
void ImportPictureAs(FormsFixture& forms, const QString& folder, int choice)
{
    const QString picture = folder + "/screen.png";
    QVERIFY(ScreenPicture().save(picture));
    forms.dialogs.fileAnswers = {picture};
    forms.dialogs.choiceAnswers = {choice};
    forms.dialogs.pictureImportAnswers = {reduction::Settings{}};
    DesignerItem("ImportImageAction")->trigger();
}

void ImportPicture(FormsFixture& forms, const QString& folder) { ImportPictureAs(forms, folder, 1); }

void ImportPictureIntoOwnSet(FormsFixture& forms, const QString& folder) { ImportPictureAs(forms, folder, 0); }

void OptimiseCharacters(FormsFixture& forms, const QString&)
{
    forms.dialogs.optimiseAnswers = {optimise::Request{}};
    DesignerItem("OptimiseCharactersAction")->trigger();
}

// Tiles 0 and 3 are alike and tile 1 is used by no map, so that merging and removing
// both renumber the two maps beside the screen; the sheet on show.
void TilesOnTwoMaps(FormsFixture&, const QString&)
{
    SetUpTiles({.TileWidth = 1, .TileHeight = 1, .Codes = {10, 13, 11, 10}, .ColorCodes = {1, 3, 2, 1}});
    ProjectDocument& project = TheProject();
    project.InsertMap(1, "One", {.Width = 3, .Height = 1, .Tiles = {3, 2, 0}}, project.Screen().Look());
    project.InsertMap(2, "Two", {.Width = 1, .Height = 1, .Tiles = {3}}, project.Screen().Look());
    DesignerItem("EditTilesAction")->trigger();
}

void MergeIdenticalTiles(FormsFixture&, const QString&) { DesignerItem("MergeIdenticalTilesAction")->trigger(); }

void RemoveUnusedTiles(FormsFixture&, const QString&) { DesignerItem("RemoveUnusedTilesAction")->trigger(); }

using Stage = void (*)(FormsFixture&, const QString&);

struct CrossEdit {
    const char* Title;
    Stage Prepare;
    Stage Give;
    // The step's name as Edit > Undo shows it.
    const char* Step;
    // The documents it changes, as Unsaved() names them.
    QStringList Touched;
};

const CrossEdit CrossEdits[] = {
    {"Import image", TwoLettersOnThreeScreens, ImportPicture, "Import image", {"set", "2"}},
    // The set shown is then the screen's new one, saved or not as the screen's step is,
    // and gone again when undone.
    {"Import image into a set of its own", TwoLettersOnThreeScreens, ImportPictureIntoOwnSet, "Import image", {"2"}},
    {"Optimise characters",
     TwoLettersOnThreeScreens,
     OptimiseCharacters,
     "Optimise characters",
     {"set", "0", "1", "2"}},
    {"Merge identical tiles", TilesOnTwoMaps, MergeIdenticalTiles, "Merge identical tiles", {"sheet", "1", "2"}},
    {"Remove unused tiles", TilesOnTwoMaps, RemoveUnusedTiles, "Remove unused tiles", {"sheet", "1", "2"}},
};

}  // namespace

class CrossDocumentStepsTest : public QObject {
    Q_OBJECT

private slots:
    void anEditOfSeveralDocumentsIsOneStep_data()
    {
        QTest::addColumn<int>("edit");
        for (int i = 0; i < int(std::size(CrossEdits)); ++i)
            QTest::newRow(CrossEdits[i].Title) << i;
    }

    void anEditOfSeveralDocumentsIsOneStep()
    {
        QFETCH(int, edit);
        const CrossEdit& cross = CrossEdits[edit];
        FormsFixture forms;
        QTemporaryDir folder;
        const QString project = folder.filePath("game.mosaikon");
        OpenDesigner();
        cross.Prepare(forms, folder.path());
        SaveProject(forms, project);
        const Documents before = Now();

        cross.Give(forms, folder.path());
        const Documents after = Now();
        QVERIFY(after != before);
        CompareUnsaved(cross.Touched);
        QCOMPARE(DesignerItem("UndoAction")->text(), "&Undo " + QString(cross.Step));

        // Undone to the save, every document is saved again.
        DesignerItem("UndoAction")->trigger();
        QVERIFY(Now() == before);
        CompareUnsaved({});
        DesignerItem("RedoAction")->trigger();
        QVERIFY(Now() == after);
        CompareUnsaved(cross.Touched);

        // Saved after it, redone to the save.
        SaveProject(forms, project);
        DesignerItem("UndoAction")->trigger();
        CompareUnsaved(cross.Touched);
        DesignerItem("RedoAction")->trigger();
        CompareUnsaved({});

        // Saved before it again, undone to the save: quitting asks nothing.
        DesignerItem("UndoAction")->trigger();
        SaveProject(forms, project);
        DesignerItem("RedoAction")->trigger();
        CompareUnsaved(cross.Touched);
        DesignerItem("UndoAction")->trigger();
        CompareUnsaved({});
        ActionOf(MainForm(), "ExitAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations, QStringList());
        QVERIFY(!MainForm()->isVisible());
    }

    // A step undone and then replaced by another can never be redone, so a document it
    // touched that was saved with it stays unsaved.
    void aDocumentSavedWithAStepNoLongerReachableStaysUnsaved()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        TwoLettersOnThreeScreens(forms, folder.path());
        OptimiseCharacters(forms, folder.path());
        SaveProject(forms, folder.filePath("game.mosaikon"));
        DesignerItem("UndoAction")->trigger();
        forms.dialogs.confirmAnswers = {true};
        QTest::mouseClick(Find(DesignerForm(), "ClearWithZerosButton"), Qt::LeftButton);
        QVERIFY(!DesignerItem("RedoAction")->isEnabled());
        CompareUnsaved({"set", "0", "1", "2"});
    }
};

QTEST_MAIN(CrossDocumentStepsTest)
#include "CrossDocumentStepsTest.moc"
