/*
 * Shrinks a character set together with the screens drawn in it. Glyph uses are counted over all
 * screens, then each character gets a target (itself, a look-alike or none), and the survivors get
 * their final codes. Only then is the set copied and are the screen codes rewritten, since both
 * steps need those tables complete. A separate parser turns a typed list of codes into the bitset
 * a request carries.
 */
#include "core/reduction/CharacterOptimise.h"

#include "core/base/NumberText.h"
#include "core/machine/CodeLook.h"
#include "core/reduction/PictureReduction.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace optimise {

namespace {

using Codes = std::array<int, charset::CharCount>;

charset::Rows CharacterOf(const charset::Bytes& set, int code)
{
    charset::Rows rows{};
    std::copy_n(set.begin() + code * charset::RowsPerChar, charset::RowsPerChar, rows.begin());
    return rows;
}

int PixelsApart(const charset::Rows& a, const charset::Rows& b)
{
    int apart = 0;
    for (std::size_t row = 0; row < a.size(); ++row)
        apart += std::popcount(unsigned(a[row] ^ b[row]));
    return apart;
}

bool IsEmpty(const charset::Rows& rows)
{
    return std::all_of(rows.begin(), rows.end(), [](std::uint8_t row) { return row == 0; });
}

// How many cells show each character, and the fewest characters a screen showing it
// can reach: a character may only move below that.
struct Uses {
    Codes Cells{};
    Codes Reach{};
};

// Counts by glyph, not by screen code, so a reversed cell counts for the same character as a plain
// one. A glyph shown in several modes takes the smallest of their limits; an unused one keeps
// CharCount.
Uses UsesOf(const std::vector<screen::ScreenData>& screens)
{
    Uses uses;
    uses.Reach.fill(charset::CharCount);
    for (const screen::ScreenData& data : screens)
        for (std::size_t cell = 0; cell < data.ScreenCodes.size(); ++cell) {
            const int glyph =
                render::LookOfCode(data.ScreenCodes[cell], data.ColorCodes[cell], data.Display.Mode).Glyph;
            ++uses.Cells[std::size_t(glyph)];
            uses.Reach[std::size_t(glyph)] =
                std::min(uses.Reach[std::size_t(glyph)], reduction::CharacterLimit(data.Display.Mode));
        }
    return uses;
}

// Where each character goes: itself, a character it merges into, or -1 when dropped.
// Kept characters come first, then the used ones from the most used; each absorbs the
// later ones near enough that it can stand for them.
Codes MergeTargets(const charset::Bytes& set, const Uses& uses, const Request& request,
                   const std::bitset<charset::CharCount>& keep)
{
    std::vector<int> order(charset::CharCount);
    std::iota(order.begin(), order.end(), 0);
    // False sorts before true, so kept characters lead, and the negated count puts the busiest
    // first. If 32 is kept and used 3 times, 65 used 40 times and 66 used 7 times, they come as
    // 32, 65, 66. Equal ones stay in code order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::pair(!keep[std::size_t(a)], -uses.Cells[std::size_t(a)]) <
            std::pair(!keep[std::size_t(b)], -uses.Cells[std::size_t(b)]);
    });
    Codes target;
    target.fill(-1);
    // Settled before any merging, so no kept character can be absorbed by another.
    for (const int code : order)
        if (keep[std::size_t(code)])
            target[std::size_t(code)] = code;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int code = order[i];
        if (!keep[std::size_t(code)] && (uses.Cells[std::size_t(code)] == 0 || target[std::size_t(code)] >= 0))
            continue;
        if (target[std::size_t(code)] < 0)
            target[std::size_t(code)] = code;
        const charset::Rows shape = CharacterOf(set, code);
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const int other = order[j];
            // The distance is taken from the absorbing character itself, and an absorbed one never
            // absorbs in turn, so differences cannot add up past the tolerance.
            if (uses.Cells[std::size_t(other)] == 0 || target[std::size_t(other)] >= 0 ||
                code >= uses.Reach[std::size_t(other)] ||
                PixelsApart(shape, CharacterOf(set, other)) > request.Tolerance)
                continue;
            target[std::size_t(other)] = code;
        }
    }
    return target;
}

// The codes the staying characters move to: the lowest free ones in order, the space
// keeping its own, or their own codes.
Codes NewCodes(const Codes& target, bool pack)
{
    Codes moved;
    moved.fill(-1);
    int next = 0;
    for (int code = 0; code < charset::CharCount; ++code) {
        if (target[std::size_t(code)] != code)
            continue;
        if (!pack || code == SpaceCharacter) {
            moved[std::size_t(code)] = code;
            continue;
        }
        // If codes 5, 32 and 40 stay, they move to 0, 32 and 1. No character moves to a higher
        // code this way, so one within a screen's reach remains so.
        if (next == SpaceCharacter && target[SpaceCharacter] == SpaceCharacter)
            ++next;
        moved[std::size_t(code)] = next++;
    }
    return moved;
}

}  // namespace

Optimised OptimiseCharacters(const charset::Bytes& set, std::vector<screen::ScreenData> screens, const Request& request)
{
    std::bitset<charset::CharCount> keep = request.Keep;
    keep.set(SpaceCharacter);
    const Uses uses = UsesOf(screens);
    const Codes target = MergeTargets(set, uses, request, keep);
    const Codes moved = NewCodes(target, request.Pack);

    Optimised optimised;
    for (int code = 0; code < charset::CharCount; ++code) {
        // Every survivor is used or kept and so is counted here too, which keeps After from
        // exceeding Before.
        if (!IsEmpty(CharacterOf(set, code)) || uses.Cells[std::size_t(code)] > 0 || keep[std::size_t(code)])
            ++optimised.Before;
        if (target[std::size_t(code)] == code) {
            ++optimised.After;
            // Writing to a fresh, zeroed set lets characters move without overwriting one not yet
            // copied; places left over stay blank.
            std::copy_n(set.begin() + code * charset::RowsPerChar, charset::RowsPerChar,
                        optimised.Set.begin() + moved[std::size_t(code)] * charset::RowsPerChar);
        }
    }
    for (screen::ScreenData& data : screens)
        for (std::size_t cell = 0; cell < data.ScreenCodes.size(); ++cell) {
            const int code = data.ScreenCodes[cell];
            const int glyph = render::LookOfCode(std::uint8_t(code), data.ColorCodes[cell], data.Display.Mode).Glyph;
            // What the code holds beyond the glyph, such as the reverse bit or the background
            // register, is carried over. In reverse mode 133 is glyph 5 plus 128, so if 5 ends up
            // at 2 the cell gets 130. The glyph is in use here, so neither lookup gives -1.
            data.ScreenCodes[cell] = std::uint8_t(code - glyph + moved[std::size_t(target[std::size_t(glyph)])]);
        }
    optimised.Screens = std::move(screens);
    return optimised;
}

std::string Summary(const Optimised& optimised)
{
    return std::to_string(optimised.Before) + " characters → " + std::to_string(optimised.After) + "; " +
        std::to_string(optimised.BytesSaved()) + " bytes saved";
}

namespace {

std::optional<unsigned> ParseCode(std::string_view text)
{
    constexpr unsigned highest = charset::CharCount - 1;
    if (text.starts_with('$'))
        return numbertext::ParseNumber(text.substr(1), 16, highest);
    return numbertext::ParseNumber(text, 10, highest);
}

}  // namespace

// Empty text or bare separators give an empty set, not a failure, while one bad item rejects the
// whole text.
std::optional<std::bitset<charset::CharCount>> ParseKeptCodes(std::string_view text)
{
    std::bitset<charset::CharCount> kept;
    constexpr std::string_view apart = ", \t";
    std::size_t start = text.find_first_not_of(apart);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(apart, start), text.size());
        const std::string_view item = text.substr(start, end - start);
        const std::size_t dash = item.find('-');
        const std::optional<unsigned> first = ParseCode(item.substr(0, dash));
        // A single code is a range of one, and $80-$8f runs from 128 to 143. Blanks separate
        // items, so a range with blanks around its dash is refused.
        const std::optional<unsigned> last = dash == std::string_view::npos ? first : ParseCode(item.substr(dash + 1));
        if (!first || !last || *last < *first)
            return std::nullopt;
        for (unsigned code = *first; code <= *last; ++code)
            kept.set(code);
        start = text.find_first_not_of(apart, end);
    }
    return kept;
}

}  // namespace optimise
