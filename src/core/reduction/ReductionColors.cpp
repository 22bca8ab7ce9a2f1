#include "core/reduction/ReductionColors.h"

#include "core/machine/ColorCode.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>

namespace reduction {

namespace {

using Distances = std::vector<std::int32_t>;
constexpr int PairsPerCell = PixelsPerCell / 2;

// How many of the most used colours are tried for each shared register.
constexpr int BackgroundCandidates = 6;
constexpr int ExtendedCandidates = 8;
constexpr int ExtendedExhaustiveCandidates = 12;
constexpr int MulticolourCandidates = 8;
// How many of the best backgrounds for hi-res cells are tried with multicolour 1 and 2.
constexpr int MulticolourGrounds = 3;

enum Register { Background, Multicolour1, Multicolour2, Background3 };

// The distances of one cell's pixels to each colour: colour after colour, `Side` each.
template <int Side>
struct Rows {
    Distances Values;

    const std::int32_t* Row(std::size_t color) const { return Values.data() + color * Side; }
};

Rows<PixelsPerCell> PixelDistances(const CellGrid& grid, int cell, std::span<const std::uint8_t> colors)
{
    Rows<PixelsPerCell> rows{Distances(colors.size() * PixelsPerCell)};
    const auto first = std::size_t(cell) * PixelsPerCell;
    for (std::size_t c = 0; c < colors.size(); ++c) {
        const perceptual::Perceived color = grid.Space->Colors[colors[c]];
        for (std::size_t p = 0; p < PixelsPerCell; ++p)
            rows.Values[c * PixelsPerCell + p] =
                grid.Inside[first + p] ? perceptual::Distance(grid.Pixels[first + p], color) : 0;
    }
    return rows;
}

// Each pair's distance as the sum of its two pixels'.
Rows<PairsPerCell> PairDistances(const Rows<PixelsPerCell>& pixels)
{
    Rows<PairsPerCell> pairs{Distances(pixels.Values.size() / 2)};
    for (std::size_t i = 0; i < pairs.Values.size(); ++i)
        pairs.Values[i] = pixels.Values[2 * i] + pixels.Values[2 * i + 1];
    return pairs;
}

struct Best {
    std::int64_t Cost = std::numeric_limits<std::int64_t>::max();
    int Index = 0;
};

// The ink (an index into `inks`) that, beside a ground already shown, costs least.
template <int Side>
Best BestInk(const std::int32_t* ground, const Rows<Side>& rows, std::size_t firstInk, std::size_t inkCount)
{
    Best best;
    for (std::size_t ink = 0; ink < inkCount; ++ink) {
        const std::int32_t* row = rows.Row(firstInk + ink);
        std::int32_t cost = 0;
        for (int p = 0; p < Side; ++p)
            cost += ground[p] < row[p] ? ground[p] : row[p];
        if (cost < best.Cost)
            best = {cost, int(ink)};
    }
    return best;
}

// The distinct colours the picture's pixels are nearest to, the most used first (of
// equally used, the lower index), then the palette's others, `count` in all.
std::vector<std::uint8_t> MostUsedColors(const CellGrid& grid, int count)
{
    const std::vector<std::uint8_t>& distinct = grid.Space->Distinct;
    std::array<int, 128> uses{};
    for (std::size_t p = 0; p < grid.Pixels.size(); ++p)
        if (grid.Inside[p])
            ++uses[perceptual::Nearest(grid.Pixels[p], distinct, *grid.Space)];
    std::vector<std::uint8_t> order = distinct;
    std::stable_sort(order.begin(), order.end(), [&](std::uint8_t a, std::uint8_t b) { return uses[a] > uses[b]; });
    order.resize(std::min(order.size(), std::size_t(count)));
    return order;
}

std::vector<std::uint8_t> CandidatesFor(const std::optional<std::uint8_t>& fixed, const std::vector<std::uint8_t>& pool)
{
    return fixed ? std::vector<std::uint8_t>{*fixed} : pool;
}

// The colours a cell's distances are taken to: the candidates, then the inks.
std::vector<std::uint8_t> Joined(const std::vector<std::uint8_t>& candidates, const std::vector<std::uint8_t>& inks)
{
    std::vector<std::uint8_t> colors = candidates;
    colors.insert(colors.end(), inks.begin(), inks.end());
    return colors;
}

CellColors HiresCell(std::uint8_t ground, std::uint8_t ink, int shownOn)
{
    return {
        .Colors = {.Colors = {ground, ink, 0, 0}, .Count = 2, .Pairs = false}, .ColorCode = ink, .Register = shownOn};
}

// Standard and Reverse: one background for all, an ink for each cell. With Extended
// background colours each cell also takes the cheapest of the four registers.
ColorPlan PlanBackgrounds(const CellGrid& grid, const FixedRegisters& fixed, int registers, Search search)
{
    const std::vector<std::uint8_t>& inks = grid.Space->Distinct;
    const int poolSize = registers == 1 ? BackgroundCandidates
        : search == Search::Exhaustive  ? ExtendedExhaustiveCandidates
                                        : ExtendedCandidates;
    std::vector<std::uint8_t> pool =
        registers == 1 && search == Search::Exhaustive ? inks : MostUsedColors(grid, std::max(poolSize, registers));
    for (int r = 0; r < registers; ++r)
        if (fixed[std::size_t(r)] && std::ranges::find(pool, *fixed[std::size_t(r)]) == pool.end())
            pool.push_back(*fixed[std::size_t(r)]);
    const std::vector<std::uint8_t> colors = Joined(pool, inks);
    // Each cell's cost and best ink over each candidate ground, and the cost of the
    // ground alone.
    std::vector<Best> costs(std::size_t(grid.CellCount()) * pool.size());
    std::vector<std::int64_t> groundAlone(costs.size());
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const Rows<PixelsPerCell> rows = PixelDistances(grid, cell, colors);
        for (std::size_t g = 0; g < pool.size(); ++g) {
            costs[std::size_t(cell) * pool.size() + g] = BestInk(rows.Row(g), rows, pool.size(), inks.size());
            groundAlone[std::size_t(cell) * pool.size() + g] =
                std::accumulate(rows.Row(g), rows.Row(g) + PixelsPerCell, std::int64_t{0});
        }
    }
    // Every choice of distinct candidates for the registers, the fixed ones held.
    std::vector<std::size_t> choice(std::size_t(registers), 0);
    std::vector<std::size_t> best;
    std::int64_t bestTotal = std::numeric_limits<std::int64_t>::max();
    const auto allowed = [&](int r, std::size_t g) {
        return fixed[std::size_t(r)] ? pool[g] == *fixed[std::size_t(r)] : true;
    };
    const auto evaluate = [&] {
        std::int64_t total = 0;
        for (int cell = 0; cell < grid.CellCount(); ++cell) {
            std::int64_t cheapest = std::numeric_limits<std::int64_t>::max();
            for (const std::size_t g : choice)
                cheapest = std::min(cheapest, costs[std::size_t(cell) * pool.size() + g].Cost);
            total += cheapest;
        }
        if (total < bestTotal) {
            bestTotal = total;
            best = choice;
        }
    };
    // Chosen registers take increasing candidates, so the most used goes first.
    const auto search_ = [&](auto& self, int r, std::size_t from) -> void {
        if (r == registers) {
            evaluate();
            return;
        }
        for (std::size_t g = fixed[std::size_t(r)] ? 0 : from; g < pool.size(); ++g) {
            // Two registers may be fixed to one colour; a chosen one is a colour of its own.
            const bool taken = std::find(choice.begin(), choice.begin() + r, g) != choice.begin() + r;
            if (!allowed(r, g) || (taken && !fixed[std::size_t(r)]))
                continue;
            choice[std::size_t(r)] = g;
            self(self, r + 1, fixed[std::size_t(r)] ? from : g + 1);
        }
    };
    search_(search_, 0, 0);

    ColorPlan plan;
    plan.Shared = {screen::StartBackColor, screen::StartMulticolour1, screen::StartMulticolour2,
                   screen::StartBackground3};
    for (int r = 0; r < registers; ++r)
        plan.Shared[std::size_t(r)] = pool[best[std::size_t(r)]];
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        // Of grounds that cost alike, the one nearest the cell alone, so that a cell of
        // one colour is its ground and needs no character of its own.
        const auto rank = [&](int r) {
            const std::size_t at = std::size_t(cell) * pool.size() + best[std::size_t(r)];
            return std::pair(costs[at].Cost, groundAlone[at]);
        };
        int shownOn = 0;
        for (int r = 1; r < registers; ++r)
            if (rank(r) < rank(shownOn))
                shownOn = r;
        const Best& ink = costs[std::size_t(cell) * pool.size() + best[std::size_t(shownOn)]];
        plan.Cells.push_back(HiresCell(plan.Shared[std::size_t(shownOn)], inks[std::size_t(ink.Index)], shownOn));
    }
    return plan;
}

// A multicolour cell's cost and ink with the shared colours at indexes ground, one and two
// of its pair rows.
Best BestPairInk(const Rows<PairsPerCell>& pairs, std::size_t ground, std::size_t one, std::size_t two,
                 std::size_t firstInk, std::size_t inkCount)
{
    std::array<std::int32_t, PairsPerCell> shown{};
    for (std::size_t k = 0; k < PairsPerCell; ++k)
        shown[k] = std::min(pairs.Row(ground)[k], std::min(pairs.Row(one)[k], pairs.Row(two)[k]));
    return BestInk(shown.data(), pairs, firstInk, inkCount);
}

// The pair rows before `firstInk`, then only the inks nearest to one of the cell's pairs
// at least: the ink a multicolour cell is best in is nearly always one of them, and the
// search for multicolour 1 and 2 tries each pairing with each of them.
Rows<PairsPerCell> LikelyInks(const Rows<PairsPerCell>& pairs, std::size_t firstInk, std::size_t inkCount)
{
    std::vector<bool> nearest(inkCount, false);
    for (std::size_t k = 0; k < PairsPerCell; ++k) {
        std::size_t best = 0;
        for (std::size_t ink = 1; ink < inkCount; ++ink)
            if (pairs.Row(firstInk + ink)[k] < pairs.Row(firstInk + best)[k])
                best = ink;
        nearest[best] = true;
    }
    Rows<PairsPerCell> likely{
        Distances(pairs.Values.begin(), pairs.Values.begin() + std::ptrdiff_t(firstInk * PairsPerCell))};
    for (std::size_t ink = 0; ink < inkCount; ++ink)
        if (nearest[ink])
            likely.Values.insert(likely.Values.end(), pairs.Row(firstInk + ink),
                                 pairs.Row(firstInk + ink) + PairsPerCell);
    return likely;
}

// Multicolour 1 and 2 over a background, and the whole picture's error with them: each
// cell hi-res or pairs, whichever costs less.
struct Pairing {
    Registers Shared{};
    std::int64_t Total = std::numeric_limits<std::int64_t>::max();
};

Pairing BestPairing(const CellGrid& grid, const FixedRegisters& fixed, std::uint8_t ground)
{
    const std::vector<std::uint8_t>& inks = grid.Space->CellInks;
    std::vector<std::uint8_t> pool = MostUsedColors(grid, MulticolourCandidates + 1);
    std::erase(pool, ground);
    const std::vector<std::uint8_t> ones = CandidatesFor(fixed[Multicolour1], pool);
    const std::vector<std::uint8_t> twos = CandidatesFor(fixed[Multicolour2], pool);
    // Row 0 the background, then the candidates for 1, for 2, then the inks.
    std::vector<std::uint8_t> colors{ground};
    colors.insert(colors.end(), ones.begin(), ones.end());
    colors.insert(colors.end(), twos.begin(), twos.end());
    const std::size_t firstInk = colors.size();
    colors.insert(colors.end(), inks.begin(), inks.end());
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    for (std::size_t a = 0; a < ones.size(); ++a)
        for (std::size_t b = 0; b < twos.size(); ++b)
            if (ones[a] != twos[b] && (fixed[Multicolour1] || fixed[Multicolour2] || a < b))
                rows.emplace_back(1 + a, 1 + ones.size() + b);
    if (rows.empty())
        rows.emplace_back(1, 1 + ones.size());

    std::vector<std::int64_t> totals(rows.size(), 0);
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const Rows<PixelsPerCell> pixels = PixelDistances(grid, cell, colors);
        const Rows<PairsPerCell> pairs = LikelyInks(PairDistances(pixels), firstInk, inks.size());
        const std::int64_t hires = BestInk(pixels.Row(0), pixels, firstInk, inks.size()).Cost;
        const std::size_t likely = pairs.Values.size() / PairsPerCell - firstInk;
        for (std::size_t i = 0; i < rows.size(); ++i)
            totals[i] += std::min(hires, BestPairInk(pairs, 0, rows[i].first, rows[i].second, firstInk, likely).Cost);
    }
    const auto best = std::size_t(std::ranges::min_element(totals) - totals.begin());
    return {{ground, colors[rows[best].first], colors[rows[best].second], screen::StartBackground3}, totals[best]};
}

// Multicolour: one background, multicolour 1 and 2 for all; each cell hi-res or pairs,
// whichever costs less, in an ink of hues 0-7. The backgrounds that suit hi-res cells
// best are each tried with their best multicolour 1 and 2.
ColorPlan PlanMulticolour(const CellGrid& grid, const FixedRegisters& fixed, Search search)
{
    const std::vector<std::uint8_t>& inks = grid.Space->CellInks;
    const std::vector<std::uint8_t> grounds =
        CandidatesFor(fixed[Background],
                      search == Search::Exhaustive ? grid.Space->Distinct : MostUsedColors(grid, BackgroundCandidates));
    std::vector<std::int64_t> totals(grounds.size(), 0);
    const std::vector<std::uint8_t> groundColors = Joined(grounds, inks);
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const Rows<PixelsPerCell> rows = PixelDistances(grid, cell, groundColors);
        for (std::size_t g = 0; g < grounds.size(); ++g)
            totals[g] += BestInk(rows.Row(g), rows, grounds.size(), inks.size()).Cost;
    }
    std::vector<std::size_t> order(grounds.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return totals[a] < totals[b]; });
    Pairing chosen;
    for (std::size_t i = 0; i < std::min(order.size(), std::size_t(MulticolourGrounds)); ++i) {
        const Pairing tried = BestPairing(grid, fixed, grounds[order[i]]);
        if (tried.Total < chosen.Total)
            chosen = tried;
    }
    const std::uint8_t ground = chosen.Shared[Background];

    ColorPlan plan;
    plan.Shared = chosen.Shared;
    const std::vector<std::uint8_t> shown{ground, plan.Shared[Multicolour1], plan.Shared[Multicolour2]};
    const std::vector<std::uint8_t> finalColors = Joined(shown, inks);
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const Rows<PixelsPerCell> rows = PixelDistances(grid, cell, finalColors);
        const Best hires = BestInk(rows.Row(0), rows, shown.size(), inks.size());
        const Best pairsInk = BestPairInk(PairDistances(rows), 0, 1, 2, shown.size(), inks.size());
        const std::uint8_t hiresInk = inks[std::size_t(hires.Index)];
        const std::uint8_t pairInk = inks[std::size_t(pairsInk.Index)];
        if (hires.Cost <= pairsInk.Cost)
            plan.Cells.push_back(HiresCell(ground, hiresInk, Background));
        else
            plan.Cells.push_back(
                {.Colors = {.Colors = {ground, shown[1], shown[2], pairInk}, .Count = 4, .Pairs = true},
                 .ColorCode = colorcode::MulticolourCell(pairInk, true),
                 .Register = Background});
    }
    return plan;
}

}  // namespace

CellGrid GridOf(const pixels::Image& image, const perceptual::PaletteSpace& space)
{
    CellGrid grid;
    grid.Space = &space;
    grid.Columns = (image.Width + CellSide - 1) / CellSide;
    grid.Rows = (image.Height + CellSide - 1) / CellSide;
    grid.Pixels.resize(std::size_t(grid.CellCount()) * PixelsPerCell);
    grid.Inside.resize(grid.Pixels.size());
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const auto at = std::size_t((y / CellSide * grid.Columns + x / CellSide) * PixelsPerCell +
                                        y % CellSide * CellSide + x % CellSide);
            grid.Pixels[at] = perceptual::PerceivedOf(image.At(x, y));
            grid.Inside[at] = 1;
        }
    return grid;
}

ColorPlan PlanColors(const CellGrid& grid, screen::DisplayMode mode, const FixedRegisters& fixed, Search search)
{
    switch (mode) {
    case screen::DisplayMode::Multicolour: return PlanMulticolour(grid, fixed, search);
    case screen::DisplayMode::ExtendedBackground: return PlanBackgrounds(grid, fixed, RegisterCount, search);
    case screen::DisplayMode::Standard:
    case screen::DisplayMode::Reverse: break;
    }
    return PlanBackgrounds(grid, fixed, 1, search);
}

}  // namespace reduction
