#include "core/TileMapping.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace tiles {

namespace {

// A tile's bytes as a key: its codes row after row and, when its cells hold their own
// colours, its colours likewise.
constexpr std::size_t MaxKeySize = 2 * MaxTileSide * MaxTileSide;
using Key = std::array<std::uint8_t, MaxKeySize>;

// The tiles seen so far by their bytes, in an open-addressed table: at most 256 tiles in
// 1024 places keep almost every lookup at its first place.
class TileIndex {
public:
    explicit TileIndex(std::size_t keySize) : keySize_(keySize) { places_.fill(-1); }

    // The tile with these bytes, or -1 after remembering them as tile `next`.
    int FindOrAdd(const Key& key, int next)
    {
        for (std::size_t place = Hash(key) & (PlaceCount - 1);; place = (place + 1) & (PlaceCount - 1)) {
            const int seen = places_[place];
            if (seen < 0) {
                places_[place] = std::int16_t(tiles_.size());
                tiles_.push_back(next);
                keys_.insert(keys_.end(), key.begin(), key.begin() + long(keySize_));
                return -1;
            }
            if (std::memcmp(keys_.data() + std::size_t(seen) * keySize_, key.data(), keySize_) == 0)
                return tiles_[std::size_t(seen)];
        }
    }

private:
    static constexpr std::size_t PlaceCount = 4 * MaxTileCount;

    std::size_t Hash(const Key& key) const
    {
        std::uint64_t hash = 0x9E3779B97F4A7C15u;
        for (std::size_t at = 0; at < keySize_; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, key.data() + at, std::min<std::size_t>(8, keySize_ - at));
            hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
        }
        return std::size_t(hash >> 32);
    }

    std::size_t keySize_;
    // Each place holds the number of a key seen, in the order they were seen.
    std::array<std::int16_t, PlaceCount> places_;
    std::vector<std::uint8_t> keys_;
    std::vector<int> tiles_;
};

std::size_t KeySize(const TileSet& set) { return set.CellsPerTile() * (set.Colours == Colouring::PerTileCell ? 2 : 1); }

Key KeyOfTile(const TileSet& set, int tile)
{
    Key key{};
    const std::size_t cells = set.CellsPerTile();
    const auto first = long(std::size_t(tile) * cells);
    std::copy_n(set.Codes.begin() + first, cells, key.begin());
    if (set.Colours == Colouring::PerTileCell)
        std::copy_n(set.ColorCodes.begin() + first, cells, key.begin() + long(cells));
    return key;
}

// The cells of the screen under one tile of the cut, blank where it runs past the edge.
class TileCutter {
public:
    TileCutter(const TileSet& set, const screen::ScreenData& screen) : set_(set), screen_(screen) {}

    void KeyAt(int tileColumn, int tileRow, Key& key) const
    {
        const int width = set_.TileWidth;
        const int height = set_.TileHeight;
        const std::size_t cells = set_.CellsPerTile();
        const int left = tileColumn * width;
        const int inside = std::min(width, screen_.Width - left);
        const bool withColors = set_.Colours == Colouring::PerTileCell;
        for (int row = 0; row < height; ++row) {
            const int screenRow = tileRow * height + row;
            std::uint8_t* codes = key.data() + std::size_t(row) * std::size_t(width);
            std::uint8_t* colors = codes + cells;
            if (screenRow >= screen_.Height || inside < width) {
                std::fill_n(codes, width, BlankCode);
                if (withColors)
                    std::fill_n(colors, width, std::uint8_t{0});
            }
            if (screenRow >= screen_.Height)
                continue;
            const std::size_t from = std::size_t(screen_.Index(left, screenRow));
            std::memcpy(codes, screen_.ScreenCodes.data() + from, std::size_t(inside));
            if (withColors)
                std::memcpy(colors, screen_.ColorCodes.data() + from, std::size_t(inside));
        }
    }

    // The screen's colours of a tile cut where colouring is per character, which its key
    // leaves out.
    void ColorsAt(int tileColumn, int tileRow, std::uint8_t* colors) const
    {
        for (int row = 0; row < set_.TileHeight; ++row)
            for (int column = 0; column < set_.TileWidth; ++column) {
                const int x = tileColumn * set_.TileWidth + column;
                const int y = tileRow * set_.TileHeight + row;
                const bool inside = x < screen_.Width && y < screen_.Height;
                *colors++ = inside ? screen_.ColorCodes[std::size_t(screen_.Index(x, y))] : 0;
            }
    }

private:
    const TileSet& set_;
    const screen::ScreenData& screen_;
};

int TilesAcross(int cells, int side) { return (cells + side - 1) / side; }

}  // namespace

screen::ScreenData ExpandMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                             const screen::DisplaySettings& display)
{
    const int width = set.TileWidth;
    const int height = set.TileHeight;
    screen::ScreenData cells = screen::BlankScreen(map.Width * width, map.Height * height, BlankCode, 0, backColor);
    cells.Display = display;
    const int tileCount = set.TileCount();
    for (int mapRow = 0; mapRow < map.Height; ++mapRow)
        for (int row = 0; row < height; ++row) {
            std::size_t to = std::size_t(cells.Index(0, mapRow * height + row));
            for (int mapColumn = 0; mapColumn < map.Width; ++mapColumn, to += std::size_t(width)) {
                const int tile = map.Tiles[map.Index(mapColumn, mapRow)];
                if (tile >= tileCount)
                    continue;
                const std::size_t from = set.CellIndex(tile, 0, row);
                std::memcpy(cells.ScreenCodes.data() + to, set.Codes.data() + from, std::size_t(width));
                for (int column = 0; column < width; ++column)
                    cells.ColorCodes[to + std::size_t(column)] = set.ShownColor(from + std::size_t(column));
            }
        }
    return cells;
}

Result<screen::ScreenData> ScreenFromMap(const TileSet& set, const TileMap& map, std::uint8_t backColor,
                                         const screen::DisplaySettings& display)
{
    const int width = map.Width * set.TileWidth;
    const int height = map.Height * set.TileHeight;
    if (width > screen::MaxSide || height > screen::MaxSide)
        return Result<screen::ScreenData>::Failure("The map shows " + std::to_string(width) + " x " +
                                                   std::to_string(height) + " cells, and a screen has at most " +
                                                   std::to_string(screen::MaxSide) + " on each side");
    return ExpandMap(set, map, backColor, display);
}

Result<ScreenCut> MapFromScreen(const TileSet& set, const screen::ScreenData& screen)
{
    ScreenCut cut{.Set = set,
                  .Map =
                      BlankMap(TilesAcross(screen.Width, set.TileWidth), TilesAcross(screen.Height, set.TileHeight), 0),
                  .NewTiles = 0};
    const std::size_t cells = set.CellsPerTile();
    TileIndex index(KeySize(set));
    int tileCount = set.TileCount();
    for (int tile = 0; tile < tileCount; ++tile)
        index.FindOrAdd(KeyOfTile(set, tile), tile);
    const TileCutter cutter(set, screen);
    std::array<Key, 2> keys{};
    int previousTile = -1;
    const std::size_t keySize = KeySize(set);
    for (int row = 0; row < cut.Map.Height; ++row, previousTile = -1)
        for (int column = 0; column < cut.Map.Width; ++column) {
            // The tile before is kept beside this one, as runs of one tile are common.
            Key& key = keys[std::size_t(column & 1)];
            const Key& previous = keys[std::size_t(~column & 1)];
            cutter.KeyAt(column, row, key);
            int tile = previousTile >= 0 && std::memcmp(key.data(), previous.data(), keySize) == 0
                ? previousTile
                : index.FindOrAdd(key, tileCount);
            if (tile < 0) {
                if (tileCount == MaxTileCount)
                    return Result<ScreenCut>::Failure("The screen needs more than " + std::to_string(MaxTileCount) +
                                                      " different tiles of " + std::to_string(set.TileWidth) + " x " +
                                                      std::to_string(set.TileHeight) + " cells, the most a set holds");
                tile = tileCount++;
                cut.Set.Codes.insert(cut.Set.Codes.end(), key.begin(), key.begin() + long(cells));
                if (set.Colours == Colouring::PerTileCell) {
                    cut.Set.ColorCodes.insert(cut.Set.ColorCodes.end(), key.begin() + long(cells),
                                              key.begin() + long(2 * cells));
                } else {
                    cut.Set.ColorCodes.resize(cut.Set.ColorCodes.size() + cells);
                    cutter.ColorsAt(column, row, cut.Set.ColorCodes.data() + cut.Set.ColorCodes.size() - cells);
                }
            }
            cut.Map.Tiles[cut.Map.Index(column, row)] = std::uint8_t(tile);
            previousTile = tile;
        }
    cut.NewTiles = tileCount - set.TileCount();
    return cut;
}

}  // namespace tiles
