// The one table from the system's errors to what the user reads of a file step.
#include "files/FileBytes.h"

#include <cerrno>

namespace {

// The step decides the answer for ENOENT, EACCES, EPERM and EBADF; the other codes mean the same
// on both sides. ENOENT while reading gives Missing, but while writing gives FolderMissing,
// because a write creates a new temporary and so can only lack the folder. No code leads to
// FileNotWritable, so whoever needs that fault has to construct the IoError with it directly.
Fault FaultOfErrno(int errnoValue, FileStep step)
{
    const bool reading = step == FileStep::Read;
    switch (errnoValue) {
    case ENOENT: return reading ? Fault::Missing : Fault::FolderMissing;
    case EACCES:
    case EPERM: return reading ? Fault::ReadNotAllowed : Fault::FolderNotWritable;
    case EROFS: return Fault::ReadOnlyFileSystem;
    case EISDIR: return Fault::IsFolder;
    case ENXIO: return Fault::NotPlainFile;
    case ENOSPC:
    // A used-up quota stops the write just as a full disk does, so both get the same words.
    case EDQUOT: return Fault::DiskFull;
    case EFBIG: return Fault::TooLargeForFileSystem;
    case ELOOP: return Fault::LinkLoop;
    case ENAMETOOLONG: return Fault::NameTooLong;
    case ENOTDIR: return Fault::PathThroughFile;
    case EMFILE:
    // EMFILE is this process's own limit and ENFILE the whole system's; the user is told the same
    // for either.
    case ENFILE: return Fault::TooManyOpenFiles;
    case EBADF: return reading ? Fault::InputClosed : Fault::OutputClosed;
    case EPIPE: return Fault::ReaderEnded;
    case EIO: return Fault::DeviceFailed;
    default: return Fault::Other;
    }
}

// The step changes only the words for DeviceFailed, and the number shows only for Other; the
// remaining faults ignore both.
std::string FaultText(Fault fault, FileStep step, int errnoValue)
{
    switch (fault) {
    case Fault::Missing: return "The file does not exist";
    case Fault::FolderMissing: return "The folder it goes in does not exist";
    case Fault::ReadNotAllowed: return "The file may not be read";
    case Fault::FolderNotWritable: return "The folder does not allow writing";
    case Fault::FileNotWritable: return "The file does not allow writing";
    case Fault::ReadOnlyFileSystem: return "The file system does not allow writing";
    case Fault::IsFolder: return "It is a folder, not a file";
    case Fault::NotPlainFile: return "It is no plain file but a device, a FIFO or a socket";
    case Fault::DiskFull: return "The disk is full";
    case Fault::TooLargeForFileSystem: return "The file is larger than its file system allows";
    case Fault::LinkLoop: return "Its symbolic links go round in a loop";
    case Fault::NameTooLong: return "Its name is longer than the file system allows";
    case Fault::PathThroughFile: return "A part of its path is a file, not a folder";
    case Fault::TooManyOpenFiles: return "Too many files are open";
    case Fault::InputClosed: return "The input is closed";
    case Fault::OutputClosed: return "The output is closed";
    case Fault::ReaderEnded: return "The program reading the output has ended";
    case Fault::DeviceFailed:
        return step == FileStep::Read ? "The device failed while reading it" : "The device failed while writing it";
    case Fault::Other: break;
    }
    // Other ends up here, and so would a new Fault without a case above. The switch has no
    // default, which lets a compiler warn about such an omission.
    return "The system refused it (error " + std::to_string(errnoValue) + ")";
}

}  // namespace

// The text is built once, in the base class, and stays fixed as what(). The path isn't part of it,
// so a caller that wants to name the file adds path() itself.
IoError::IoError(Fault fault, FileStep step, std::string path, int errnoValue)
    : std::runtime_error(FaultText(fault, step, errnoValue)), fault_(fault), step_(step), path_(std::move(path))
{}

IoError IoError::FromErrno(int errnoValue, FileStep step, std::string path)
{
    // The number goes along even when the fault has words of its own, since only FaultText knows
    // whether it is needed.
    return IoError(FaultOfErrno(errnoValue, step), step, std::move(path), errnoValue);
}
