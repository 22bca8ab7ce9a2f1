#pragma once

#include "core/machine/TColor.h"

#include <cstddef>
#include <optional>
#include <vector>

// A picture as plain colours, row after row from the top, for the image imports and
// exports; the readers and writers of picture files fill and take it.
namespace pixels {

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Colors;

    Image() = default;
    Image(int width, int height, TColor fill = clBlack)
        : Width(width), Height(height), Colors(std::size_t(width) * std::size_t(height), fill)
    {}

    TColor At(int x, int y) const { return Colors[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
    TColor& At(int x, int y) { return Colors[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
};

}  // namespace pixels

namespace pixels {

// The picture at 1/`factor` of its size, when every `factor` x `factor` block of it is
// one colour; nothing when a block is not, so no detail is ever averaged away.
std::optional<Image> ShrinkUniformBlocks(const Image& image, int factor);

// Whether a colour is darker than mid-grey, by its perceived brightness.
bool IsDark(TColor color);

}  // namespace pixels
