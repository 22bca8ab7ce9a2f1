// The designer's exports of screens of any size and of every screen at once, and where
// every export's file dialog starts in both windows.
#include "Forms.h"
#include "TestFiles.h"
#include "core/exports/AssemblerSource.h"
#include "core/exports/BasicProgram.h"
#include "core/exports/CharSetExport.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/ProjectFile.h"
#include "core/formats/TiledFiles.h"
#include "core/render/ScreenPicture.h"
#include "document/ProjectFiling.h"
#include "picture/Png.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

// The designer and the main window have actions of the same name, such as ExportPrgAction, so the
// form searched decides which export runs. MainItem does the same for the main window.
QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }

// A screen whose cells differ from those of any other seed.
screen::ScreenData SeededScreen(int width, int height, std::uint8_t seed)
{
    // The last argument falls as the seed rises, 0x70 for seed 1 and 0x6F for seed 2, so screens
    // of different seeds differ in more than their cells.
    screen::ScreenData data = screen::BlankScreen(width, height, 32, 0, std::uint8_t(0x71 - seed));
    for (std::size_t i = 0; i < data.ScreenCodes.size(); ++i) {
        // The cast wraps at 256: with seed 1, cell 37 gets 260 - 256 = 4. Two seeds less than 256
        // apart give a different code in every cell, so a mixed-up screen shows wherever it is
        // compared.
        data.ScreenCodes[i] = std::uint8_t(i * 7 + seed);
        // The mask applies after the cast and keeps bit 7 clear: with seed 1, cell 43 gets 130 &
        // 0x7F = 2.
        data.ColorCodes[i] = std::uint8_t(i * 3 + seed) & 0x7F;
    }
    return data;
}

// Makes the editor's screens a project of `screens` saved as `path`; the first is current.
void MakeProject(const std::vector<ProjectDocument::NamedScreen>& screens, const QString& path)
{
    // StartProject comes first so that nothing of an earlier project remains among the screens.
    // The path goes in last, and the exports derive their start folder and names such as game.asm
    // from it. An empty path leaves the project without a folder.
    ProjectDocument& project = TheProject();
    project.StartProject();
    project.ReplaceScreens(screens, {});
    project.MarkProjectSaved(path);
}

// Bytes wrap at 256 as in SeededScreen, and sets of different seeds differ in every byte, so a
// picture drawn with the wrong set does not match by chance.
charset::Bytes SeededSet(std::uint8_t seed)
{
    charset::Bytes set{};
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i * 11 + seed);
    return set;
}

QAction* MainItem(const char* name) { return ActionOf(MainForm(), name); }

// A project of three screens of 40 x 25, saved as `path` and opened with the second
// current: the first and the last in the first set, the second in a set of its own.
project::Project OpenTwoSetProject(FormsFixture& forms, const QString& path)
{
    project::Project made;
    made.Set = SeededSet(1);
    made.SetName = "Title set";
    // The export address is given as text, not as a number.
    made.OtherSets = {{.Set = SeededSet(2), .Name = "Level set", .ExportAddress = "3000"}};
    // SetNumber 1 means the first of OtherSets, so Level uses SeededSet(2). Title and End leave it
    // out and use SeededSet(1).
    made.Screens = {{.Name = "Title", .Data = SeededScreen(40, 25, 1)},
                    {.Name = "Level", .Data = SeededScreen(40, 25, 2), .SetNumber = 1},
                    {.Name = "End", .Data = SeededScreen(40, 25, 3)}};
    const std::vector<std::uint8_t> bytes = project::WriteProject(made);
    QFile file(path);
    // A failed write ends the run through qFatal, because QVERIFY returns without a value and so
    // cannot stand in a function that returns a Project.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())) != qsizetype(bytes.size()))
        qFatal("cannot write %s", qPrintable(path));
    // QFile buffers what is written, so the file has to be closed before the editor reads it.
    file.close();
    // The answer is queued before the trigger, because trigger runs the action at once and the
    // action asks for its file while it runs.
    forms.dialogs.fileAnswers.push_back(path);
    MainItem("OpenProjectAction")->trigger();
    // With the second screen current, an export that used the current set for every screen would
    // draw Title and End from SeededSet(2) and fail the comparisons.
    TheProject().SetCurrentScreen(1);
    return made;
}

QByteArray FileBytes(const QString& path)
{
    // A file that cannot be opened gives an empty array, the same as an empty file. Comparing it
    // with the non-empty output of a builder therefore fails, as it should when an export wrote
    // nothing.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    // This constructor copies the bytes, so the result stays valid when the vector passed in is a
    // temporary, as with the output of EncodePng.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

// Each test sets up its own FormsFixture, queues the answers its dialogs will need, triggers a
// menu action and then looks at the files, the messages and the recorded dialogs. Expected files
// come from calling the core's builders directly on the same data, so these tests cover the way
// from the menu to the file, not the formats themselves. A slot ending in _data supplies the rows
// for the test of the same name.
class ScreenExportsTest : public QObject {
    Q_OBJECT

private slots:
    // A screen of another size than the machine's is written as assembler and C source
    // as a 40 x 25 one is.
    void sourcesOfAScreenOfAnySize()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        MakeProject({{"Wide level", SeededScreen(97, 3, 1)}}, folder.filePath("game.mosaikon"));
        // Taken only after MakeProject, which replaces the screens, so that it refers to the 97 x
        // 3 screen the exports will write.
        const screen::ScreenData& data = CurrentScreen().Data();

        // One choice is queued for two exports: the assembler export takes it to pick the
        // assembler, and the C source export has none prepared.
        forms.dialogs.choiceAnswers.push_back(int(asmsource::Assembler::Dasm));
        forms.dialogs.fileAnswers.push_back(folder.filePath("level.asm"));
        Action("ExportAssemblerAction")->trigger();
        forms.dialogs.fileAnswers.push_back(folder.filePath("level.c"));
        Action("ExportCSourceAction")->trigger();

        QVERIFY(forms.dialogs.errors.isEmpty());
        QCOMPARE(FileBytes(folder.filePath("level.asm")),
                 QByteArray::fromStdString(asmsource::BuildScreenSource(asmsource::Assembler::Dasm, data)));
        QCOMPARE(FileBytes(folder.filePath("level.c")),
                 QByteArray::fromStdString(charsetexport::BuildScreenCSource(data)));
    }

    // Eight designer exports and five main window exports each run once with a project and once
    // without, 26 rows in all. The expected file is relative to the test's temporary folder.
    void exportDialogsStartWhereTheWorkIs_data()
    {
        QTest::addColumn<bool>("inDesigner");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("inProject");
        QTest::addColumn<QString>("file");

        const QList<QPair<QString, QString>> screenExports{
            {"ExportPrgAction", "prg"},   {"ExportRunnableAction", "prg"}, {"ExportAssemblerAction", "asm"},
            {"ExportCSourceAction", "c"}, {"ExportPngAction", "png"},      {"ExportPngWithBorderAction", "png"},
            {"ExportTiledAction", "tmx"}, {"ExportSeqAction", "seq"}};
        for (const auto& [item, extension] : screenExports) {
            // The capital tells where the name came from: Title is the screen's name in the
            // project, while title in the loose rows comes from the file title.scr.
            QTest::newRow(qPrintable("designer project " + item))
                << true << item << true << "project/Title." + extension;
            QTest::newRow(qPrintable("designer loose " + item))
                << true << item << false << "screens/title." + extension;
        }
        const QList<QPair<QString, QString>> setExports{{"ExportPrgAction", "prg"},
                                                        {"ExportRunnableAction", "prg"},
                                                        {"ExportAssemblerAction", "asm"},
                                                        {"ExportCSourceAction", "c"},
                                                        {"ExportPngAction", "png"}};
        for (const auto& [item, extension] : setExports) {
            // A project changes only the folder here: the name font stays that of the set's own
            // file, font.chr.
            QTest::newRow(qPrintable("main project " + item)) << false << item << true << "project/font." + extension;
            QTest::newRow(qPrintable("main loose " + item)) << false << item << false << "sets/font." + extension;
        }
    }

    // In the project's folder, or else in the folder of the screen's or the set's file,
    // named as the screen or the set with the export's extension.
    void exportDialogsStartWhereTheWorkIs()
    {
        QFETCH(bool, inDesigner);
        QFETCH(QString, item);
        QFETCH(bool, inProject);
        QFETCH(QString, file);
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        // The set and the screen get files in different folders, so the start path shows which of
        // the two was used. MakeProject follows both, so the project rows prove that the project's
        // folder takes precedence over them.
        TakeDocument("font.chr", folder.filePath("sets/font.chr"), true);
        TheProject().Screen().SetFilePath(folder.filePath("screens/title.scr"));
        if (inProject)
            MakeProject({{"Title", SeededScreen(40, 25, 1)}}, folder.filePath("project/game.mosaikon"));

        // The choice and the number serve those exports that ask something before their file
        // dialog. The missing file name then cancels the dialog, which is enough because only its
        // start path is checked.
        forms.dialogs.choiceAnswers.push_back(0);
        forms.dialogs.numberAnswers.push_back(1);
        forms.dialogs.fileAnswers.push_back(std::nullopt);
        // The cast gives both branches of the conditional one type, QObject*. The temporary from
        // toLatin1 lives until the end of the full expression, so its constData stays valid during
        // the lookup.
        ActionOf(inDesigner ? static_cast<QObject*>(DesignerForm()) : MainForm(), item.toLatin1().constData())
            ->trigger();

        // Checked before last() is used, since last() must not be called on an empty list.
        QCOMPARE(forms.dialogs.saveDialogs.size(), 1);
        QCOMPARE(forms.dialogs.saveDialogs.last().startPath, folder.filePath(file));
    }

    // The BASIC program and its listing side by side, carrying the set when asked, and
    // its size told.
    void theScreenBecomesABasicProgram()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        MakeProject({{"Title", SeededScreen(40, 25, 3)}}, folder.filePath("game.mosaikon"));

        // Agreeing makes the program carry the character set, which is why the expected program
        // below is built with a pointer to the set's bytes.
        forms.dialogs.confirmAnswers.push_back(true);
        forms.dialogs.fileAnswers.push_back(folder.filePath("title.prg"));
        Action("ExportBasicAction")->trigger();

        QVERIFY(forms.dialogs.errors.isEmpty());
        const Result<basic::Program> program =
            basic::BuildBasicProgram(CurrentScreen().Data(), &TheProject().Set().Bytes());
        // The result may hold an error instead of a program, so it is tested before the
        // comparisons dereference it.
        QVERIFY(program);
        QCOMPARE(FileBytes(folder.filePath("title.prg")), AsBytes(program->Prg));
        QCOMPARE(FileBytes(folder.filePath("title.bas")), QByteArray::fromStdString(program->Listing));
        // The user picks only title.prg; the listing's name follows from it by a change of
        // extension, and the message has to name that second file.
        QCOMPARE(
            forms.dialogs.informations,
            QStringList(QString::fromStdString(basic::SizeText(*program)) + " Its listing is beside it as title.bas."));
    }

    void theScreenBecomesATiledMap_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("tileset");
        // The extension of the chosen map selects the encoding, and the tile set follows it: tmx
        // goes with tsx, tmj with tsj.
        QTest::newRow("Tiled's XML") << "level.tmx"
                                     << "level.tsx";
        QTest::newRow("Tiled's JSON") << "level.tmj"
                                      << "level.tsj";
    }

    // The map, its tile set and the tile set's picture go side by side, named after the
    // map, as the core writes them for the current screen.
    void theScreenBecomesATiledMap()
    {
        QFETCH(QString, map);
        QFETCH(QString, tileset);
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        // The two screens differ in size and content, and the second is made current, so exporting
        // the first one by mistake would not pass.
        MakeProject({{"Intro", SeededScreen(3, 2, 1)}, {"Wide level", SeededScreen(9, 4, 2)}},
                    folder.filePath("game.mosaikon"));
        TheProject().SetCurrentScreen(1);

        forms.dialogs.fileAnswers.push_back(folder.filePath(map));
        Action("ExportTiledAction")->trigger();

        QVERIFY(forms.dialogs.errors.isEmpty());
        // The 1 is the index of the current screen, Wide level. The names handed over are written
        // into the files as references to one another, so they have to match the names on disk.
        const tiled::Files files = tiled::WriteTiled(
            projectfiling::ProjectOf(TheProject()), 1, {"Wide level", tileset.toStdString(), "level.png"},
            map.endsWith("tmx") ? tiled::Encoding::Xml : tiled::Encoding::Json);
        QCOMPARE(FileBytes(folder.filePath(map)), QByteArray::fromStdString(files.Map));
        QCOMPARE(FileBytes(folder.filePath(tileset)), QByteArray::fromStdString(files.Tileset));
        QCOMPARE(FileBytes(folder.filePath("level.png")), AsBytes(png::EncodePng(files.Picture)));
    }

    // Each screen becomes a picture named from it and a part of one assembler source under
    // a label made from its name; files already there are replaced.
    void allScreensGoIntoAFolder()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        // The names are chosen to collide. Level 1 becomes Level_1.png with the label level_1. The
        // third screen would get the same label, and a file name differing only in case, so it
        // becomes level_1-2.png and level_1_2.
        const std::vector<ProjectDocument::NamedScreen> screens{{"Title", SeededScreen(40, 25, 1)},
                                                                {"Level 1", SeededScreen(97, 3, 2)},
                                                                {"level_1", SeededScreen(1, 1, 3)}};
        MakeProject(screens, folder.filePath("game.mosaikon"));
        const QString into = folder.filePath("out");
        QVERIFY(QDir().mkpath(into));
        // An old Title.png lies in the way; the comparison with the rendered picture below shows
        // that it was replaced.
        QVERIFY(WriteWholeFile(into + "/Title.png", "old"));

        forms.dialogs.folderAnswers.push_back(into);
        forms.dialogs.choiceAnswers.push_back(int(asmsource::Assembler::Acme));
        // The number is the scale of the pictures, the same 2 that is passed to RenderScreen
        // below.
        forms.dialogs.numberAnswers.push_back(2);
        Action("ExportAllScreensAction")->trigger();

        QCOMPARE(forms.dialogs.folderDialogs.size(), 1);
        // The folder dialog starts in the project's folder, not in the folder chosen for the
        // output.
        QCOMPARE(forms.dialogs.folderDialogs.first().second, folder.path());
        QVERIFY(forms.dialogs.errors.isEmpty());
        // The whole listing is compared, so a stray extra file fails too. Sorting by name puts
        // capitals before small letters. The extra parentheses keep the commas in the braces from
        // splitting the macro's arguments.
        QCOMPARE(QDir(into).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Level_1.png", "Title.png", "game.asm", "level_1-2.png"}));
        const charset::Bytes set = TheProject().Set().Bytes();
        const QStringList pictures{"Title.png", "Level_1.png", "level_1-2.png"};
        for (std::size_t index = 0; index < screens.size(); ++index)
            QCOMPARE(FileBytes(into + "/" + pictures.at(qsizetype(index))),
                     AsBytes(png::EncodePng(screenpicture::RenderScreen(screens[index].Data, set, 2))));
        // The labels are paired with pointers into screens, so that vector has to stay alive and
        // unchanged until the source is built.
        const std::vector<asmsource::LabelledScreen> labelled{
            {"title", &screens[0].Data}, {"level_1", &screens[1].Data}, {"level_1_2", &screens[2].Data}};
        QCOMPARE(FileBytes(into + "/game.asm"),
                 QByteArray::fromStdString(asmsource::BuildScreensSource(asmsource::Assembler::Acme, labelled)));
        QCOMPARE(
            forms.dialogs.informations,
            QStringList{"3 screens written to " + into + ": a PNG picture of each and the assembler source game.asm."});
    }

    // Each screen's picture is drawn in the screen's own set, not the current screen's.
    void allScreensGoIntoAFolderEachInItsSet()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        const project::Project made = OpenTwoSetProject(forms, folder.filePath("game.mosaikon"));
        // Makes sure both sets arrived from the file; with one set the comparison below would not
        // tell the sets apart.
        QCOMPARE(TheProject().SetCount(), 2);

        forms.dialogs.folderAnswers.push_back(folder.path());
        forms.dialogs.choiceAnswers.push_back(int(asmsource::Assembler::Acme));
        forms.dialogs.numberAnswers.push_back(1);
        Action("ExportAllScreensAction")->trigger();

        QCOMPARE(forms.dialogs.errors, QStringList());
        // The expected set is looked up in the project built in memory, so the result does not
        // depend on which screen or set the editor has current.
        for (const project::ProjectScreen& screen : made.Screens)
            QCOMPARE(
                FileBytes(folder.filePath(QString::fromStdString(screen.Name) + ".png")),
                AsBytes(png::EncodePng(screenpicture::RenderScreen(screen.Data, project::SetOf(made, screen), 1))));
    }

    void cancellingTheFolderWritesNothing()
    {
        FormsFixture forms;
        OpenDesigner();
        forms.dialogs.folderAnswers.push_back(std::nullopt);
        Action("ExportAllScreensAction")->trigger();
        // The folder is asked for first, and cancelling it ends the export before the question
        // about the assembler.
        QVERIFY(forms.dialogs.choices.isEmpty());
        QVERIFY(forms.dialogs.informations.isEmpty());
    }

    // Every 40 x 25 screen in project order, the others named as skipped.
    void slideshowShowsTheMachineSizedScreens()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        screen::ScreenData title = SeededScreen(40, 25, 1);
        // One slide gets another display mode than the rest, so the comparison also covers the
        // mode reaching the program.
        title.Display.Mode = screen::DisplayMode::Multicolour;
        const screen::ScreenData end = SeededScreen(40, 25, 3);
        // The 120 x 50 screen stands between the two that fit, so both the skipping and the order
        // of what remains are tested.
        MakeProject({{"Title", title}, {"Level", SeededScreen(120, 50, 2)}, {"End", end}},
                    folder.filePath("game.mosaikon"));

        forms.dialogs.fileAnswers.push_back(folder.filePath("show.prg"));
        Action("ExportSlideshowAction")->trigger();

        QVERIFY(forms.dialogs.errors.isEmpty());
        // The proposed name comes from the project, game, not from a screen, since the program
        // holds several.
        QCOMPARE(forms.dialogs.saveDialogs.last().startPath, folder.filePath("game.prg"));
        const std::vector<screen::ScreenData> shown{title, end};
        QCOMPARE(FileBytes(folder.filePath("show.prg")),
                 AsBytes(*runnable::BuildSlideshowPrg(TheProject().Set().Bytes(), shown)));
        QCOMPARE(forms.dialogs.informations,
                 QStringList{"The slideshow shows 2 screens of 40 × 25. It skips the screens of other sizes: Level "
                             "(120 × 50)."});
    }

    // The slideshow shows each screen in its own set, whichever screen is current.
    void slideshowShowsEachScreenInItsSet()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        const project::Project made = OpenTwoSetProject(forms, folder.filePath("game.mosaikon"));

        forms.dialogs.fileAnswers.push_back(folder.filePath("show.prg"));
        Action("ExportSlideshowAction")->trigger();

        QCOMPARE(forms.dialogs.errors, QStringList());
        // All three screens are 40 x 25, so none is skipped and there is nothing to report.
        QVERIFY(forms.dialogs.informations.isEmpty());
        // Each slide holds pointers to a set and a screen inside made, so made must outlive the
        // building of the program.
        std::vector<runnable::Slide> slides;
        for (const project::ProjectScreen& screen : made.Screens)
            slides.push_back({.Set = &project::SetOf(made, screen), .Screen = &screen.Data});
        QCOMPARE(FileBytes(folder.filePath("show.prg")), AsBytes(*runnable::BuildSlideshowPrg(slides)));
    }

    void slideshowRefusals_data()
    {
        QTest::addColumn<int>("machineScreens");
        QTest::addColumn<QString>("message");

        QTest::newRow("no screen of 40 x 25") << 0
                                              << "No screen is 40 × 25 cells, and the slideshow shows only screens of "
                                                 "that size; nothing was written.";
        // One screen more than the 28 that fit: 62126 bytes is 2001 over the limit of 60125.
        QTest::newRow("more than memory holds")
            << 29
            << "A slideshow of 29 screens would be a program of 62126 bytes, and the machine's memory holds one of at "
               "most 60125 bytes: 28 screens of 40 x 25. Nothing was written.";
    }

    void slideshowRefusals()
    {
        QFETCH(int, machineScreens);
        QFETCH(QString, message);
        FormsFixture forms;
        OpenDesigner();
        // One column too wide to be shown, this screen is in every row. It makes the first row a
        // project with a screen but no slide, and it is not counted in the second row's 29.
        std::vector<ProjectDocument::NamedScreen> screens{{"Wide", SeededScreen(41, 25, 0)}};
        for (int index = 0; index < machineScreens; ++index)
            screens.push_back({QString("Screen %1").arg(index), SeededScreen(40, 25, std::uint8_t(index))});
        MakeProject(screens, {});

        Action("ExportSlideshowAction")->trigger();

        QCOMPARE(forms.dialogs.errors, QStringList{message});
        // The refusal comes before the file is asked for, which is why no file answer is queued.
        QVERIFY(forms.dialogs.saveDialogs.isEmpty());
    }
};

QTEST_MAIN(ScreenExportsTest)
#include "ScreenExportsTest.moc"
