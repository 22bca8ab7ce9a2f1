#pragma once

#include "core/charset/CharSet.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The characters of a picture's cells made to fit a budget: each cell says what every
// choice of its character's pixels would cost it, and the shapes nearest to each other,
// weighed by how many cells use them and how visible their difference is, are merged
// until the set fits.
namespace shapemerge {

// A character is 32 places of two bits (row r, pair j is place r * 4 + j: the row's
// bits 7-2j and 6-2j), which is how multicolour cells read it; a hi-res cell's cost
// of a pair is the sum of its two pixels' costs, so both kinds share one form.
inline constexpr int Places = 32;
inline constexpr int Values = 4;

// A cell's cost of each value at each place, at place * Values + value.
using CellCosts = std::array<std::int32_t, Places * Values>;

// The costs of a hi-res cell from each pixel's cost of the background (`clear`) and of
// the ink (`set`), pixel y * 8 + x.
CellCosts HiresCosts(std::span<const std::int32_t, 64> clear, std::span<const std::int32_t, 64> set);

// The character that costs a cell least; of values that cost alike, the lowest.
charset::Rows BestShape(const CellCosts& costs);

struct Merged {
    // The characters, each as drawn when not reversed; two may be equal.
    std::vector<charset::Rows> Shapes;
    // Each cell's character, an index into Shapes.
    std::vector<int> ShapeOfCell;
    // Whether a cell shows its character reversed: only when reversing is allowed.
    std::vector<bool> Reversed;
};

// At most `budget` characters for the cells, their total cost as low as the merging
// finds; when `reversible`, a cell may show a character reversed (every pixel's two
// bits inverted), which uses no character of its own. Deterministic: ties go to the
// earlier cell.
Merged MergeShapes(std::span<const CellCosts> cells, int budget, bool reversible);

}  // namespace shapemerge
