#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The list of files last opened or saved, newest first, as the File menu offers them.
namespace recent {

inline constexpr std::size_t MaxFiles = 8;

using Files = std::vector<std::string>;

// `files` as a menu can offer them: no empty names, each file once (its newest
// entry), at most MaxFiles. A list read back from a hand-edited or damaged settings
// file comes out usable.
Files Cleaned(const Files& files);

// `files` with `path` first and its earlier entry gone.
Files WithFirst(const Files& files, const std::string& path);

// `files` without `path`, for a file that could no longer be read.
Files Without(const Files& files, const std::string& path);

}  // namespace recent
