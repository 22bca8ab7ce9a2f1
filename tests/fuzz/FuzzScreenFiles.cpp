// Screen files and screen program files, as the designer and the converter read them.
#include "core/base/FileFormatError.h"
#include "core/formats/ScreenFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    screen::ScreenData screenData{};
    const screen::FileRead read = screen::OverlayScreenFile(screenData, file);
    // Every byte is either the screen's or counted after it.
    if (read.ScreenBytes + read.BytesAfter != size || read.ScreenBytes > screen::FileSize ||
        (read.BytesAfter > 0 && read.ScreenBytes != screen::FileSize))
        __builtin_trap();
    // Whatever a read keeps, trailer included, is saved and read back the same.
    if (read.Trailer == screen::TrailerRead::Understood) {
        screen::ScreenData again{};
        screen::OverlayScreenFile(again, screen::BuildScreenFile(screenData));
        if (!(again == screenData))
            __builtin_trap();
    }
    screen::ScreenData fromPrg{};
    try {
        screen::ReadScreenPrg(fromPrg, file);
    } catch (const FileFormatError&) {
        return 0;
    }
    // The codes come from their places in the layout; the padding between them is not
    // read.
    const std::vector<std::uint8_t> again = screen::BuildScreenPrg(fromPrg);
    const auto codesEqual = [&](std::size_t at) {
        return std::equal(again.begin() + long(at), again.begin() + long(at + screen::CellCount), data + at);
    };
    if (!codesEqual(2) || !codesEqual(2 + 1024))
        __builtin_trap();
    return 0;
}
