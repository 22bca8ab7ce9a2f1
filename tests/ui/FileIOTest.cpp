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

namespace {

// Runs the file functions on real files, mostly in temporary folders, and checks the bytes, the
// error codes and what is left on disk. CodeOf runs a step and turns a thrown IoError into its
// code, so that a failure can be compared with a number from a data row; 0 means that nothing was
// thrown, and other exceptions pass through. Bytes supplies the vectors that the writer takes and
// the reader returns. Each test has its own folder, so a listing of it shows any visible leftover
// of a failed write.
int CodeOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const IoError& error) {
        return error.code();
    }
    return 0;
}

// The braces select the vector's iterator-range constructor, because the iterators cannot convert
// to single bytes.
std::vector<std::uint8_t> Bytes(const QByteArray& text) { return {text.begin(), text.end()}; }

}  // namespace

class FileIOTest : public QObject {
    Q_OBJECT

private slots:
    void errnoBecomesTheUsersText_data()
    {
        QTest::addColumn<int>("errnoValue");
        QTest::addColumn<QString>("text");
        QTest::newRow("ENOENT") << ENOENT << "File not found";
        QTest::newRow("ENOTDIR") << ENOTDIR << "Invalid filename";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "Invalid filename";
        QTest::newRow("EMFILE") << EMFILE << "Too many open files";
        QTest::newRow("ENFILE") << ENFILE << "Too many open files";
        QTest::newRow("EACCES") << EACCES << "File access denied";
        QTest::newRow("EPERM") << EPERM << "File access denied";
        QTest::newRow("EROFS") << EROFS << "File access denied";
        QTest::newRow("EISDIR") << EISDIR << "File access denied";
        QTest::newRow("ENOSPC") << ENOSPC << "Disk full";
        QTest::newRow("EDQUOT") << EDQUOT << "Disk full";
        // Values without a wording of their own show their number. It is taken from the macro
        // because errno numbers differ between platforms; on Linux ELOOP gives "I/O error 40".
        QTest::newRow("ELOOP") << ELOOP << QString("I/O error %1").arg(ELOOP);
        QTest::newRow("EFBIG") << EFBIG << QString("I/O error %1").arg(EFBIG);
        QTest::newRow("EIO is not access denied") << EIO << QString("I/O error %1").arg(EIO);
    }

    void errnoBecomesTheUsersText()
    {
        QFETCH(int, errnoValue);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(IoError::FromErrno(errnoValue).text()), text);
    }

    void readFailuresName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("missing file") << "missing" << ioerror::FileNotFound;
        QTest::newRow("empty name") << "" << ioerror::FileNotFound;
        QTest::newRow("folder") << "folder" << ioerror::AccessDenied;
        // "plain" is an ordinary file, so looking inside it fails with ENOTDIR, which counts as an
        // invalid name and not as a missing file.
        QTest::newRow("file used as a folder") << "plain/inside" << ioerror::InvalidFilename;
        // 300 characters exceed the 255 bytes that common Linux file systems allow for one name.
        QTest::newRow("name too long") << QString(300, 'n') << ioerror::InvalidFilename;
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
        // An empty name is passed on as it is. Joined to the folder it would name the folder
        // itself and give AccessDenied instead of FileNotFound.
        const QString path = name.isEmpty() ? QString() : folder.filePath(name);
        QCOMPARE(CodeOf([&] { ReadFilePrefix(path, 16); }), code);
    }

    void readStopsAtTheLimitOrTheEnd()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("ten");
        WriteFileAtomically(path, Bytes("0123456789"));
        QCOMPARE(ReadFilePrefix(path, 4), Bytes("0123"));
        // A limit beyond the end returns just the ten bytes, with no padding up to 100.
        QCOMPARE(ReadFilePrefix(path, 100), Bytes("0123456789"));
        // A file larger than the first buffer of one that tells no size, and one that
        // tells a size of 0 and still holds bytes.
        const std::vector<std::uint8_t> large(200 * 1024, 'x');
        WriteFileAtomically(path, large);
        // The limit of 1048576 is above the 204800 bytes written, so the whole file has to come
        // back.
        QCOMPARE(ReadFilePrefix(path, 1 << 20), large);
        const std::vector<std::uint8_t> status = ReadFilePrefix("/proc/self/status", 1 << 20);
        // Checked first, because the next line reads five bytes straight from the vector. Only the
        // start is compared, as the rest varies with the process.
        QVERIFY(status.size() > 5);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(status.data()), 5), QByteArray("Name:"));
    }

    void writeFailuresLeaveNoTrace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("missing folder") << "gone/file" << ioerror::FileNotFound;
        QTest::newRow("target is a folder") << "folder" << ioerror::AccessDenied;
    }

    void writeFailuresLeaveNoTrace()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("folder"));
        // Taken after the folder is made, so the later comparison shows only what the failed write
        // added or removed.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(CodeOf([&] { WriteFileAtomically(folder.filePath(name), Bytes("data")); }), code);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // Each relative link is read against its own folder, not the first link's.
    void writeFollowsAChainOfRelativeLinks()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("a/b"));
        QVERIFY(QFile::link("b/second", folder.filePath("a/first")));
        // Read from a/b this leads to "real" in the temporary folder. Read from a, where the first
        // link lies, it would lead outside that folder.
        QVERIFY(QFile::link("../../real", folder.filePath("a/b/second")));
        WriteFileAtomically(folder.filePath("a/first"), Bytes("through two links"));
        QCOMPARE(ReadWholeFile(folder.filePath("real")), QByteArray("through two links"));
        // Both links must survive: the write replaces the file at the end of the chain, not a link
        // on the way.
        QVERIFY(QFileInfo(folder.filePath("a/first")).isSymLink());
        QVERIFY(QFileInfo(folder.filePath("a/b/second")).isSymLink());
    }

    void aLinkLoopIsRefusedWithoutATrace()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::link("two", folder.filePath("one")));
        QVERIFY(QFile::link("one", folder.filePath("two")));
        // An error without a named code keeps its errno value as the code, so ELOOP itself is
        // expected.
        QCOMPARE(CodeOf([&] { WriteFileAtomically(folder.filePath("one"), Bytes("x")); }), ELOOP);
        // QDir::System is needed because Qt lists links that lead to no file only with that
        // filter. The extra parentheses keep the comma in the braces from splitting the macro's
        // arguments.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 (QStringList{"one", "two"}));
    }

    void replacedFileKeepsItsPermissions()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("kept");
        WriteFileAtomically(path, Bytes("old"));
        // 0640 differs from the 0644 a new file gets under the common umask of 022, so a
        // replacement that did not take over the old mode would show.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        WriteFileAtomically(path, Bytes("new contents"));
        QCOMPARE(ReadWholeFile(path), QByteArray("new contents"));
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        // The mask drops the file type bits, which st_mode holds along with the permissions.
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
    }

    void newFileGetsThePlainCreatePermissions()
    {
        QTemporaryDir folder;
        // Fixed so that the result does not depend on the caller's umask: 0666 without the bits of
        // 022 is 0644. The old mask is put back before the checks, since a failing check returns
        // from the test at once.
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
