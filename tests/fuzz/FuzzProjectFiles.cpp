// Project files, as the editor opens them: any file is read whole or refused, and what
// is read is written and read back the same.
#include "core/FileFormatError.h"
#include "core/ProjectFile.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

bool ScreensFit(const project::Project& read)
{
    for (const project::ProjectScreen& screen : read.Screens) {
        const screen::ScreenData& data = screen.Data;
        const auto fits = [](int side) { return side >= 1 && side <= screen::MaxSide; };
        if (!fits(data.Width) || !fits(data.Height) || data.ScreenCodes.size() != std::size_t(data.CellCount()) ||
            data.ColorCodes.size() != std::size_t(data.CellCount()))
            return false;
    }
    return !read.Screens.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    project::Project read;
    try {
        read = project::ReadProject(std::span<const std::uint8_t>(data, size));
    } catch (const FileFormatError&) {
        return 0;
    }
    if (!ScreensFit(read))
        __builtin_trap();
    // A project survives saving, and its file is saved again byte for byte.
    const std::vector<std::uint8_t> written = project::WriteProject(read);
    if (!(project::ReadProject(written) == read) || project::WriteProject(project::ReadProject(written)) != written)
        __builtin_trap();
    return 0;
}
