// A screen cut into tiles, equal tiles shared: it runs over a million cells, so the
// tile's size is known when compiled, a tile is read as a few words of its rows, and
// the tiles seen so far are found by a hash of those words in tables of fixed size.
#include "core/tiles/TileMapping.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace tiles {

namespace {

// How a tile of Width x Height cells lies in words: its rows of codes, then its rows of
// colours, as many side by side in a word as fit.
template <int Width, int Height>
struct Shape {
    static constexpr int RowsPerWord = 8 / Width;
    using Key = std::array<std::uint64_t, (2 * Height + RowsPerWord - 1) / RowsPerWord>;

    static constexpr std::size_t WordOf(int row) { return std::size_t(row / RowsPerWord); }
    static constexpr int ShiftOf(int row) { return 8 * Width * (row % RowsPerWord); }
};

template <int Width>
std::uint64_t RowWord(const std::uint8_t* row)
{
    std::uint64_t word = 0;
    std::memcpy(&word, row, Width);
    return word;
}

template <int Width>
void PutRow(std::uint64_t word, std::uint8_t* row)
{
    std::memcpy(row, &word, Width);
}

// The tiles seen so far by their words, in an open-addressed table: at most 257 tiles
// in 1024 places keep almost every lookup at its first place.
template <typename Key>
class TileIndex {
public:
    TileIndex() { places_.fill(-1); }

    // The tile with these words, or -1.
    int Find(const Key& key) const { return places_[PlaceOf(key)]; }

    // Remembers the words as tile `next`, unless a tile has them; says which tile has.
    int Add(const Key& key, int next)
    {
        const std::size_t place = PlaceOf(key);
        if (places_[place] >= 0)
            return places_[place];
        places_[place] = std::int16_t(next);
        keys_[std::size_t(next)] = key;
        return next;
    }

private:
    static constexpr std::size_t PlaceCount = 4 * MaxTileCount;

    // The place that holds these words, or the empty one where they would go.
    std::size_t PlaceOf(const Key& key) const
    {
        std::size_t place = Hash(key);
        for (; places_[place] >= 0; place = (place + 1) & (PlaceCount - 1))
            if (Same(keys_[std::size_t(places_[place])], key))
                break;
        return place;
    }

    // Word by word: std::array's == may call memcmp for a few words.
    static bool Same(const Key& a, const Key& b)
    {
        for (std::size_t word = 0; word < a.size(); ++word)
            if (a[word] != b[word])
                return false;
        return true;
    }

    static std::size_t Hash(const Key& key)
    {
        // Words mixed apart and summed, so that the multiplications do not wait on each other.
        std::uint64_t hash = 0;
        for (std::size_t word = 0; word < key.size(); ++word)
            hash += (key[word] + word) * 0x9E3779B97F4A7C15u;
        return std::size_t(hash >> 54) & (PlaceCount - 1);
    }

    // Each place holds a tile number; the keys are by tile number, with room for the
    // one past the most, which is refused.
    std::array<std::int16_t, PlaceCount> places_;
    std::array<Key, MaxTileCount + 1> keys_;
};

// Cutting into tiles of Width x Height cells, told apart by their colours too or not.
template <int TileWidth, int Height, bool WithColors>
class Cutter {
public:
    static constexpr int Width = TileWidth;
    using TileShape = Shape<Width, Height>;
    using Key = typename TileShape::Key;

    Cutter(const TileSet& set, const screen::ScreenData& screen) : set_(set), screen_(screen) {}

    Key OfTile(int tile) const
    {
        const std::uint8_t* codes = set_.Codes.data() + set_.CellIndex(tile, 0, 0);
        const std::uint8_t* colors = set_.ColorCodes.data() + set_.CellIndex(tile, 0, 0);
        return Packed(codes, colors, Width);
    }

    // The tile whose top-left cell these are, `stride` cells a row.
    static Key Packed(const std::uint8_t* codes, const std::uint8_t* colors, std::size_t stride)
    {
        Key key{};
        for (int row = 0; row < Height; ++row, codes += stride, colors += stride) {
            key[TileShape::WordOf(row)] |= RowWord<Width>(codes) << TileShape::ShiftOf(row);
            if constexpr (WithColors)
                key[TileShape::WordOf(Height + row)] |= RowWord<Width>(colors) << TileShape::ShiftOf(Height + row);
        }
        return key;
    }

    // The tile at a place of the map that runs past the screen's edge, blank there.
    Key ReadAtEdge(int tileColumn, int tileRow) const
    {
        const int left = tileColumn * Width;
        const int top = tileRow * Height;
        std::array<std::uint8_t, std::size_t(Width * Height)> codes;
        std::array<std::uint8_t, std::size_t(Width * Height)> colors{};
        codes.fill(BlankCode);
        for (int row = 0; row < Height; ++row)
            for (int column = 0; column < Width; ++column)
                if (left + column < screen_.Width && top + row < screen_.Height) {
                    const auto at = std::size_t(screen_.Index(left + column, top + row));
                    codes[std::size_t(row * Width + column)] = screen_.ScreenCodes[at];
                    colors[std::size_t(row * Width + column)] = screen_.ColorCodes[at];
                }
        return Packed(codes.data(), colors.data(), Width);
    }

    // Appends the tile at a place of the map to `set`, its colours the screen's.
    void Add(int tileColumn, int tileRow, const Key& key, TileSet& set) const
    {
        const std::size_t first = set.Codes.size();
        set.Codes.resize(first + set.CellsPerTile());
        set.ColorCodes.resize(first + set.CellsPerTile());
        for (int row = 0; row < Height; ++row)
            PutRow<Width>(key[TileShape::WordOf(row)] >> TileShape::ShiftOf(row),
                          set.Codes.data() + first + std::size_t(row * Width));
        for (int row = 0; row < Height; ++row)
            for (int column = 0; column < Width; ++column) {
                const int x = tileColumn * Width + column;
                const int y = tileRow * Height + row;
                const bool inside = x < screen_.Width && y < screen_.Height;
                set.ColorCodes[first + std::size_t(row * Width + column)] =
                    inside ? screen_.ColorCodes[std::size_t(screen_.Index(x, y))] : 0;
            }
    }

private:
    const TileSet& set_;
    const screen::ScreenData& screen_;
};

int TilesAcross(int cells, int side) { return (cells + side - 1) / side; }

// Places the tiles of a map row wholly on the screen that the index knows, from
// `column` on; says where the first it does not know lies, or the row's end. It makes no
// call, so that it keeps everything it needs in registers.
template <typename TileCutter, typename Index>
int PlaceKnown(const Index& index, const std::uint8_t* codes, const std::uint8_t* colors, std::size_t stride,
               int column, int end, std::uint8_t* mapRow)
{
    constexpr int Width = TileCutter::Width;
    for (; column < end; ++column) {
        const int tile = index.Find(TileCutter::Packed(codes + column * Width, colors + column * Width, stride));
        if (tile < 0)
            return column;
        mapRow[column] = std::uint8_t(tile);
    }
    return end;
}

template <int Width, int Height, bool WithColors>
Result<ScreenCut> CutScreenTold(const TileSet& set, const screen::ScreenData& screen)
{
    using TileCutter = Cutter<Width, Height, WithColors>;
    ScreenCut cut{.Set = set,
                  .Map = BlankMap(TilesAcross(screen.Width, Width), TilesAcross(screen.Height, Height), 0),
                  .NewTiles = 0};
    const TileCutter cutter(set, screen);
    TileIndex<typename TileCutter::Key> index;
    int tileCount = set.TileCount();
    for (int tile = 0; tile < tileCount; ++tile)
        index.Add(cutter.OfTile(tile), tile);
    // Places a tile the index may not know; false when the set is full.
    const auto place = [&](int column, int row, const typename TileCutter::Key& key) {
        int tile = index.Find(key);
        if (tile < 0) {
            if (tileCount == MaxTileCount)
                return false;
            tile = index.Add(key, tileCount++);
            cutter.Add(column, row, key, cut.Set);
        }
        cut.Map.Tiles[cut.Map.Index(column, row)] = std::uint8_t(tile);
        return true;
    };
    const auto stride = std::size_t(screen.Width);
    bool placed = true;
    for (int row = 0; row < cut.Map.Height && placed; ++row) {
        // The tiles wholly on the screen are read straight from its rows, the rest apart.
        const bool wholeRow = (row + 1) * Height <= screen.Height;
        const int wholeColumns = wholeRow ? screen.Width / Width : 0;
        const std::size_t first = wholeRow ? std::size_t(screen.Index(0, row * Height)) : 0;
        const std::uint8_t* codes = screen.ScreenCodes.data() + first;
        const std::uint8_t* colors = screen.ColorCodes.data() + first;
        std::uint8_t* mapRow = cut.Map.Tiles.data() + cut.Map.Index(0, row);
        int column = PlaceKnown<TileCutter>(index, codes, colors, stride, 0, wholeColumns, mapRow);
        for (; column < wholeColumns && placed;
             column = PlaceKnown<TileCutter>(index, codes, colors, stride, column + 1, wholeColumns, mapRow))
            placed = place(column, row, TileCutter::Packed(codes + column * Width, colors + column * Width, stride));
        for (; column < cut.Map.Width && placed; ++column)
            placed = place(column, row, cutter.ReadAtEdge(column, row));
    }
    if (!placed)
        return Result<ScreenCut>::Failure("The screen needs more than " + std::to_string(MaxTileCount) +
                                          " different tiles of " + std::to_string(Width) + " x " +
                                          std::to_string(Height) + " cells, the most a set holds");
    cut.NewTiles = tileCount - set.TileCount();
    return cut;
}

template <int Width, int Height>
Result<ScreenCut> CutScreen(const TileSet& set, const screen::ScreenData& screen)
{
    return set.Colours == Colouring::PerTileCell ? CutScreenTold<Width, Height, true>(set, screen)
                                                 : CutScreenTold<Width, Height, false>(set, screen);
}

using Cut = Result<ScreenCut> (*)(const TileSet&, const screen::ScreenData&);

// One cut for each tile size, at [(width - 1) * MaxTileSide + height - 1].
template <std::size_t... Sizes>
constexpr std::array<Cut, sizeof...(Sizes)> CutsOfEverySize(std::index_sequence<Sizes...>)
{
    return {&CutScreen<int(Sizes / MaxTileSide) + 1, int(Sizes % MaxTileSide) + 1>...};
}

constexpr auto Cuts = CutsOfEverySize(std::make_index_sequence<MaxTileSide * MaxTileSide>());

}  // namespace

Result<ScreenCut> MapFromScreen(const TileSet& set, const screen::ScreenData& screen)
{
    return Cuts[std::size_t((set.TileWidth - 1) * MaxTileSide + set.TileHeight - 1)](set, screen);
}

}  // namespace tiles
