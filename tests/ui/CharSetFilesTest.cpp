// New, Open, Save and Save as of .chr files, with real files on real file systems,
// including a full and a read-only one.
#include "Forms.h"
#include "ScratchMount.h"
#include "TestFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

#include <unistd.h>

namespace {

// The program's filter strings are compared literally, so the capitals in the Open pattern count.
// openFilterListsCharacterSetsInAnyCase checks what the pattern matches once it is converted for
// Qt.
const QString OpenFilter = "Character set (*.chr)|*.CHR|All files (*.*)|*.*";
const QString SaveFilter = "Character set (*.chr)|*.chr|All files (*.*)|*.*";

// A set of the given pattern with character 65 selected, named after a file.
void StartWithWork(int seed, bool saved)
{
    // Selecting 65 makes a reset to character 0 visible in EditorState. The path is made up, which
    // is fine because the tests that start here never save.
    LoadIntoEditor(Pattern(2048, seed));
    TheView().Select(65);
    TakeDocument("mine.chr", "/somewhere/mine.chr", saved);
}

bool SheetShowsCharSet()
{
    // The as_const picks the const canvas(), so the check only reads the picture.
    const Canvas& sheet = std::as_const(*Find<Picture>(MainForm(), "ChrsetImage")).canvas();
    const charset::Bytes& set = TheProject().Set().Bytes();
    for (int c = 0; c < charset::CharCount; ++c)
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 8; ++k) {
                // One pixel stands for each dot, the top left one of its 2 by 2 block. Character
                // 65 has its bytes at 520 to 527 and its cell at (16,64) on the sheet.
                const TColor expected = charset::IsInk(set[std::size_t(8 * c + r)], k) ? clBlack : clWhite;
                if (sheet.Pixel((c % 16) * 16 + 2 * k, (c / 16) * 16 + 2 * r) != expected)
                    return false;
            }
    return true;
}

// Writes until the file system refuses another byte.
void FillUp(const QString& path)
{
    // Unbuffered, so a refused write is reported by write() itself and not later at a flush.
    QFile filler(path);
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    // Whole blocks go in first for speed; a short or failed write ends the loop, and single bytes
    // then take up what is left. Stopping after the blocks could leave up to 1023 bytes free.
    while (filler.write(block) == block.size()) {}
    while (filler.write("x", 1) == 1) {}
}

// Hidden entries are listed so that a temporary file left behind by a failed save shows up.
// Sorting by name makes two listings comparable.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The first two need a mounted file system and the next two need permissions to bind. A new value
// must be added to those conditions and to the switch in failedSaveKeepsTheOldFileAndTheDocument.
enum class Trouble { ReadOnlyMount, FullDisk, FolderWithoutWriteAccess, ReadOnlyFile, MissingFolder };

}  // namespace

// Each test creates a FormsFixture, queues the answers its dialogs will give, triggers an action
// of the main form and then compares files, set bytes, EditorState and the dialogs recorded. A
// nullopt among the file answers stands for a cancelled dialog. Answers must be queued before the
// trigger.
class CharSetFilesTest : public QObject {
    Q_OBJECT

private slots:
    void saveThenOpenGivesTheSetBack()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("font.chr");
        // Save must replace an existing file completely, so one with other content and another
        // length is put there first.
        QVERIFY(WriteWholeFile(path, "an older, shorter file"));
        FormsFixture forms;
        LoadIntoEditor(Pattern(2048, 5));
        TheView().Select(65);
        TheProject().Set().MarkUnsaved();
        forms.dialogs.fileAnswers = {path};

        ActionOf(MainForm(), "SaveAction")->trigger();

        QCOMPARE(forms.dialogs.saveDialogs.size(), 1);
        QCOMPARE(forms.dialogs.saveDialogs.first().filter, SaveFilter);
        QCOMPARE(forms.dialogs.saveDialogs.first().defaultExt, QString("chr"));
        QCOMPARE(ReadWholeFile(path), Pattern(2048, 5));
        QCOMPARE(EditorState().mid(0, 4), (QStringList{"font.chr", path, "saved", "Mosaikon V2.0 - font.chr"}));
        QVERIFY(forms.dialogs.confirmations.isEmpty());

        // Zeroing the set first means that the match after Open can only come from the file. The
        // answer list is filled again for the second dialog.
        LoadIntoEditor(QByteArray(2048, '\0'));
        forms.dialogs.fileAnswers = {path};
        ActionOf(MainForm(), "OpenAction")->trigger();

        QCOMPARE(forms.dialogs.openDialogs.size(), 1);
        QCOMPARE(forms.dialogs.openDialogs.first().filter, OpenFilter);
        QCOMPARE(forms.dialogs.openDialogs.first().defaultExt, QString());
        QCOMPARE(SetBytes(), Pattern(2048, 5));
        // Character 65 was selected above, so 0 shows that Open resets the selection.
        QCOMPARE(TheView().Selected(), 0);
        QCOMPARE(Find<QLabel>(MainForm(), "EditedLabel")->text(), QString("0"));
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - font.chr"));
        QVERIFY(forms.dialogs.confirmations.isEmpty());
    }

    // A file shorter than a set replaces only its first bytes. Unless it holds the 128
    // characters of half a set, the box says so and the mix is unsaved work with no file.
    void openLaysTheFileOverTheSet_data()
    {
        // The rows sit on both sides of 1024 and just below 2048, so a test for "at least half a
        // set" would fail at 1025.
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("partial");
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("a hundred bytes") << 100 << true;
        QTest::newRow("one byte short of half a set") << 1023 << true;
        QTest::newRow("half a set") << 1024 << false;
        QTest::newRow("one byte over half a set") << 1025 << true;
        QTest::newRow("one byte short") << 2047 << true;
        QTest::newRow("a whole set") << 2048 << false;
    }

    void openLaysTheFileOverTheSet()
    {
        QFETCH(int, size);
        QFETCH(bool, partial);
        QTemporaryDir folder;
        const QString path = folder.filePath("Other.CHR");
        const QByteArray file = Pattern(size, 200);
        QVERIFY(WriteWholeFile(path, file));
        FormsFixture forms;
        // A constant fill makes the kept bytes easy to tell apart: with 100 bytes loaded, the 1948
        // after them must still be 0xAA.
        const QByteArray previous(2048, '\xAA');
        LoadIntoEditor(previous);
        TheView().Select(65);
        forms.dialogs.fileAnswers = {path};

        ActionOf(MainForm(), "OpenAction")->trigger();

        const int loaded = std::min(size, 2048);
        QCOMPARE(SetBytes(), file.left(loaded) + previous.mid(loaded));
        // A partial load keeps the file's name for the title but drops its path, which is what
        // later makes Save ask for a place.
        const QStringList state = partial ? QStringList{"Other.CHR", "", "unsaved", "Mosaikon V2.0 - Other.CHR *"}
                                          : QStringList{"Other.CHR", path, "saved", "Mosaikon V2.0 - Other.CHR"};
        // The last entry is the hex of the first character's eight bytes. For the empty file that
        // is sixteen times the letter a, from the old set.
        QCOMPARE(EditorState(), state + QStringList({"0", "0", SetBytes().left(8).toHex()}));
        // Half a set gives no message, although its other 1024 bytes are kept from before as well.
        QCOMPARE(forms.dialogs.informations,
                 partial ? QStringList{QString("The file holds %1 of the set's 2048 bytes; the rest of the set was "
                                               "kept from before.")
                                           .arg(size)}
                         : QStringList());
        QVERIFY(SheetShowsCharSet());
        QVERIFY(forms.dialogs.errors.isEmpty());
    }

    // A file longer than a set is refused as the converter refuses it, not cut short unsaid.
    void aFileLongerThanASetIsRefused_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("one byte over") << 2049;
        QTest::newRow("3000 bytes") << 3000;
        QTest::newRow("twice a set") << 4096;
    }

    void aFileLongerThanASetIsRefused()
    {
        QFETCH(int, size);
        QTemporaryDir folder;
        const QString path = folder.filePath("long.chr");
        QVERIFY(WriteWholeFile(path, Pattern(size, 200)));
        FormsFixture forms;
        LoadIntoEditor(Pattern(2048, 4));
        const QStringList before = EditorState();
        forms.dialogs.fileAnswers = {path};

        ActionOf(MainForm(), "OpenAction")->trigger();

        QCOMPARE(forms.dialogs.errors,
                 QStringList{
                     OpenFailure(path, QString("The file is too long for a set: it has %1 bytes of 2048").arg(size))});
        // EditorState shows just eight of the bytes, so the whole set is compared separately.
        QCOMPARE(SetBytes(), Pattern(2048, 4));
        QCOMPARE(EditorState(), before);
    }

    // Save never writes the mix of a short file and the set before it over the short
    // file unasked: it asks where to, as Save as does.
    void saveAfterAShortFileAsksWhereTheMixGoes()
    {
        QTemporaryDir folder;
        const QString shortFile = folder.filePath("short.chr");
        const QString whole = folder.filePath("whole.chr");
        QVERIFY(WriteWholeFile(shortFile, Pattern(100, 7)));
        FormsFixture forms;
        LoadIntoEditor(Pattern(2048, 3));
        forms.dialogs.fileAnswers = {shortFile};
        ActionOf(MainForm(), "OpenAction")->trigger();
        // The expected mix is the file's 100 bytes followed by bytes 100 to 2047 of the earlier
        // set.
        const QByteArray mix = Pattern(100, 7) + Pattern(2048, 3).mid(100);

        // The cancelled dialog must leave the set unsaved and without a path, so that the next
        // Save asks again.
        forms.dialogs.fileAnswers = {std::nullopt};
        ActionOf(MainForm(), "SaveAction")->trigger();

        QCOMPARE(forms.dialogs.saveDialogs.size(), 1);
        QCOMPARE(forms.dialogs.saveDialogs.first().filter, SaveFilter);
        QCOMPARE(ReadWholeFile(shortFile), Pattern(100, 7));
        QCOMPARE(EditorState().mid(0, 4), (QStringList{"short.chr", "", "unsaved", "Mosaikon V2.0 - short.chr *"}));

        forms.dialogs.fileAnswers = {whole};
        ActionOf(MainForm(), "SaveAction")->trigger();

        // The record of dialogs grows over the whole test, so 2 means one more since the cancelled
        // one.
        QCOMPARE(forms.dialogs.saveDialogs.size(), 2);
        QCOMPARE(ReadWholeFile(whole), mix);
        QCOMPARE(ReadWholeFile(shortFile), Pattern(100, 7));
        QCOMPARE(EditorState().mid(0, 4), (QStringList{"whole.chr", whole, "saved", "Mosaikon V2.0 - whole.chr"}));
        QVERIFY(forms.dialogs.confirmations.isEmpty());
    }

    void openThatStopsChangesNothing_data()
    {
        // The last column is the number of Open dialogs expected: answering No must stop before
        // the dialog appears, so that row has 0.
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("unsaved work, answered No") << false << false << 0;
        QTest::newRow("dialog cancelled") << true << true << 1;
    }

    void openThatStopsChangesNothing()
    {
        QFETCH(bool, saved);
        QFETCH(bool, answer);
        QFETCH(int, dialogs);
        FormsFixture forms;
        StartWithWork(9, saved);
        const QStringList before = EditorState();
        // Saved work should raise no question, so an answer is queued only for unsaved work.
        if (!saved)
            forms.dialogs.confirmAnswers = {answer};
        forms.dialogs.fileAnswers = {std::nullopt};

        ActionOf(MainForm(), "OpenAction")->trigger();

        QCOMPARE(forms.dialogs.confirmations,
                 saved ? QStringList() : QStringList{"Current work is not saved. Continue?"});
        QCOMPARE(forms.dialogs.openDialogs.size(), dialogs);
        QCOMPARE(SetBytes(), Pattern(2048, 9));
        QCOMPARE(EditorState(), before);
    }

    void openFilterListsCharacterSetsInAnyCase()
    {
        QTemporaryDir folder;
        // font.chr and FONT.CHR are two files only where the file system tells case apart;
        // elsewhere the second would overwrite the first and the lists below would not match.
        for (const char* name : {"font.chr", "FONT.CHR", "Mixed.Chr", "notes.txt", "README"})
            QVERIFY(WriteWholeFile(folder.filePath(name), "x"));
        FormsFixture forms;
        forms.dialogs.fileAnswers = {std::nullopt};
        ActionOf(MainForm(), "OpenAction")->trigger();

        const QStringList filters = QtNameFilters(forms.dialogs.openDialogs.first().filter);
        QCOMPARE(filters.size(), 2);
        QVERIFY(filters[0].startsWith("Character set (*.chr) "));
        QVERIFY(filters[1].startsWith("All files (*.*) "));
        // The file dialog matches the patterns in parentheses, case-sensitively on Linux.
        const auto listed = [&](const QString& filter) {
            // The label has parentheses of its own, as in "Character set (*.chr)". Anchoring at
            // the end, with no parentheses allowed inside, picks the last group, which holds the
            // patterns.
            const QString patterns = QRegularExpression(R"(\(([^()]*)\)$)").match(filter).captured(1);
            return QDir(folder.path()).entryList(patterns.split(' '), QDir::Files | QDir::CaseSensitive, QDir::Name);
        };
        // Sorting by name puts capitals before small letters, hence FONT.CHR and Mixed.Chr ahead
        // of font.chr.
        QCOMPARE(listed(filters[0]), (QStringList{"FONT.CHR", "Mixed.Chr", "font.chr"}));
        QCOMPARE(listed(filters[1]), (QStringList{"FONT.CHR", "Mixed.Chr", "README", "font.chr", "notes.txt"}));
    }

    void newAsksThenClearsButKeepsTheDocument_data()
    {
        // New asks even when the work is saved, unlike Open, so the saved row expects the question
        // too.
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("answer");
        QTest::newRow("saved, Yes") << true << true;
        QTest::newRow("unsaved, Yes") << false << true;
        QTest::newRow("unsaved, No") << false << false;
    }

    void newAsksThenClearsButKeepsTheDocument()
    {
        QFETCH(bool, saved);
        QFETCH(bool, answer);
        FormsFixture forms;
        StartWithWork(3, saved);
        const QStringList before = EditorState();
        forms.dialogs.confirmAnswers = {answer};

        ActionOf(MainForm(), "NewAction")->trigger();

        QCOMPARE(forms.dialogs.confirmations, QStringList{"Do you realy want to clear all data?"});
        if (!answer) {
            QCOMPARE(SetBytes(), Pattern(2048, 3));
            QCOMPARE(EditorState(), before);
            // After a No the set and the state must be untouched, and the checks for a cleared set
            // don't apply.
            return;
        }
        QCOMPARE(SetBytes(), QByteArray(2048, '\0'));
        // The cleared set is a step of the history, so it is unsaved work until undone.
        QCOMPARE(EditorState(),
                 (before.mid(0, 2) +
                  QStringList{"unsaved", "Mosaikon V2.0 - " + before[0] + " *", "0", "0", "0000000000000000"}));
        QVERIFY(SheetShowsCharSet());
    }

    // New keeps the path of the opened file, so Save goes straight there and replaces its contents
    // with 2048 zeros.
    void saveAfterNewWritesTheLastFileWithoutDialog()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("font.chr");
        QVERIFY(WriteWholeFile(path, Pattern(2048, 1)));
        FormsFixture forms;
        forms.dialogs.fileAnswers = {path};
        ActionOf(MainForm(), "OpenAction")->trigger();
        forms.dialogs.confirmAnswers = {true};
        ActionOf(MainForm(), "NewAction")->trigger();

        ActionOf(MainForm(), "SaveAction")->trigger();

        QCOMPARE(forms.dialogs.saveDialogs.size(), 0);
        QCOMPARE(ReadWholeFile(path), QByteArray(2048, '\0'));
        QCOMPARE(EditorState().mid(0, 4), (QStringList{"font.chr", path, "saved", "Mosaikon V2.0 - font.chr"}));
    }

    void cancelledSaveAsChangesNothing()
    {
        QTemporaryDir folder;
        FormsFixture forms;
        // Starting from unsaved work lets a cancel that marked the set as saved show up in the
        // state.
        TheProject().Set().MarkUnsaved();
        const QStringList before = EditorState();
        forms.dialogs.fileAnswers = {std::nullopt};
        ActionOf(MainForm(), "SaveAsAction")->trigger();
        QCOMPARE(EditorState(), before);
        QVERIFY(Entries(folder.path()).isEmpty());
    }

    void readOnlyFileOpens()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("rom.chr");
        QVERIFY(WriteWholeFile(path, Pattern(2048, 77)));
        // Open may ask for read access only, or it would fail here. QTemporaryDir can still remove
        // the file, since on Unix deleting depends on the folder's permissions.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        FormsFixture forms;
        forms.dialogs.fileAnswers = {path};
        ActionOf(MainForm(), "OpenAction")->trigger();
        QCOMPARE(forms.dialogs.errors, QStringList());
        QCOMPARE(SetBytes(), Pattern(2048, 77));
        QCOMPARE(TheProject().Set().Name(), QString("rom.chr"));
    }

    void failedOpenChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("no such file") << "missing.chr"
                                      << "The file does not exist";
        // Opening a folder succeeds; only the read fails.
        QTest::newRow("a folder, unreadable as a file") << "folder.chr"
                                                        << "It is a folder, not a file";
        // plain.chr is created as an ordinary file, so a path leading through it can't be
        // resolved. That is a different failure from a missing name and has its own message.
        QTest::newRow("a file used as a folder") << "plain.chr/font.chr"
                                                 << "A part of its path is a file, not a folder";
    }

    void failedOpenChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("folder.chr"));
        QVERIFY(WriteWholeFile(folder.filePath("plain.chr"), "x"));
        FormsFixture forms;
        StartWithWork(9, false);
        const QStringList before = EditorState();
        // The work is unsaved, so Open asks first; the Yes lets it go on to the file that fails.
        forms.dialogs.confirmAnswers = {true};
        forms.dialogs.fileAnswers = {folder.filePath(name)};

        ActionOf(MainForm(), "OpenAction")->trigger();

        QCOMPARE(forms.dialogs.errors, QStringList{OpenFailure(folder.filePath(name), error)});
        QCOMPARE(SetBytes(), Pattern(2048, 9));
        QCOMPARE(EditorState(), before);
    }

    void failedSaveKeepsTheOldFileAndTheDocument_data()
    {
        QTest::addColumn<Trouble>("trouble");
        // Save writes to the path the document already has, while Save as gets the target from the
        // dialog. Both must fail alike.
        QTest::addColumn<bool>("viaSaveAs");
        QTest::addColumn<QString>("error");
        const QString readOnly = "The file system does not allow writing";
        QTest::newRow("read-only mount, Save") << Trouble::ReadOnlyMount << false << readOnly;
        QTest::newRow("read-only mount, Save as") << Trouble::ReadOnlyMount << true << readOnly;
        QTest::newRow("full disk, Save") << Trouble::FullDisk << false << "The disk is full";
        QTest::newRow("full disk, Save as") << Trouble::FullDisk << true << "The disk is full";
        QTest::newRow("folder without write access")
            << Trouble::FolderWithoutWriteAccess << false << "The folder does not allow writing";
        QTest::newRow("read-only file") << Trouble::ReadOnlyFile << false << "The file does not allow writing";
        QTest::newRow("missing folder, Save as")
            << Trouble::MissingFolder << true << "The folder it goes in does not exist";
    }

    void failedSaveKeepsTheOldFileAndTheDocument()
    {
        QFETCH(Trouble, trouble);
        QFETCH(bool, viaSaveAs);
        QFETCH(QString, error);
        QTemporaryDir scratch;
        // The trouble is confined to a folder inside the temporary one, which serves as mount
        // point or loses its write permission while its parent stays ordinary.
        const QString folder = scratch.filePath("disk");
        QVERIFY(QDir(scratch.path()).mkdir("disk"));
        // The effective user counts, because the system checks file permissions against it.
        const bool root = ::geteuid() == 0;
        const bool mounted = trouble == Trouble::ReadOnlyMount || trouble == Trouble::FullDisk;
        const bool needsPermissions = trouble == Trouble::FolderWithoutWriteAccess || trouble == Trouble::ReadOnlyFile;
        if (needsPermissions && root)
            QSKIP("root writes regardless of permissions; the read-only mount cases cover this as root");
        // Declared after scratch, the mount is destroyed before QTemporaryDir removes the folder
        // beneath it. It holds a value only for the two mount cases.
        std::optional<ScratchMount> mount;
        if (mounted) {
            // The small size lets FillUp reach a full disk after a few writes.
            mount.emplace(folder, "size=16k");
            if (!mount->problem().isEmpty())
                QSKIP(qPrintable("needs a scratch tmpfs: " + mount->problem()));
        }

        const QString target = trouble == Trouble::MissingFolder ? folder + "/gone/font.chr" : folder + "/font.chr";
        const QByteArray old = Pattern(2048, 99);
        // The old file has to be written before the trouble is set up, because afterwards the same
        // write would be refused.
        if (trouble != Trouble::MissingFolder)
            QVERIFY(WriteWholeFile(target, old));
        switch (trouble) {
        case Trouble::ReadOnlyMount: QVERIFY2(mount->MakeReadOnly(), "remount read-only failed"); break;
        case Trouble::FullDisk: FillUp(folder + "/filler"); break;
        case Trouble::FolderWithoutWriteAccess:
            // Read and execute remain so that the folder can still be listed and the old file
            // read; without write, no entry can be created or replaced.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            break;
        case Trouble::ReadOnlyFile: QVERIFY(QFile::setPermissions(target, QFile::ReadOwner)); break;
        case Trouble::MissingFolder: break;
        }
        // Listed after the trouble is in place, so the filler file counts as expected and anything
        // more must come from the save.
        const QStringList entries = Entries(folder);

        FormsFixture forms;
        LoadIntoEditor(Pattern(2048, 5));
        // Save as starts from a document without a path, so a failed save that took over the
        // target's name or path would change EditorState.
        if (viaSaveAs) {
            TakeDocument("Untitled", "", false);
            forms.dialogs.fileAnswers = {target};
        } else {
            TakeDocument("font.chr", target, false);
        }
        const QStringList before = EditorState();

        ActionOf(MainForm(), viaSaveAs ? "SaveAsAction" : "SaveAction")->trigger();

        QCOMPARE(forms.dialogs.errors, QStringList{SaveFailure(target, error)});
        QCOMPARE(EditorState(), before);
        QCOMPARE(Entries(folder), entries);
        // With the folder missing no old file was written, so there is nothing to compare.
        if (trouble != Trouble::MissingFolder)
            QCOMPARE(ReadWholeFile(target), old);
        // With write access back, QTemporaryDir can delete what is in the folder when scratch goes
        // out of scope.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// This macro defines main, so the test file is built as a program of its own. The .moc include
// after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(CharSetFilesTest)
#include "CharSetFilesTest.moc"
