#include "ChildLauncher.h"

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Times the run up to the program's first line, which it writes once its window is
// shown, and takes its peak memory from its whole life.
ChildRun RunAndWait(const char* program)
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
    char* const argv[] = {const_cast<char*>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(shown[1]);
    char first = 0;
    const bool saidShown = spawned && read(shown[0], &first, 1) == 1;
    const std::chrono::duration<double> untilShown = std::chrono::steady_clock::now() - start;
    close(shown[0]);
    int status = 0;
    rusage usage{};
    if (!spawned || wait4(pid, &status, 0, &usage) != pid)
        return {};
    return {untilShown.count(), usage.ru_maxrss, saidShown && WIFEXITED(status) && WEXITSTATUS(status) == 0};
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

// A request is the program's path after its length; the reply is the run itself,
// as both ends are the same program.
ChildRun ChildLauncher::Run(const std::string& path)
{
    const std::size_t length = path.size();
    ChildRun run;
    if (!WriteAll(requests_, &length, sizeof length) || !WriteAll(requests_, path.data(), length) ||
        !ReadAll(replies_, &run, sizeof run))
        return {};
    return run;
}

void ChildLauncher::Serve(int requests, int replies)
{
    std::size_t length = 0;
    while (ReadAll(requests, &length, sizeof length)) {
        std::string program(length, '\0');
        if (!ReadAll(requests, program.data(), length))
            break;
        const ChildRun run = RunAndWait(program.c_str());
        if (!WriteAll(replies, &run, sizeof run))
            break;
    }
    // The copy of the benchmark's state must not run its exit handlers.
    _exit(0);
}
