#pragma once

#include "core/charset/CharSet.h"

#include <cstdint>
#include <vector>

// What one edit did to a character set, kept as only the characters it changed, so a long
// history of edits costs bytes per step instead of a copy of the set.
namespace charset {

struct CharChange {
    std::uint8_t Index;
    Rows Before;
    Rows After;
};

// The characters that differ between two sets, in ascending order.
std::vector<CharChange> ChangedCharacters(const Bytes& before, const Bytes& after);

// Writes each change's bytes of one side into `set`.
enum class Side { Before, After };
void ApplyChanges(Bytes& set, const std::vector<CharChange>& changes, Side side);

}  // namespace charset
