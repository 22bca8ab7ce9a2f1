/*
 * Turns a picture into a screen and character set within a character budget, or measures the error
 * left when there is no budget. Both ways refuse bad settings first, shrink a scaled-up
 * screenshot, split the picture into cells, plan the colours, and then price each cell's pixels in
 * its planned colours. Reducing first tries an exact import, and otherwise merges shapes by those
 * costs, writes them into the screen and set, and measures the drawn result. Measuring the limit
 * gives each cell its own best shape and draws it straight into an image. The cell order of the
 * grid is shared by the plan, the costs and the screen codes, so one index serves them all.
 */
#include "core/reduction/PictureReduction.h"

#include "core/machine/Palette.h"
#include "core/reduction/CellRecolor.h"
#include "core/reduction/ShapeMerge.h"
#include "core/render/Render.h"
#include "core/render/ScreenPicture.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_set>

namespace reduction {

namespace {

using shapemerge::CellCosts;

std::string SizeText(const pixels::Image& image)
{
    return std::to_string(image.Width) + " × " + std::to_string(image.Height);
}

// Why a picture cannot be reduced with these settings; nothing when it can.
std::optional<std::string> Refusal(const pixels::Image& image, const Settings& settings)
{
    // Comes first because the later steps divide by the picture's area and size their buffers from
    // it.
    if (image.Width <= 0 || image.Height <= 0)
        return "The picture is empty.";
    // The limit applies to the picture as given, before a scaled-up screenshot is shrunk.
    constexpr int LargestSide = screen::MaxSide * CellSide;
    if (image.Width > LargestSide || image.Height > LargestSide)
        return "The picture is " + SizeText(image) + " pixels; a screen is at most " + std::to_string(LargestSide) +
            " × " + std::to_string(LargestSide) + " pixels.";
    const int limit = CharacterLimit(settings.Mode);
    if (settings.Characters < 1 || settings.Characters > limit)
        return "A set in " + std::string(screen::ModeName(settings.Mode)) + " mode holds 1 to " +
            std::to_string(limit) + " characters, not " + std::to_string(settings.Characters) + ".";
    // All four registers are checked, even those the mode does not use; a fixed colour becomes an
    // index into tables of 128 entries.
    for (const std::optional<std::uint8_t>& color : settings.Fixed)
        if (color && *color > 127)
            return "A colour is a palette index 0 to 127, not " + std::to_string(*color) + ".";
    return std::nullopt;
}

// A screenshot scaled up by a whole factor is read at the machine's size, as Import
// image always read it; any other picture pixel for pixel, at scale 1.
int BlockScale(const pixels::Image& image)
{
    // A picture narrower than the machine's screen gives 0 here, which the test for more than 1
    // turns into scale 1. A 1280 x 800 picture gives 4 and matches in both directions, while 1280
    // x 720 fails on its height.
    const int scale = image.Width / screenpicture::MachineWidth;
    const bool whole = scale > 1 && image.Width == scale * screenpicture::MachineWidth &&
        image.Height == scale * screenpicture::MachineHeight;
    // The right shape is not enough: the blocks must also be of one colour, or the picture is read
    // pixel for pixel.
    return whole && pixels::ShrinkUniformBlocks(image, scale) ? scale : 1;
}

pixels::Image AtItsOwnSize(const pixels::Image& image)
{
    const int scale = BlockScale(image);
    // The result can be dereferenced because BlockScale returns more than 1 only after the same
    // shrinking has succeeded.
    return scale == 1 ? image : *pixels::ShrinkUniformBlocks(image, scale);
}

// What each pixel of each cell costs shown in a palette colour: its distance to the
// picture's colour, or with dithering to the colour the dithering chose for it.
class PixelCosts {
public:
    // Only a reference to the grid is kept, so the grid must outlive this object; the chosen
    // colours are taken over.
    PixelCosts(const CellGrid& grid, std::vector<std::uint8_t> chosen) : grid_(grid), chosen_(std::move(chosen)) {}

    std::int32_t Of(std::size_t pixel, std::uint8_t color) const
    {
        // Pixels that pad the last column or row of cells beyond the picture cost nothing in any
        // colour, so they do not sway the choice of shape.
        if (!grid_.Inside[pixel])
            return 0;
        const perceptual::PaletteSpace& space = *grid_.Space;
        // The dithering's choice is already a palette index, so the distance comes from the ready
        // table, and showing exactly the chosen colour costs 0.
        if (!chosen_.empty())
            return space.Between[std::size_t(chosen_[pixel]) * 128 + color];
        return perceptual::Distance(grid_.Pixels[pixel], space.Colors[color]);
    }

private:
    const CellGrid& grid_;
    // The dithering's colour of each of the grid's pixels; empty without dithering.
    std::vector<std::uint8_t> chosen_;
};

// The costs are laid out by place and value, the same for both kinds of cell, so that the merging
// can compare them without knowing which kind it has.
CellCosts CostsOfCell(const PixelCosts& costs, int cell, const CellColors& colors)
{
    const auto first = std::size_t(cell) * PixelsPerCell;
    const std::array<std::uint8_t, 4>& shown = colors.Colors.Colors;
    // A hi-res cell has two colours: a clear bit shows the ground at index 0, a set bit the ink at
    // index 1.
    if (!colors.Colors.Pairs) {
        std::array<std::int32_t, PixelsPerCell> clear{};
        std::array<std::int32_t, PixelsPerCell> set{};
        for (std::size_t p = 0; p < PixelsPerCell; ++p) {
            clear[p] = costs.Of(first + p, shown[0]);
            set[p] = costs.Of(first + p, shown[1]);
        }
        return shapemerge::HiresCosts(clear, set);
    }
    CellCosts pairs{};
    // One value colours two neighbouring pixels, so its cost is the sum of both: place 5 covers
    // pixels 10 and 11 of the cell.
    for (std::size_t place = 0; place < shapemerge::Places; ++place)
        for (std::size_t value = 0; value < shapemerge::Values; ++value)
            pairs[place * shapemerge::Values + value] =
                costs.Of(first + 2 * place, shown[value]) + costs.Of(first + 2 * place + 1, shown[value]);
    return pairs;
}

// The dithering's colour for each pixel of the grid, cell by cell.
std::vector<std::uint8_t> DitheredColors(const pixels::Image& image, const CellGrid& grid, const ColorPlan& plan,
                                         dither::Dithering dithering)
{
    // An empty result tells PixelCosts to measure against the picture's own colours.
    if (dithering == dither::Dithering::None)
        return {};
    std::vector<dither::CellColors> cells;
    for (const CellColors& cell : plan.Cells)
        cells.push_back(cell.Colors);
    const std::vector<std::uint8_t> choices = dither::ChooseColors(image, grid.Columns, cells, dithering, *grid.Space);
    // Padding pixels stay 0, which is harmless as their cost is 0 before this value is looked at.
    std::vector<std::uint8_t> chosen(grid.Pixels.size(), 0);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            // The choices run row by row over the picture, the grid cell by cell. With 40 columns,
            // the pixel at x 13, y 10 lies in cell 1 * 40 + 1 = 41 and goes to 41 * 64 + 2 * 8 + 5
            // = 2645.
            const int cell = y / CellSide * grid.Columns + x / CellSide;
            const std::uint8_t choice = choices[std::size_t(y) * std::size_t(image.Width) + std::size_t(x)];
            chosen[std::size_t(cell * PixelsPerCell + y % CellSide * CellSide + x % CellSide)] =
                plan.Cells[std::size_t(cell)].Colors.Colors[choice];
        }
    return chosen;
}

std::vector<CellCosts> CostsOfCells(const CellGrid& grid, const ColorPlan& plan, std::vector<std::uint8_t> chosen)
{
    const PixelCosts costs(grid, std::move(chosen));
    std::vector<CellCosts> cells;
    cells.reserve(plan.Cells.size());
    for (int cell = 0; cell < grid.CellCount(); ++cell)
        cells.push_back(CostsOfCell(costs, cell, plan.Cells[std::size_t(cell)]));
    return cells;
}

// The shared registers come in the order background, multicolour 1, multicolour 2, background 3;
// all are set whatever the mode, the planner having filled the unused ones with the start values.
screen::ScreenData ScreenOf(const CellGrid& grid, screen::DisplayMode mode, const Registers& shared)
{
    screen::ScreenData data = screen::BlankScreen(grid.Columns, grid.Rows, 0, 0, shared[0]);
    data.Display.Mode = mode;
    data.Display.Multicolour1 = shared[1];
    data.Display.Multicolour2 = shared[2];
    data.Display.Background3 = shared[3];
    return data;
}

// Counts glyphs rather than screen codes, so codes that differ only in how the mode shows one
// glyph count once.
int CountCharacters(const screen::ScreenData& data)
{
    std::set<int> glyphs;
    for (std::size_t i = 0; i < data.ScreenCodes.size(); ++i)
        glyphs.insert(render::LookOfCode(data.ScreenCodes[i], data.ColorCodes[i], data.Display.Mode).Glyph);
    return int(glyphs.size());
}

Reduced Finished(const pixels::Image& picture, screen::ScreenData screen, const charset::Bytes& set,
                 const palette::PaletteTable& colors)
{
    // The screen is moved in first, so everything after this must read it from the result and not
    // from the parameter.
    Reduced reduced{.Screen = std::move(screen), .Set = set, .Measured = {}, .CharactersUsed = 0};
    reduced.Measured = MeasureError(picture, screenpicture::RenderScreen(reduced.Screen, reduced.Set, 1, colors));
    reduced.CharactersUsed = CountCharacters(reduced.Screen);
    return reduced;
}

// Whether every pixel is one of the palette's colours, as in a picture that fits exactly;
// a photograph fails at its first pixels.
bool InPaletteColors(const pixels::Image& picture, const palette::PaletteTable& table)
{
    std::unordered_set<TColor> colors;
    for (int i = 0; i < palette::PaletteSize; ++i)
        colors.insert(palette::PaletteColor(table, i));
    return std::all_of(picture.Colors.begin(), picture.Colors.end(),
                       [&](TColor color) { return colors.contains(color); });
}

// Today's exact import, when the picture fits it exactly with these settings.
std::optional<Reduced> ExactImport(const pixels::Image& picture, const Settings& settings)
{
    // The cheap tests on mode, size and colours come first, so that most pictures never reach the
    // import and its rendering.
    const palette::PaletteTable& colors = palette::TableOf(settings.Palette);
    if (settings.Mode != screen::DisplayMode::Standard || picture.Width != screenpicture::MachineWidth ||
        picture.Height != screenpicture::MachineHeight || !InPaletteColors(picture, colors))
        return std::nullopt;
    const Result<screenpicture::ImportedScreen> imported = screenpicture::ImageToScreen(picture, false, colors);
    // Standard mode uses only the background register, so that is the only fixed colour the import
    // has to agree with.
    if (!imported || (settings.Fixed[0] && *settings.Fixed[0] != imported->Screen.BackColor))
        return std::nullopt;
    Reduced reduced = Finished(picture, imported->Screen, imported->Set, colors);
    // The import counts as exact only when its rendering shows no perceptual error, and it must
    // also keep to the budget; otherwise the general way is taken.
    if (reduced.Measured.Perceptual != 0 || reduced.CharactersUsed > settings.Characters)
        return std::nullopt;
    return reduced;
}

bool IsSolid(const charset::Rows& rows)
{
    return std::all_of(rows.begin(), rows.end(), [](std::uint8_t row) { return row == 0xFF; });
}

// The merged characters numbered, the empty one at the space, into the screen and set.
void PlaceCharacters(shapemerge::Merged merged, const ColorPlan& plan, screen::ScreenData& data, charset::Bytes& set)
{
    const bool reverse = data.Display.Mode == screen::DisplayMode::Reverse;
    // A solid character is the space reversed, which needs no character of its own.
    if (reverse)
        for (std::size_t cell = 0; cell < merged.ShapeOfCell.size(); ++cell)
            if (IsSolid(merged.Shapes[std::size_t(merged.ShapeOfCell[cell])]))
                merged.Reversed[cell] = !merged.Reversed[cell];
    // Must follow the loop above, which finds the cells to flip by their shapes still being solid;
    // emptied first, those cells would show the ground instead of the ink.
    for (charset::Rows& shape : merged.Shapes)
        if (reverse && IsSolid(shape))
            shape = charset::Rows{};
    std::vector<charset::Rows> inOrder;
    std::set<charset::Rows> seen;
    // Going through the cells numbers only shapes in use, in order of first appearance. Equal
    // shapes are taken once, as when a solid one has just become empty beside another empty one.
    for (const int shape : merged.ShapeOfCell)
        if (seen.insert(merged.Shapes[std::size_t(shape)]).second)
            inOrder.push_back(merged.Shapes[std::size_t(shape)]);
    const std::map<charset::Rows, int> codes = screenpicture::NumberShapes(inOrder);
    // A character's rows lie together in the set, so code 5 fills bytes 40 to 47.
    for (const auto& [shape, code] : codes)
        std::copy(shape.begin(), shape.end(), set.begin() + code * CellSide);
    for (std::size_t cell = 0; cell < merged.ShapeOfCell.size(); ++cell) {
        int code = codes.at(merged.Shapes[std::size_t(merged.ShapeOfCell[cell])]);
        if (reverse && merged.Reversed[cell])
            code += render::ReverseFrom;
        // The upper part of the code selects the background register: character 10 over register 3
        // becomes 10 + 64 * 3 = 202.
        if (data.Display.Mode == screen::DisplayMode::ExtendedBackground)
            code += render::ExtendedGlyphs * plan.Cells[cell].Register;
        data.ScreenCodes[cell] = std::uint8_t(code);
        data.ColorCodes[cell] = plan.Cells[cell].ColorCode;
    }
}

}  // namespace

// Reads both images at the picture's coordinates, so the shown one must be at least as large;
// whatever it has beyond the picture is not counted. The picture must not be empty, as the sums
// are divided by its pixel count.
Error MeasureError(const pixels::Image& picture, const pixels::Image& shown)
{
    // Black against white is 3 * 255 * 255 = 195075 for a single pixel, so a 32-bit sum could
    // overflow after some 11000 pixels; a 320 x 200 picture has 64000.
    std::int64_t perceived = 0;
    std::int64_t rgb = 0;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            perceived += perceptual::Distance(perceptual::PerceivedOf(picture.At(x, y)),
                                              perceptual::PerceivedOf(shown.At(x, y)));
            rgb += perceptual::RgbDistance(picture.At(x, y), shown.At(x, y));
        }
    const double pixels = double(picture.Width) * double(picture.Height);
    return {double(perceived) / pixels, double(rgb) / pixels};
}

// Uses the same scale as the reduction, so the size told beforehand is the size made. Adding 7
// before dividing rounds up: 321 pixels need 41 columns.
ScreenSize ScreenSizeOf(const pixels::Image& image)
{
    const int scale = BlockScale(image);
    return {(image.Width / scale + CellSide - 1) / CellSide, (image.Height / scale + CellSide - 1) / CellSide};
}

// Reverse and Extended background spend part of the screen code on reversal or on the register,
// which leaves fewer codes for characters; the other two modes have the whole set.
int CharacterLimit(screen::DisplayMode mode)
{
    switch (mode) {
    case screen::DisplayMode::Reverse: return render::ReverseFrom;
    case screen::DisplayMode::ExtendedBackground: return render::ExtendedGlyphs;
    case screen::DisplayMode::Standard:
    case screen::DisplayMode::Multicolour: break;
    }
    return charset::CharCount;
}

Result<Reduced> ReducePicture(const pixels::Image& image, const Settings& settings)
{
    if (std::optional<std::string> refusal = Refusal(image, settings))
        return Result<Reduced>::Failure(*refusal);
    const pixels::Image picture = AtItsOwnSize(image);
    // An exact import returns at once, so the dithering setting has no effect on a picture that
    // fits.
    if (std::optional<Reduced> exact = ExactImport(picture, settings))
        return *exact;
    // The grid keeps a pointer to the palette's space, which stays valid because Space returns a
    // static object.
    const CellGrid grid = GridOf(picture, perceptual::Space(settings.Palette));
    const ColorPlan plan = PlanColors(grid, settings.Mode, settings.Fixed, Search::MostUsed);
    // Dithering can only mix colours a cell is able to show, so it needs the finished plan; the
    // costs then measure against its choices.
    const std::vector<CellCosts> costs =
        CostsOfCells(grid, plan, DitheredColors(picture, grid, plan, settings.Dithering));
    screen::ScreenData data = ScreenOf(grid, settings.Mode, plan.Shared);
    charset::Bytes set{};
    // Only Reverse mode lets a cell use a shape reversed, so only there may the merging pair a
    // shape with its inverse.
    PlaceCharacters(shapemerge::MergeShapes(costs, settings.Characters, settings.Mode == screen::DisplayMode::Reverse),
                    plan, data, set);
    // A dithered screen keeps the colours its dithering was made in.
    if (settings.Dithering == dither::Dithering::None)
        RecolorCells(grid, set, data);
    // Measured last, so the figures include the merged shapes and any recolouring.
    return Finished(picture, std::move(data), set, palette::TableOf(settings.Palette));
}

Result<Error> MachineLimit(const pixels::Image& image, const Settings& settings)
{
    if (std::optional<std::string> refusal = Refusal(image, settings))
        return Result<Error>::Failure(*refusal);
    const pixels::Image picture = AtItsOwnSize(image);
    const CellGrid grid = GridOf(picture, perceptual::Space(settings.Palette));
    const ColorPlan plan = PlanColors(grid, settings.Mode, settings.Fixed, Search::Exhaustive);
    // No dithered colours are passed, so the limit is measured against the picture itself whatever
    // the dithering setting.
    const std::vector<CellCosts> costs = CostsOfCells(grid, plan, {});
    const screen::ScreenData data = ScreenOf(grid, settings.Mode, plan.Shared);
    // Rounded up to whole cells, as each cell is drawn in full; MeasureError ignores the part
    // beyond the picture.
    pixels::Image shown(grid.Columns * CellSide, grid.Rows * CellSide);
    const render::Target target = render::TargetOf(shown);
    charset::Bytes set{};
    const palette::PaletteTable& colors = palette::TableOf(settings.Palette);
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const charset::Rows shape = shapemerge::BestShape(costs[std::size_t(cell)]);
        // Each cell's shape overwrites character 0, so one set serves any number of cells,
        // provided the cell is drawn before the next shape is copied.
        std::copy(shape.begin(), shape.end(), set.begin());
        // Character 0 over the cell's register: register 2 gives code 128. Outside Extended
        // background the plan leaves the register at 0, so the code is 0.
        const int code = render::ExtendedGlyphs * plan.Cells[std::size_t(cell)].Register;
        render::DrawCode(target, cell % grid.Columns * CellSide, cell / grid.Columns * CellSide, set,
                         std::uint8_t(code), plan.Cells[std::size_t(cell)].ColorCode, data.Display,
                         palette::PaletteColor(colors, data.BackColor), 1, render::FlashPhase::On, colors);
    }
    return MeasureError(picture, shown);
}

}  // namespace reduction
