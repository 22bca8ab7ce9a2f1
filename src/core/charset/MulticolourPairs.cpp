/*
 * Reads and edits character rows as two-bit pairs, moving each pair whole so that its colour
 * choice survives. Flips go through PairOf and WithPair, while the shifts work on the entire row
 * at once.
 */
#include "core/charset/MulticolourPairs.h"

namespace multicolour {

namespace {

constexpr int PairMask = 3;

// Pair 0 sits in the top bits: shifts are 6, 4, 2 and 0 from left to right.
int ShiftOf(int pair) { return 2 * (PairsPerRow - 1 - pair); }

template <typename Rule>
charset::Rows EachRow(const charset::Rows& rows, Rule rule)
{
    charset::Rows result{};
    // Drops the bits a left shift pushes above the byte.
    for (std::size_t r = 0; r < rows.size(); ++r)
        result[r] = static_cast<std::uint8_t>(rule(unsigned{rows[r]}) & 0xFFu);
    return result;
}

}  // namespace

int PairOf(std::uint8_t row, int pair) { return (row >> ShiftOf(pair)) & PairMask; }

std::uint8_t WithPair(std::uint8_t row, int pair, int value)
{
    const int shift = ShiftOf(pair);
    // Masking the value keeps its higher bits out of the neighbouring pairs.
    return static_cast<std::uint8_t>((row & ~(PairMask << shift)) | ((value & PairMask) << shift));
}

charset::Rows FlipPairs(const charset::Rows& rows)
{
    return EachRow(rows, [](unsigned row) {
        unsigned flipped = 0;
        for (int pair = 0; pair < PairsPerRow; ++pair)
            flipped = WithPair(std::uint8_t(flipped), PairsPerRow - 1 - pair, PairOf(std::uint8_t(row), pair));
        return flipped;
    });
}

charset::Rows ShiftPairsLeft(const charset::Rows& rows)
{
    // The leftmost pair comes back at the right: 11000001 becomes 00000111.
    return EachRow(rows, [](unsigned row) { return (row << 2) | (row >> 6); });
}

charset::Rows ShiftPairsRight(const charset::Rows& rows)
{
    return EachRow(rows, [](unsigned row) { return (row >> 2) | (row << 6); });
}

}  // namespace multicolour
