// File > Open recent: the sets last opened or saved, newest first, chosen from the menu
// as a user does, with real files.
#include "Forms.h"
#include "TestFiles.h"
#include "platform/Settings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the list of recently used character sets from the outside: real files are opened and
// saved through the main window's actions, and the menu is then opened with the keyboard and read
// back as text. OpenThroughDialog() puts files on the list, RecentEntries() reads the menu, and
// Entry() builds the text expected for one line of it. The list lives in the settings file, which
// the tests share, so it is emptied before each one. WriteSettingsFile() changes that file behind
// the program's back to play the part of a second editor.
QMenu* FileMenu() { return Find<QMenu>(MainForm(), "FileMenu"); }
QMenu* OpenRecentSubmenu() { return Find<QMenu>(MainForm(), "OpenRecentMenu"); }

// Waits with the event loop running until the menu is both visible and the active popup, and
// returns false if that does not happen in time. Visible alone is not enough, as the key pressed
// next is meant for the popup on top.
bool IsShown(QWidget* menu)
{
    return QTest::qWaitFor([menu] { return menu->isVisible() && QApplication::activePopupWidget() == menu; });
}

// Opens File > Open recent with the keyboard (Alt+F, R); false when it does not open.
bool OpenRecentMenu()
{
    QTest::keyClick(MainForm(), Qt::Key_F, Qt::AltModifier);
    if (!IsShown(FileMenu()))
        return false;
    QTest::keyClick(FileMenu(), Qt::Key_R);
    return IsShown(OpenRecentSubmenu());
}

// What File > Open recent offers, "caption <tool tip>" each, read with the File menu
// open as it is when a user looks; "(disabled)" when the submenu cannot be opened.
QStringList RecentEntries()
{
    QTest::keyClick(MainForm(), Qt::Key_F, Qt::AltModifier);
    if (!IsShown(FileMenu()))
        return {"(File menu did not open)"};
    QStringList entries;
    // The entries are added after "(disabled)" as well, so a test that expects "(disabled)" alone
    // also checks that the submenu is empty.
    if (!OpenRecentSubmenu()->isEnabled())
        entries << "(disabled)";
    for (const QAction* entry : OpenRecentSubmenu()->actions())
        entries << entry->text() + " <" + entry->toolTip() + ">";
    // Closed again so that the next Alt+F opens the menu afresh, and with it a list read anew.
    FileMenu()->close();
    return entries;
}

// The & before the number makes that digit the entry's key, and an & in the file name is doubled
// so that it shows as a plain one: number 3 and R&D.chr give "&3 R&&D.chr" followed by the path as
// it is. Name and path go into one arg() call, so a % followed by a digit in the name is not taken
// for a place to fill.
QString Entry(int number, const QString& path)
{
    return QString("&%1 %2 <%3>").arg(number).arg(QFileInfo(path).fileName().replace('&', "&&"), path);
}

// Replaces the scripted answers instead of adding to them, so one left over from before cannot be
// used for this path.
void OpenThroughDialog(ScriptedDialogs& dialogs, const QString& path)
{
    dialogs.fileAnswers = {path};
    ActionOf(MainForm(), "OpenAction")->trigger();
}

// Writes the settings file as another editor, or a damaged disk, left it.
void WriteSettingsFile(const QByteArray& text)
{
    // The path depends on XDG_CONFIG_HOME, so a FormsFixture has to exist before this is called.
    const QString path = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("mosaikon/mosaikon.ini");
    // A failure here marks the test as failed but returns from this helper alone; the calling test
    // runs on.
    QVERIFY(WriteWholeFile(path, text));
}

}  // namespace

class RecentSetsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // Writes a set of 2048 bytes and returns its full path. Different seeds let a test tell from
    // the bytes which file is loaded. qFatal() is used because QVERIFY returns without a value and
    // so cannot stand in a function that returns one.
    QString File(const QString& name, int seed)
    {
        const QString path = folder_.filePath(name);
        if (!WriteWholeFile(path, Pattern(2048, seed)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // Runs before the first init(), which writes to the settings before its test has made a
    // fixture.
    void initTestCase()
    {
        // The fixture points the settings at this program's own folder.
        FormsFixture forms;
    }

    // Every test starts with no list, as the first run does.
    void init() { settings::WriteList(settings::RecentSets, {}); }

    void opensAndSavesComeFirstImportsAreNotListed()
    {
        const QString a = File("a.chr", 1);
        const QString b = File("R&D.chr", 2);
        const QString c = File("c.chr", 3);
        const QString prg = folder_.filePath("font.prg");
        // The length 2 is given because the text begins with a zero byte, where a plain C string
        // would end.
        QVERIFY(WriteWholeFile(prg, QByteArray("\x00\x20", 2) + Pattern(2048, 4)));
        const QString savedAs = folder_.filePath("saved as.chr");
        FormsFixture forms;
        QCOMPARE(RecentEntries(), QStringList{"(disabled)"});

        for (const QString& path : {a, b, c, prg})
            OpenThroughDialog(forms.dialogs, path);
        forms.dialogs.fileAnswers = {savedAs};
        ActionOf(MainForm(), "SaveAsAction")->trigger();

        // The .prg was opened after c.chr yet is missing here, since an import does not count as
        // opening a set.
        QCOMPARE(RecentEntries(), (QStringList{Entry(1, savedAs), Entry(2, c), Entry(3, b), Entry(4, a)}));

        // Opening one again and saving another move them up, each listed once.
        OpenThroughDialog(forms.dialogs, a);
        ActionOf(MainForm(), "SaveAction")->trigger();
        OpenThroughDialog(forms.dialogs, b);
        // From saved as, c, b, a, opening a gives a, saved as, c, b. Saving a keeps it first, and
        // opening b then gives b, a, saved as, c.
        QCOMPARE(RecentEntries(), (QStringList{Entry(1, b), Entry(2, a), Entry(3, savedAs), Entry(4, c)}));
        QVERIFY(forms.dialogs.errors.isEmpty());
    }

    void keepsTheEightNewest()
    {
        FormsFixture forms;
        QStringList paths;
        for (int i = 1; i <= 9; ++i) {
            // Prepending keeps paths in the menu's order, newest first: set9 down to set1. The
            // eight entries expected below end with set2, and set1 has dropped out.
            paths.prepend(File(QString("set%1.chr").arg(i), i));
            OpenThroughDialog(forms.dialogs, paths.first());
        }
        QStringList expected;
        for (int i = 0; i < 8; ++i)
            expected << Entry(i + 1, paths[i]);
        QCOMPARE(RecentEntries(), expected);
    }

    void aFileFromTheCommandLineIsListedByItsWholePath()
    {
        File("relative.chr", 5);
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder_.path()));
        FormsFixture forms;
        MainForm()->OpenDocuments({"./relative.chr"});
        // The folder is changed back before the menu is read, so a path stored as "./relative.chr"
        // would no longer lead to the file.
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(RecentEntries(), QStringList{Entry(1, folder_.filePath("relative.chr"))});
    }

    void choosingAnEntryOpensItAsOpenDoes_data() { ReplaceSetQuestionRows(); }

    void choosingAnEntryOpensItAsOpenDoes()
    {
        QFETCH(bool, saved);
        QFETCH(bool, answer);
        QFETCH(bool, opened);
        const QString first = File("first.chr", 10);
        const QString second = File("second.chr", 20);
        FormsFixture forms;
        OpenThroughDialog(forms.dialogs, first);
        OpenThroughDialog(forms.dialogs, second);
        // The editor gets bytes found in neither file, so seed 10 afterwards means the entry was
        // opened and seed 30 that the work was kept.
        LoadIntoEditor(Pattern(2048, 30));
        if (!saved)
            TheProject().Set().MarkUnsaved();
        const QStringList before = EditorState();
        forms.dialogs.confirmAnswers = {answer};

        QVERIFY(OpenRecentMenu());
        // The digit is the entry's own key. first.chr was opened before second.chr, so it stands
        // at number 2.
        QTest::keyClick(OpenRecentSubmenu(), Qt::Key_2);

        QCOMPARE(forms.dialogs.confirmations,
                 saved ? QStringList() : QStringList{"Current work is not saved. Continue?"});
        if (opened) {
            QCOMPARE(SetBytes(), Pattern(2048, 10));
            QCOMPARE(EditorState().mid(0, 4), (QStringList{"first.chr", first, "saved", "Mosaikon V2.0 - first.chr"}));
            // Opening a set starts a new history, so no undo step can lead back into the replaced
            // work.
            QCOMPARE(TheProject().Set().History().count(), 0);
        } else {
            QCOMPARE(SetBytes(), Pattern(2048, 30));
            QCOMPARE(EditorState(), before);
        }
        // Only a set that was really opened moves to the top; after a refusal the order stays as
        // it was.
        QCOMPARE(RecentEntries(),
                 opened ? (QStringList{Entry(1, first), Entry(2, second)})
                        : (QStringList{Entry(1, second), Entry(2, first)}));
        QVERIFY(forms.dialogs.errors.isEmpty());
    }

    void aSetThatCannotBeReadShowsItsErrorAndLeavesTheList_data()
    {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::addColumn<QString>("error");
        QTest::newRow("deleted") << false << "The file does not exist";
        QTest::newRow("a folder in its place") << true << "It is a folder, not a file";
    }

    void aSetThatCannotBeReadShowsItsErrorAndLeavesTheList()
    {
        QFETCH(bool, folderInItsPlace);
        QFETCH(QString, error);
        const QString kept = File("kept.chr", 40);
        const QString gone = File("gone.chr", 50);
        FormsFixture forms;
        OpenThroughDialog(forms.dialogs, gone);
        OpenThroughDialog(forms.dialogs, kept);
        // The file has to go first, as a folder cannot be made under a name that is still taken.
        QVERIFY(QFile::remove(gone));
        if (folderInItsPlace)
            QVERIFY(QDir().mkdir(gone));
        const QStringList before = EditorState();

        QVERIFY(OpenRecentMenu());
        QTest::keyClick(OpenRecentSubmenu(), Qt::Key_2);

        QCOMPARE(forms.dialogs.errors, QStringList{OpenFailure(gone, error)});
        QCOMPARE(SetBytes(), Pattern(2048, 40));
        QCOMPARE(EditorState(), before);
        // The entry that failed is dropped from the list, while the set being edited and its own
        // entry remain.
        QCOMPARE(RecentEntries(), QStringList{Entry(1, kept)});
        // Frees the name again, since File() could not write gone.chr in a further row with a
        // folder there. In the "deleted" row there is nothing to remove and the call has no
        // effect.
        QDir().rmdir(gone);
    }

    // Another editor writes the list whenever it opens or saves; the menu shows the
    // list as it is when it opens, and a value no list can be read from counts as none.
    void theMenuShowsTheStoredListAsItIsNow_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("another editor's list")
            << QByteArray("/x/other.chr, /y/more.chr")
            << QStringList{"&1 other.chr </x/other.chr>", "&2 more.chr </y/more.chr>"};
        // Without a comma QSettings reads the value as a single string and not as a list, so this
        // form needs a row of its own.
        QTest::newRow("a list of one") << QByteArray("/x/other.chr") << QStringList{"&1 other.chr </x/other.chr>"};
        QTest::newRow("doubled and blank entries")
            << QByteArray("/x/a.chr, , /x/a.chr") << QStringList{"&1 a.chr </x/a.chr>"};
        // In this and the next rows the @ forms are how QSettings writes values that are not plain
        // text. The doubled backslashes leave one in the file for QSettings to read.
        QTest::newRow("bytes") << QByteArray("@ByteArray(\\x1)") << QStringList{"(disabled)"};
        QTest::newRow("a number") << QByteArray("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << QStringList{"(disabled)"};
        QTest::newRow("a rectangle") << QByteArray("@Rect(1 2 3 4)") << QStringList{"(disabled)"};
        QTest::newRow("nothing") << QByteArray("@Invalid()") << QStringList{"(disabled)"};
    }

    void theMenuShowsTheStoredListAsItIsNow()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, entries);
        FormsFixture forms;
        // Opens the menu once before the file changes, so entries kept from this first look would
        // show up in the second.
        QCOMPARE(RecentEntries(), QStringList{"(disabled)"});

        WriteSettingsFile("[files]\nrecentSets=" + stored + "\n");

        QCOMPARE(RecentEntries(), entries);
    }

    void theNewestOpenGoesBeforeAnotherEditorsList()
    {
        const QString mine = File("mine.chr", 60);
        FormsFixture forms;
        // Written once the window exists, so the open below has to add to the list now in the file
        // and not to an older one it may remember.
        WriteSettingsFile("[files]\nrecentSets=/x/other.chr\n[machine]\nassembler=ACME\n");

        OpenThroughDialog(forms.dialogs, mine);

        QCOMPARE(RecentEntries(), (QStringList{Entry(1, mine), "&2 other.chr </x/other.chr>"}));
        // The other editor's setting in another section must survive the writing of the list.
        QCOMPARE(settings::Read(settings::Assembler), QString("ACME"));
    }
};

// As the class is declared in this source file, the .moc is included after it.
QTEST_MAIN(RecentSetsTest)
#include "RecentSetsTest.moc"
