// Small files that ask for great work, each given to the converter as a user would: the
// run must end within a second and 100 MiB, with the message that says what was done.
#include "core/formats/ProjectFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What a run of the converter cost and said.
struct Cost {
    // Stays -1 for a run that did not end by exiting, which no row expects.
    int status = -1;
    double seconds = 0;
    // Linux reports the peak resident size in KiB, hence the name and the factor of 1024 in the
    // check.
    long peakKiB = 0;
    std::string messages;
};

// Runs the converter with its messages to `messagesPath`, measured by the system alone.
Cost RunConverter(const std::vector<std::string>& args, const std::string& messagesPath)
{
    // The pointers lead into the strings of `args`, which must outlive the call to execv. The
    // casts only satisfy its signature.
    std::vector<char*> argv{const_cast<char*>(MOSAIKON_CONVERT)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    // The list is built before the fork, so the child makes only plain system calls. If execv
    // fails, _exit ends the child with 127, a status no row expects, without running the exit
    // handlers copied from the test process.
    if (child == 0) {
        // Truncated on opening, because the rows share one path and an earlier run's messages
        // could otherwise satisfy a later row.
        const int messages = ::open(messagesPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(messages, STDERR_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Cost cost;
    int status = 0;
    rusage usage{};
    // A signal may interrupt the wait, which then has to be repeated. wait4 gives the usage of
    // this one child, so earlier runs don't count.
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {}
    cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cost.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    cost.peakKiB = usage.ru_maxrss;
    // Read only after the child has ended, when its messages are complete.
    std::ifstream said(messagesPath);
    cost.messages.assign(std::istreambuf_iterator<char>(said), {});
    return cost;
}

// The temporary stream closes at the end of the statement, so the file is complete before the
// converter opens it.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// Puts `between` before each copy but the first: "0" three times gives 0,0,0. Reserving first
// avoids regrowing texts of many megabytes.
std::string Repeated(const std::string& text, std::size_t times, const std::string& between = ",")
{
    std::string repeated;
    repeated.reserve((text.size() + between.size()) * times);
    for (std::size_t i = 0; i < times; ++i)
        repeated.append(i > 0 ? between : "").append(text);
    return repeated;
}

// A C16 screen of `width` x `height` cells as Petmate writes one.
std::string Framebuf(int width, int height)
{
    const std::string row = "[" + Repeated(R"({"code":1,"color":1})", std::size_t(width)) + "]";
    return R"({"width":)" + std::to_string(width) + R"(,"height":)" + std::to_string(height) +
        R"(,"backgroundColor":0,"borderColor":0,"charset":"c16Upper","framebuf":[)" +
        Repeated(row, std::size_t(height)) + "]}";
}

// `more` lands directly before the screens key, so text given there must end with its own comma.
std::string Workspace(const std::string& screens, const std::string& framebufs, const std::string& more = "")
{
    return R"({"version":4,)" + more + R"("screens":[)" + screens + R"(],"framebufs":[)" + framebufs + "]}";
}

project::Project ProjectOf(int screens, int side)
{
    project::Project made;
    made.Screens.assign(std::size_t(screens), {.Name = "S", .Data = screen::BlankScreen(side, side, 32, 0, 0)});
    return made;
}

}  // namespace

// The folder belongs to the test object, so the files written while the rows are built still exist
// when each row runs, and they are removed with the object.
class ResourceBoundsTest : public QObject {
    Q_OBJECT

private slots:
    void smallFileCostsLittle_data();
    void smallFileCostsLittle();

private:
    QTemporaryDir folder_;
};

void ResourceBoundsTest::smallFileCostsLittle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const std::string at = folder_.path().toStdString() + "/";
    // The list holds 200000 zeros, all naming framebuf 0. One entry opens it and the other 199999
    // are reported in a single message.
    WriteFile(at + "repeated.petmate", Workspace(Repeated("0", 200000), Framebuf(40, 25)));
    QTest::newRow("200000 screens of one framebuf")
        << "repeated.petmate" << 0
        << "199999 entries of the screen list name a framebuf an earlier entry names, which opens once";

    const std::string ignored = R"({"a":[1,2,3,{"b":"text of no use"}],"c":{"d":true}})";
    WriteFile(at + "ignored.petmate",
              Workspace("0", Framebuf(1, 1), R"("history":[)" + Repeated(ignored, (63u << 20) / 56) + "],"));
    QTest::newRow("63 MiB of fields passed over") << "ignored.petmate" << 0 << "Petmate's history is not kept";

    std::string numbered;
    // Each of the 5000 framebufs is named once, so repeats can't lower the count below 4096.
    for (int i = 0; i < 5000; ++i)
        numbered += (i > 0 ? "," : "") + std::to_string(i);
    WriteFile(at + "many.petmate", Workspace(numbered, Repeated(Framebuf(1, 1), 5000)));
    QTest::newRow("5000 framebufs") << "many.petmate" << 1
                                    << "The workspace holds 5000 screens, more than the 4096 a project may hold.";

    // Declares 1048576 cells but holds none, so nine of them are a tiny file whose declared sizes
    // sum to 9437184. The count must come from width and height.
    const std::string large =
        R"({"width":1024,"height":1024,"backgroundColor":0,"borderColor":0,"charset":"c16Upper","framebuf":[]})";
    WriteFile(at + "large.petmate", Workspace("0,1,2,3,4,5,6,7,8", Repeated(large, 9)));
    QTest::newRow("framebufs of 9 Mi cells")
        << "large.petmate" << 1
        << "The workspace's screens hold 9437184 cells in all, more than the 8388608 a project may hold.";

    // 8 screens of 1024 x 1024 are exactly 8388608 cells, which is still accepted: only more than
    // the bound is refused.
    WriteFile(at + "bounds.mosaikon", project::WriteProject(ProjectOf(8, 1024)));
    QTest::newRow("project at the cell bound") << "bounds.mosaikon" << 0 << "";

    std::vector<std::uint8_t> past = project::WriteProject(ProjectOf(8, 1024));
    // One more screen chunk, declaring a row of 1024 cells and holding none of them.
    const std::vector<std::uint8_t> more = {'S', 'C', 'R', 'N', 8, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1, 0};
    // Goes in ahead of the last 8 bytes, so the file still ends as WriteProject ended it. The
    // total becomes 8388608 + 1024 = 8389632.
    past.insert(past.end() - 8, more.begin(), more.end());
    WriteFile(at + "past.mosaikon", past);
    QTest::newRow("project past the cell bound")
        << "past.mosaikon" << 1
        << "The project's screens hold 8389632 cells in all, more than the 8388608 a project may hold.";
}

void ResourceBoundsTest::smallFileCostsLittle()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, message);

    const std::string path = folder_.path().toStdString() + "/" + name.toStdString();
    const Cost cost = RunConverter({"--list", path}, folder_.path().toStdString() + "/messages");

    QCOMPARE(cost.status, status);
    // Only looks for the message within the output, so other messages may stand beside it.
    QVERIFY2(QString::fromStdString(cost.messages).contains(message), cost.messages.c_str());
    // The clock started before the fork, so starting the process counts towards the second.
    QVERIFY2(cost.seconds < 1.0, QByteArray::number(cost.seconds));
    QVERIFY2(cost.peakKiB < 100 * 1024, QByteArray::number(qlonglong(cost.peakKiB)));
}

QTEST_APPLESS_MAIN(ResourceBoundsTest)
#include "ResourceBoundsTest.moc"
