/*
 * Turns palette and picture colours into luma and two colour differences and measures how far
 * apart they are. Each palette becomes a space holding its perceived colours, a table of the
 * distances between them and two candidate lists, built once and shared by reference afterwards.
 * Nearest searches such a list using the space's perceived colours.
 */
#include "core/reduction/PerceptualColor.h"

#include "core/machine/ColorCode.h"
#include "core/machine/Palette.h"

#include <algorithm>

namespace perceptual {

namespace {

PaletteSpace MakeSpace(const palette::PaletteTable& table)
{
    PaletteSpace space{};
    for (int i = 0; i < palette::PaletteSize; ++i)
        space.Colors[std::size_t(i)] = PerceivedOf(palette::PaletteColor(table, i));
    // Needs all the perceived colours from the loop above; the full square is stored, so a lookup
    // works with its two indexes in either order.
    for (int a = 0; a < palette::PaletteSize; ++a)
        for (int b = 0; b < palette::PaletteSize; ++b)
            space.Between[std::size_t(a * palette::PaletteSize + b)] =
                Distance(space.Colors[std::size_t(a)], space.Colors[std::size_t(b)]);
    for (int i = 0; i < palette::PaletteSize; ++i) {
        // Compares the RGB colours themselves, so two indexes merge only when exactly equal; as i
        // rises, the lowest index is the one kept.
        const bool seen = std::any_of(space.Distinct.begin(), space.Distinct.end(), [&](std::uint8_t earlier) {
            return palette::PaletteColor(table, earlier) == palette::PaletteColor(table, i);
        });
        if (seen)
            continue;
        space.Distinct.push_back(std::uint8_t(i));
        if (!colorcode::IsMulticolourCell(std::uint8_t(i)))
            space.CellInks.push_back(std::uint8_t(i));
    }
    return space;
}

}  // namespace

Perceived PerceivedOf(TColor color)
{
    const int red = RedOf(color);
    const int green = GreenOf(color);
    const int blue = BlueOf(color);
    // The weights add up to 256 and 128 rounds, so greys keep their value: 255, 255, 255 gives
    // luma 255 and both differences 0.
    const int luma = (77 * red + 150 * green + 29 * blue + 128) >> 8;
    return {luma, ((blue - luma) * 144 + 128) >> 8, ((red - luma) * 183 + 128) >> 8};
}

int RgbDistance(TColor a, TColor b)
{
    const int red = int(RedOf(a)) - int(RedOf(b));
    const int green = int(GreenOf(a)) - int(GreenOf(b));
    const int blue = int(BlueOf(a)) - int(BlueOf(b));
    return red * red + green * green + blue * blue;
}

const PaletteSpace& Space(palette::PaletteKind kind)
{
    // Made at first use, as every reduction asks for one; all three at once, as each is
    // small and quickly made.
    static const std::array<PaletteSpace, palette::Palettes.size()> spaces = {
        MakeSpace(palette::TableOf(palette::PaletteKind::Listed)),
        MakeSpace(palette::TableOf(palette::PaletteKind::PalPlus4)),
        MakeSpace(palette::TableOf(palette::PaletteKind::NtscPlus4))};
    return spaces[std::size_t(kind)];
}

std::uint8_t Nearest(Perceived color, std::span<const std::uint8_t> candidates, const PaletteSpace& space)
{
    // Candidates must not be empty, as the first is taken unchecked.
    std::uint8_t best = candidates.front();
    int bestDistance = Distance(color, space.Colors[best]);
    for (const std::uint8_t candidate : candidates.subspan(1)) {
        const int distance = Distance(color, space.Colors[candidate]);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace perceptual
