#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The 40x25 screen of the designer: its cells, the files it is saved and loaded as, and
// which cell a point of its 640x400 picture falls in.
namespace screen {

inline constexpr int ColumnCount = 40;
inline constexpr int RowCount = 25;
inline constexpr int CellCount = ColumnCount * RowCount;
inline constexpr int CellPixels = 16;
inline constexpr int PictureWidth = ColumnCount * CellPixels;
inline constexpr int PictureHeight = RowCount * CellPixels;

// The background a fresh screen has.
inline constexpr std::uint8_t StartBackColor = 113;

// The machine's colour registers after it starts ($FF16, $FF17, $FF18), bit 7 aside:
// what a screen has until its file says otherwise.
inline constexpr std::uint8_t StartMulticolour1 = 91;
inline constexpr std::uint8_t StartMulticolour2 = 117;
inline constexpr std::uint8_t StartBackground3 = 119;

// One code per cell, row after row.
using Codes = std::array<std::uint8_t, CellCount>;

// How the machine's video chip shows the cells.
enum class DisplayMode : std::uint8_t {
    // 256 hi-res characters; colour bit 7 flashes.
    Standard,
    // The machine's start-up state: 128 characters, codes 128-255 their reverse.
    Reverse,
    // Cells whose colour has bit 3 set show four-colour double-width pixel pairs.
    Multicolour,
    // 64 characters, each code's top two bits choosing one of four backgrounds.
    ExtendedBackground,
};

inline constexpr int DisplayModeCount = 4;

// The mode and the colour registers beside the background, each colour a palette
// index 0..127.
struct DisplaySettings {
    DisplayMode Mode = DisplayMode::Standard;
    std::uint8_t Multicolour1 = StartMulticolour1;
    std::uint8_t Multicolour2 = StartMulticolour2;
    std::uint8_t Background3 = StartBackground3;
    std::uint8_t Border = 0;

    bool operator==(const DisplaySettings&) const = default;
};

// Everything the designer keeps of a screen; the codes are indexed by CellIndex.
struct ScreenData {
    std::uint8_t BackColor = 0;
    Codes ColorCodes{};
    Codes ScreenCodes{};
    DisplaySettings Display{};

    bool operator==(const ScreenData&) const = default;
};

// What a screen shows when nothing says otherwise: Standard, the start-up colours and the
// border in the background's colour, as the runnable programs always showed a screen.
constexpr DisplaySettings StartDisplay(std::uint8_t backColor) { return {.Border = backColor}; }

// The screen a new designer or a read without a background starts from: every code 0 on
// the start background.
constexpr ScreenData FreshScreen()
{
    return {.BackColor = StartBackColor, .ColorCodes = {}, .ScreenCodes = {}, .Display = StartDisplay(StartBackColor)};
}

// Sets the background; a border that was the background's colour stays so, so a screen
// whose border was never chosen keeps saving as a plain 2001-byte file.
void SetBackColor(ScreenData& data, std::uint8_t backColor);

// A cell's place: column 0 at the left, row 0 at the top.
struct Cell {
    int Column;
    int Row;

    bool operator==(const Cell&) const = default;
};

// The editor's own screen file: the background colour, then the colour codes, then the
// screen codes. A screen that shows as StartDisplay says ends there, as files always did;
// any other is followed by a trailer: the tag "MSKD", version 1, then the mode (0
// Standard, 1 Reverse, 2 Multicolour, 3 Extended background), multicolour 1,
// multicolour 2, background 3 and the border.
std::vector<std::uint8_t> BuildScreenFile(const ScreenData& data);

// The size of a whole screen file without a trailer, and the size of a trailer.
inline constexpr std::size_t FileSize = 1 + 2 * std::size_t{CellCount};
inline constexpr std::size_t TrailerSize = 10;
// Enough of a file to tell a trailer from one that is too long.
inline constexpr std::size_t ReadLimit = FileSize + TrailerSize + 1;

// Whether a file's trailer could be read. One that could not leaves the screen Standard,
// which its user should be told: a newer version wrote it, or it is damaged.
enum class TrailerRead { Understood, NotUnderstood };

// The display settings as bytes, as the trailer and the recovery file keep them: the mode,
// multicolour 1, multicolour 2, background 3, the border.
inline constexpr std::size_t DisplayBytes = 5;
void AppendDisplay(std::vector<std::uint8_t>& bytes, const DisplaySettings& display);
// Nothing for bytes of another length, an unknown mode or a colour past the palette.
std::optional<DisplaySettings> ReadDisplay(std::span<const std::uint8_t> bytes);

// Lays a screen file over `data` as far as the file reaches, so a short file keeps the
// rest of the screen. A file without a trailer shows as StartDisplay says.
TrailerRead OverlayScreenFile(ScreenData& data, std::span<const std::uint8_t> file);

// A program file that loads the colour codes and screen codes straight into the machine's
// colour and screen memory; the background is a register, so it is not part of it.
std::vector<std::uint8_t> BuildScreenPrg(const ScreenData& data);

// The file size of a screen program.
inline constexpr std::size_t ScreenPrgSize = 2 + 1024 + CellCount;

// Takes the colour and screen codes from a program file in the layout BuildScreenPrg
// writes; the background stays. A file loading elsewhere or too short for the layout
// throws FileFormatError and changes nothing.
void ReadScreenPrg(ScreenData& data, std::span<const std::uint8_t> file);

inline int CellIndex(int column, int row) { return row * ColumnCount + column; }

// The cell under a point of the picture; a point outside counts as the nearest cell, so a
// drag that leaves the picture keeps painting along its edge.
Cell ClampedCell(int x, int y);

}  // namespace screen
