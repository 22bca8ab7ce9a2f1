/*
 * Chooses, for each pixel of an image, one of the few colours its 8 by 8 cell may show. Picture
 * joins the image to its cells and says whether one choice covers one pixel or a pair. Plain
 * decides each place by itself, by nearest colour or against a threshold matrix. FloydSteinberg
 * depends on its scan order, as every choice leaves errors for pixels still to come, across cell
 * borders too.
 */
#include "core/reduction/Dither.h"

#include "core/reduction/PerceptualColor.h"

#include <algorithm>

namespace dither {

namespace {

using perceptual::Perceived;

constexpr int CellSide = 8;
constexpr int BayerSide = 4;
constexpr std::array<std::array<int, BayerSide>, BayerSide> Bayer = {{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};
// Errors are carried in sixteenths, as Floyd and Steinberg share them out.
constexpr int Sixteenths = 16;

// The nearest and the second nearest of a cell's colours to a colour.
struct NearestTwo {
    int First = 0;
    int Second = 0;
};

// Distances of 50, 20 and 30 give First 1 and Second 2: when a nearer colour turns up, the former
// nearest drops to second. Ties keep the lower index, and a cell of one colour gets the same index
// twice.
NearestTwo NearestOf(Perceived color, const CellColors& cell, const perceptual::PaletteSpace& space)
{
    NearestTwo nearest;
    int first = -1;
    int second = -1;
    for (int i = 0; i < cell.Count; ++i) {
        const int distance = perceptual::Distance(color, space.Colors[cell.Colors[std::size_t(i)]]);
        if (first < 0 || distance < first) {
            second = first;
            nearest.Second = nearest.First;
            first = distance;
            nearest.First = i;
        } else if (second < 0 || distance < second) {
            second = distance;
            nearest.Second = i;
        }
    }
    if (second < 0)
        nearest.Second = nearest.First;
    return nearest;
}

// The ordered choice: where the colour lies between its two nearest colours, measured
// as the distance weighs it, against the matrix's threshold at this place.
int OrderedChoice(Perceived color, const CellColors& cell, int threshold, const perceptual::PaletteSpace& space)
{
    const NearestTwo nearest = NearestOf(color, cell, space);
    // With a single colour there is nothing to mix.
    if (nearest.First == nearest.Second)
        return nearest.First;
    const Perceived a = space.Colors[cell.Colors[std::size_t(nearest.First)]];
    const Perceived b = space.Colors[cell.Colors[std::size_t(nearest.Second)]];
    const Perceived toColor{color.Luma - a.Luma, color.Blue - a.Blue, color.Red - a.Red};
    const Perceived toSecond{b.Luma - a.Luma, b.Blue - a.Blue, b.Red - a.Red};
    // Projects the colour onto the line from the nearest to the second colour. The weights 3, 1, 1
    // have to match those of perceptual::Distance, or along would not equal length when the colour
    // is the second one itself.
    const int along = 3 * toColor.Luma * toSecond.Luma + toColor.Blue * toSecond.Blue + toColor.Red * toSecond.Red;
    // A colour a quarter of the way along passes when 8 > 2 * threshold + 1, so for thresholds 0
    // to 3: 4 of the matrix's 16 places show the second colour. Two equal colours make both sides
    // 0 and the first is taken.
    const int length = perceptual::Distance(a, b);
    // Second when along / length > (threshold + 1/2) / 16.
    return std::int64_t{2 * Sixteenths} * along > std::int64_t{2 * threshold + 1} * length ? nearest.Second
                                                                                           : nearest.First;
}

Perceived Mean(Perceived a, Perceived b) { return {(a.Luma + b.Luma) / 2, (a.Blue + b.Blue) / 2, (a.Red + b.Red) / 2}; }

// Borrows the image, the cells and the palette space, so it must not outlive the call that made
// it.
class Picture {
public:
    Picture(const pixels::Image& image, int columns, std::span<const CellColors> cells,
            const perceptual::PaletteSpace& space)
        : image_(image), columns_(columns), cells_(cells), space_(space)
    {}

    const perceptual::PaletteSpace& Space() const { return space_; }

    // Cells run row by row: with 40 columns, the pixel at x 20, y 9 lies in cell 1 * 40 + 2 = 42.
    const CellColors& CellAt(int x, int y) const { return cells_[std::size_t(y / CellSide * columns_ + x / CellSide)]; }
    Perceived At(int x, int y) const { return perceptual::PerceivedOf(image_.At(x, y)); }
    // How many pixels the choice at x covers: two in a pair, unless the picture ends.
    int Span(int x, int y) const { return CellAt(x, y).Pairs && x + 1 < image_.Width ? 2 : 1; }
    int Width() const { return image_.Width; }
    int Height() const { return image_.Height; }

private:
    const pixels::Image& image_;
    int columns_;
    std::span<const CellColors> cells_;
    const perceptual::PaletteSpace& space_;
};

std::vector<std::uint8_t> Plain(const Picture& picture, bool ordered)
{
    std::vector<std::uint8_t> choices(std::size_t(picture.Width()) * std::size_t(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); x += picture.Span(x, y)) {
            const CellColors& cell = picture.CellAt(x, y);
            const bool pair = picture.Span(x, y) == 2;
            const Perceived color = pair ? Mean(picture.At(x, y), picture.At(x + 1, y)) : picture.At(x, y);
            // A pair moves one matrix column on, not two; stepping by pixels would leave pairs
            // with the even columns alone and half the thresholds unused.
            const int threshold = Bayer[std::size_t(y % BayerSide)][std::size_t((pair ? x / 2 : x) % BayerSide)];
            const int choice = ordered ? OrderedChoice(color, cell, threshold, picture.Space())
                                       : NearestOf(color, cell, picture.Space()).First;
            const std::size_t at = std::size_t(y) * std::size_t(picture.Width()) + std::size_t(x);
            std::fill_n(choices.begin() + std::ptrdiff_t(at), picture.Span(x, y), std::uint8_t(choice));
        }
    return choices;
}

// Errors in sixteenths for a row and the one below, one pixel of margin either side.
struct Errors {
    std::vector<Perceived> This;
    std::vector<Perceived> Next;
};

// Sums stay undivided until Adjusted reads them, so small shares are not rounded away: an error of
// 10 with share 7 adds 70, which alone shifts a colour by 70 / 16 = 4. The index is x + 1 because
// of the left margin, so x may be -1.
void Carry(std::vector<Perceived>& row, int x, Perceived error, int share)
{
    Perceived& into = row[std::size_t(x + 1)];
    into.Luma += error.Luma * share;
    into.Blue += error.Blue * share;
    into.Red += error.Red * share;
}

Perceived Adjusted(Perceived color, Perceived error)
{
    // Clamping keeps errors that pile up, where a cell has no fitting colour, from pushing the
    // wanted colour ever further out of range.
    return {std::clamp(color.Luma + error.Luma / Sixteenths, 0, 255),
            std::clamp(color.Blue + error.Blue / Sixteenths, -255, 255),
            std::clamp(color.Red + error.Red / Sixteenths, -255, 255)};
}

std::vector<std::uint8_t> FloydSteinberg(const Picture& picture)
{
    const perceptual::PaletteSpace& space = picture.Space();
    std::vector<std::uint8_t> choices(std::size_t(picture.Width()) * std::size_t(picture.Height()));
    const auto margins = std::size_t(picture.Width() + 2);
    Errors errors{std::vector<Perceived>(margins), std::vector<Perceived>(margins)};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); x += picture.Span(x, y)) {
            const CellColors& cell = picture.CellAt(x, y);
            const int span = picture.Span(x, y);
            std::array<Perceived, 2> wanted{};
            // Both pixels of a pair are adjusted before the one choice they share is made from
            // their mean.
            for (int i = 0; i < span; ++i)
                wanted[std::size_t(i)] = Adjusted(picture.At(x + i, y), errors.This[std::size_t(x + i + 1)]);
            const Perceived color = span == 2 ? Mean(wanted[0], wanted[1]) : wanted[0];
            const int choice = NearestOf(color, cell, space).First;
            const Perceived shown = space.Colors[cell.Colors[std::size_t(choice)]];
            for (int i = 0; i < span; ++i) {
                // The error is each pixel's own, against its adjusted colour and not the pair's
                // mean.
                const Perceived error{wanted[std::size_t(i)].Luma - shown.Luma,
                                      wanted[std::size_t(i)].Blue - shown.Blue, wanted[std::size_t(i)].Red - shown.Red};
                Carry(errors.This, x + i + 1, error, 7);
                // At the left edge this writes to column -1 and at the right edge the shares reach
                // column Width; the margins take both, and no pixel reads them.
                Carry(errors.Next, x + i - 1, error, 3);
                Carry(errors.Next, x + i, error, 5);
                Carry(errors.Next, x + i + 1, error, 1);
                choices[std::size_t(y) * std::size_t(picture.Width()) + std::size_t(x + i)] = std::uint8_t(choice);
            }
        }
        // The row below becomes the current one. The buffer swapped into Next still holds the
        // finished row's errors and has to be cleared before it collects new ones.
        std::swap(errors.This, errors.Next);
        std::fill(errors.Next.begin(), errors.Next.end(), Perceived{});
    }
    return choices;
}

}  // namespace

// The result holds one entry per pixel, row by row, each an index into its own cell's Colors and
// not a palette index. The cells must cover the whole picture, columns to a row, including those
// the right or bottom edge cuts off.
std::vector<std::uint8_t> ChooseColors(const pixels::Image& image, int columns, std::span<const CellColors> cells,
                                       Dithering dithering, const perceptual::PaletteSpace& space)
{
    const Picture picture(image, columns, cells, space);
    if (dithering == Dithering::FloydSteinberg)
        return FloydSteinberg(picture);
    return Plain(picture, dithering == Dithering::Ordered);
}

}  // namespace dither
