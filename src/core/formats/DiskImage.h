#pragma once

#include "core/base/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A 1541 disk image (.d64) of files, for a real machine's SD card or an emulator's drive:
// 35 tracks in the layout the drive's DOS keeps, its directory and free-block map on
// track 18.
namespace d64 {

enum class FileType : std::uint8_t { Seq = 0x81, Prg = 0x82 };

struct DiskFile {
    // Up to 16 characters; letters are written as the machine's capitals.
    std::string Name;
    FileType Type = FileType::Prg;
    std::vector<std::uint8_t> Bytes;
};

inline constexpr std::size_t ImageSize = 174848;
inline constexpr std::size_t MostNameCharacters = 16;

// The image of the files in their order under the disk's name; files that do not fit the
// disk's 664 free blocks or its 144 directory entries, or a name that is empty or too
// long, are refused with the reason.
Result<std::vector<std::uint8_t>> BuildDiskImage(const std::string& diskName, std::span<const DiskFile> files);

}  // namespace d64
