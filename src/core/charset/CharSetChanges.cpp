/*
 * Finds the characters whose rows differ between two sets and keeps both versions of each, so that
 * ApplyChanges can write either side without the other set at hand.
 */
#include "core/charset/CharSetChanges.h"

#include <algorithm>

namespace charset {

namespace {

Rows CharacterAt(const Bytes& set, int index)
{
    Rows rows{};
    std::copy_n(set.begin() + RowsPerChar * index, RowsPerChar, rows.begin());
    return rows;
}

}  // namespace

std::vector<CharChange> ChangedCharacters(const Bytes& before, const Bytes& after)
{
    std::vector<CharChange> changes;
    for (int c = 0; c < CharCount; ++c) {
        const Rows old = CharacterAt(before, c);
        const Rows now = CharacterAt(after, c);
        if (old != now)
            changes.push_back({static_cast<std::uint8_t>(c), old, now});
    }
    return changes;
}

void ApplyChanges(Bytes& set, const std::vector<CharChange>& changes, Side side)
{
    for (const CharChange& change : changes) {
        const Rows& rows = side == Side::Before ? change.Before : change.After;
        // Replaces whole characters and leaves those not listed alone, so the set should otherwise
        // match the sets that were compared.
        std::copy(rows.begin(), rows.end(), set.begin() + RowsPerChar * change.Index);
    }
}

}  // namespace charset
