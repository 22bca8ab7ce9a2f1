#pragma once

#include <string>

// The temporary files a write goes to before it is renamed over its target. Where the
// file system allows it a temporary has no name until all its bytes are on disk, so a
// kill while writing leaves nothing; otherwise, and for the instant between naming and
// renaming, it bears a short name of its own with this process's number, which any later
// write to the folder removes once that process is gone. The name's length never
// depends on the target's, so a target of the longest name the file system takes can be
// written.
namespace filebytes {

class Temporary {
public:
    // A temporary in `folder` for the target `path`, which failures name. Throws IoError.
    Temporary(const std::string& folder, const std::string& path);
    ~Temporary();
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int fd() const { return fd_; }
    // Gives a temporary without a name its recognisable one, once its bytes are on disk.
    void Name();
    // Puts the named temporary in the target's place and closes it.
    void RenameOver(const std::string& target);

private:
    void OpenNamed();

    std::string folder_;
    const std::string& path_;
    std::string name_;
    int fd_ = -1;
};

// Removes the temporaries that writes of processes no longer running left in `folder`.
void RemoveLeftOverTemporaries(const std::string& folder);

// The folder a path lies in: "." for a name alone.
std::string FolderOf(const std::string& path);

}  // namespace filebytes
