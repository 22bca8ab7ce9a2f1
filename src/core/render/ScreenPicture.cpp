/*
 * Converts both ways between character screens and pictures. Drawing sizes a picture, wraps it in
 * a target and leaves the pixels to render. Importing runs in stages, each relying on the one
 * before: shrink to machine size, match colours to the palette, take the commonest as background,
 * read each cell as shape and ink, then number the distinct shapes and write set and screen codes.
 * A stage that cannot go on returns a failure with its reason.
 */
#include "core/render/ScreenPicture.h"

#include "core/machine/Palette.h"
#include "core/render/Render.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace screenpicture {

namespace {

constexpr int CellSide = charset::RowsPerChar;
// NumberShapes keeps this code for the all-clear shape whenever one is present.
constexpr int EmptyCharacter = 32;
// An empty cell gets the colour a fresh screen has.
constexpr std::uint8_t EmptyCellColor = 0;

using Counts = std::array<int, palette::PaletteSize>;

// The most counted index; of equally counted ones, the lowest. -1 when none counted.
int MostCommon(const Counts& counts)
{
    // The strict comparison keeps the earlier index on a tie: counts 3, 5, 5 give index 1.
    int best = -1;
    for (int i = 0; i < palette::PaletteSize; ++i)
        if (counts[std::size_t(i)] > 0 && (best < 0 || counts[std::size_t(i)] > counts[std::size_t(best)]))
            best = i;
    return best;
}

// The root is left out because only the order of distances matters.
int DistanceSquared(TColor a, const palette::PaletteEntry& b)
{
    const int red = int(RedOf(a)) - b[0];
    const int green = int(GreenOf(a)) - b[1];
    const int blue = int(BlueOf(a)) - b[2];
    return red * red + green * green + blue * blue;
}

// The picture at machine size as palette indexes, row after row.
std::vector<std::uint8_t> PaletteIndexes(const pixels::Image& image, const palette::PaletteTable& colors)
{
    // Pictures use few colours, so each is matched once.
    std::unordered_map<TColor, std::uint8_t> matched;
    std::vector<std::uint8_t> indexes;
    indexes.reserve(image.Colors.size());
    for (TColor color : image.Colors) {
        // The zero is a placeholder, stored only when the colour is new and replaced at once by
        // the real match.
        auto [entry, isNew] = matched.try_emplace(color, std::uint8_t{0});
        if (isNew)
            entry->second = std::uint8_t(NearestPaletteIndex(color, colors));
        indexes.push_back(entry->second);
    }
    return indexes;
}

std::string SizeText(const pixels::Image& image)
{
    return std::to_string(image.Width) + " × " + std::to_string(image.Height);
}

// The defaults are what a cell showing nothing but background keeps: a clear shape in the empty
// colour.
struct Cell {
    charset::Rows Shape{};
    std::uint8_t Ink = EmptyCellColor;
    bool Reduced = false;
};

// One cell's shape and ink; every pixel not of the background is ink, so a reduced
// cell keeps its outline in its most common colour.
Cell ReadCell(const std::vector<std::uint8_t>& indexes, int column, int row, std::uint8_t background)
{
    Counts counts{};
    Cell cell;
    for (int y = 0; y < CellSide; ++y)
        for (int x = 0; x < CellSide; ++x) {
            // For example, column 2, row 1, x 3, y 4 reads pixel (8 + 4) * 320 + 16 + 3 = 3859.
            const std::uint8_t index =
                indexes[std::size_t((row * CellSide + y) * MachineWidth + column * CellSide + x)];
            if (index == background)
                continue;
            ++counts[index];
            cell.Shape[std::size_t(y)] |= charset::ColumnMask(x);
        }
    // The background was skipped above, so this counts ink colours alone.
    const int colors = int(std::count_if(counts.begin(), counts.end(), [](int n) { return n > 0; }));
    // Without ink MostCommon returns -1, which would become 255 as a byte, so the default colour
    // stays.
    if (colors > 0)
        cell.Ink = std::uint8_t(MostCommon(counts));
    cell.Reduced = colors > 1;
    return cell;
}

bool IsEmpty(const charset::Rows& shape)
{
    return std::all_of(shape.begin(), shape.end(), [](std::uint8_t row) { return row == 0; });
}

}  // namespace

pixels::Image RenderScreen(const screen::ScreenData& data, const charset::Bytes& set, int scale,
                           const palette::PaletteTable& colors)
{
    pixels::Image image(data.Width * CellSide * scale, data.Height * CellSide * scale);
    render::DrawScreen(render::TargetOf(image), data, set, scale, render::FlashPhase::On, colors);
    return image;
}

pixels::Image RenderScreenCorner(const screen::ScreenData& data, const charset::Bytes& set, int columns, int rows,
                                 const palette::PaletteTable& colors)
{
    // Asking for more cells than the screen has gives the whole screen, not a padded picture.
    columns = std::min(columns, data.Width);
    rows = std::min(rows, data.Height);
    pixels::Image image(columns * CellSide, rows * CellSide);
    const render::Target target = render::TargetOf(image);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            render::DrawScreenCell(target, data, set, column, row, 1, render::FlashPhase::On, colors);
    return image;
}

pixels::Image RenderScreenWithBorder(const screen::ScreenData& data, const charset::Bytes& set, int scale,
                                     render::FlashPhase flash, const palette::PaletteTable& colors)
{
    const int width = data.Width * CellSide;
    const int height = data.Height * CellSide;
    // The border keeps its thickness whatever the screen's size, since only the part beyond the
    // machine's area is added to it. The picture starts out filled with the border colour, so only
    // the inside remains to be drawn.
    pixels::Image image((width + FrameWidth - MachineWidth) * scale, (height + FrameHeight - MachineHeight) * scale,
                        palette::PaletteColor(colors, data.Display.Border));
    const render::Target frame = render::TargetOf(image);
    // A window into the same pixels: the start moves in by the border, while the stride stays that
    // of the whole picture so that each line lands below the last. Its own width and height make
    // the drawing clip at the border.
    const render::Target inside{.Pixels = frame.Pixels + FrameTop * scale * frame.Stride + FrameLeft * scale,
                                .Width = width * scale,
                                .Height = height * scale,
                                .Stride = frame.Stride,
                                .Layout = frame.Layout};
    render::DrawScreen(inside, data, set, scale, flash, colors);
    return image;
}

// Numbers shapes in the order given, stepping over the empty character's code if an empty shape is
// among them: shapes A, empty, B become 0, 32, 1. The shapes must be distinct, as a repeated one
// would use up a second number. With 256 shapes the codes still end at 255.
std::map<charset::Rows, int> NumberShapes(const std::vector<charset::Rows>& shapesInOrder)
{
    const bool hasEmpty = std::any_of(shapesInOrder.begin(), shapesInOrder.end(), IsEmpty);
    std::map<charset::Rows, int> codes;
    int next = 0;
    for (const charset::Rows& shape : shapesInOrder) {
        if (hasEmpty && IsEmpty(shape)) {
            codes[shape] = EmptyCharacter;
            continue;
        }
        // Without an empty shape this code is given out like the others, so no place in the set is
        // lost.
        if (hasEmpty && next == EmptyCharacter)
            ++next;
        codes[shape] = next++;
    }
    return codes;
}

int NearestPaletteIndex(TColor color, const palette::PaletteTable& colors)
{
    int best = 0;
    // A colour equally near two entries goes to the lower index.
    for (int i = 1; i < palette::PaletteSize; ++i)
        if (DistanceSquared(color, colors[std::size_t(i)]) < DistanceSquared(color, colors[std::size_t(best)]))
            best = i;
    return best;
}

Result<ImportedScreen> ImageToScreen(const pixels::Image& image, bool lossy, const palette::PaletteTable& colors)
{
    using Outcome = Result<ImportedScreen>;
    // Division rounds down, so the width is multiplied back to compare: 650 gives 2, but 2 * 320
    // is 640 and the picture is refused. A width under 320 gives 0.
    const int scale = image.Width / MachineWidth;
    if (scale < 1 || image.Width != scale * MachineWidth || image.Height != scale * MachineHeight)
        return Outcome::Failure("The picture is " + SizeText(image) +
                                " pixels; a screen picture is 320 × 200 pixels or a whole multiple of that.");
    const std::optional<pixels::Image> machineSized = pixels::ShrinkUniformBlocks(image, scale);
    if (!machineSized)
        return Outcome::Failure("The picture is " + SizeText(image) + " pixels but not made of " +
                                std::to_string(scale) + " × " + std::to_string(scale) +
                                " blocks of one colour, so it cannot be taken as a 320 × 200 screen.");
    const std::vector<std::uint8_t> indexes = PaletteIndexes(*machineSized, colors);

    Counts overall{};
    for (std::uint8_t index : indexes)
        ++overall[index];
    ImportedScreen imported;
    // The size check guarantees pixels to count, so MostCommon cannot return -1 here.
    const auto background = std::uint8_t(MostCommon(overall));
    screen::SetBackColor(imported.Screen, background);

    std::vector<charset::Rows> shapes(screen::CellCount);
    std::vector<charset::Rows> shapesInOrder;
    std::map<charset::Rows, int> seen;
    for (int row = 0; row < screen::RowCount; ++row)
        for (int column = 0; column < screen::ColumnCount; ++column) {
            const Cell cell = ReadCell(indexes, column, row, background);
            // Unless lossy, the first cell with too many colours in reading order ends the import
            // and is the one reported.
            if (cell.Reduced && !lossy)
                return Outcome::Failure("The cell at column " + std::to_string(column) + ", row " +
                                        std::to_string(row) +
                                        " has more than one colour besides the background; a cell can show only "
                                        "the background and one more.");
            imported.ChangedCells += cell.Reduced ? 1 : 0;
            const auto i = std::size_t(imported.Screen.Index(column, row));
            imported.Screen.ColorCodes[i] = cell.Ink;
            shapes[i] = cell.Shape;
            // The map serves only to tell whether a shape is new; the list keeps the order of
            // first appearance, which the sorted map would lose.
            if (seen.emplace(cell.Shape, 0).second)
                shapesInOrder.push_back(cell.Shape);
        }
    // Checked before numbering, so that each code fits in a byte and its rows lie within the set.
    if (shapesInOrder.size() > std::size_t{charset::CharCount})
        return Outcome::Failure("The picture needs " + std::to_string(shapesInOrder.size()) +
                                " different character shapes; a set holds 256.");

    const std::map<charset::Rows, int> codes = NumberShapes(shapesInOrder);
    // A character's rows start at eight times its code, so code 32 begins at byte 256.
    for (const auto& [shape, code] : codes)
        std::copy(shape.begin(), shape.end(), imported.Set.begin() + code * CellSide);
    // Codes need a second pass, because an empty shape met late still shifts the numbering of the
    // others. Each shape was listed when first seen, so the lookup always finds it.
    for (std::size_t i = 0; i < shapes.size(); ++i)
        imported.Screen.ScreenCodes[i] = std::uint8_t(codes.at(shapes[i]));
    return imported;
}

}  // namespace screenpicture
