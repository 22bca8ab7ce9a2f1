/*
 * Converts between a brush and lines of text, one key a cell. The two directions treat gaps
 * differently: a code without a key gives up the whole text, while a key without a code merely
 * becomes a space.
 */
#include "core/screen/ScreenText.h"

#include "core/machine/ScreenCodes.h"

#include <algorithm>
#include <vector>

namespace screentext {

std::optional<std::u32string> TextOfBrush(const screentools::Brush& brush)
{
    std::u32string text;
    for (int row = 0; row < brush.Height; ++row) {
        if (row > 0)
            text += U'\n';
        for (int column = 0; column < brush.Width; ++column) {
            const std::optional<char32_t> key =
                screencodes::KeyOfCode(brush.Cells[std::size_t(row * brush.Width + column)].Code);
            if (!key)
                return std::nullopt;
            text += *key;
        }
    }
    return text;
}

std::optional<screentools::Brush> BrushOfText(const std::u32string& text, std::uint8_t color,
                                              const screentools::CellGrid& grid)
{
    // Starts with one line so that lines.back() is valid from the first key on. Carriage returns
    // are dropped, so "A\r\nB\n" gives the lines "A" and "B".
    std::vector<std::u32string> lines(1);
    for (const char32_t key : text) {
        if (key == U'\n')
            lines.emplace_back();
        else if (key != U'\r')
            lines.back() += key;
    }
    // A last line break ends the last line rather than starting an empty one.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    // Cut before the width is measured, so a long line below the grid's last row does not widen
    // the brush.
    lines.resize(std::min(lines.size(), std::size_t(grid.Rows())));
    std::size_t width = 0;
    for (const std::u32string& line : lines)
        width = std::max(width, line.size());
    width = std::min(width, std::size_t(grid.Columns()));
    // Reached by empty text and by text of line breaks alone, which has rows but no columns.
    if (width == 0)
        return std::nullopt;
    screentools::Brush brush{int(width), int(lines.size()), {}};
    for (const std::u32string& line : lines)
        for (std::size_t column = 0; column < width; ++column) {
            // Past a short line's end there is no key to look up, yet a cell is still added, which
            // keeps Cells at width x height in row order.
            const std::optional<std::uint8_t> code =
                column < line.size() ? screencodes::CodeOfKey(line[column]) : std::nullopt;
            brush.Cells.push_back({code.value_or(screentools::SpaceCode), color});
        }
    return brush;
}

}  // namespace screentext
