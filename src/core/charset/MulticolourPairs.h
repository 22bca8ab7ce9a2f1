#pragma once

#include "core/charset/CharSet.h"

#include <cstdint>

// A character seen as multicolour: four double-width pixel pairs per row, each two bits
// (00, 01, 10, 11) choosing one of four colours. The edits of the multicolour view work
// on pairs; the bytes stay the set's bytes.
namespace multicolour {

inline constexpr int PairsPerRow = 4;
inline constexpr int PairValues = 4;

// The two bits of pair `pair` (0 at the left) of a row.
int PairOf(std::uint8_t row, int pair);
std::uint8_t WithPair(std::uint8_t row, int pair, int value);

// Flip X and the shifts by one pair, wrapping around as the hi-res shifts do.
charset::Rows FlipPairs(const charset::Rows& rows);
charset::Rows ShiftPairsLeft(const charset::Rows& rows);
charset::Rows ShiftPairsRight(const charset::Rows& rows);

}  // namespace multicolour
