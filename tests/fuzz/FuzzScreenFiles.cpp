// Screen files and screen program files, as the designer and the converter read them.
#include "core/FileFormatError.h"
#include "core/ScreenFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    screen::ScreenData screenData{};
    screen::OverlayScreenFile(screenData, file);
    screen::ScreenData fromPrg{};
    try {
        screen::ReadScreenPrg(fromPrg, file);
    } catch (const FileFormatError&) {
        return 0;
    }
    // What is read back writes the same layout again.
    const std::vector<std::uint8_t> again = screen::BuildScreenPrg(fromPrg);
    if (!std::equal(again.begin(), again.end(), data))
        __builtin_trap();
    return 0;
}
