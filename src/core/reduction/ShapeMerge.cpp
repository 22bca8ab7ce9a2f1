#include "core/reduction/ShapeMerge.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace shapemerge {

namespace {

constexpr std::size_t Slots = Places * Values;
constexpr std::int64_t Unmergeable = std::numeric_limits<std::int64_t>::max();
// Refinements after merging: each moves cells to the character that suits them best
// and fits the characters to their cells again; the total cost never rises.
constexpr int Refinements = 2;
// The most shapes compared all with all; beyond it they are first merged in runs.
constexpr int AllWithAll = 2048;

// By value, so that loops of it compile to vector minimums.
constexpr std::int32_t Lesser(std::int32_t a, std::int32_t b) { return a < b ? a : b; }

constexpr int Flipped(int value) { return Values - 1 - value; }

// The slot of each place's value in a character, as cell costs are laid out.
using ShapeSlots = std::array<std::uint8_t, Places>;

int ValueAt(const charset::Rows& rows, int place)
{
    return (rows[std::size_t(place / 4)] >> (6 - 2 * (place % 4))) & 3;
}

ShapeSlots SlotsOf(const charset::Rows& rows, bool flip)
{
    ShapeSlots slots{};
    for (int place = 0; place < Places; ++place) {
        const int value = ValueAt(rows, place);
        slots[std::size_t(place)] = std::uint8_t(place * Values + (flip ? Flipped(value) : value));
    }
    return slots;
}

std::int64_t CostOfShape(const CellCosts& costs, const ShapeSlots& slots)
{
    std::int64_t total = 0;
    for (const std::uint8_t slot : slots)
        total += costs[slot];
    return total;
}

charset::Rows Inverted(charset::Rows rows)
{
    for (std::uint8_t& row : rows)
        row = std::uint8_t(~row);
    return rows;
}

// The best partner of a group: the merge cost, the partner and whether it is reversed.
struct Partner {
    std::int64_t Cost = Unmergeable;
    int With = -1;
    bool Flip = false;
};

// Keeps the cheaper partner; of equal ones, the earlier group and the unreversed.
void Offer(Partner& partner, std::int64_t cost, int with, bool flip)
{
    if (partner.With < 0 || std::tie(cost, with) < std::tie(partner.Cost, partner.With))
        partner = {cost, with, flip};
}

// Sums of costs in 32 bits, which halves the time of comparing groups pair by pair; the
// costs are scaled to fit them.
using Sum = std::int32_t;

class Merger {
public:
    Merger(std::span<const CellCosts> cells, bool reversible) : cells_(cells), reversible_(reversible)
    {
        GroupEqualShapes();
    }

    void MergeDownTo(int budget)
    {
        if (int(groups_.size()) <= budget)
            return;
        partners_.assign(groups_.size(), Partner{});
        // Many shapes are first merged among their neighbours in the picture, a run of
        // them at a time, halving them until all can be compared with all: the time
        // then grows with the shapes rather than with their square.
        for (std::vector<int> alive = AliveGroups(); int(alive.size()) > AllWithAll; alive = AliveGroups())
            for (std::size_t first = 0; first < alive.size(); first += AllWithAll / 2) {
                const std::vector<int> run(alive.begin() + std::ptrdiff_t(first),
                                           alive.begin() +
                                               std::ptrdiff_t(std::min(alive.size(), first + AllWithAll / 2)));
                MergeAmong(run, int(run.size() + 1) / 2);
            }
        MergeAmong(AliveGroups(), budget);
        Compact();
        Refine();
    }

    Merged Result() const
    {
        Merged merged;
        merged.Shapes = Shapes();
        merged.ShapeOfCell = groupOf_;
        merged.Reversed = flip_;
        return merged;
    }

private:
    using Sums = std::array<Sum, Slots>;

    // Cells sharing one character: the sum of their costs, as the character's
    // orientation sees them, and the cost of the best character for them.
    struct Group {
        Sums Costs{};
        Sum Own = 0;
        bool Alive = true;
    };

    std::span<const bool> Flips() const
    {
        static constexpr bool Both[] = {false, true};
        return {Both, reversible_ ? 2u : 1u};
    }

    // Group sums are kept a plane of 32 places for each value, so that comparing two
    // groups runs down whole planes.
    static constexpr std::size_t Plane(int value) { return std::size_t(value) * Places; }

    static void AddCell(Sums& sums, const CellCosts& costs, bool flip)
    {
        for (int place = 0; place < Places; ++place)
            for (int value = 0; value < Values; ++value)
                sums[Plane(value) + std::size_t(place)] +=
                    Sum(costs[std::size_t(place * Values + (flip ? Flipped(value) : value))]);
    }

    static void AddGroup(Sums& sums, const Sums& other, bool flip)
    {
        for (int value = 0; value < Values; ++value)
            for (std::size_t place = 0; place < Places; ++place)
                sums[Plane(value) + place] += other[Plane(flip ? Flipped(value) : value) + place];
    }

    // The cheapest value at each place; of equal ones, the lowest.
    static charset::Rows ShapeOf(const Sums& sums)
    {
        charset::Rows rows{};
        for (int place = 0; place < Places; ++place) {
            int best = 0;
            for (int value = 1; value < Values; ++value)
                if (sums[Plane(value) + std::size_t(place)] < sums[Plane(best) + std::size_t(place)])
                    best = value;
            rows[std::size_t(place / 4)] |= std::uint8_t(best << (6 - 2 * (place % 4)));
        }
        return rows;
    }

    static Sum OwnCost(const Sums& costs)
    {
        Sum total = 0;
        for (std::size_t place = 0; place < Places; ++place)
            total += Lesser(Lesser(costs[Plane(0) + place], costs[Plane(1) + place]),
                            Lesser(costs[Plane(2) + place], costs[Plane(3) + place]));
        return total;
    }

    // What sharing one character costs beyond their own: with `flip`, b's cells reversed.
    std::int64_t MergeCost(int i, int j, bool flip) const
    {
        const Group& a = groups_[std::size_t(i)];
        const Group& b = groups_[std::size_t(j)];
        const Sum* x = a.Costs.data();
        const Sum* y = b.Costs.data();
        const Sum* y0 = y + Plane(flip ? 3 : 0);
        const Sum* y1 = y + Plane(flip ? 2 : 1);
        const Sum* y2 = y + Plane(flip ? 1 : 2);
        const Sum* y3 = y + Plane(flip ? 0 : 3);
        Sum total = 0;
        for (std::size_t place = 0; place < Places; ++place)
            total += Lesser(Lesser(x[Plane(0) + place] + y0[place], x[Plane(1) + place] + y1[place]),
                            Lesser(x[Plane(2) + place] + y2[place], x[Plane(3) + place] + y3[place]));
        return std::int64_t(total) - a.Own - b.Own;
    }

    void GroupEqualShapes()
    {
        std::map<charset::Rows, int> byShape;
        groupOf_.resize(cells_.size());
        flip_.assign(cells_.size(), false);
        for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
            charset::Rows shape = BestShape(cells_[cell]);
            if (reversible_ && Inverted(shape) < shape) {
                shape = Inverted(shape);
                flip_[cell] = true;
            }
            const auto [entry, isNew] = byShape.try_emplace(shape, int(groups_.size()));
            if (isNew) {
                groups_.emplace_back();
                cellsOf_.emplace_back();
            }
            cellsOf_[std::size_t(entry->second)].push_back(int(cell));
            groupOf_[cell] = entry->second;
            AddCell(groups_[std::size_t(entry->second)].Costs, cells_[cell], flip_[cell]);
        }
        for (Group& group : groups_)
            group.Own = OwnCost(group.Costs);
    }

    std::vector<int> AliveGroups() const
    {
        std::vector<int> alive;
        for (int g = 0; g < int(groups_.size()); ++g)
            if (groups_[std::size_t(g)].Alive)
                alive.push_back(g);
        return alive;
    }

    // Merges the nearest pair of `members` until `target` of them are left.
    void MergeAmong(const std::vector<int>& members, int target)
    {
        for (std::size_t a = 0; a < members.size(); ++a) {
            partners_[std::size_t(members[a])] = Partner{};
            for (std::size_t b = 0; b < a; ++b)
                for (const bool flip : Flips()) {
                    const std::int64_t cost = MergeCost(members[b], members[a], flip);
                    Offer(partners_[std::size_t(members[b])], cost, members[a], flip);
                    Offer(partners_[std::size_t(members[a])], cost, members[b], flip);
                }
        }
        for (int alive = int(members.size()); alive > target; --alive) {
            int best = -1;
            for (const int i : members)
                if (groups_[std::size_t(i)].Alive &&
                    (best < 0 || partners_[std::size_t(i)].Cost < partners_[std::size_t(best)].Cost))
                    best = i;
            const Partner chosen = partners_[std::size_t(best)];
            Merge(std::min(best, chosen.With), std::max(best, chosen.With), chosen.Flip, members);
        }
    }

    void FindPartner(int i, const std::vector<int>& members)
    {
        partners_[std::size_t(i)] = Partner{};
        for (const int j : members)
            if (j != i && groups_[std::size_t(j)].Alive)
                OfferPair(i, j);
    }

    // Offers group j to group i as its partner.
    void OfferPair(int i, int j)
    {
        for (const bool flip : Flips())
            Offer(partners_[std::size_t(i)], MergeCost(i, j, flip), j, flip);
    }

    void Merge(int kept, int gone, bool flip, const std::vector<int>& members)
    {
        Group& into = groups_[std::size_t(kept)];
        AddGroup(into.Costs, groups_[std::size_t(gone)].Costs, flip);
        into.Own = OwnCost(into.Costs);
        groups_[std::size_t(gone)].Alive = false;
        for (const int cell : cellsOf_[std::size_t(gone)]) {
            groupOf_[std::size_t(cell)] = kept;
            flip_[std::size_t(cell)] = flip_[std::size_t(cell)] != flip;
        }
        std::vector<int>& keptCells = cellsOf_[std::size_t(kept)];
        keptCells.insert(keptCells.end(), cellsOf_[std::size_t(gone)].begin(), cellsOf_[std::size_t(gone)].end());
        cellsOf_[std::size_t(gone)] = {};
        FindPartner(kept, members);
        for (const int i : members) {
            if (i == kept || !groups_[std::size_t(i)].Alive)
                continue;
            const int before = partners_[std::size_t(i)].With;
            if (before == kept || before == gone)
                FindPartner(i, members);
            else
                OfferPair(i, kept);
        }
    }

    // Drops the merged groups, so that groups and characters are numbered alike.
    void Compact()
    {
        std::vector<int> renumbered(groups_.size(), -1);
        std::vector<Group> kept;
        for (std::size_t g = 0; g < groups_.size(); ++g)
            if (groups_[g].Alive) {
                renumbered[g] = int(kept.size());
                kept.push_back(groups_[g]);
            }
        groups_ = std::move(kept);
        for (int& group : groupOf_)
            group = renumbered[std::size_t(group)];
        cellsOf_.clear();
    }

    // Moves each cell to the character that costs it least and fits each character to
    // its cells, a few times over.
    void Refine()
    {
        for (int round = 0; round < Refinements; ++round) {
            const std::vector<charset::Rows> shapes = Shapes();
            std::vector<ShapeSlots> slots;
            for (const charset::Rows& shape : shapes)
                for (const bool flip : Flips())
                    slots.push_back(SlotsOf(shape, flip));
            const std::size_t orientations = Flips().size();
            for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
                std::size_t chosen = std::size_t(groupOf_[cell]) * orientations + (flip_[cell] ? 1 : 0);
                std::int64_t bestCost = CostOfShape(cells_[cell], slots[chosen]);
                for (std::size_t s = 0; s < slots.size(); ++s) {
                    const std::int64_t cost = CostOfShape(cells_[cell], slots[s]);
                    if (cost < bestCost) {
                        bestCost = cost;
                        chosen = s;
                    }
                }
                groupOf_[cell] = int(chosen / orientations);
                flip_[cell] = chosen % orientations == 1;
            }
            for (Group& group : groups_)
                group.Costs.fill(0);
            for (std::size_t cell = 0; cell < cells_.size(); ++cell)
                AddCell(groups_[std::size_t(groupOf_[cell])].Costs, cells_[cell], flip_[cell]);
        }
    }

    std::vector<charset::Rows> Shapes() const
    {
        std::vector<charset::Rows> shapes;
        for (const Group& group : groups_)
            shapes.push_back(ShapeOf(group.Costs));
        return shapes;
    }

    std::span<const CellCosts> cells_;
    bool reversible_;
    std::vector<Group> groups_;
    std::vector<Partner> partners_;
    std::vector<int> groupOf_;
    std::vector<bool> flip_;
    // The cells of each group while merging.
    std::vector<std::vector<int>> cellsOf_;
};

// The cells' costs halved as often as it takes for the cost of every cell's worst
// character, all cells together, to fit a Sum: no sum the merging makes is larger.
std::vector<CellCosts> FittedCosts(std::span<const CellCosts> cells)
{
    std::int64_t worst = 0;
    for (const CellCosts& costs : cells)
        for (std::size_t place = 0; place < Places; ++place)
            worst += *std::max_element(costs.begin() + std::ptrdiff_t(place * Values),
                                       costs.begin() + std::ptrdiff_t((place + 1) * Values));
    int shift = 0;
    while ((worst >> shift) >= std::numeric_limits<Sum>::max() / 2)
        ++shift;
    std::vector<CellCosts> fitted(cells.begin(), cells.end());
    for (CellCosts& costs : fitted)
        for (std::int32_t& cost : costs)
            cost >>= shift;
    return fitted;
}

}  // namespace

CellCosts HiresCosts(std::span<const std::int32_t, 64> clear, std::span<const std::int32_t, 64> set)
{
    CellCosts costs{};
    for (int place = 0; place < Places; ++place) {
        const auto left = std::size_t(place / 4 * 8 + place % 4 * 2);
        const auto right = left + 1;
        for (int value = 0; value < Values; ++value)
            costs[std::size_t(place * Values + value)] =
                ((value & 2) ? set[left] : clear[left]) + ((value & 1) ? set[right] : clear[right]);
    }
    return costs;
}

charset::Rows BestShape(const CellCosts& costs)
{
    charset::Rows rows{};
    for (int place = 0; place < Places; ++place) {
        int best = 0;
        for (int value = 1; value < Values; ++value)
            if (costs[std::size_t(place * Values + value)] < costs[std::size_t(place * Values + best)])
                best = value;
        rows[std::size_t(place / 4)] |= std::uint8_t(best << (6 - 2 * (place % 4)));
    }
    return rows;
}

Merged MergeShapes(std::span<const CellCosts> cells, int budget, bool reversible)
{
    const std::vector<CellCosts> fitted = FittedCosts(cells);
    Merger merger(fitted, reversible);
    merger.MergeDownTo(budget);
    return merger.Result();
}

}  // namespace shapemerge
