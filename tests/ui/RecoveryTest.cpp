// The work of an editor that did not close, when its recovery file cannot be read: the
// error names the reason, and the file is set aside so it is not offered again, or
// reported as left where it is when even that fails.
#include "Forms.h"
#include "TestFiles.h"
#include "core/formats/RecoveryFile.h"
#include "files/FileBytes.h"
#include "platform/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>

namespace {

enum class Content { Damaged, ReadFails };

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void unreadableWorkIsReportedWithItsReason_data()
    {
        QTest::addColumn<Content>("content");
        QTest::addColumn<bool>("asideBlocked");
        QTest::addColumn<QString>("reason");
        const QString ioError = "The device failed while reading it";
        QTest::newRow("damaged") << Content::Damaged << false << "it is damaged";
        QTest::newRow("read fails") << Content::ReadFails << false << ioError;
        QTest::newRow("damaged, cannot be set aside") << Content::Damaged << true << "it is damaged";
        QTest::newRow("read fails, cannot be set aside") << Content::ReadFails << true << ioError;
    }

    void unreadableWorkIsReportedWithItsReason()
    {
        QFETCH(Content, content);
        QFETCH(bool, asideBlocked);
        QFETCH(QString, reason);
        FormsFixture forms;
        const QString folder = RecoveryStore::DefaultFolder();
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString stale = folder + "/4242-1.recovery";
        const QString aside = stale + ".unreadable";
        if (content == Content::Damaged)
            QVERIFY(WriteWholeFile(stale, "not a recovery file"));
        // A process's memory at address 0 is a regular file whose read fails, for root
        // too, whom a file without read permission would not stop.
        else
            QVERIFY(QFile::link("/proc/self/mem", stale));
        // Nothing is renamed over an existing entry, whoever asks.
        if (asideBlocked)
            QVERIFY(QDir(folder).mkdir(QFileInfo(aside).fileName()));

        MainForm()->OfferRecovery();

        QCOMPARE(forms.dialogs.errors.size(), 1);
        const QString message = forms.dialogs.errors.first();
        const QString ending = " could not be read (" + reason + ")." +
            (asideBlocked ? " It could not be set aside either and stays as " + stale + "."
                          : " It was set aside as " + aside + ".");
        QVERIFY2(message.startsWith("The unsaved work of ") && message.endsWith(ending), qPrintable(message));
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
        const QStringList left = asideBlocked
            ? QStringList{"4242-1.lock", "4242-1.recovery", "4242-1.recovery.unreadable"}
            : QStringList{"4242-1.recovery.unreadable"};
        QCOMPARE(entries, left);

        // Set aside, it is never offered again; left in place, the next start tries again.
        MainForm()->OfferRecovery();
        QCOMPARE(forms.dialogs.errors.size(), asideBlocked ? 2 : 1);
        QVERIFY(forms.dialogs.confirmations.isEmpty());
        QCOMPARE(EditorState().mid(0, 3), (QStringList{"Untitled", "", "saved"}));
    }

    // The work of an editor that held a project of three screens comes back whole: every
    // screen with its name, size and cells, saved or not as it was, the current one, and
    // the project with its file.
    void everyScreenOfAProjectComesBack()
    {
        FormsFixture forms;
        const QString folder = RecoveryStore::DefaultFolder();
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        recovery::Snapshot work;
        work.SetSaved = true;
        work.Screens = {{"Title", screen::BlankScreen(40, 25, 1, 2, 3), true},
                        {"Level", screen::BlankScreen(120, 50, 4, 5, 6), false},
                        {"Tiny", screen::BlankScreen(1, 1, 7, 8, 9), false}};
        work.Current = 2;
        work.HasProject = true;
        work.ProjectPath = "/home/u/game.mosaikon";
        work.ListSaved = true;
        const std::vector<std::uint8_t> file = recovery::BuildRecoveryFile(work);
        QVERIFY(WriteWholeFile(folder + "/4242-1.recovery",
                               QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()))));
        forms.dialogs.confirmAnswers.push_back(true);

        MainForm()->OfferRecovery();

        ProjectDocument& project = TheProject();
        QCOMPARE(project.ScreenCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(project.ScreenAt(i).Name().toStdString(), work.Screens[std::size_t(i)].Name);
            QVERIFY(project.ScreenAt(i).Data() == work.Screens[std::size_t(i)].Data);
            QCOMPARE(project.ScreenAt(i).IsModified(), !work.Screens[std::size_t(i)].Saved);
        }
        QCOMPARE(project.CurrentScreen(), 2);
        QVERIFY(project.HasProject());
        QCOMPARE(project.ProjectPath(), QString("/home/u/game.mosaikon"));
        QVERIFY(project.ProjectModified());
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - game.mosaikon *"));
    }

    // A crash with the designer open brings it back on the screen that was current, placing
    // in the colour it placed in; a file of before the windows were kept opens no window.
    void theDesignerComesBackAsItWas_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("the designer open in colour 0x35") << true;
        QTest::newRow("a file of before") << false;
    }

    void theDesignerComesBackAsItWas()
    {
        QFETCH(bool, kept);
        FormsFixture forms;
        const QString folder = RecoveryStore::DefaultFolder();
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        recovery::Snapshot work;
        work.Screens = {{"Title", screen::BlankScreen(40, 25, 1, 2, 3), false},
                        {"Level", screen::BlankScreen(4, 4, 4, 5, 6), false}};
        work.Current = 1;
        work.HasProject = true;
        if (kept)
            work.Windows = recovery::WindowWork{.DesignerShown = true, .CharColor = 0x35};
        const std::vector<std::uint8_t> file = recovery::BuildRecoveryFile(work);
        QVERIFY(WriteWholeFile(folder + "/4242-1.recovery",
                               QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()))));
        forms.dialogs.confirmAnswers.push_back(true);

        MainForm()->OfferRecovery();

        QCOMPARE(TheProject().CurrentScreen(), 1);
        const auto* designer = MainForm()->findChild<TDesignerForm*>();
        QCOMPARE(designer != nullptr && designer->isVisible(), kept);
        if (kept) {
            QCOMPARE(designer->windowTitle(), QString("Screen designer - Untitled: Level *"));
            QCOMPARE(ThePlacing().CharColor(), 0x35);
        }
    }

    void aMapComesBackAsAMapOfItsTiles()
    {
        FormsFixture forms;
        const QString folder = RecoveryStore::DefaultFolder();
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        recovery::Snapshot work;
        work.Tiles.TileWidth = 1;
        work.Tiles.TileHeight = 2;
        work.Tiles.Codes = {1, 2, 3, 4};
        work.Tiles.ColorCodes = {5, 6, 7, 8};
        screen::ScreenData settings = screen::BlankScreen(3, 2, 32, 0, 9);
        settings.Display.Mode = screen::DisplayMode::Multicolour;
        work.Screens = {{"Level", settings, false, tiles::TileMap{3, 1, {1, 0, 1}}}};
        work.HasProject = true;
        work.ListSaved = false;
        const std::vector<std::uint8_t> file = recovery::BuildRecoveryFile(work);
        QVERIFY(WriteWholeFile(folder + "/4242-1.recovery",
                               QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()))));
        forms.dialogs.confirmAnswers.push_back(true);

        MainForm()->OfferRecovery();

        const ScreenDocument& map = TheProject().ScreenAt(0);
        QVERIFY(IsMap(map));
        QCOMPARE(map.Map()->Tiles, (std::vector<std::uint8_t>{1, 0, 1}));
        QCOMPARE(map.Data().ScreenCodes, (screen::Codes{3, 1, 3, 4, 2, 4}));
        QCOMPARE(map.Data().Display.Mode, screen::DisplayMode::Multicolour);
        QCOMPARE(TheProject().Tiles(), work.Tiles);
        QVERIFY(TheProject().ProjectModified());
    }
};

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
