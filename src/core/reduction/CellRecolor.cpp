/*
 * Goes through a screen cell by cell and picks the colours under which the cell's present
 * character comes closest to the picture. ShownOf sorts the character's pixels by colour source,
 * CellCost prices a colour for one source, and BestInk takes the cheapest ink. The display mode
 * decides which inks compete and whether the background register may change as well. Glyphs stay
 * as they are.
 */
#include "core/reduction/CellRecolor.h"

#include "core/machine/CodeLook.h"
#include "core/machine/ColorCode.h"

#include <array>
#include <limits>
#include <vector>

namespace reduction {

namespace {

// The colour each of a cell's pixels shows: the ground's register (0-3) or the ink (4).
constexpr int Ink = RegisterCount;
using Shown = std::array<int, PixelsPerCell>;

Shown ShownOf(const charset::Bytes& set, const render::CodeLook& look)
{
    Shown shown{};
    for (int y = 0; y < CellSide; ++y) {
        const std::uint8_t row = set[std::size_t(look.Glyph * CellSide + y)];
        for (int x = 0; x < CellSide; ++x) {
            const int at = y * CellSide + x;
            if (look.Pairs) {
                // The leftmost pair sits in the highest bits: the row 00011011 gives 0, 1, 2, 3
                // across the cell. 0 to 2 name registers and 3 means the ink, so register 3 never
                // shows in a cell of pairs.
                const int value = (row >> (6 - 2 * (x / 2))) & 3;
                shown[std::size_t(at)] = value == 3 ? Ink : value;
            } else {
                const bool set = charset::IsInk(row, x) != look.Reversed;
                shown[std::size_t(at)] = set ? Ink : int(look.Background);
            }
        }
    }
    return shown;
}

// Prices colours for one cell, whose pixels lie together in the grid from first_ on. It refers to
// the grid without copying it, so the grid has to outlive it.
class CellCost {
public:
    CellCost(const CellGrid& grid, int cell) : grid_(grid), first_(std::size_t(cell) * PixelsPerCell) {}

    const perceptual::PaletteSpace& Space() const { return *grid_.Space; }

    // What the pixels showing `which` cost in `color`.
    std::int64_t Of(const Shown& shown, int which, std::uint8_t color) const
    {
        const perceptual::Perceived seen = grid_.Space->Colors[color];
        std::int64_t cost = 0;
        // Pixels not marked Inside are passed over, so they cannot sway the choice.
        for (std::size_t p = 0; p < PixelsPerCell; ++p)
            if (shown[p] == which && grid_.Inside[first_ + p])
                cost += perceptual::Distance(grid_.Pixels[first_ + p], seen);
        return cost;
    }

private:
    const CellGrid& grid_;
    std::size_t first_;
};

// The cheapest ink for the pixels that show it, or `current` when none is cheaper.
std::uint8_t BestInk(const CellCost& cost, const Shown& shown, const std::vector<std::uint8_t>& inks,
                     std::uint8_t current)
{
    std::uint8_t best = current;
    std::int64_t bestCost = cost.Of(shown, Ink, current);
    for (const std::uint8_t ink : inks) {
        const std::int64_t inkCost = cost.Of(shown, Ink, ink);
        // Strictly cheaper only: on a tie, or when no pixel shows the ink and every cost is 0, the
        // current colour stays.
        if (inkCost < bestCost) {
            best = ink;
            bestCost = inkCost;
        }
    }
    return best;
}

// Listed in the order of the register numbers ShownOf stores, so a shown value below Ink is an
// index into this.
Registers RegistersOf(const screen::ScreenData& data)
{
    return {data.BackColor, data.Display.Multicolour1, data.Display.Multicolour2, data.Display.Background3};
}

// With extended background colours a cell may move to another register: the ground and
// its ink are then chosen together.
void RecolorExtended(const CellCost& cost, const Registers& registers, const charset::Bytes& set, std::uint8_t& code,
                     std::uint8_t& color)
{
    render::CodeLook look = render::LookOfCode(code, color, screen::DisplayMode::ExtendedBackground);
    std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
    for (int r = 0; r < RegisterCount; ++r) {
        look.Background = render::BackgroundRegister(r);
        const Shown shown = ShownOf(set, look);
        const std::uint8_t ink = BestInk(cost, shown, cost.Space().Distinct, color);
        const std::int64_t total = cost.Of(shown, r, registers[std::size_t(r)]) + cost.Of(shown, Ink, ink);
        const bool current = r == code / render::ExtendedGlyphs;
        // Of equal costs the cell stays where it is.
        if (total < bestCost || (total == bestCost && current)) {
            bestCost = total;
            // The register fills the code's top two bits: glyph 5 on register 2 becomes 5 + 2 * 64
            // = 133.
            code = std::uint8_t(look.Glyph + r * render::ExtendedGlyphs);
            color = ink;
        }
    }
}

}  // namespace

void RecolorCells(const CellGrid& grid, const charset::Bytes& set, screen::ScreenData& data)
{
    const screen::DisplayMode mode = data.Display.Mode;
    const Registers registers = RegistersOf(data);
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const CellCost cost(grid, cell);
        std::uint8_t& code = data.ScreenCodes[std::size_t(cell)];
        std::uint8_t& color = data.ColorCodes[std::size_t(cell)];
        if (mode == screen::DisplayMode::ExtendedBackground) {
            RecolorExtended(cost, registers, set, code, color);
            continue;
        }
        const render::CodeLook look = render::LookOfCode(code, color, mode);
        const Shown shown = ShownOf(set, look);
        if (mode != screen::DisplayMode::Multicolour) {
            color = BestInk(cost, shown, grid.Space->Distinct, color);
            continue;
        }
        // Whether the cell shows pairs is itself part of its colour code, so it is put back
        // together with the new ink. In this mode the inks come from CellInks for hi-res cells
        // too.
        const std::uint8_t ink = BestInk(cost, shown, grid.Space->CellInks, colorcode::PairInk(color));
        color = colorcode::MulticolourCell(ink, look.Pairs);
    }
}

}  // namespace reduction
