#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// One code per cell, row after row.
using Codes = std::array<std::uint8_t, CellCount>;

// Everything the designer keeps of a screen; the codes are indexed by CellIndex.
struct ScreenData {
    std::uint8_t BackColor = 0;
    Codes ColorCodes{};
    Codes ScreenCodes{};
};

// The screen a new designer or a read without a background starts from: every code 0 on
// the start background.
constexpr ScreenData FreshScreen() { return {.BackColor = StartBackColor, .ColorCodes = {}, .ScreenCodes = {}}; }

// A cell's place: column 0 at the left, row 0 at the top.
struct Cell {
    int Column;
    int Row;
};

// The editor's own screen file: the background colour, then the colour codes, then the
// screen codes.
std::vector<std::uint8_t> BuildScreenFile(const ScreenData& data);

// The size of a whole screen file.
inline constexpr std::size_t FileSize = 1 + 2 * std::size_t{CellCount};

// Lays a screen file over `data` as far as the file reaches, so a short file keeps the
// rest of the screen; bytes past a whole file are ignored.
void OverlayScreenFile(ScreenData& data, std::span<const std::uint8_t> file);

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
