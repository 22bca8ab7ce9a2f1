/*
 * Turns a screen into bytes and back in two layouts: a compact file of background, colours and
 * codes, and a program whose two blocks land in the machine's colour and screen memory. Both
 * writers append whole code arrays in a fixed order, and both readers take them back through one
 * helper that copies as much as fits. It also maps picture points to cells.
 */
#include "core/ScreenFile.h"

#include "core/CharSetExport.h"
#include "core/FileFormatError.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace screen {

namespace {

// Colour memory starts at 0x0800 and screen memory 1 KiB later at 0x0C00; the bytes
// between the two 1000-byte blocks are padding.
constexpr std::uint16_t PrgLoadAddress = 0x0800;
// The distance from the start of the colours to the start of the screen codes, 24 bytes more than
// a block's 1000 codes.
constexpr std::size_t MemoryBlock = 1024;

void Append(std::vector<std::uint8_t>& file, const Codes& codes)
{
    file.insert(file.end(), codes.begin(), codes.end());
}

// Copies the front of `source` into `codes` and returns what is left of it.
std::span<const std::uint8_t> FillFrom(Codes& codes, std::span<const std::uint8_t> source)
{
    // A short source fills only the front and leaves the other codes as they were; an empty one
    // changes nothing.
    const std::size_t count = std::min(source.size(), codes.size());
    std::copy_n(source.begin(), count, codes.begin());
    return source.subspan(count);
}

}  // namespace

std::vector<std::uint8_t> BuildScreenFile(const ScreenData& data)
{
    std::vector<std::uint8_t> file;
    file.reserve(FileSize);
    file.push_back(data.BackColor);
    Append(file, data.ColorCodes);
    Append(file, data.ScreenCodes);
    return file;
}

void OverlayScreenFile(ScreenData& data, std::span<const std::uint8_t> file)
{
    if (file.empty())
        return;
    data.BackColor = file.front();
    // A file of 1500 bytes gives the background, all 1000 colours and the first 499 screen codes.
    const std::span<const std::uint8_t> afterColors = FillFrom(data.ColorCodes, file.subspan(1));
    FillFrom(data.ScreenCodes, afterColors);
}

std::vector<std::uint8_t> BuildScreenPrg(const ScreenData& data)
{
    std::vector<std::uint8_t> file;
    file.reserve(ScreenPrgSize);
    file.push_back(static_cast<std::uint8_t>(PrgLoadAddress & 0xFFu));
    file.push_back(static_cast<std::uint8_t>(PrgLoadAddress >> 8));
    Append(file, data.ColorCodes);
    // Pads 1002 bytes to 1026, so that the screen codes load at 0x0C00.
    file.resize(file.size() + MemoryBlock - CellCount, 0);
    Append(file, data.ScreenCodes);
    return file;
}

void ReadScreenPrg(ScreenData& data, std::span<const std::uint8_t> file)
{
    const charsetexport::LoadedPrg prg = charsetexport::SplitPrg(file);
    // Both tests come before the first copy, so a refused file leaves `data` untouched.
    if (prg.LoadAddress != PrgLoadAddress)
        throw FileFormatError("This is no screen prg: it loads at $" +
                              numbertext::FormatHex(prg.LoadAddress, 4, numbertext::Letters::Upper) +
                              ", a screen at $0800");
    if (file.size() < ScreenPrgSize)
        throw FileFormatError("The file is too short for a screen prg: it has " + std::to_string(file.size()) +
                              " bytes of " + std::to_string(ScreenPrgSize));
    FillFrom(data.ColorCodes, prg.Data);
    // The size test above keeps this block within the data.
    FillFrom(data.ScreenCodes, prg.Data.subspan(MemoryBlock));
}

Cell ClampedCell(int x, int y)
{
    // Clamping comes before the division: x = 700 becomes 639 and column 39, and x = -20 becomes
    // column 0, not -1.
    return {std::clamp(x, 0, PictureWidth - 1) / CellPixels, std::clamp(y, 0, PictureHeight - 1) / CellPixels};
}

}  // namespace screen
