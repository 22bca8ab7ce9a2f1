#pragma once

#include "core/screen/Screen.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The screen's files: the editor's own .scr and the program file that loads it into the
// machine's memory, both of the machine's 40 x 25 cells.
namespace screen {

// The editor's own screen file: the background colour, then the colour codes, then the
// screen codes. A screen that shows as StartDisplay says ends there, as files always did;
// any other is followed by a trailer: the tag "MSKD", version 1, then the mode (0
// Standard, 1 Reverse, 2 Multicolour, 3 Extended background), multicolour 1,
// multicolour 2, background 3 and the border.
std::vector<std::uint8_t> BuildScreenFile(const ScreenData& data);

// The size of a whole screen file without a trailer, and the size of a trailer.
inline constexpr std::size_t FileSize = 1 + 2 * std::size_t{CellCount};
inline constexpr std::size_t TrailerSize = 10;

// What followed the screen in a file. Anything but a display mode this version reads
// leaves the screen Standard, which its user should be told.
enum class TrailerRead {
    // Nothing, or a display mode this version reads.
    Understood,
    // A trailer by its tag, but written by a newer version or damaged.
    NotUnderstood,
    // Bytes that do not begin with the tag: no display mode at all.
    NotADisplayMode,
};

// How much of a file a read took as the screen, and what followed it.
struct FileRead {
    // Of the FileSize bytes of a screen; a short file leaves the rest of the screen as it was.
    std::size_t ScreenBytes;
    std::size_t BytesAfter;
    TrailerRead Trailer;

    bool operator==(const FileRead&) const = default;
};

// The display settings as bytes, as the trailer and the recovery file keep them: the mode,
// multicolour 1, multicolour 2, background 3, the border.
inline constexpr std::size_t DisplayBytes = 5;
void AppendDisplay(std::vector<std::uint8_t>& bytes, const DisplaySettings& display);
// Nothing for bytes of another length, an unknown mode or a colour past the palette.
std::optional<DisplaySettings> ReadDisplay(std::span<const std::uint8_t> bytes);

// Lays a screen file over `data` as far as the file reaches, so a short file keeps the
// rest of the screen. A file without a trailer shows as StartDisplay says.
FileRead OverlayScreenFile(ScreenData& data, std::span<const std::uint8_t> file);

// What the user is told of bytes after a screen that are no display mode, as a clause
// without its full stop.
std::string NotADisplayModeText(std::size_t bytesAfter);

// A program file that loads the colour codes and screen codes straight into the machine's
// colour and screen memory; the background is a register, so it is not part of it.
std::vector<std::uint8_t> BuildScreenPrg(const ScreenData& data);

// The file size of a screen program.
inline constexpr std::size_t ScreenPrgSize = 2 + 1024 + CellCount;

// Takes the colour and screen codes from a program file in the layout BuildScreenPrg
// writes; the background stays. A file loading elsewhere or too short for the layout
// throws FileFormatError and changes nothing.
void ReadScreenPrg(ScreenData& data, std::span<const std::uint8_t> file);

}  // namespace screen
