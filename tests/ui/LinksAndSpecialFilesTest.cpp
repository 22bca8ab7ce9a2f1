// Opening and saving sets through symbolic links and onto files that are not regular
// files: what ends up on disk and what the editor shows afterwards.
#include "Forms.h"
#include "ScratchMount.h"
#include "TestFiles.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The open test and the save test each use a subset of these kinds: Socket, DevZero and Folder are
// only opened, LinkToReadOnlyFile is only saved to.
enum class Entry { LinkElsewhere, DanglingLink, LinkToReadOnlyFile, Fifo, Socket, DevZero, Folder };

// What lies on disk beforehand and what the editor holds. The checks compare against one or the
// other, so they can tell whether a read or a write really took place.
const QByteArray OldBytes = Pattern(2048, 99);
const QByteArray EditorBytes = Pattern(2048, 5);

// A UNIX socket bound at `path`, kept open for the test; -1 when it could not be made.
int BindSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed as a whole, so the path copied in below is followed by a zero byte. The length test
    // uses >= to keep room for that byte.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (fd < 0 || std::size_t(native.size()) >= sizeof address.sun_path)
        return -1;
    std::copy(native.begin(), native.end(), address.sun_path);
    // Binding alone makes the entry in the file system; nobody listens on it. Closing the
    // descriptor later does not remove the entry, that is left to the temporary folder.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Lays out one kind of entry in `root`: the real files live in "shared", the names the
// user picks in "work". Returns the path the user picks and fills `target` with the
// file a link points to.
class Layout {
public:
    explicit Layout(const QString& root) : root_(root)
    {
        QDir(root).mkdir("shared");
        QDir(root).mkdir("work");
    }
    ~Layout()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }
    // A copy would hold the same descriptor, and both destructors would close it.
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // Only the link cases put a file here. For the other entries the path stays empty on disk.
    QString target() const { return root_ + "/shared/font.chr"; }

    // The path to pick; empty with `problem` set when this machine cannot make it.
    QString Make(Entry entry, QString& problem)
    {
        const QString picked = root_ + "/work/font.chr";
        switch (entry) {
        case Entry::LinkElsewhere:
            // The link text is relative to the folder the link is in: from "work",
            // "../shared/font.chr" leads to root/shared/font.chr, the same file as target(). The
            // link may be made before that file exists.
            QFile::link("../shared/font.chr", picked);
            WriteWholeFile(target(), OldBytes);
            return picked;
        case Entry::DanglingLink: QFile::link("../shared/font.chr", picked); return picked;
        case Entry::LinkToReadOnlyFile: return MakeReadOnlyTarget(picked, problem);
        case Entry::Fifo: ::mkfifo(QFile::encodeName(picked).constData(), 0644); return picked;
        case Entry::Socket:
            socket_ = BindSocket(picked);
            if (socket_ < 0)
                problem = "no UNIX socket could be bound";
            return picked;
        // Lies outside `root` and never reaches an end, so reading it until the end of the file
        // would not finish.
        case Entry::DevZero: return "/dev/zero";
        case Entry::Folder: QDir(root_ + "/work").mkdir("font.chr"); return picked;
        }
        return {};
    }

private:
    // Root writes whatever the permissions say, so for root the file lies on a
    // read-only mount instead.
    QString MakeReadOnlyTarget(const QString& picked, QString& problem)
    {
        QFile::link("../shared/font.chr", picked);
        if (::geteuid() != 0) {
            WriteWholeFile(target(), OldBytes);
            QFile::setPermissions(target(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            return picked;
        }
        mount_.emplace(root_ + "/shared", "size=16k");
        problem = mount_->problem();
        // The old bytes have to be written while the mount still takes writes; only then is it
        // switched to read-only. Either step failing sets `problem`, which makes the test skip.
        if (problem.isEmpty() && !(WriteWholeFile(target(), OldBytes) && mount_->MakeReadOnly()))
            problem = "the scratch mount could not be made read-only";
        return picked;
    }

    QString root_;
    int socket_ = -1;
    std::optional<ScratchMount> mount_;
};

// Opens a FIFO for writing after two seconds, unless stopped first, so that a read
// that waits for a writer ends (and fails the time check) instead of hanging the test.
class FifoWatchdog {
public:
    // The name is encoded before the thread starts, so the thread owns its copy. The destructor of
    // std::jthread requests the stop and joins, which the loop notices within one step of 50 ms.
    explicit FifoWatchdog(const QString& path)
        : thread_([native = QFile::encodeName(path)](std::stop_token stop) {
              for (int waited = 0; waited < 2000 && !stop.stop_requested(); waited += 50)
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              if (stop.stop_requested())
                  return;
              // With O_NONBLOCK this open fails at once when nobody reads the FIFO. When a reader
              // is waiting, the open releases it, and the close gives it the end of the file.
              if (const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                  ::close(fd);
          })
    {}

private:
    std::jthread thread_;
};

// Looks at the entry itself and not at what it points to, so a dangling link counts as a link too.
bool IsLink(const QString& path) { return QFileInfo(path).isSymLink(); }

}  // namespace

class LinksAndSpecialFilesTest : public QObject {
    Q_OBJECT

private slots:
    // An empty error means that the open has to succeed.
    void openTakesOnlyRegularFiles_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("error");
        QTest::newRow("link in another folder") << Entry::LinkElsewhere << QString();
        const QString special = "It is no plain file but a device, a FIFO or a socket";
        QTest::newRow("dangling link") << Entry::DanglingLink << "The file does not exist";
        QTest::newRow("FIFO without a writer") << Entry::Fifo << special;
        QTest::newRow("socket") << Entry::Socket << special;
        QTest::newRow("/dev/zero") << Entry::DevZero << special;
        QTest::newRow("folder") << Entry::Folder << "It is a folder, not a file";
    }

    void openTakesOnlyRegularFiles()
    {
        QFETCH(Entry, entry);
        QFETCH(QString, error);
        QTemporaryDir root;
        // Declared after `root` and so destroyed before it: the socket is closed and the mount
        // object is gone by the time the folder is removed.
        Layout layout(root.path());
        QString problem;
        const QString picked = layout.Make(entry, problem);
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
        FormsFixture forms;
        LoadIntoEditor(EditorBytes);
        // Gives the editor a name and path of its own, so a refused open that changed either would
        // show in the comparison with `before`.
        TakeDocument("mine.chr", "/somewhere/mine.chr", true);
        const QStringList before = EditorState();
        forms.dialogs.fileAnswers = {picked};

        const FifoWatchdog watchdog(picked);
        QElapsedTimer clock;
        clock.start();
        ActionOf(MainForm(), "OpenAction")->trigger();

        // The limit lies below the two seconds of the watchdog: an open that waits for a writer is
        // released at about 2000 ms and then fails here.
        QVERIFY2(clock.elapsed() < 1000, "the open blocked");
        if (error.isEmpty()) {
            QVERIFY(forms.dialogs.errors.isEmpty());
            QCOMPARE(SetBytes(), OldBytes);
            // The document keeps the path that was picked, not the one the link leads to.
            QCOMPARE(EditorState().mid(0, 3), (QStringList{"font.chr", picked, "saved"}));
        } else {
            QCOMPARE(forms.dialogs.errors, QStringList{OpenFailure(picked, error)});
            QCOMPARE(SetBytes(), EditorBytes);
            QCOMPARE(EditorState(), before);
        }
    }

    void saveWritesThroughLinksAndOnlyOverRegularFiles_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("error");
        QTest::newRow("link in another folder") << Entry::LinkElsewhere << QString();
        // Unlike opening, saving through a dangling link succeeds: it creates the missing file in
        // "shared".
        QTest::newRow("dangling link") << Entry::DanglingLink << QString();
        QTest::newRow("link to a read-only file")
            << Entry::LinkToReadOnlyFile << "The file system does not allow writing";
        QTest::newRow("FIFO") << Entry::Fifo << "It is no plain file but a device, a FIFO or a socket";
    }

    void saveWritesThroughLinksAndOnlyOverRegularFiles()
    {
        QFETCH(Entry, entry);
        QFETCH(QString, error);
        QTemporaryDir root;
        Layout layout(root.path());
        QString problem;
        const QString picked = layout.Make(entry, problem);
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
        // Taken before the save, to show afterwards that a link is still a link. A save that put a
        // new file in place of the picked name would turn it into a regular file and leave the
        // target as it was.
        const bool link = IsLink(picked);
        const QByteArray targetBefore = ReadWholeFile(layout.target());
        FormsFixture forms;
        LoadIntoEditor(EditorBytes);
        TakeDocument("Untitled", "", false);
        const QStringList before = EditorState();
        forms.dialogs.fileAnswers = {picked};

        QElapsedTimer clock;
        clock.start();
        ActionOf(MainForm(), "SaveAsAction")->trigger();

        QVERIFY2(clock.elapsed() < 1000, "the save blocked");
        QCOMPARE(IsLink(picked), link);
        if (error.isEmpty()) {
            QVERIFY(forms.dialogs.errors.isEmpty());
            QCOMPARE(ReadWholeFile(layout.target()), EditorBytes);
            QCOMPARE(EditorState().mid(0, 4), (QStringList{"font.chr", picked, "saved", "Mosaikon V2.0 - font.chr"}));
        } else {
            QCOMPARE(forms.dialogs.errors, QStringList{SaveFailure(picked, error)});
            QCOMPARE(ReadWholeFile(layout.target()), targetBefore);
            QCOMPARE(EditorState(), before);
            // The picked name must be the only entry left, so a helper file left behind by a
            // failed save would show. QDir::System is needed for the FIFO to be listed at all.
            QCOMPARE(QDir(root.path() + "/work").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                     QStringList{"font.chr"});
        }
        // The listing above checks names only. lstat also shows that the entry is still a FIFO and
        // not a regular file of the same name.
        if (entry == Entry::Fifo) {
            struct stat info {};
            QVERIFY(::lstat(QFile::encodeName(picked).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
        }
    }
};

QTEST_MAIN(LinksAndSpecialFilesTest)
#include "LinksAndSpecialFilesTest.moc"
