#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Whole-file reads and atomic writes over the system calls, with the error texts the
// user sees; free of Qt, so the windows and the command-line converter share them.

// Whether a step read or wrote: the same system error means another thing to the user
// on either side (a missing file when reading, a missing folder when writing).
enum class FileStep { Read, Write };

// What went wrong with a file, in the user's terms.
enum class Fault {
    Missing,
    FolderMissing,
    ReadNotAllowed,
    FolderNotWritable,
    FileNotWritable,
    ReadOnlyFileSystem,
    IsFolder,
    NotPlainFile,
    DiskFull,
    TooLargeForFileSystem,
    LinkLoop,
    NameTooLong,
    PathThroughFile,
    TooManyOpenFiles,
    InputClosed,
    OutputClosed,
    ReaderEnded,
    DeviceFailed,
    Other
};

// A failed file step: what went wrong, on which file, and the words the user reads, the
// one table of them that the converter and both windows show.
class IoError : public std::runtime_error {
public:
    // `path` is empty for a standard stream; `errnoValue` names an error of no fault of
    // its own in the words.
    IoError(Fault fault, FileStep step, std::string path, int errnoValue = 0);
    static IoError FromErrno(int errnoValue, FileStep step, std::string path);

    Fault fault() const { return fault_; }
    FileStep step() const { return step_; }
    const std::string& path() const { return path_; }
    // The reason as a sentence without its full stop: "The folder it goes in does not exist".
    std::string text() const { return what(); }

private:
    Fault fault_;
    FileStep step_;
    std::string path_;
};

namespace filebytes {

// Reads at most `maxBytes` from the start of the file at the native path, opened for
// reading only. Anything but a regular file (a FIFO, socket, device or folder) is
// refused at once. Throws IoError; a shorter file is no error.
std::vector<std::uint8_t> ReadFilePrefix(const std::string& path, std::size_t maxBytes);

// Reads at most `maxBytes` from an open descriptor, up to its end. Throws IoError.
std::vector<std::uint8_t> ReadFrom(int fd, std::size_t maxBytes);

// Writes all of `bytes` to an open descriptor. Throws IoError.
void WriteTo(int fd, std::span<const std::uint8_t> bytes);

// Replaces the file with `bytes` only once all of them are safely on disk: they go
// to a temporary file in the same folder that is renamed over the target, and the
// folder is synced after the rename. A symbolic link is followed to the file it
// names (created there when missing), so the link stays a link; an existing target
// that is not a regular file is refused. Throws IoError and leaves
// an existing file and no temporary behind on failure.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

struct FileToWrite {
    std::string Path;
    std::span<const std::uint8_t> Bytes;
};

// Writes all the files or none: each goes to its temporary as above, and all take their
// names only once every one is on disk, so a failure leaves every target as it was and
// no temporary behind. Throws IoError naming the file that failed.
void WriteFilesAtomically(std::span<const FileToWrite> files);

}  // namespace filebytes
