/*
 * Reduces an enlarged picture to one pixel per block, refusing at the first block of mixed colour,
 * and judges a colour's brightness by weighted channels.
 */
#include "core/render/Pixels.h"

namespace pixels {

namespace {

bool BlockIsUniform(const Image& image, int left, int top, int factor)
{
    const TColor first = image.At(left, top);
    for (int y = top; y < top + factor; ++y)
        for (int x = left; x < left + factor; ++x)
            if (image.At(x, y) != first)
                return false;
    return true;
}

}  // namespace

std::optional<Image> ShrinkUniformBlocks(const Image& image, int factor)
{
    // Exact division keeps every block wholly inside the picture, which matters because At checks
    // no bounds.
    if (factor < 1 || image.Width % factor != 0 || image.Height % factor != 0)
        return std::nullopt;
    Image small(image.Width / factor, image.Height / factor);
    for (int y = 0; y < small.Height; ++y)
        for (int x = 0; x < small.Width; ++x) {
            if (!BlockIsUniform(image, x * factor, y * factor, factor))
                return std::nullopt;
            small.At(x, y) = image.At(x * factor, y * factor);
        }
    return small;
}

bool IsDark(TColor color)
{
    // Rec. 601 weights, in thousandths: mid-grey (128, 128, 128) is not dark.
    const unsigned brightness = 299u * RedOf(color) + 587u * GreenOf(color) + 114u * BlueOf(color);
    // The weights add up to 1000, so grey 127 gives 127000 and is dark, while pure green gives
    // 149685 and is not.
    return brightness < 128u * 1000u;
}

}  // namespace pixels
