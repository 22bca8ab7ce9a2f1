// The platform's file reads and atomic writes and the texts their failures show.
#include "platform/FileIO.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The fault a step failed with, as a number for the tables; -1 when it did not fail.
int FaultOf(const std::function<void()>& step)
{
    // Only an IoError becomes a number. Another exception leaves this function, so an unexpected
    // kind of failure is not taken for one of the table's faults.
    try {
        step();
    } catch (const IoError& error) {
        return int(error.fault());
    }
    return -1;
}

// The braces pick the vector's constructor from two iterators, since a char pointer is no byte
// value. A literal passed in becomes a QByteArray up to its first zero byte, so contents holding
// zeros cannot be given this way.
std::vector<std::uint8_t> Bytes(const QByteArray& text) { return {text.begin(), text.end()}; }

}  // namespace

// Tests that write files do so in a temporary folder of their own, so none depends on what another
// left behind or on the order they run in.
class FileIOTest : public QObject {
    Q_OBJECT

private slots:
    // The one table of the words a user reads: a missing file and a refused one mean
    // another thing when reading than when writing.
    void errnoBecomesTheUsersText_data()
    {
        QTest::addColumn<int>("errnoValue");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<QString>("text");
        QTest::newRow("ENOENT reading") << ENOENT << false << "The file does not exist";
        QTest::newRow("ENOENT writing") << ENOENT << true << "The folder it goes in does not exist";
        QTest::newRow("ENOTDIR") << ENOTDIR << false << "A part of its path is a file, not a folder";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << true << "Its name is longer than the file system allows";
        QTest::newRow("EMFILE") << EMFILE << false << "Too many files are open";
        QTest::newRow("ENFILE") << ENFILE << true << "Too many files are open";
        QTest::newRow("EACCES reading") << EACCES << false << "The file may not be read";
        QTest::newRow("EACCES writing") << EACCES << true << "The folder does not allow writing";
        QTest::newRow("EPERM writing") << EPERM << true << "The folder does not allow writing";
        QTest::newRow("EROFS") << EROFS << true << "The file system does not allow writing";
        QTest::newRow("EISDIR") << EISDIR << true << "It is a folder, not a file";
        QTest::newRow("ENXIO") << ENXIO << false << "It is no plain file but a device, a FIFO or a socket";
        QTest::newRow("ENOSPC") << ENOSPC << true << "The disk is full";
        QTest::newRow("EDQUOT") << EDQUOT << true << "The disk is full";
        QTest::newRow("ELOOP") << ELOOP << false << "Its symbolic links go round in a loop";
        QTest::newRow("EFBIG") << EFBIG << true << "The file is larger than its file system allows";
        QTest::newRow("EBADF reading") << EBADF << false << "The input is closed";
        QTest::newRow("EBADF writing") << EBADF << true << "The output is closed";
        QTest::newRow("EPIPE") << EPIPE << true << "The program reading the output has ended";
        QTest::newRow("EIO reading") << EIO << false << "The device failed while reading it";
        QTest::newRow("EIO writing") << EIO << true << "The device failed while writing it";
        // EXDEV stands for the errors without words of their own. The expected text takes its
        // number from the constant, as errno values differ between systems; on Linux it reads
        // "error 18".
        QTest::newRow("another") << EXDEV << true << QString("The system refused it (error %1)").arg(EXDEV);
    }

    void errnoBecomesTheUsersText()
    {
        QFETCH(int, errnoValue);
        QFETCH(bool, writing);
        QFETCH(QString, text);
        // The error is built straight from the number, so no file has to fail. The path stays out
        // of text() and is handed back by path() unchanged.
        const IoError error = IoError::FromErrno(errnoValue, writing ? FileStep::Write : FileStep::Read, "f");
        QCOMPARE(QString::fromStdString(error.text()), text);
        QCOMPARE(error.path(), std::string("f"));
    }

    void readFailuresName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("missing file") << "missing" << int(Fault::Missing);
        QTest::newRow("empty name") << "" << int(Fault::Missing);
        QTest::newRow("folder") << "folder" << int(Fault::IsFolder);
        QTest::newRow("file used as a folder") << "plain/inside" << int(Fault::PathThroughFile);
        QTest::newRow("name too long") << QString(300, 'n') << int(Fault::NameTooLong);
    }

    void readFailuresName()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("folder"));
        QFile plain(folder.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // filePath("") names the temporary folder itself, which would fail as a folder. The empty
        // name must reach the read as an empty path to be reported as missing.
        const QString path = name.isEmpty() ? QString() : folder.filePath(name);
        QCOMPARE(FaultOf([&] { ReadFilePrefix(path, 16); }), code);
    }

    void readStopsAtTheLimitOrTheEnd()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("ten");
        WriteFileAtomically(path, Bytes("0123456789"));
        // The limit of 4 cuts the ten bytes to the first four, while a limit of 100 gives back
        // ten, with no padding up to the limit.
        QCOMPARE(ReadFilePrefix(path, 4), Bytes("0123"));
        QCOMPARE(ReadFilePrefix(path, 100), Bytes("0123456789"));
        // A file larger than the first buffer of one that tells no size, and one that
        // tells a size of 0 and still holds bytes.
        const std::vector<std::uint8_t> large(200 * 1024, 'x');
        WriteFileAtomically(path, large);
        QCOMPARE(ReadFilePrefix(path, 1 << 20), large);
        // Linux makes up the files under /proc as they are read and gives their size as 0, so a
        // reader that went by the size would return nothing here.
        const std::vector<std::uint8_t> status = ReadFilePrefix("/proc/self/status", 1 << 20);
        QVERIFY(status.size() > 5);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(status.data()), 5), QByteArray("Name:"));
    }

    void writeFailuresLeaveNoTrace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("missing folder") << "gone/file" << int(Fault::FolderMissing);
        QTest::newRow("target is a folder") << "folder" << int(Fault::IsFolder);
    }

    void writeFailuresLeaveNoTrace()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("folder"));
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(FaultOf([&] { WriteFileAtomically(folder.filePath(name), Bytes("data")); }), code);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // Each relative link is read against its own folder, not the first link's.
    void writeFollowsAChainOfRelativeLinks()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("a/b"));
        QVERIFY(QFile::link("b/second", folder.filePath("a/first")));
        // From a/b, "../../real" goes up two folders to "real" in the temporary folder. Read from
        // a/ instead, it would lead out of the temporary folder, and the check of "real" below
        // would fail.
        QVERIFY(QFile::link("../../real", folder.filePath("a/b/second")));
        WriteFileAtomically(folder.filePath("a/first"), Bytes("through two links"));
        QCOMPARE(ReadWholeFile(folder.filePath("real")), QByteArray("through two links"));
        // Putting a finished file in place of the name given would turn the link into a plain
        // file, so both links have to be there still.
        QVERIFY(QFileInfo(folder.filePath("a/first")).isSymLink());
        QVERIFY(QFileInfo(folder.filePath("a/b/second")).isSymLink());
    }

    void aLinkLoopIsRefusedWithoutATrace()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::link("two", folder.filePath("one")));
        QVERIFY(QFile::link("one", folder.filePath("two")));
        QCOMPARE(FaultOf([&] { WriteFileAtomically(folder.filePath("one"), Bytes("x")); }), int(Fault::LinkLoop));
        // Qt lists a link that leads to no file only when QDir::System is asked for; without it
        // both links would be missing from the list.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 (QStringList{"one", "two"}));
    }

    // A temporary a killed write left is removed by the next write to its folder; one of
    // a process still running is its own, and stays.
    void temporariesOfEndedWritesAreRemoved()
    {
        QTemporaryDir folder;
        // The child ends at once, which gives the number of a process that did run. It leaves by
        // _exit, so no exit handlers or destructors run in its copy of the test. waitpid then
        // clears its entry; until that, the number would still be in the system's process table.
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        ::waitpid(ended, nullptr, 0);
        // The first two names differ in the process number alone, ended against running. The third
        // has the ended number but another ending, which makes it no temporary.
        const QString left = QString(".mosaikon-%1-abcdefgh.tmp").arg(ended);
        const QString running = QString(".mosaikon-%1-abcdefgh.tmp").arg(::getpid());
        const QString alike = QString(".mosaikon-%1-abcdefgh.txt").arg(ended);
        for (const QString& name : {left, running, alike})
            QVERIFY(WriteWholeFile(folder.filePath(name), "x"));
        WriteFileAtomically(folder.filePath("target"), Bytes("new"));
        QStringList kept{alike, running, "target"};
        // The order of the two process numbers is not known beforehand, and as text 1000 sorts
        // before 999. Sorting makes the list match QDir::Name whatever they are.
        kept.sort();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
    }

    void replacedFileKeepsItsPermissions()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("kept");
        WriteFileAtomically(path, Bytes("old"));
        // 0640 differs from the 0644 that a new file gets under the usual umask of 022, so a
        // replacement that did not take over the old permissions would show.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        WriteFileAtomically(path, Bytes("new contents"));
        QCOMPARE(ReadWholeFile(path), QByteArray("new contents"));
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        // st_mode also holds the kind of file; 07777 keeps the permission bits alone.
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
    }

    void newFileGetsThePlainCreatePermissions()
    {
        QTemporaryDir folder;
        // The umask belongs to the whole process, so it is fixed for the one write and put back
        // right after. A plain create asks for 0666, and 0666 without 022 leaves 0644.
        const mode_t previous = ::umask(022);
        WriteFileAtomically(folder.filePath("fresh"), Bytes("x"));
        ::umask(previous);
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(folder.filePath("fresh")).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0644));
    }
};

QTEST_MAIN(FileIOTest)
#include "FileIOTest.moc"
