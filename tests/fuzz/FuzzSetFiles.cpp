// Set files and set program files, as Open, Import prg and the converter read them.
#include "core/base/FileFormatError.h"
#include "core/formats/CharSetFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    charset::Bytes set{};
    charsetfile::OverlayFilePrefix(set, file);
    try {
        const charsetfile::LoadedPrg prg = charsetfile::SplitPrg(file);
        if (prg.Data.size() != size - 2)
            __builtin_trap();
    } catch (const FileFormatError&) {
        if (size >= 2)
            __builtin_trap();
    }
    return 0;
}
