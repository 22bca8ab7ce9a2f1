#include "ChildLauncher.h"

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Times the run up to the program's first line, which a windowed program writes once
// its window is shown, or up to its end; takes its peak memory from its whole life.
ChildRun RunAndWait(const std::vector<std::string>& args, ChildLauncher::Until until)
{
    int shown[2];
    if (pipe(shown) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, shown[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, shown[0]);
    posix_spawn_file_actions_addclose(&actions, shown[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(shown[1]);
    bool saidShown = true;
    if (until == ChildLauncher::Until::ShownLine) {
        char first = 0;
        saidShown = spawned && read(shown[0], &first, 1) == 1;
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    int status = 0;
    rusage usage{};
    const bool ended = spawned && wait4(pid, &status, 0, &usage) == pid;
    if (until == ChildLauncher::Until::Exit)
        elapsed = std::chrono::steady_clock::now() - start;
    close(shown[0]);
    if (!ended)
        return {};
    return {elapsed.count(), usage.ru_maxrss, saidShown && WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

bool ReadAll(int fd, void* data, std::size_t size)
{
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0)
            return false;
        bytes += got;
        size -= std::size_t(got);
    }
    return true;
}

bool WriteAll(int fd, const void* data, std::size_t size) { return write(fd, data, size) == ssize_t(size); }

}  // namespace

ChildLauncher::ChildLauncher()
{
    int requests[2];
    int replies[2];
    if (pipe(requests) != 0 || pipe(replies) != 0)
        std::abort();
    pid_ = fork();
    if (pid_ < 0)
        std::abort();
    if (pid_ == 0) {
        close(requests[1]);
        close(replies[0]);
        Serve(requests[0], replies[1]);
    }
    close(requests[0]);
    close(replies[1]);
    requests_ = requests[1];
    replies_ = replies[0];
}

ChildLauncher::~ChildLauncher()
{
    close(requests_);
    close(replies_);
    waitpid(pid_, nullptr, 0);
}

// A request is what to time up to, then the arguments, each ended by a zero byte, after
// their length; the reply is the run itself, as both ends are the same program.
ChildRun ChildLauncher::Run(const std::vector<std::string>& argv, Until until)
{
    std::string request;
    for (const std::string& arg : argv)
        request += arg + '\0';
    const std::size_t length = request.size();
    ChildRun run;
    if (!WriteAll(requests_, &until, sizeof until) || !WriteAll(requests_, &length, sizeof length) ||
        !WriteAll(requests_, request.data(), length) || !ReadAll(replies_, &run, sizeof run))
        return {};
    return run;
}

void ChildLauncher::Serve(int requests, int replies)
{
    Until until = Until::Exit;
    std::size_t length = 0;
    while (ReadAll(requests, &until, sizeof until) && ReadAll(requests, &length, sizeof length)) {
        std::string request(length, '\0');
        if (!ReadAll(requests, request.data(), length))
            break;
        std::vector<std::string> argv;
        for (std::size_t start = 0; start < length;) {
            const std::size_t end = request.find('\0', start);
            argv.push_back(request.substr(start, end - start));
            start = end + 1;
        }
        const ChildRun run = RunAndWait(argv, until);
        if (!WriteAll(replies, &run, sizeof run))
            break;
    }
    // The copy of the benchmark's state must not run its exit handlers.
    _exit(0);
}
