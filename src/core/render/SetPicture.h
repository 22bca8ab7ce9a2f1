#pragma once

#include "core/base/Result.h"
#include "core/charset/CharSet.h"
#include "core/machine/TColor.h"
#include "core/render/Pixels.h"

#include <cstdint>
#include <vector>

// The character set as a picture and back: the sheet of 16 x 16 characters, and a
// picture cut into 8 x 8 cells that become characters.
namespace setpicture {

inline constexpr int LargestScale = 8;

// The sheet with every character pixel a `scale` x `scale` block, 128 * scale pixels
// square.
pixels::Image RenderSheet(const charset::Bytes& set, TColor ink, TColor paper, int scale);

// The picture's 8 x 8 cells, left to right and top to bottom, as the rows of
// characters 0, 1, 2..., from the cell `first` on; a pixel darker than mid-grey is ink.
// At most a whole set; the cells past it are left out. `scale` is how many picture
// pixels make one character pixel (each such block must be one colour). Fails with the
// reason when the picture's size does not divide into cells.
Result<std::vector<std::uint8_t>> ImageToCharacters(const pixels::Image& image, int scale = 1, int first = 0);

// How many characters the picture's cells make at `scale`, whole cells only.
int CharactersIn(const pixels::Image& image, int scale);

}  // namespace setpicture
