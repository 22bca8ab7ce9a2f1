/*
 * Splits a program file into load address and data, checks a set file's size, and copies a file's
 * bytes over the start of a set.
 */
#include "core/formats/CharSetFile.h"

#include "core/base/FileFormatError.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace charsetfile {

LoadedPrg SplitPrg(std::span<const std::uint8_t> file)
{
    if (file.size() < 2)
        throw FileFormatError("The file is too short for a prg file: it has no load address");
    // The address is stored low byte first: 0x01 0x10 gives 0x1001. Data is a view into `file`,
    // valid only as long as the caller's bytes.
    return {std::uint16_t(file[0] | file[1] << 8), file.subspan(2)};
}

void CheckSetFileSize(std::size_t size)
{
    if (size > charset::SetSize)
        throw FileFormatError("The file is too long for a set: it has " + std::to_string(size) + " bytes of " +
                              std::to_string(charset::SetSize));
}

void OverlayFilePrefix(charset::Bytes& set, std::span<const std::uint8_t> file)
{
    const std::size_t count = std::min(file.size(), set.size());
    std::copy_n(file.begin(), count, set.begin());
}

}  // namespace charsetfile
