#include "platform/FileIO.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

IoError::IoError(int code) : IoError(code, IoErrorText(code)) {}

IoError::IoError(int code, const QString& text) : std::runtime_error(text.toStdString()), code_(code), text_(text) {}

QString IoErrorText(int code)
{
    switch (code) {
    case ioerror::FileNotFound: return "File not found";
    case ioerror::InvalidFilename: return "Invalid filename";
    case ioerror::TooManyOpenFiles: return "Too many open files";
    case ioerror::AccessDenied: return "File access denied";
    case ioerror::ReadBeyondEnd: return "Read beyond end of file";
    case ioerror::DiskFull: return "Disk full";
    default: return QString("I/O error %1").arg(code);
    }
}

namespace {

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

QByteArray NativePath(const QString& path)
{
    if (path.isEmpty())
        throw IoError(ioerror::FileNotFound);
    return QFile::encodeName(path);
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

void WriteAll(int fd, std::span<const std::uint8_t> bytes)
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

// A new file gets the permissions a plain create would give it; a replaced file
// keeps its own.
void TakeOverPermissions(int fd, const QByteArray& target)
{
    struct stat existing {};
    mode_t mode;
    if (::stat(target.constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        ThrowErrno();
}

}  // namespace

IoError IoError::FromErrno(int errnoValue)
{
    if (const std::optional<int> code = TableCodeOfErrno(errnoValue))
        return IoError(*code);
    return IoError(errnoValue, QString("I/O error %1").arg(errnoValue));
}

std::vector<std::uint8_t> ReadFilePrefix(const QString& path, std::size_t maxBytes)
{
    const QByteArray native = NativePath(path);
    FileHandle file(::open(native.constData(), O_RDONLY | O_CLOEXEC));
    if (file.fd() < 0)
        ThrowErrno();
    std::vector<std::uint8_t> buffer(maxBytes);
    std::size_t done = 0;
    while (done < maxBytes) {
        const ssize_t n = ::read(file.fd(), buffer.data() + done, maxBytes - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno();
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    buffer.resize(done);
    file.Close();
    return buffer;
}

void WriteFileAtomically(const QString& path, std::span<const std::uint8_t> bytes)
{
    const QByteArray target = NativePath(path);
    // Writing in place fails on a file the user may not write to; renaming over it
    // would not, so such a file is refused here instead of silently replaced.
    if (::access(target.constData(), W_OK) != 0 && errno != ENOENT)
        ThrowErrno();
    QByteArray temporary = target + ".XXXXXX";
    FileHandle file(::mkstemp(temporary.data()));
    if (file.fd() < 0)
        ThrowErrno();
    try {
        TakeOverPermissions(file.fd(), target);
        WriteAll(file.fd(), bytes);
        if (::fsync(file.fd()) != 0)
            ThrowErrno();
        file.Close();
        if (::rename(temporary.constData(), target.constData()) != 0)
            ThrowErrno();
    } catch (...) {
        ::unlink(temporary.constData());
        throw;
    }
}
