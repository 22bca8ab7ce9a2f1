// The Project menu: a project made of the work on show, saved, closed and opened again
// with every screen as it was, and a damaged file refused with nothing opened.
#include "Forms.h"
#include "TestFiles.h"
#include "core/charset/StarterFont.h"
#include "core/formats/CharPadFile.h"
#include "core/formats/PetmateFile.h"
#include "core/formats/ProjectFile.h"
#include "core/formats/ProjectImport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QAction* Main(const char* name) { return ActionOf(MainForm(), name); }
QAction* Designer(const char* name) { return ActionOf(DesignerForm(), name); }

// Three screens of different sizes, each with a cell of its own.
std::vector<screen::ScreenData> MakeThreeScreens(ScriptedDialogs& dialogs)
{
    OpenDesigner();
    ThePlacing().SetLeftChar(65);
    ClickCell(3, 4);
    dialogs.newScreenAnswers.push_back(NewScreenRequest{"Level", 120, 50});
    Designer("NewScreenAction")->trigger();
    ThePlacing().SetLeftChar(66);
    ClickCell(5, 6);
    dialogs.newScreenAnswers.push_back(NewScreenRequest{"Tiny", 1, 1});
    Designer("NewScreenAction")->trigger();
    std::vector<screen::ScreenData> made;
    for (int i = 0; i < TheProject().ScreenCount(); ++i)
        made.push_back(TheProject().ScreenAt(i).Data());
    return made;
}

}  // namespace

class ProjectFilesTest : public QObject {
    Q_OBJECT

private slots:
    void aProjectIsSavedClosedAndOpenedWithEveryScreen()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("game.mosaikon");
        Main("NewProjectAction")->trigger();
        QVERIFY(TheProject().HasProject());
        const std::vector<screen::ScreenData> made = MakeThreeScreens(forms.dialogs);
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - Untitled *"));

        forms.dialogs.fileAnswers.push_back(path);
        Designer("SaveProjectAction")->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - game.mosaikon"));
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - game.mosaikon: Tiny"));

        Main("CloseProjectAction")->trigger();
        QVERIFY(!TheProject().HasProject());
        QCOMPARE(TheProject().ScreenCount(), 1);
        QCOMPARE(CurrentScreen().Data(), made[2]);

        forms.dialogs.fileAnswers.push_back(path);
        Main("OpenProjectAction")->trigger();
        QCOMPARE(TheProject().ScreenCount(), 3);
        QCOMPARE(TheProject().CurrentScreen(), 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(TheProject().ScreenAt(i).Data(), made[std::size_t(i)]);
        QCOMPARE(TheProject().ScreenAt(1).Name(), QString("Level"));
        QVERIFY(!TheProject().ProjectModified());
        QVERIFY(forms.dialogs.errors.isEmpty());
    }

    // The editor draws no animation yet, but a project's animations and cycles come back
    // whole from every save, and a closed project takes them along.
    void aProjectKeepsItsAnimationsAndCyclesThroughASave()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("moving.mosaikon");
        project::Project moving;
        moving.SetName = "Set";
        moving.Screens.push_back({.Name = "Still", .Data = screen::FreshScreen()});
        screen::ScreenData frame = screen::FreshScreen();
        frame.ScreenCodes[7] = 81;
        moving.Animations.push_back(
            {{"Ball", {{screen::FreshScreen(), 5}, {frame, 9}}, animation::Looping::PingPong}, 0});
        moving.Cycles.push_back({"Sea", 1, 4, animation::Direction::Backwards, 3});
        const std::vector<std::uint8_t> written = project::WriteProject(moving);
        QVERIFY(
            WriteWholeFile(path, QByteArray(reinterpret_cast<const char*>(written.data()), qsizetype(written.size()))));

        forms.dialogs.fileAnswers.push_back(path);
        Main("OpenProjectAction")->trigger();
        OpenDesigner();
        ThePlacing().SetLeftChar(65);
        ClickCell(0, 0);
        Main("SaveProjectAction")->trigger();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const project::Project read = project::ReadProject(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        QCOMPARE(read.Animations.size(), std::size_t(1));
        QVERIFY(read.Animations == moving.Animations);
        QVERIFY(read.Cycles == moving.Cycles);
        QVERIFY(read.Screens.front().Data != moving.Screens.front().Data);

        Main("CloseProjectAction")->trigger();
        QVERIFY(TheProject().KeptAnimations().Played.empty());
        QVERIFY(TheProject().KeptAnimations().Cycles.empty());
        QVERIFY(forms.dialogs.errors.isEmpty());
    }

    void saveProjectWritesAgainWhereItWasSaved()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("game.mosaikon");
        MakeThreeScreens(forms.dialogs);
        forms.dialogs.fileAnswers.push_back(path);
        Main("SaveProjectAction")->trigger();
        ClickCell(0, 0);
        QVERIFY(TheProject().ProjectModified());
        Main("SaveProjectAction")->trigger();
        QCOMPARE(forms.dialogs.saveDialogs.size(), 1);
        QVERIFY(!TheProject().ProjectModified());
    }

    void aDamagedProjectIsRefusedAndNothingChanges()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("broken.mosaikon");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a project at all");
        file.close();
        SetUpScreen([](screen::ScreenData& s) { s.ScreenCodes[0] = 9; });
        forms.dialogs.fileAnswers.push_back(path);
        Main("OpenProjectAction")->trigger();
        QCOMPARE(forms.dialogs.errors.size(), 1);
        QCOMPARE(TheProject().ScreenCount(), 1);
        QCOMPARE(CurrentScreen().Data().ScreenCodes[0], std::uint8_t{9});
        QVERIFY(!TheProject().HasProject());
    }

    // New project keeps the set and the current screen, so only an open project's other
    // screens can be lost: loose unsaved work is taken along without a question.
    void aNewProjectAsksOnlyWhenScreensWouldBeLost()
    {
        FormsFixture forms;
        MarkScreenUnsaved();
        Main("NewProjectAction")->trigger();
        QVERIFY(forms.dialogs.confirmations.isEmpty());
        QVERIFY(TheProject().HasProject());
        OpenDesigner();
        Designer("DuplicateScreenAction")->trigger();
        forms.dialogs.confirmAnswers.push_back(false);
        Main("NewProjectAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations, QStringList{"Current work is not saved. Continue?"});
        QCOMPARE(TheProject().ScreenCount(), 2);
        forms.dialogs.confirmAnswers.push_back(true);
        Main("NewProjectAction")->trigger();
        QCOMPARE(TheProject().ScreenCount(), 1);
        QCOMPARE(TheProject().Screen().Name(), QString("Screen 1 copy"));
    }

    void openingOverUnsavedWorkAsksFirst()
    {
        FormsFixture forms;
        MarkScreenUnsaved();
        forms.dialogs.confirmAnswers.push_back(false);
        Main("OpenProjectAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations, QStringList{"Current work is not saved. Continue?"});
        QVERIFY(forms.dialogs.openDialogs.isEmpty());
    }

    // Two screens of a workspace, one in a custom font and one in a built-in one: the
    // custom font becomes the set, and the message names the other screen.
    void aPetmateWorkspaceOpensAsAnUnsavedProject()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("demo.petmate");
        QString bits;
        for (int i = 0; i < 2048; ++i)
            bits += (i ? "," : "") + QString::number(i % 256);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString(R"({"version":4,"screens":[0,1],"framebufs":[
  {"width":2,"height":1,"backgroundColor":6,"borderColor":0,"charset":"custom_1","name":"logo",
   "framebuf":[[{"code":5,"color":14},{"code":256,"color":0}]]},
  {"width":1,"height":2,"backgroundColor":0,"borderColor":0,"charset":"c16Upper","name":"",
   "framebuf":[[{"code":1,"color":101}],[{"code":2,"color":50}]]}],
  "customFonts":{"custom_1":{"name":"Font","font":{"bits":[%1],"charOrder":[]}}}})")
                       .arg(bits)
                       .toUtf8());
        file.close();

        forms.dialogs.fileAnswers.push_back(path);
        Main("OpenProjectAction")->trigger();
        QVERIFY2(forms.dialogs.errors.isEmpty(), qPrintable(forms.dialogs.errors.join('|')));
        ProjectDocument& project = TheProject();
        QCOMPARE(project.ScreenCount(), 2);
        QCOMPARE(project.ScreenAt(0).Name(), QString("logo"));
        QCOMPARE(project.ScreenAt(1).Name(), QString("Screen 2"));
        QCOMPARE(project.ScreenAt(0).Data().ScreenCodes, (screen::Codes{5, 32}));
        // The C16's colour bytes stay whole.
        QCOMPARE(project.ScreenAt(1).Data().ColorCodes, (screen::Codes{101, 50}));
        QCOMPARE(project.ScreenAt(1).Data().Height, 2);
        QCOMPARE(project.Set().Bytes()[9], std::uint8_t{9});
        QVERIFY(project.ProjectPath().isEmpty());
        QVERIFY(project.ProjectModified());
        QCOMPARE(forms.dialogs.informations.size(), 1);
        QVERIFY2(forms.dialogs.informations[0].contains("Screen 2 is drawn in Petmate's own set \"c16Upper\""),
                 qPrintable(forms.dialogs.informations[0]));
    }

    // Drawn in a built-in font alone, a workspace opened over the empty set shows in the
    // starter font, as the converter shows it, and the message says each fact once.
    void aPetmateWorkspaceOfABuiltInFontShowsInTheStarterFont()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("plain.petmate");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"version":4,"screens":[0],"framebufs":[
  {"width":1,"height":1,"backgroundColor":0,"borderColor":0,"charset":"c16Upper","name":"hi",
   "framebuf":[[{"code":8,"color":1}]]}]})");
        file.close();
        QVERIFY(std::ranges::all_of(TheProject().Set().Bytes(), [](std::uint8_t row) { return row == 0; }));

        forms.dialogs.fileAnswers.push_back(path);
        Main("OpenProjectAction")->trigger();
        QCOMPARE(forms.dialogs.errors, QStringList());
        QCOMPARE(TheProject().Set().Bytes(), StarterFont());
        QCOMPARE(TheProject().Set().Name(), QString(StarterFontName));
        QCOMPARE(forms.dialogs.informations,
                 QStringList("The workspace is open, with these differences:\n"
                             "- Screen 1 is drawn in Petmate's own set \"c16Upper\" (the C16 and Plus/4 upper-case "
                             "set), which the file does not hold: its codes show in the set that is open.\n"
                             "- the set that is open is Mosaikon's starter font, as the set was empty."));
    }

    // The Project menu writes the Standard screens as a Petmate workspace that reads back to
    // them, and says which screens it left out.
    void theStandardScreensAreExportedAsAPetmateWorkspace()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("game.petmate");
        const std::vector<screen::ScreenData> made = MakeThreeScreens(forms.dialogs);
        Designer("MulticolourModeAction")->trigger();

        forms.dialogs.fileAnswers.push_back(path);
        Main("ExportPetmateAction")->trigger();
        QVERIFY2(forms.dialogs.errors.isEmpty(), qPrintable(forms.dialogs.errors.join('|')));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const petmate::Workspace read = petmate::ReadWorkspace(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        QCOMPARE(read.Screens.size(), std::size_t(2));
        QCOMPARE(read.Screens[1].Name, std::string("Level"));
        for (std::size_t i = 0; i < 2; ++i) {
            QCOMPARE(read.Screens[i].Data.ScreenCodes, made[i].ScreenCodes);
            QCOMPARE(read.Screens[i].Data.ColorCodes, made[i].ColorCodes);
        }
        QVERIFY(read.Font && read.Font->Bytes == TheProject().Set().Bytes());
        QCOMPARE(forms.dialogs.informations,
                 QStringList("A Petmate workspace holds only screens of characters in Standard mode, so the "
                             "Multicolour screen \"Tiny\" was not written."));
        QVERIFY(TheProject().ProjectModified());
    }

    // Named on the command line or dropped, a project opens as Open project would, and the
    // designer shows its screens.
    void aProjectNamedOnTheCommandLineOpensInTheDesigner()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("game.MOSAIKON");
        {
            FormsFixture forms;
            MakeThreeScreens(forms.dialogs);
            forms.dialogs.fileAnswers.push_back(path);
            Main("SaveProjectAction")->trigger();
        }
        FormsFixture forms;
        MainForm()->OpenDocuments({path});
        QCOMPARE(TheProject().ScreenCount(), 3);
        QCOMPARE(TheProject().ProjectPath(), path);
        QVERIFY(DesignerForm()->isVisible());
    }

    // A project of a newer version's maps opens with each map shown as its cells; saved
    // unedited it is written back whole, tiles and map included, and once the map's cells
    // are edited here, the edited cells are what is kept.
    // The map is edited in tiles and saved as a map again; the cells an older version
    // shows follow it, and its tiles are the project's.
    void aMapIsEditedInTilesAndSavedAsAMap()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("level.mosaikon");
        project::Project made;
        made.Tiles.Codes = {1, 2, 3, 4, 5, 6, 7, 8};
        made.Tiles.ColorCodes = std::vector<std::uint8_t>(8, 1);
        project::ProjectScreen map{"Level", screen::BlankScreen(6, 2, 32, 0, 113), tiles::TileMap{3, 1, {0, 1, 0}}};
        made.Screens = {{"Title", screen::FreshScreen(), std::nullopt}, map};
        const std::vector<std::uint8_t> bytes = project::WriteProject(made);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        file.close();

        forms.dialogs.fileAnswers.push_back(path);
        Main("OpenProjectAction")->trigger();
        QCOMPARE(TheProject().ScreenAt(1).Data().ScreenCodes, (screen::Codes{1, 2, 5, 6, 1, 2, 3, 4, 7, 8, 3, 4}));
        Main("SaveProjectAction")->trigger();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        saved.close();

        OpenDesigner();
        Designer("NextScreenAction")->trigger();
        ThePlacing().SetLeftChar(1);
        // The right-hand cell of the map's first tile: the tools work in tiles there.
        ClickCell(1, 1);
        QCOMPARE(CurrentScreen().Data().ScreenCodes, (screen::Codes{5, 6, 5, 6, 1, 2, 7, 8, 7, 8, 3, 4}));
        QCOMPARE(ThePlacing().LeftChar(), 1);
        Designer("PreviousScreenAction")->trigger();
        QCOMPARE(ThePlacing().LeftChar(), 0);
        Main("SaveProjectAction")->trigger();
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray written = saved.readAll();
        const project::Project back = project::ReadProject(
            std::span(reinterpret_cast<const std::uint8_t*>(written.constData()), std::size_t(written.size())));
        QCOMPARE(back.Screens[1].Map, (tiles::TileMap{3, 1, {1, 1, 0}}));
        QCOMPARE(back.Screens[1].Data.ScreenCodes[0], std::uint8_t{5});
        QCOMPARE(back.Tiles, made.Tiles);
    }

    // A CharPad level opens as an untitled project of its map, and the message says its
    // colours were mapped.
    void aCharPadLevelOpensAsAProjectOfItsMap()
    {
        FormsFixture forms;
        // CharPad 5: hi-res tiles of 2 x 1 cells coloured per tile, three characters and a
        // map of 3 x 1 tiles.
        const QByteArray level = QByteArray::fromHex("4354 4d05 0602 0301 0101 0200 0100 0201"
                                                     "0300 0100 0001 0203 0405 0607 1011 1213"
                                                     "1415 1617 2021 2223 2425 2627 1010 1000"
                                                     "0001 0002 0000 0002 0501 0000 0001 00");
        QTemporaryDir folder;
        const QString path = folder.filePath("caves.ctm");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(level);
        file.close();
        const std::vector<std::uint8_t> bytes(level.begin(), level.end());
        const projectimport::ImportedProject expected =
            projectimport::ProjectFromMap(charpad::ReadCharPad(bytes), "caves", project::Project{});

        forms.dialogs.fileAnswers.push_back(path);
        Main("OpenProjectAction")->trigger();

        const ProjectDocument& project = TheProject();
        QCOMPARE(project.ScreenCount(), 1);
        QVERIFY(IsMap(project.ScreenAt(0)));
        QCOMPARE(project.ScreenAt(0).Name(), QString("caves"));
        QCOMPARE(project.ScreenAt(0).Map(), expected.Project.Screens[0].Map);
        QCOMPARE(project.Tiles(), expected.Project.Tiles);
        QCOMPARE(project.Set().Bytes(), expected.Project.Set);
        QVERIFY(project.HasProject());
        QVERIFY(project.ProjectPath().isEmpty());
        QCOMPARE(forms.dialogs.informations.size(), 1);
        QVERIFY(forms.dialogs.informations[0].contains("C64"));
    }
};

QTEST_MAIN(ProjectFilesTest)
#include "ProjectFilesTest.moc"
