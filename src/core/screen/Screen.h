#pragma once

#include "core/machine/DisplayMode.h"

#include <cstdint>
#include <vector>

// A screen the designer edits, of the machine's 40x25 cells or of any other size: its
// cells, their codes and colours, and the display mode and colours the machine shows
// them in.
namespace screen {

// The machine's screen: what .scr files, the screen's .prg and the runnable program hold.
inline constexpr int ColumnCount = 40;
inline constexpr int RowCount = 25;
inline constexpr int CellCount = ColumnCount * RowCount;

// The widest and the tallest screen, in cells: a million cells still fit in a few
// megabytes with their history.
inline constexpr int MaxSide = 1024;

// The background a fresh screen has.
inline constexpr std::uint8_t StartBackColor = 113;

// One code per cell, row after row.
using Codes = std::vector<std::uint8_t>;

// A cell's place: column 0 at the left, row 0 at the top.
struct Cell {
    int Column;
    int Row;

    bool operator==(const Cell&) const = default;
};

// Everything the designer keeps of a screen; the codes are indexed by Index, and each
// holds Width x Height of them.
struct ScreenData {
    int Width = ColumnCount;
    int Height = RowCount;
    std::uint8_t BackColor = 0;
    Codes ColorCodes = Codes(std::size_t{screen::CellCount});
    Codes ScreenCodes = Codes(std::size_t{screen::CellCount});
    DisplaySettings Display{};

    int CellCount() const { return Width * Height; }
    int Index(int column, int row) const { return row * Width + column; }
    int Index(Cell cell) const { return Index(cell.Column, cell.Row); }
    Cell CellAt(int index) const { return {index % Width, index / Width}; }
    // Whether the machine's screen holds it whole: what its own files and programs need.
    bool IsMachineSize() const { return Width == ColumnCount && Height == RowCount; }

    bool operator==(const ScreenData&) const = default;
};

// How a grid's cells are shown beyond their own codes and colours: the background and
// the display settings, which a map lends the tile sheet and a new screen takes from the
// one it follows.
struct Look {
    std::uint8_t BackColor = 0;
    DisplaySettings Display{};

    bool operator==(const Look&) const = default;
};

inline Look LookOf(const ScreenData& data) { return {data.BackColor, data.Display}; }
inline void TakeLook(ScreenData& data, const Look& look)
{
    data.BackColor = look.BackColor;
    data.Display = look.Display;
}

// What a screen shows when nothing says otherwise: Standard, the start-up colours and the
// border in the background's colour, as the runnable programs always showed a screen. A
// border has no flash bit, so a background's bit 7 is no part of it, and the border stays
// a colour that every display setting's reader takes.
constexpr DisplaySettings StartDisplay(std::uint8_t backColor) { return {.Border = std::uint8_t(backColor & 0x7F)}; }

// The screen a new designer or a read without a background starts from: every code 0 on
// the start background.
inline ScreenData FreshScreen()
{
    ScreenData data;
    data.BackColor = StartBackColor;
    data.Display = StartDisplay(StartBackColor);
    return data;
}

// A screen of `width` x `height` cells, each `code` in `color`, on `backColor`, in the
// start-up display settings.
ScreenData BlankScreen(int width, int height, std::uint8_t code, std::uint8_t color, std::uint8_t backColor);

// Sets the background; a border that was the background's colour stays so, so a screen
// whose border was never chosen keeps saving as a plain 2001-byte file.
void SetBackColor(ScreenData& data, std::uint8_t backColor);
void SetBackColor(Look& look, std::uint8_t backColor);

}  // namespace screen
