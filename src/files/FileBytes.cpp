#include "files/FileBytes.h"

#include "files/Temporaries.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void ThrowErrno(FileStep step, const std::string& path) { throw IoError::FromErrno(errno, step, path); }

const char* CheckedPath(const std::string& path, FileStep step)
{
    if (path.empty())
        throw IoError(step == FileStep::Read ? Fault::Missing : Fault::FolderMissing, step, path);
    return path.c_str();
}

// Closes the descriptor when a step in between throws.
class FileHandle {
public:
    FileHandle(int fd, FileStep step, const std::string& path) : fd_(fd), step_(step), path_(path) {}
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
            ThrowErrno(step_, path_);
    }

private:
    int fd_;
    FileStep step_;
    const std::string& path_;
};

// A new file gets the permissions a plain create would give it; a replaced file
// keeps its own.
void TakeOverPermissions(int fd, const char* target, const std::string& path)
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
        ThrowErrno(FileStep::Write, path);
}

// Where a write to `path` has to land: the file at the end of its chain of symbolic
// links, even when that file does not exist yet, so the links stay links.
std::string FollowLinks(const std::string& original)
{
    std::string path = original;
    // The system's own limit on links in one lookup.
    constexpr int MaxLinks = 40;
    for (int followed = 0; followed < MaxLinks; ++followed) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            ThrowErrno(FileStep::Write, original);
        target.resize(std::size_t(length));
        if (!target.starts_with('/'))
            target.insert(0, path.substr(0, path.rfind('/') + 1));
        path = target;
    }
    throw IoError(Fault::LinkLoop, FileStep::Write, original);
}

// Only a regular file is ever read or replaced: a FIFO would wait for a writer for
// good, a device may never end, and renaming over either would replace it with a file.
void RefuseSpecialFile(const struct stat& info, FileStep step, const std::string& path)
{
    if (S_ISDIR(info.st_mode))
        throw IoError(Fault::IsFolder, step, path);
    if (!S_ISREG(info.st_mode))
        throw IoError(Fault::NotPlainFile, step, path);
}

// The rename lives in the folder's entries; without this a power cut right after a
// save can bring back the old file.
void SyncFolderOf(const std::string& path)
{
    const std::string folder = filebytes::FolderOf(path);
    FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), FileStep::Write, path);
    if (handle.fd() < 0)
        ThrowErrno(FileStep::Write, path);
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (::fsync(handle.fd()) != 0 && errno != EINVAL)
        ThrowErrno(FileStep::Write, path);
    handle.Close();
}

// Where a buffer of unknown size starts: a limit far above any real file must not cost
// its size in memory for every small one.
constexpr std::size_t FirstChunk = 64 * 1024;

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& path)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno(FileStep::Write, path);
        done += static_cast<std::size_t>(n);
    }
}

// Where a write to `path` lands, once it is known to be a place a file may be written to.
std::string TargetOf(const std::string& path)
{
    std::string followed = FollowLinks(CheckedPath(path, FileStep::Write));
    struct stat existing {};
    if (::stat(followed.c_str(), &existing) == 0)
        RefuseSpecialFile(existing, FileStep::Write, path);
    // Writing in place fails on a file the user may not write to; renaming over it
    // would not, so such a file is refused here instead of silently replaced.
    if (::access(followed.c_str(), W_OK) != 0 && errno != ENOENT)
        throw errno == EACCES ? IoError(Fault::FileNotWritable, FileStep::Write, path)
                              : IoError::FromErrno(errno, FileStep::Write, path);
    return followed;
}

// Reads up to `maxBytes` into a buffer of `firstSize` bytes that doubles whenever it fills.
std::vector<std::uint8_t> ReadGrowing(int fd, std::size_t maxBytes, std::size_t firstSize, const std::string& path)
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
            ThrowErrno(FileStep::Read, path);
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    buffer.resize(done);
    return buffer;
}

}  // namespace

namespace filebytes {

std::vector<std::uint8_t> ReadFrom(int fd, std::size_t maxBytes) { return ReadGrowing(fd, maxBytes, FirstChunk, {}); }

void WriteTo(int fd, std::span<const std::uint8_t> bytes) { WriteAll(fd, bytes, {}); }

std::vector<std::uint8_t> ReadFilePrefix(const std::string& path, std::size_t maxBytes)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer before fstat can refuse it.
    FileHandle file(::open(CheckedPath(path, FileStep::Read), O_RDONLY | O_NONBLOCK | O_CLOEXEC), FileStep::Read, path);
    if (file.fd() < 0)
        ThrowErrno(FileStep::Read, path);
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0)
        ThrowErrno(FileStep::Read, path);
    RefuseSpecialFile(info, FileStep::Read, path);
    // Room for the whole file and the end after it, so that it is read into one buffer
    // without copies; one that grows meanwhile, or reports no size, still reads to its end.
    const std::size_t firstSize = info.st_size > 0 ? std::size_t(info.st_size) + 1 : FirstChunk;
    std::vector<std::uint8_t> buffer = ReadGrowing(file.fd(), maxBytes, firstSize, path);
    file.Close();
    return buffer;
}

void WriteFilesAtomically(std::span<const FileToWrite> files)
{
    std::vector<std::string> targets;
    for (const FileToWrite& file : files)
        targets.push_back(TargetOf(file.Path));
    for (const std::string& target : targets)
        RemoveLeftOverTemporaries(FolderOf(target));
    std::vector<std::unique_ptr<Temporary>> temporaries;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i].Path;
        auto temporary = std::make_unique<Temporary>(FolderOf(targets[i]), path);
        TakeOverPermissions(temporary->fd(), targets[i].c_str(), path);
        WriteAll(temporary->fd(), files[i].Bytes, path);
        if (::fsync(temporary->fd()) != 0)
            ThrowErrno(FileStep::Write, path);
        temporaries.push_back(std::move(temporary));
    }
    // Only once every file is on disk does any take its name, so a failure before leaves
    // every target as it was.
    for (const std::unique_ptr<Temporary>& temporary : temporaries)
        temporary->Name();
    for (std::size_t i = 0; i < files.size(); ++i)
        temporaries[i]->RenameOver(targets[i]);
    for (const std::string& target : targets)
        SyncFolderOf(target);
}

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const FileToWrite file{path, bytes};
    WriteFilesAtomically({&file, 1});
}

}  // namespace filebytes
