#pragma once

#include <zlib.h>

#include <cstdint>
#include <vector>

// Mutated PNG files almost never keep their chunk checksums, and libpng stops at the
// first wrong one; the targets put them right so that the fuzzer reaches the decoder
// and the code behind it.
inline std::vector<std::uint8_t> WithFixedChecksums(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> file(data, data + size);
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        const std::uint32_t length = std::uint32_t(file[at]) << 24 | std::uint32_t(file[at + 1]) << 16 |
            std::uint32_t(file[at + 2]) << 8 | file[at + 3];
        if (length > file.size() - at - 12)
            break;
        const std::uint32_t crc = std::uint32_t(crc32(0, file.data() + at + 4, uInt(length + 4)));
        const std::size_t end = at + 8 + length;
        for (int i = 0; i < 4; ++i)
            file[end + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
        at = end + 4;
    }
    return file;
}
