// Text pasted on a screen, as the designer makes it a brush: any text, cut to a grid of
// any size, gives a brush of that one colour within the grid or nothing, and the brush's
// text makes the same brush again. The first byte is the colour, the next two the grid's
// columns and rows; each byte after is a key, but 0xFF, which takes the next three bytes
// as one, so every code point can be reached.
#include "core/screen/ScreenText.h"
#include "core/screen/ScreenTools.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

class EmptyGrid final : public screentools::CellGrid {
public:
    EmptyGrid(int columns, int rows) : columns_(columns), rows_(rows) {}
    int Columns() const override { return columns_; }
    int Rows() const override { return rows_; }
    screentools::Content At(screen::Cell) const override { return {0, 0}; }

private:
    int columns_;
    int rows_;
};

std::u32string TextOf(const std::uint8_t* data, std::size_t size)
{
    std::u32string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0xFF || i + 3 >= size) {
            text += char32_t(data[i]);
            continue;
        }
        text += char32_t(data[i + 1] | data[i + 2] << 8 | data[i + 3] << 16);
        i += 3;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t color = data[0];
    // Small grids cut the text most; every fourth is as large as a screen can be.
    const auto side = [](std::uint8_t byte) { return byte >= 0xC0 ? screen::MaxSide : byte % 48 + 1; };
    const EmptyGrid grid(side(data[1]), side(data[2]));
    const std::u32string text = TextOf(data + 3, size - 3);
    const std::optional<screentools::Brush> brush = screentext::BrushOfText(text, color, grid);
    if (!brush)
        return 0;
    if (brush->Width < 1 || brush->Width > grid.Columns() || brush->Height < 1 || brush->Height > grid.Rows() ||
        brush->Cells.size() != std::size_t(brush->Width) * std::size_t(brush->Height) ||
        std::any_of(brush->Cells.begin(), brush->Cells.end(),
                    [&](const screentools::Content& cell) { return cell.Color != color; }))
        __builtin_trap();
    const std::optional<std::u32string> again = screentext::TextOfBrush(*brush);
    if (!again || screentext::BrushOfText(*again, color, grid) != brush)
        __builtin_trap();
    return 0;
}
