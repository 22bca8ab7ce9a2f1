/*
 * Each change to the list builds a new one and ends in Cleaned, which keeps the first of equal
 * names.
 */
#include "core/formats/RecentFiles.h"

#include <algorithm>
#include <iterator>

namespace recent {

Files Cleaned(const Files& files)
{
    Files kept;
    for (const std::string& file : files) {
        if (kept.size() == MaxFiles)
            break;
        if (!file.empty() && std::find(kept.begin(), kept.end(), file) == kept.end())
            kept.push_back(file);
    }
    return kept;
}

Files WithFirst(const Files& files, const std::string& path)
{
    // Going in front is what moves a known path up: adding "b" to "a", "b" gives "b", "a", "b",
    // and Cleaned drops the last.
    Files added{path};
    added.insert(added.end(), files.begin(), files.end());
    return Cleaned(added);
}

Files Without(const Files& files, const std::string& path)
{
    Files rest;
    std::copy_if(files.begin(), files.end(), std::back_inserter(rest),
                 [&](const std::string& file) { return file != path; });
    return Cleaned(rest);
}

}  // namespace recent
