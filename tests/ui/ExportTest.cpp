// Exporting the set as a program file and as C source from the File menu.
#include "Forms.h"
#include "TestFiles.h"
#include "core/exports/CharSetExport.h"
#include "platform/FileIO.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

namespace {

// Runs the two export commands against scripted dialogs and real files in temporary folders. A
// test queues its answers in forms.dialogs, triggers the action by name through RunExport, then
// checks the bytes on disk and the dialogs, errors and messages that were recorded. Several tests
// share one table of commands, so the same rules are held against both exports. FileSizeLimit
// makes a write fail after it has begun, which a missing folder cannot do.
const QString WrongAddress = "Wrong save address. Check it in the options!";
const QString Exported = "C source has been exported.";

// The text qPrintable makes lives until the end of the full expression, so the name stays valid
// for the whole lookup.
void RunExport(const QString& command) { ActionOf(MainForm(), qPrintable(command))->trigger(); }

// Lets no file grow past `bytes` while it lives, the way a full disk stops a write half
// way; the signal that would end the process is ignored, so the write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Ignored before the limit is lowered: with the default handling, a write past the limit
        // ends the test process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so lowering that too would keep the destructor from restoring it.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order, so the low limit is never in force while the signal can still
        // end the process.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // Both settings belong to the whole process, so a copy would restore them a second time, at
    // the wrong moment.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void prgLoadsAtTheOptionsAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("loadAddress");
        // The address is stored low byte first, so 2000 becomes 00 20. The explicit length is
        // needed because a literal with a zero byte would otherwise be cut short there.
        QTest::newRow("default 2000") << "2000" << QByteArray("\x00\x20", 2);
        QTest::newRow("800") << "800" << QByteArray("\x00\x08", 2);
        QTest::newRow("1") << "1" << QByteArray("\x01\x00", 2);
        QTest::newRow("0") << "0" << QByteArray("\x00\x00", 2);
        QTest::newRow("ffff") << "ffff" << QByteArray("\xFF\xFF", 2);
        QTest::newRow("c000") << "c000" << QByteArray("\x00\xC0", 2);
        QTest::newRow("pasted capitals C000") << "C000" << QByteArray("\x00\xC0", 2);
        // Letter case does not matter, and the bytes still swap: aB1f gives 1F AB.
        QTest::newRow("mixed case aB1f") << "aB1f" << QByteArray("\x1F\xAB", 2);
    }

    void prgLoadsAtTheOptionsAddress()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, loadAddress);
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("set.prg");
        FillVariedSet();
        // Set directly rather than through the options window, so the export gets exactly the
        // row's text.
        TheProject().Set().SetExportAddress(address);
        forms.dialogs.fileAnswers = {path};

        RunExport("ExportPrgAction");

        const QByteArray file = ReadWholeFile(path);
        // Two address bytes followed by the set's 2048.
        QCOMPARE(file.size(), 2050);
        QCOMPARE(file.left(2), loadAddress);
        QCOMPARE(file.mid(2), SetBytes());
        QCOMPARE(forms.dialogs.saveDialogs.size(), 1);
        QCOMPARE(forms.dialogs.saveDialogs.first().filter, QString("Prg files (*.prg)|*.prg|All files(*.*)|*.*"));
        QCOMPARE(forms.dialogs.saveDialogs.first().defaultExt, QString("prg"));
        QVERIFY(forms.dialogs.errors.isEmpty());
        QVERIFY(forms.dialogs.informations.isEmpty());
    }

    void wrongAddressStopsBeforeTheDialog_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << "";
        QTest::newRow("not a hex digit") << "g00";
        QTest::newRow("dollar prefix") << "$800";
        QTest::newRow("blank inside") << "2 00";
    }

    void wrongAddressStopsBeforeTheDialog()
    {
        QFETCH(QString, address);
        FormsFixture forms;
        TheProject().Set().SetExportAddress(address);

        RunExport("ExportPrgAction");

        QCOMPARE(forms.dialogs.errors, QStringList{WrongAddress});
        // No dialog may have been asked for: the address is checked before the user is made to
        // choose a file.
        QVERIFY(forms.dialogs.saveDialogs.isEmpty());
    }

    // Other tests take their rows from here, so an export added to this table is also tested for
    // replacing, failing and stopping half way.
    void cancelledExportWritesAndShowsNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("prg") << "ExportPrgAction";
        QTest::newRow("c source") << "ExportCSourceAction";
    }

    void cancelledExportWritesAndShowsNothing()
    {
        QFETCH(QString, command);
        FormsFixture forms;
        // An empty optional stands for a cancelled dialog. The count of one below shows that the
        // dialog was reached, so the silence comes from the cancel.
        forms.dialogs.fileAnswers = {std::nullopt};

        RunExport(command);

        QCOMPARE(forms.dialogs.saveDialogs.size(), 1);
        QVERIFY(forms.dialogs.errors.isEmpty());
        QVERIFY(forms.dialogs.informations.isEmpty());
    }

    void cSourceHoldsTheSetAndSaysSo()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("set.c");
        FillVariedSet();
        forms.dialogs.fileAnswers = {path};

        RunExport("ExportCSourceAction");

        // The expected text comes from the same builder, so this checks that the command writes
        // the current set, not that the C itself is well formed.
        QCOMPARE(ReadWholeFile(path),
                 QByteArray::fromStdString(charsetexport::BuildCSource(TheProject().Set().Bytes())));
        QCOMPARE(forms.dialogs.informations, QStringList{Exported});
        QCOMPARE(forms.dialogs.saveDialogs.size(), 1);
        QCOMPARE(forms.dialogs.saveDialogs.first().filter, QString("C sources (*.c)|*.c|All files (*.*)|*.*"));
        QCOMPARE(forms.dialogs.saveDialogs.first().defaultExt, QString("c"));
    }

    void exportsReplaceAnExistingFile_data() { cancelledExportWritesAndShowsNothing_data(); }

    void exportsReplaceAnExistingFile()
    {
        QFETCH(QString, command);
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("old");
        // At 5000 bytes the old file is longer than the 2050 of a program, so writing over it
        // without truncating would leave a tail of x.
        QVERIFY(WriteWholeFile(path, QByteArray(5000, 'x')));
        forms.dialogs.fileAnswers = {path};

        RunExport(command);

        // This holds only while neither output contains an x of its own; a 0x prefix in the C
        // source would fail it.
        QVERIFY(!ReadWholeFile(path).contains('x'));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"old"});
    }

    void exportsLeaveTheDocumentAlone()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        // The set starts modified, with a name and path of its own, so an export that marked it
        // saved or took over the exported path would show below.
        TakeDocument("font.chr", "/somewhere/font.chr", false);
        TheView().Select(65);
        const QString title = MainForm()->windowTitle();
        // Used in order: the first path answers the program export, the second the C source.
        forms.dialogs.fileAnswers = {folder.filePath("a.prg"), folder.filePath("a.c")};

        RunExport("ExportPrgAction");
        RunExport("ExportCSourceAction");

        QCOMPARE(MainForm()->windowTitle(), title);
        QVERIFY(TheProject().Set().IsModified());
        QCOMPARE(TheProject().Set().Name(), QString("font.chr"));
        QCOMPARE(TheProject().Set().Path(), QString("/somewhere/font.chr"));
        QCOMPARE(TheView().Selected(), 65);
    }

    void failedExportShowsTheError_data() { cancelledExportWritesAndShowsNothing_data(); }

    void failedExportShowsTheError()
    {
        QFETCH(QString, command);
        FormsFixture forms;
        QTemporaryDir folder;
        forms.dialogs.fileAnswers = {folder.filePath("missing/set")};

        RunExport(command);

        QCOMPARE(forms.dialogs.errors,
                 QStringList{SaveFailure(folder.filePath("missing/set"), "The folder it goes in does not exist")});
        QVERIFY(forms.dialogs.informations.isEmpty());
        // Neither the missing folder nor a partial file may have been created.
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    void exportStoppedHalfWayKeepsTheOldFile_data() { cancelledExportWritesAndShowsNothing_data(); }

    void exportStoppedHalfWayKeepsTheOldFile()
    {
        QFETCH(QString, command);
        FormsFixture forms;
        QTemporaryDir folder;
        const QString path = folder.filePath("old");
        const QByteArray old("the previous contents");
        QVERIFY(WriteWholeFile(path, old));
        forms.dialogs.fileAnswers = {path};

        {
            // 1024 bytes is less than either export needs, so writing starts and then fails. The
            // block lifts the limit before the checks, since it applies to every file the process
            // writes, a redirected test log included.
            FileSizeLimit limit(1024);
            RunExport(command);
        }

        QCOMPARE(forms.dialogs.errors,
                 QStringList{SaveFailure(path, "The file is larger than its file system allows")});
        QVERIFY(forms.dialogs.informations.isEmpty());
        QCOMPARE(ReadWholeFile(path), old);
        // The old file must be the only one left, with no partly written file beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"old"});
    }
};

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
