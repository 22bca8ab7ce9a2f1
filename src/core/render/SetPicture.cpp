/*
 * Turns a character set into a sheet picture and a picture back into character rows. Reading first
 * checks the size, then shrinks the picture to one pixel for each character pixel, and only then
 * packs it cell by cell into bytes. Nothing is kept between calls, and a picture that cannot be
 * read comes back as a failure with its reason in words.
 */
#include "core/render/SetPicture.h"

#include "core/render/Render.h"

#include <algorithm>
#include <string>

namespace setpicture {

namespace {

std::string SizeText(const pixels::Image& image)
{
    return std::to_string(image.Width) + " × " + std::to_string(image.Height);
}

// Sets the bit that ColumnMask gives for each dark pixel. Cells are square, so RowsPerChar counts
// columns here as well.
std::uint8_t CellRow(const pixels::Image& image, int left, int y)
{
    std::uint8_t row = 0;
    for (int column = 0; column < charset::RowsPerChar; ++column)
        if (pixels::IsDark(image.At(left + column, y)))
            row |= charset::ColumnMask(column);
    return row;
}

}  // namespace

pixels::Image RenderSheet(const charset::Bytes& set, TColor ink, TColor paper, int scale)
{
    const int side = render::SheetColumns * charset::RowsPerChar * scale;
    pixels::Image image(side, side);
    render::DrawSheet(render::TargetOf(image), set, ink, paper, scale);
    return image;
}

int CharactersIn(const pixels::Image& image, int scale)
{
    const int cellSide = charset::RowsPerChar * scale;
    return (image.Width / cellSide) * (image.Height / cellSide);
}

Result<std::vector<std::uint8_t>> ImageToCharacters(const pixels::Image& image, int scale, int first)
{
    const int cellSide = charset::RowsPerChar * scale;
    // At scale 2 a cell is 16 pixels wide, so a height of 40 is refused: 40 % 16 leaves 8. Zero
    // needs its own test, as it would pass the remainder one.
    if (image.Width <= 0 || image.Height <= 0 || image.Width % cellSide != 0 || image.Height % cellSide != 0)
        return Result<std::vector<std::uint8_t>>::Failure("The picture is " + SizeText(image) +
                                                          " pixels; its width and height must be multiples of " +
                                                          std::to_string(cellSide) + ".");
    const std::optional<pixels::Image> shrunk = pixels::ShrinkUniformBlocks(image, scale);
    if (!shrunk)
        return Result<std::vector<std::uint8_t>>::Failure("The picture is not made of " + std::to_string(scale) +
                                                          " × " + std::to_string(scale) + " blocks of one colour.");
    const int columns = shrunk->Width / charset::RowsPerChar;
    // One past the last cell to read: where the picture ends, or a whole set after `first`,
    // whichever comes sooner.
    const int end = std::min(columns * (shrunk->Height / charset::RowsPerChar), first + charset::CharCount);
    std::vector<std::uint8_t> rows;
    // With `first` past the last cell the difference is negative and would turn into a huge
    // size_t. The loop then does not run, and the result is an empty success.
    rows.reserve(std::size_t(std::max(end - first, 0)) * charset::RowsPerChar);
    for (int cell = first; cell < end; ++cell) {
        const int left = (cell % columns) * charset::RowsPerChar;
        const int top = (cell / columns) * charset::RowsPerChar;
        for (int y = top; y < top + charset::RowsPerChar; ++y)
            rows.push_back(CellRow(*shrunk, left, y));
    }
    return rows;
}

}  // namespace setpicture
