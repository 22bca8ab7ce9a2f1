#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Whole-file reads and atomic writes over the system calls, with the error texts the
// user sees; free of Qt, so the windows and the command-line converter share them.

// A failed file step, carrying the code whose text the user sees.
class IoError : public std::runtime_error {
public:
    explicit IoError(int code);
    // A failed system call; an errno without a text of its own keeps its number,
    // even where that number equals one of the codes above (EIO is 5).
    static IoError FromErrno(int errnoValue);

    int code() const { return code_; }
    std::string text() const { return what(); }

private:
    IoError(int code, const std::string& text);

    int code_;
};

namespace ioerror {
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFilename = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int DiskFull = 101;
}  // namespace ioerror

namespace filebytes {

// Reads at most `maxBytes` from the start of the file at the native path, opened for
// reading only. Anything but a regular file (a FIFO, socket, device or folder) is
// refused at once as access denied. Throws IoError; a shorter file is no error.
std::vector<std::uint8_t> ReadFilePrefix(const std::string& path, std::size_t maxBytes);

// Reads at most `maxBytes` from an open descriptor, up to its end. Throws IoError.
std::vector<std::uint8_t> ReadFrom(int fd, std::size_t maxBytes);

// Writes all of `bytes` to an open descriptor. Throws IoError.
void WriteTo(int fd, std::span<const std::uint8_t> bytes);

// Replaces the file with `bytes` only once all of them are safely on disk: they go
// to a temporary file in the same folder that is renamed over the target, and the
// folder is synced after the rename. A symbolic link is followed to the file it
// names (created there when missing), so the link stays a link; an existing target
// that is not a regular file is refused as access denied. Throws IoError and leaves
// an existing file and no temporary behind on failure.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace filebytes
