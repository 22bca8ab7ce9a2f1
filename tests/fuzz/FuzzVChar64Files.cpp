// VChar64 projects, as the windows and the converter open them: only FileFormatError leaves
// the reader, and what it gives is a tile set and a map the designer can hold.
#include "FuzzTileImport.h"
#include "core/formats/VChar64File.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        CheckImported(vchar64::ReadVChar64Project({data, size}));
    } catch (const FileFormatError&) {}
    return 0;
}
