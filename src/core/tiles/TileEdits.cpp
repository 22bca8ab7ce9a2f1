/*
 * Edits whole tile sets and returns the result as new values, with no state kept between calls. A
 * tile is a run of CellsPerTile entries in two parallel arrays, Codes and ColorCodes, so cells are
 * added or dropped in both at the same places. Removing and merging share one path: they decide
 * which tiles stay and what number each old tile gets, then Renumbered rebuilds the arrays and
 * repoints the maps. Appending leaves existing numbers alone, so maps built earlier still point at
 * the same tiles, and it checks MaxTileCount before adding.
 */
#include "core/tiles/TileEdits.h"

#include <algorithm>
#include <string>

namespace tiles {

namespace {

constexpr int Dropped = -1;

// The set without the tiles not kept, and the maps pointed at each tile's new number
// (the number of a tile not kept but merged into one that is, or Dropped).
TileEdit Renumbered(const TileSet& set, std::vector<TileMap> maps, const std::vector<bool>& kept,
                    const std::vector<int>& newNumber)
{
    // Kept tiles are copied in ascending order, so `newNumber` must number them 0, 1, 2 in that
    // same order or the maps would show other tiles.
    TileEdit edit{.Set = set, .Maps = std::move(maps), .Count = 0};
    edit.Set.Codes.clear();
    edit.Set.ColorCodes.clear();
    const auto cells = long(set.CellsPerTile());
    for (int tile = 0; tile < set.TileCount(); ++tile) {
        if (!kept[std::size_t(tile)]) {
            ++edit.Count;
            continue;
        }
        const long first = tile * cells;
        edit.Set.Codes.insert(edit.Set.Codes.end(), set.Codes.begin() + first, set.Codes.begin() + first + cells);
        edit.Set.ColorCodes.insert(edit.Set.ColorCodes.end(), set.ColorCodes.begin() + first,
                                   set.ColorCodes.begin() + first + cells);
    }
    // A map entry at or past the set's tile count has no new number and stays as it is; the bound
    // check also keeps it from indexing beyond `newNumber`.
    for (TileMap& map : edit.Maps)
        for (std::uint8_t& tile : map.Tiles)
            if (tile < newNumber.size() && newNumber[tile] != Dropped)
                tile = std::uint8_t(newNumber[tile]);
    return edit;
}

// Compares the colour shown, not the one stored, so tiles whose ColorCodes differ can still count
// as equal when ShownColor gives the same for both.
bool ShowSame(const TileSet& set, int a, int b)
{
    for (std::size_t cell = 0; cell < set.CellsPerTile(); ++cell) {
        const std::size_t left = set.CellIndex(a, 0, 0) + cell;
        const std::size_t right = set.CellIndex(b, 0, 0) + cell;
        if (set.Codes[left] != set.Codes[right] || set.ShownColor(left) != set.ShownColor(right))
            return false;
    }
    return true;
}

}  // namespace

TileEdit RemoveUnusedTiles(TileSet set, std::vector<TileMap> maps)
{
    std::vector<bool> used(std::size_t(set.TileCount()), false);
    for (const TileMap& map : maps)
        for (const std::uint8_t tile : map.Tiles)
            if (tile < used.size())
                used[tile] = true;
    // Numbers are handed out in tile order: with tiles 0, 2 and 3 used out of four, they become 0,
    // 1 and 2, and tile 1 stays Dropped, which no map entry refers to.
    std::vector<int> newNumber(used.size(), Dropped);
    int next = 0;
    for (std::size_t tile = 0; tile < used.size(); ++tile)
        if (used[tile])
            newNumber[tile] = next++;
    return Renumbered(set, std::move(maps), used, newNumber);
}

TileEdit MergeIdenticalTiles(TileSet set, std::vector<TileMap> maps)
{
    const int count = set.TileCount();
    std::vector<int> firsts;
    std::vector<bool> kept(std::size_t(count), false);
    std::vector<int> newNumber(std::size_t(count), Dropped);
    for (int tile = 0; tile < count; ++tile) {
        const auto same =
            std::find_if(firsts.begin(), firsts.end(), [&](int first) { return ShowSame(set, first, tile); });
        // The position in `firsts` is the new number. When nothing matched it equals the size of
        // `firsts`, the place this tile takes just below. Tiles A B A C get 0, 1, 0, 2, and one is
        // dropped. It is read before push_back, which may invalidate `same`.
        newNumber[std::size_t(tile)] = int(same - firsts.begin());
        if (same == firsts.end()) {
            kept[std::size_t(tile)] = true;
            firsts.push_back(tile);
        }
    }
    return Renumbered(set, std::move(maps), kept, newNumber);
}

Recoloured ColourPerCharacter(TileSet set)
{
    // One row of 256 colour counts per character, so character 2 in colour 5 is counted at 517.
    std::vector<int> uses(std::size_t(CharacterCount) * 256, 0);
    for (std::size_t cell = 0; cell < set.Codes.size(); ++cell)
        ++uses[std::size_t(set.Codes[cell]) * 256 + set.ColorCodes[cell]];
    for (std::size_t character = 0; character < std::size_t(CharacterCount); ++character) {
        const auto first = uses.begin() + long(character * 256);
        // max_element returns the first of equal counts, which settles a tie on the lower colour:
        // three cells in 2 and three in 7 give 2. A highest count of 0 means no tile has the
        // character.
        const auto most = std::max_element(first, first + 256);
        if (*most > 0)
            set.CharacterColors[character] = std::uint8_t(most - first);
    }
    Recoloured result{.Set = std::move(set), .ChangedCells = 0};
    TileSet& recoloured = result.Set;
    // Runs only once all character colours are settled, and compares before overwriting, since
    // afterwards no difference would be left to count.
    for (std::size_t cell = 0; cell < recoloured.Codes.size(); ++cell) {
        const std::uint8_t own = recoloured.CharacterColors[recoloured.Codes[cell]];
        result.ChangedCells += recoloured.ColorCodes[cell] != own;
        recoloured.ColorCodes[cell] = own;
    }
    recoloured.Colours = Colouring::PerCharacter;
    return result;
}

Result<TilesAdded> TilesFromRegion(TileSet set, const screen::ScreenData& screen, screentools::Region region)
{
    const int width = set.TileWidth;
    const int height = set.TileHeight;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    // The "less than" tests also turn away an empty region, as 0 is a multiple of any size.
    if (region.Width < width || region.Height < height || region.Width % width != 0 || region.Height % height != 0)
        return Result<TilesAdded>::Failure("The selection of " + std::to_string(region.Width) + " x " +
                                           std::to_string(region.Height) + " cells is no multiple of the tiles' " +
                                           size + " cells");
    const int across = region.Width / width;
    const int count = across * (region.Height / height);
    const int first = set.TileCount();
    if (first + count > MaxTileCount)
        return Result<TilesAdded>::Failure("The selection makes " + std::to_string(count) +
                                           " tiles, and the set has room for " + std::to_string(MaxTileCount - first) +
                                           " more");
    // Cells are appended tile by tile, row by row within a tile. With 2 x 2 tiles and a 6 x 4
    // region at column 10, row 5, tile 4 is second in the second row and starts at column 12, row
    // 7.
    for (int tile = 0; tile < count; ++tile)
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                const int x = region.Column + (tile % across) * width + column;
                const int y = region.Row + (tile / across) * height + row;
                const auto from = std::size_t(screen.Index(x, y));
                set.Codes.push_back(screen.ScreenCodes[from]);
                set.ColorCodes.push_back(screen.ColorCodes[from]);
            }
    return TilesAdded{.Set = std::move(set), .First = first, .Count = count};
}

Relaid RelayTiles(const TileSet& set, int width, int height)
{
    Relaid relaid{.Set = set, .Cut = {}};
    TileSet& resized = relaid.Set;
    resized.TileWidth = width;
    resized.TileHeight = height;
    // The new size is set before CellsPerTile and CellIndex are asked of `resized`, while the
    // count and the cells read come from the untouched `set`.
    const int count = set.TileCount();
    resized.Codes.assign(std::size_t(count) * resized.CellsPerTile(), BlankCode);
    resized.ColorCodes.assign(resized.Codes.size(), 0);
    for (int tile = 0; tile < count; ++tile) {
        int cut = 0;
        for (int row = 0; row < set.TileHeight; ++row)
            for (int column = 0; column < set.TileWidth; ++column) {
                const std::size_t from = set.CellIndex(tile, column, row);
                if (column < width && row < height) {
                    const std::size_t to = resized.CellIndex(tile, column, row);
                    resized.Codes[to] = set.Codes[from];
                    resized.ColorCodes[to] = set.ColorCodes[from];
                } else {
                    // Only the character decides: a lost blank is not counted, whatever its
                    // colour.
                    cut += set.Codes[from] != BlankCode;
                }
            }
        relaid.Cut.Tiles += cut > 0;
        relaid.Cut.Cells += cut;
    }
    return relaid;
}

// The search comes before the check for room, so a full set with a blank tile still succeeds.
// Colours are not compared, so a tile found may hold others than `color`.
std::optional<BlankTile> FindOrMakeBlankTile(TileSet set, std::uint8_t color)
{
    const std::size_t cells = set.CellsPerTile();
    for (int tile = 0; tile < set.TileCount(); ++tile) {
        const auto first = set.Codes.begin() + long(std::size_t(tile) * cells);
        if (std::all_of(first, first + long(cells), [](std::uint8_t code) { return code == BlankCode; }))
            return BlankTile{std::move(set), tile, false};
    }
    if (set.TileCount() == MaxTileCount)
        return std::nullopt;
    const int made = set.TileCount();
    set.Codes.insert(set.Codes.end(), cells, BlankCode);
    set.ColorCodes.insert(set.ColorCodes.end(), cells, color);
    return BlankTile{std::move(set), made, true};
}

}  // namespace tiles
