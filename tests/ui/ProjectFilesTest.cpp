// The Project menu: a project made of the work on show, saved, closed and opened again
// with every screen as it was, and a damaged file refused with nothing opened.
#include "Forms.h"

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
    TheEditor().SetLeftChar(65);
    ClickCell(3, 4);
    dialogs.newScreenAnswers.push_back(NewScreenRequest{"Level", 120, 50});
    Designer("NewScreenAction")->trigger();
    TheEditor().SetLeftChar(66);
    ClickCell(5, 6);
    dialogs.newScreenAnswers.push_back(NewScreenRequest{"Tiny", 1, 1});
    Designer("NewScreenAction")->trigger();
    std::vector<screen::ScreenData> made;
    for (int i = 0; i < TheEditor().ScreenCount(); ++i)
        made.push_back(TheEditor().ScreenAt(i).Data());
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
        QVERIFY(TheEditor().HasProject());
        const std::vector<screen::ScreenData> made = MakeThreeScreens(forms.dialogs);
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - Untitled *"));

        forms.dialogs.fileAnswers.push_back(path);
        Designer("SaveProjectAction")->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - game.mosaikon"));
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - game.mosaikon: Tiny"));

        Main("CloseProjectAction")->trigger();
        QVERIFY(!TheEditor().HasProject());
        QCOMPARE(TheEditor().ScreenCount(), 1);
        QCOMPARE(TheEditor().Screen().Data(), made[2]);

        forms.dialogs.fileAnswers.push_back(path);
        Main("OpenProjectAction")->trigger();
        QCOMPARE(TheEditor().ScreenCount(), 3);
        QCOMPARE(TheEditor().CurrentScreen(), 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(TheEditor().ScreenAt(i).Data(), made[std::size_t(i)]);
        QCOMPARE(TheEditor().ScreenAt(1).Name(), QString("Level"));
        QVERIFY(!TheEditor().ProjectModified());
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
        QVERIFY(TheEditor().ProjectModified());
        Main("SaveProjectAction")->trigger();
        QCOMPARE(forms.dialogs.saveDialogs.size(), 1);
        QVERIFY(!TheEditor().ProjectModified());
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
        QCOMPARE(TheEditor().ScreenCount(), 1);
        QCOMPARE(TheEditor().Screen().Data().ScreenCodes[0], std::uint8_t{9});
        QVERIFY(!TheEditor().HasProject());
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
};

QTEST_MAIN(ProjectFilesTest)
#include "ProjectFilesTest.moc"
