/*
 * Turns one character into text and back, and makes one from a grey picture. ParseRows splits the
 * text into words and hands each to ParseByte, giving up at the first that is no byte.
 * RowsFromGreys uses BlockSpan in both directions to find the pixels behind each of the 64
 * character pixels and compares their mean with mid-grey.
 */
#include "core/charset/CharacterTransfer.h"

#include "core/base/NumberText.h"

#include <algorithm>
#include <utility>

namespace transfer {

namespace {

bool IsSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A byte written as "$hh", "0xhh" or decimal; nothing for any other word or a value
// above 255.
std::optional<std::uint8_t> ParseByte(std::string_view word)
{
    int base = 10;
    if (word.starts_with('$')) {
        base = 16;
        // ParseNumber takes digits only, so the prefix goes first; a lone "$" leaves an empty
        // word, which is refused.
        word.remove_prefix(1);
    } else if (word.starts_with("0x") || word.starts_with("0X")) {
        base = 16;
        word.remove_prefix(2);
    }
    const std::optional<unsigned> value = numbertext::ParseNumber(word, base, 255);
    if (!value)
        return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

// The first and one-past-last pixel of block `block` of eight over `size` pixels; a
// picture narrower than eight gives each block at least one pixel.
std::pair<int, int> BlockSpan(int block, int size)
{
    // Over 20 pixels block 1 covers pixels 2 to 4. Over 4 pixels blocks 0 and 1 both cover pixel
    // 0, so small pictures are stretched.
    const int first = block * size / 8;
    const int last = std::max(first + 1, (block + 1) * size / 8);
    return {std::min(first, size - 1), std::min(last, size)};
}

}  // namespace

std::string FormatRows(const charset::Rows& rows)
{
    std::string text;
    for (const std::uint8_t row : rows) {
        if (!text.empty())
            text += ',';
        text += '$';
        text += numbertext::FormatHex(row, 2);
    }
    return text;
}

std::optional<charset::Rows> ParseRows(std::string_view text)
{
    charset::Rows rows{};
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Separators are skipped one at a time, so a run of them, or one at either end, counts as
        // a single gap.
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        const std::optional<std::uint8_t> byte = ParseByte(text.substr(i, end - i));
        // A ninth number is refused here, before it could be written past the last row.
        if (!byte || count == charset::RowsPerChar)
            return std::nullopt;
        rows[std::size_t(count++)] = *byte;
        i = end;
    }
    if (count != charset::RowsPerChar)
        return std::nullopt;
    return rows;
}

std::optional<charset::Rows> RowsFromGreys(int width, int height, std::span<const std::uint8_t> greys)
{
    // Too few greys for the stated size are refused, since the sums below index by width and
    // height; extra ones are ignored.
    if (width <= 0 || height <= 0 || greys.size() < std::size_t(width) * std::size_t(height))
        return std::nullopt;
    charset::Rows rows{};
    for (int row = 0; row < charset::RowsPerChar; ++row) {
        const auto [top, bottom] = BlockSpan(row, height);
        for (int column = 0; column < 8; ++column) {
            const auto [left, right] = BlockSpan(column, width);
            long sum = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    sum += greys[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            const long count = long(bottom - top) * (right - left);
            // Mid-grey is 127.5; the block's mean lies below it.
            if (2 * sum < 255 * count)
                rows[std::size_t(row)] |= charset::ColumnMask(column);
        }
    }
    return rows;
}

}  // namespace transfer
