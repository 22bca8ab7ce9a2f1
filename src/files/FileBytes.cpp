#include "files/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "File not found", "Disk full", ... or "I/O error <code>".
std::string IoErrorText(int code)
{
    switch (code) {
    case ioerror::FileNotFound: return "File not found";
    case ioerror::InvalidFilename: return "Invalid filename";
    case ioerror::TooManyOpenFiles: return "Too many open files";
    case ioerror::AccessDenied: return "File access denied";
    case ioerror::DiskFull: return "Disk full";
    default: return "I/O error " + std::to_string(code);
    }
}

// The code of the error table that an errno stands for, if any.
std::optional<int> TableCodeOfErrno(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT: return ioerror::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return ioerror::InvalidFilename;
    case EMFILE:
    case ENFILE: return ioerror::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return ioerror::AccessDenied;
    case ENOSPC:
    case EDQUOT: return ioerror::DiskFull;
    default: return std::nullopt;
    }
}

[[noreturn]] void ThrowErrno() { throw IoError::FromErrno(errno); }

const char* CheckedPath(const std::string& path)
{
    if (path.empty())
        throw IoError(ioerror::FileNotFound);
    return path.c_str();
}

// Closes the descriptor when a step in between throws.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int fd() const { return fd_; }
    void Close()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            ThrowErrno();
    }

private:
    int fd_;
};

// A new file gets the permissions a plain create would give it; a replaced file
// keeps its own.
void TakeOverPermissions(int fd, const char* target)
{
    struct stat existing {};
    mode_t mode;
    if (::stat(target, &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        ThrowErrno();
}

// Where a write to `path` has to land: the file at the end of its chain of symbolic
// links, even when that file does not exist yet, so the links stay links.
std::string FollowLinks(std::string path)
{
    // The system's own limit on links in one lookup.
    constexpr int MaxLinks = 40;
    for (int followed = 0; followed < MaxLinks; ++followed) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            ThrowErrno();
        target.resize(std::size_t(length));
        if (!target.starts_with('/'))
            target.insert(0, path.substr(0, path.rfind('/') + 1));
        path = target;
    }
    throw IoError::FromErrno(ELOOP);
}

// Only a regular file is ever read or replaced: a FIFO would wait for a writer for
// good, a device may never end, and renaming over either would replace it with a file.
void RefuseSpecialFile(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        throw IoError(ioerror::AccessDenied);
}

// The rename lives in the folder's entries; without this a power cut right after a
// save can bring back the old file.
void SyncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.fd() < 0)
        ThrowErrno();
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (::fsync(handle.fd()) != 0 && errno != EINVAL)
        ThrowErrno();
    handle.Close();
}

// Where a buffer of unknown size starts: a limit far above any real file must not cost
// its size in memory for every small one.
constexpr std::size_t FirstChunk = 64 * 1024;

// Reads up to `maxBytes` into a buffer of `firstSize` bytes that doubles whenever it fills.
std::vector<std::uint8_t> ReadGrowing(int fd, std::size_t maxBytes, std::size_t firstSize)
{
    std::vector<std::uint8_t> buffer;
    std::size_t done = 0;
    while (done < maxBytes) {
        if (done == buffer.size())
            buffer.resize(std::min(maxBytes, std::max(firstSize, 2 * buffer.size())));
        const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno();
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    buffer.resize(done);
    return buffer;
}

}  // namespace

IoError::IoError(int code) : IoError(code, IoErrorText(code)) {}

IoError::IoError(int code, const std::string& text) : std::runtime_error(text), code_(code) {}

IoError IoError::FromErrno(int errnoValue)
{
    if (const std::optional<int> code = TableCodeOfErrno(errnoValue))
        return IoError(*code);
    return IoError(errnoValue, "I/O error " + std::to_string(errnoValue));
}

namespace filebytes {

std::vector<std::uint8_t> ReadFrom(int fd, std::size_t maxBytes) { return ReadGrowing(fd, maxBytes, FirstChunk); }

void WriteTo(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno();
        done += static_cast<std::size_t>(n);
    }
}

std::vector<std::uint8_t> ReadFilePrefix(const std::string& path, std::size_t maxBytes)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer before fstat can refuse it.
    FileHandle file(::open(CheckedPath(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // A socket cannot be opened at all.
    if (file.fd() < 0 && errno == ENXIO)
        throw IoError(ioerror::AccessDenied);
    if (file.fd() < 0)
        ThrowErrno();
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0)
        ThrowErrno();
    RefuseSpecialFile(info);
    // Room for the whole file and the end after it, so that it is read into one buffer
    // without copies; one that grows meanwhile, or reports no size, still reads to its end.
    const std::size_t firstSize = info.st_size > 0 ? std::size_t(info.st_size) + 1 : FirstChunk;
    std::vector<std::uint8_t> buffer = ReadGrowing(file.fd(), maxBytes, firstSize);
    file.Close();
    return buffer;
}

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const std::string followed = FollowLinks(CheckedPath(path));
    const char* target = followed.c_str();
    struct stat existing {};
    if (::stat(target, &existing) == 0)
        RefuseSpecialFile(existing);
    // Writing in place fails on a file the user may not write to; renaming over it
    // would not, so such a file is refused here instead of silently replaced.
    if (::access(target, W_OK) != 0 && errno != ENOENT)
        ThrowErrno();
    std::string temporary = followed + ".XXXXXX";
    FileHandle file(::mkstemp(temporary.data()));
    if (file.fd() < 0)
        ThrowErrno();
    try {
        TakeOverPermissions(file.fd(), target);
        WriteTo(file.fd(), bytes);
        if (::fsync(file.fd()) != 0)
            ThrowErrno();
        file.Close();
        if (::rename(temporary.c_str(), target) != 0)
            ThrowErrno();
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(followed);
}

}  // namespace filebytes
