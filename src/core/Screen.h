#pragma once

#include <array>
#include <cstdint>

// The 40x25 screen the designer edits: its cells, their codes and colours, and the
// display mode and colours the machine shows them in.
namespace screen {

inline constexpr int ColumnCount = 40;
inline constexpr int RowCount = 25;
inline constexpr int CellCount = ColumnCount * RowCount;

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

inline int CellIndex(int column, int row) { return row * ColumnCount + column; }

}  // namespace screen
