/*
 * Turns a screen into bytes and back in two layouts: the editor's own file, with the background
 * and an optional display trailer, and a program file that holds only the two code blocks. Both
 * readers write into the caller's screen. OverlayScreenFile accepts whatever length it gets and
 * reports through its result what followed the screen, while ReadScreenPrg throws before it
 * changes anything. Both build on Append and FillFrom.
 */
#include "core/formats/ScreenFile.h"

#include "core/base/FileFormatError.h"
#include "core/base/NumberText.h"
#include "core/formats/CharSetFile.h"
#include "core/formats/FileFormats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace screen {

namespace {

// Colour memory starts where the program loads and screen memory 1 KiB later; the bytes
// between the two 1000-byte blocks are padding.
constexpr std::uint16_t PrgLoadAddress = *formats::FormatOf(formats::Format::Prg).ScreenLoadAddress;
// BuildScreenPrg pads to this distance and ReadScreenPrg skips by it, so the two have to stay in
// step.
constexpr std::size_t MemoryBlock = 1024;

void Append(std::vector<std::uint8_t>& file, const Codes& codes)
{
    file.insert(file.end(), codes.begin(), codes.end());
}

// Copies the front of `source` into `codes` and returns what is left of it.
std::span<const std::uint8_t> FillFrom(Codes& codes, std::span<const std::uint8_t> source)
{
    // The smaller size bounds the copy: a short source leaves the remaining codes as they were,
    // and a long one has its surplus handed back.
    const std::size_t count = std::min(source.size(), codes.size());
    std::copy_n(source.begin(), count, codes.begin());
    return source.subspan(count);
}

constexpr std::array<std::uint8_t, 4> TrailerTag{'M', 'S', 'K', 'D'};
constexpr std::uint8_t TrailerVersion = 1;
constexpr std::uint8_t HighestColor = 127;

constexpr std::size_t TrailerHead = TrailerTag.size() + 1;
static_assert(TrailerHead + DisplayBytes == TrailerSize);

bool StartsWithTag(std::span<const std::uint8_t> bytes)
{
    // The size is tested first because std::equal would read past the end of a shorter span.
    return bytes.size() >= TrailerTag.size() && std::equal(TrailerTag.begin(), TrailerTag.end(), bytes.begin());
}

// Sets `display` from the bytes after a screen where they are a trailer this version reads.
TrailerRead ReadTrailer(DisplaySettings& display, std::span<const std::uint8_t> trailer)
{
    if (trailer.empty())
        return TrailerRead::Understood;
    // The tag decides before the length does, so a cut-off trailer that still has its tag is
    // NotUnderstood, while three stray bytes are NotADisplayMode.
    if (!StartsWithTag(trailer))
        return TrailerRead::NotADisplayMode;
    if (trailer.size() != TrailerSize || trailer[TrailerTag.size()] != TrailerVersion)
        return TrailerRead::NotUnderstood;
    const std::optional<DisplaySettings> read = ReadDisplay(trailer.subspan(TrailerHead));
    if (!read)
        return TrailerRead::NotUnderstood;
    // Assigned only once every check has passed, so on failure the caller's display stays as it
    // was set.
    display = *read;
    return TrailerRead::Understood;
}

}  // namespace

void AppendDisplay(std::vector<std::uint8_t>& bytes, const DisplaySettings& display)
{
    bytes.insert(bytes.end(),
                 {static_cast<std::uint8_t>(display.Mode), display.Multicolour1, display.Multicolour2,
                  display.Background3, display.Border});
}

std::optional<DisplaySettings> ReadDisplay(std::span<const std::uint8_t> bytes)
{
    // The length test comes first so that bytes[0] exists, and the mode's range is checked before
    // the cast below.
    if (bytes.size() != DisplayBytes || bytes[0] >= DisplayModeCount)
        return std::nullopt;
    const std::span<const std::uint8_t> colors = bytes.subspan(1);
    if (std::any_of(colors.begin(), colors.end(), [](std::uint8_t color) { return color > HighestColor; }))
        return std::nullopt;
    return DisplaySettings{.Mode = static_cast<DisplayMode>(bytes[0]),
                           .Multicolour1 = colors[0],
                           .Multicolour2 = colors[1],
                           .Background3 = colors[2],
                           .Border = colors[3]};
}

std::vector<std::uint8_t> BuildScreenFile(const ScreenData& data)
{
    std::vector<std::uint8_t> file;
    file.reserve(FileSize + TrailerSize);
    file.push_back(data.BackColor);
    Append(file, data.ColorCodes);
    Append(file, data.ScreenCodes);
    // The trailer is left out only where OverlayScreenFile would arrive at the same display by
    // itself: 2001 bytes without it, 2011 with it.
    if (data.Display != StartDisplay(data.BackColor)) {
        file.insert(file.end(), TrailerTag.begin(), TrailerTag.end());
        file.push_back(TrailerVersion);
        AppendDisplay(file, data.Display);
    }
    return file;
}

FileRead OverlayScreenFile(ScreenData& data, std::span<const std::uint8_t> file)
{
    // An empty file has no front byte to read, so it leaves even the background and display
    // untouched.
    if (file.empty())
        return {.ScreenBytes = 0, .BytesAfter = 0, .Trailer = TrailerRead::Understood};
    data.BackColor = file.front();
    // A file of 501 bytes sets the background and 500 colour codes, then leaves nothing for the
    // screen codes or the trailer.
    const std::span<const std::uint8_t> afterColors = FillFrom(data.ColorCodes, file.subspan(1));
    const std::span<const std::uint8_t> trailer = FillFrom(data.ScreenCodes, afterColors);
    // This has to follow the new background and precede ReadTrailer, which leaves the display
    // alone when there is no readable trailer.
    data.Display = StartDisplay(data.BackColor);
    return {.ScreenBytes = file.size() - trailer.size(),
            .BytesAfter = trailer.size(),
            .Trailer = ReadTrailer(data.Display, trailer)};
}

std::string NotADisplayModeText(std::size_t bytesAfter)
{
    return std::to_string(bytesAfter) +
        " bytes after the screen are not a display mode; the screen was read from the first " +
        std::to_string(FileSize) + " bytes";
}

std::vector<std::uint8_t> BuildScreenPrg(const ScreenData& data)
{
    std::vector<std::uint8_t> file;
    file.reserve(ScreenPrgSize);
    // The load address goes low byte first: $0800 is written as $00, $08.
    file.push_back(static_cast<std::uint8_t>(PrgLoadAddress & 0xFFu));
    file.push_back(static_cast<std::uint8_t>(PrgLoadAddress >> 8));
    Append(file, data.ColorCodes);
    // With 1000 colour codes the file grows from 1002 to 1026 bytes, so the screen codes start
    // 1024 bytes after the colours.
    file.resize(file.size() + MemoryBlock - CellCount, 0);
    Append(file, data.ScreenCodes);
    return file;
}

void ReadScreenPrg(ScreenData& data, std::span<const std::uint8_t> file)
{
    const charsetfile::LoadedPrg prg = charsetfile::SplitPrg(file);
    if (prg.LoadAddress != PrgLoadAddress)
        throw FileFormatError("This is no screen prg: it loads at $" +
                              numbertext::FormatHex(prg.LoadAddress, 4, numbertext::Letters::Upper) +
                              ", a screen at $0800");
    // Tested before the first copy, since subspan does not check its offset; a longer file passes
    // and its surplus is ignored.
    if (file.size() < ScreenPrgSize)
        throw FileFormatError("The file is too short for a screen prg: it has " + std::to_string(file.size()) +
                              " bytes of " + std::to_string(ScreenPrgSize));
    FillFrom(data.ColorCodes, prg.Data);
    FillFrom(data.ScreenCodes, prg.Data.subspan(MemoryBlock));
}

}  // namespace screen
