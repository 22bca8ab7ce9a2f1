/*
 * Creates the file that a write fills before it takes its target's place, and clears away such
 * files when their process has died. A Temporary starts without a name where the file system can
 * do that, and otherwise with one from the start. The caller writes through fd(), then calls
 * Name() and lastly RenameOver(), in that order. Until the rename succeeds, the destructor closes
 * the file and deletes the name, if there is one. The process number in the name is what lets
 * RemoveLeftOverTemporaries tell dead writers from living ones.
 */
#include "files/Temporaries.h"

#include "files/FileBytes.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace filebytes {

namespace {

constexpr std::string_view Prefix = ".mosaikon-";
constexpr std::string_view Suffix = ".tmp";

// ".mosaikon-1234-a8f3k2.tmp": hidden, this process's number, and a few random letters.
std::string TemporaryName()
{
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string name(Prefix);
    name += std::to_string(::getpid()) + "-";
    for (int i = 0; i < 8; ++i)
        name += Letters[pick(seed)];
    return name + std::string(Suffix);
}

// The process that made a temporary of ours, or 0 for a name that is none.
pid_t MakerOf(std::string_view name)
{
    if (!name.starts_with(Prefix) || !name.ends_with(Suffix))
        return 0;
    name.remove_prefix(Prefix.size());
    pid_t pid = 0;
    for (const char c : name) {
        // The digits end at the dash before the random letters, so ".mosaikon-1234-a8f3k2.tmp"
        // gives 1234. A name with no digits there gives 0, which counts as not ours.
        if (c == '-')
            return pid;
        if (c < '0' || c > '9')
            return 0;
        pid = pid * 10 + (c - '0');
    }
    return 0;
}

// Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
// belongs to another user, so it still counts as running.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

// "a/b" gives "a", "/b" gives "/" and "b" gives ".".
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// path_ is a reference to the caller's string, which must therefore outlive this object.
Temporary::Temporary(const std::string& folder, const std::string& path) : folder_(folder), path_(path)
{
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    // A file system without unnamed files says so in one of these ways.
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        OpenNamed();
    else if (fd_ < 0)
        throw IoError::FromErrno(errno, FileStep::Write, path_);
}

Temporary::~Temporary()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!name_.empty())
        ::unlink(name_.c_str());
}

void Temporary::OpenNamed()
{
    for (;;) {
        name_ = folder_ + "/" + TemporaryName();
        fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            return;
        // The error is saved first, before clearing the name can disturb errno. O_EXCL makes a
        // name already in use fail with EEXIST, and the loop then tries another.
        const int error = errno;
        name_.clear();
        if (error != EEXIST)
            throw IoError::FromErrno(error, FileStep::Write, path_);
    }
}

// Does nothing when OpenNamed has already given the file its name.
void Temporary::Name()
{
    if (!name_.empty())
        return;
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (;;) {
        const std::string name = folder_ + "/" + TemporaryName();
        // The /proc entry is a symbolic link to the open file, so without AT_SYMLINK_FOLLOW the
        // link itself would be linked. name_ is set only on success, which keeps the destructor
        // from deleting somebody else's file.
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name_ = name;
            return;
        }
        if (errno != EEXIST)
            throw IoError::FromErrno(errno, FileStep::Write, path_);
    }
}

void Temporary::RenameOver(const std::string& target)
{
    if (::rename(name_.c_str(), target.c_str()) != 0)
        throw IoError::FromErrno(errno, FileStep::Write, path_);
    // The name now belongs to the target, so the destructor must not unlink it; fd_ is reset
    // before the close so that it is not closed twice.
    name_.clear();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throw IoError::FromErrno(errno, FileStep::Write, path_);
}

void RemoveLeftOverTemporaries(const std::string& folder)
{
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t maker = MakerOf(entry->d_name);
        // Files of this process are spared too, as it is running. Zero must not reach kill, where
        // it means the whole process group.
        if (maker > 0 && !IsRunning(maker))
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace filebytes
