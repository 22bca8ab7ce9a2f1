/*
 * The code makes a runnable file by copying a ready viewer's bytes, growing the copy to its final
 * size and writing data over it at the machine addresses the viewer reserves. Both kinds of
 * program are measured against the memory first and refused with a message before a byte is laid
 * out. A slideshow's path runs from DistinctSets through Fits to SetAddress, and a single screen
 * takes it as a show of one. Place does not check bounds, so the file must have its full size
 * before the first write.
 */
#include "core/exports/RunnablePrg.h"

#include "core/formats/FileFormats.h"
#include "viewer/MapViewerProgram.h"
#include "viewer/ViewerProgram.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <tuple>

namespace runnable {

namespace {

constexpr std::uint8_t SheetInk = 0x00;
constexpr std::uint8_t SheetGround = 0x71;
constexpr std::uint8_t BlankCode = 32;
constexpr int SheetSide = 16;
// A slide's colours, codes and background in the program, and its mode's bits and
// colours in the viewer's table.
constexpr int SlideSize = 2 * screen::CellCount + 1;
// This must equal the number of bytes BuildSlideshowPrg places for a slide's settings, and
// MaxSlideCount divides by it. The record of slide 2 starts 12 bytes into the table.
constexpr int SettingsSize = 6;

// Both viewers load at BASIC's start, after their load address.
constexpr std::uint16_t BasicStart = *formats::FormatOf(formats::Format::Runnable).ScreenLoadAddress;
// A viewer's first two bytes are its load address, low byte first. FileOffset counts from
// BasicStart past those two bytes, so a viewer assembled elsewhere would have its data written to
// the wrong places.
static_assert((viewer::Program[0] | viewer::Program[1] << 8) == BasicStart);
static_assert((mapviewer::Program[0] | mapviewer::Program[1] << 8) == BasicStart);
// Where BASIC's memory ends on a Plus/4, under the machine's I/O.
constexpr int MemoryTop = 0xFD00;

// Where an address of the loaded program sits in the file, after the load address.
std::size_t FileOffset(std::uint16_t address) { return 2 + std::size_t(address - BasicStart); }

// The file must already reach past the last byte written, since the copy neither grows it nor
// checks its end.
template <typename Bytes>
void Place(std::vector<std::uint8_t>& file, std::uint16_t address, const Bytes& bytes)
{
    std::copy(bytes.begin(), bytes.end(), file.begin() + std::ptrdiff_t(FileOffset(address)));
}

// SetAddress puts later sets one SetSize apart, so they keep to the boundary below as long as this
// is a multiple of SetAlignment.
constexpr int SetSize = int(std::tuple_size_v<charset::Bytes>);
// 256 characters need their set on a 2 KB boundary.
constexpr int SetAlignment = 0x800;

// The sets of a slideshow, each once in the order the slides first show it, and the
// number of each slide's among them.
struct SlideSets {
    std::vector<const charset::Bytes*> Sets;
    std::vector<std::size_t> SetOfSlide;
};

// Sets are compared by their bytes, so two copies of one set count as one. Slides in sets A, B, A
// give Sets {A, B} and SetOfSlide {0, 1, 0}. The result borrows the slides' pointers and must not
// outlive the sets.
SlideSets DistinctSets(std::span<const Slide> slides)
{
    SlideSets sets;
    for (const Slide& slide : slides) {
        const auto known =
            std::ranges::find_if(sets.Sets, [&](const charset::Bytes* set) { return *set == *slide.Set; });
        // For a new set the search ends at end(), whose distance is the index the push below will
        // give it. The number is taken first because that push may invalidate the iterator.
        sets.SetOfSlide.push_back(std::size_t(known - sets.Sets.begin()));
        if (known == sets.Sets.end())
            sets.Sets.push_back(slide.Set);
    }
    return sets;
}

// Where the sets after the first lie: from the first 2 KB boundary after `count` slides.
int OtherSetsAddress(int count)
{
    // Adding the alignment less one before the division rounds up and leaves an exact boundary as
    // it is. Three slides of 2001 bytes from $2000 end at $3773, so the other sets start at $3800.
    return (viewer::SlidesAddress + count * SlideSize + SetAlignment - 1) / SetAlignment * SetAlignment;
}

int SetAddress(int count, std::size_t number)
{
    // The first set has its fixed place inside the viewer. A number equal to the count of sets
    // gives the address just past the last one, which EndAddress relies on.
    return number == 0 ? viewer::FontAddress : OtherSetsAddress(count) + int(number - 1) * SetSize;
}

// The address after a program of `count` slides in `sets` sets; it may lie past the
// machine's memory.
int EndAddress(int count, int sets)
{
    // A lone set lies before the slides, so the program ends with the last slide and needs no
    // rounding. Three slides end at $3773 in one set and at $4000 in two.
    return sets == 1 ? viewer::SlidesAddress + count * SlideSize : SetAddress(count, std::size_t(sets));
}

// The size of the program file of `count` slides in `sets` sets.
std::size_t FileSize(int count, int sets) { return 2 + std::size_t(EndAddress(count, sets) - BasicStart); }

// The first limit is the viewer's settings table, the second the memory. A show that passes has
// its addresses below $FD00, so the casts to 16 bits in BuildSlideshowPrg lose nothing.
bool Fits(int count, int sets) { return count <= MaxSlideCount() && EndAddress(count, sets) <= MemoryTop; }

// The count goes down from the table's limit until it fits; 0 means that so many sets leave no
// room for even one slide.
int MostSlides(int sets)
{
    int count = MaxSlideCount();
    while (count > 0 && !Fits(count, sets))
        --count;
    return count;
}

std::string InSets(int sets) { return sets == 1 ? "" : " in " + std::to_string(sets) + " sets"; }

// The sizes of a slideshow too big and of the biggest there is room for in as many sets,
// or, when no slideshow of that many sets fits, in the most sets that do.
std::string TooBigMessage(int count, int sets)
{
    int roomSets = sets;
    // A show of n different sets has at least n slides, so a number of sets that leaves room for
    // fewer slides than that cannot occur. Where memory is the limit, 20 sets leave room for 8
    // slides, and the loop goes down to 14 sets, which hold 14.
    while (MostSlides(roomSets) < roomSets)
        --roomSets;
    const int most = MostSlides(roomSets);
    return "A slideshow of " + std::to_string(count) + " screens" + InSets(sets) + " would be a program of " +
        std::to_string(FileSize(count, sets)) + " bytes, and the machine's memory holds one of at most " +
        std::to_string(FileSize(most, roomSets)) + " bytes: " + std::to_string(most) + " screens of 40 x 25" +
        InSets(roomSets) + ".";
}

// The map viewer's bytes of tiles and map: the set's tiles and a blank one, codes then
// colours, and a byte for each tile of the map.
std::size_t MapViewerDataSize(const tiles::TileSet& tileSet, const tiles::TileMap& map)
{
    // Ten tiles of 2 x 2 and a map of 20 x 10 take 2 * 11 * 4 + 200 = 288 bytes. BuildMapViewerPrg
    // lays its blocks out by the same sum, so the two must change together.
    return 2 * std::size_t(tileSet.TileCount() + 1) * tileSet.CellsPerTile() + std::size_t(map.TileCount());
}

// The low byte comes first, as the machine's processor reads addresses: $2058 becomes $58, $20.
// Bits above the sixteenth are dropped.
std::array<std::uint8_t, 2> Word(std::size_t value) { return {std::uint8_t(value & 0xFF), std::uint8_t(value >> 8)}; }

}  // namespace

// Standard leaves the switch for the last return, which also serves a value outside the enum.
// Multicolour's $90 is bit 7 with bit 4, so it keeps 256 characters.
ModeBits BitsOf(screen::DisplayMode mode)
{
    switch (mode) {
    case screen::DisplayMode::Reverse: return {.Ff06 = 0x00, .Ff07 = 0x00};
    case screen::DisplayMode::Multicolour: return {.Ff06 = 0x00, .Ff07 = 0x90};
    case screen::DisplayMode::ExtendedBackground: return {.Ff06 = 0x40, .Ff07 = 0x80};
    case screen::DisplayMode::Standard: break;
    }
    return {.Ff06 = 0x00, .Ff07 = 0x80};
}

std::string_view ModeName(screen::DisplayMode mode)
{
    switch (mode) {
    case screen::DisplayMode::Reverse: return "Reverse (128 characters, codes 128-255 reversed)";
    case screen::DisplayMode::Multicolour: return "Multicolour (cells whose colour has bit 3 set)";
    case screen::DisplayMode::ExtendedBackground: return "Extended background (characters 0-63)";
    case screen::DisplayMode::Standard: break;
    }
    return "Standard (256 characters)";
}

// The limit is the number of whole settings records the viewer has room for; the memory is a
// separate test in Fits.
int MaxSlideCount() { return (viewer::SettingsEndAddress - viewer::SettingsAddress) / SettingsSize; }

std::vector<std::uint8_t> BuildRunnablePrg(const charset::Bytes& set, const screen::ScreenData& screen)
{
    // The result is taken without a test, so the caller must pass a screen of 40 x 25.
    return *BuildSlideshowPrg(set, std::span(&screen, 1));
}

Result<std::vector<std::uint8_t>> BuildSlideshowPrg(std::span<const Slide> slides)
{
    using Program = Result<std::vector<std::uint8_t>>;
    // Without slides there are no sets, and EndAddress(0, 0) would give the font's address,
    // cutting the viewer off there.
    if (slides.empty())
        return Program::Failure("A slideshow needs a screen of 40 x 25.");
    // Place copies a screen's whole arrays, so one larger than the machine's would run over the
    // bytes laid after it.
    for (const Slide& slide : slides)
        if (!slide.Screen->IsMachineSize())
            return Program::Failure("A slideshow shows screens of 40 x 25, and one is " +
                                    std::to_string(slide.Screen->Width) + " x " + std::to_string(slide.Screen->Height) +
                                    ".");
    const SlideSets sets = DistinctSets(slides);
    const int count = int(slides.size());
    const int setCount = int(sets.Sets.size());
    if (!Fits(count, setCount))
        return Program::Failure(TooBigMessage(count, setCount));
    std::vector<std::uint8_t> file(viewer::Program.begin(), viewer::Program.end());
    // The bytes this adds are zero, and the gap between the last slide and the second set's
    // boundary stays so.
    file.resize(FileSize(count, setCount));
    for (std::size_t set = 0; set < sets.Sets.size(); ++set)
        Place(file, std::uint16_t(SetAddress(count, set)), *sets.Sets[set]);
    // The slides take 2001 bytes each, so no more than 28 fit between $2000 and $FD00 and the
    // count fits a byte.
    file[FileOffset(viewer::SlideCountAddress)] = std::uint8_t(count);
    for (int slide = 0; slide < count; ++slide) {
        const screen::ScreenData& screen = *slides[std::size_t(slide)].Screen;
        // A slide is 1000 colours, 1000 codes and its background byte, with no padding: slide 1
        // starts at $27D1.
        const auto at = std::uint16_t(viewer::SlidesAddress + slide * SlideSize);
        Place(file, at, screen.ColorCodes);
        Place(file, std::uint16_t(at + screen::CellCount), screen.ScreenCodes);
        file[FileOffset(std::uint16_t(at + 2 * screen::CellCount))] = screen.BackColor;
        const ModeBits bits = BitsOf(screen.Display.Mode);
        const screen::DisplaySettings& display = screen.Display;
        Place(file, std::uint16_t(viewer::SettingsAddress + slide * SettingsSize),
              std::array{bits.Ff06, bits.Ff07, display.Multicolour1, display.Multicolour2, display.Background3,
                         display.Border});
        // The high byte is enough because the sets lie on 2 KB boundaries: $3800 is stored as $38.
        // Slides that share a set get the same byte.
        file[FileOffset(std::uint16_t(viewer::SlideFontsAddress + slide))] =
            std::uint8_t(SetAddress(count, sets.SetOfSlide[std::size_t(slide)]) >> 8);
    }
    return file;
}

Result<std::vector<std::uint8_t>> BuildSlideshowPrg(const charset::Bytes& set,
                                                    std::span<const screen::ScreenData> screens)
{
    std::vector<Slide> slides;
    // The loop must go by reference, since the slides keep the addresses of the caller's screens
    // and a copy would be gone after its turn.
    for (const screen::ScreenData& screen : screens)
        slides.push_back({.Set = &set, .Screen = &screen});
    return BuildSlideshowPrg(slides);
}

int MapViewerRoom() { return MemoryTop - mapviewer::DataAddress; }

Result<std::vector<std::uint8_t>> BuildMapViewerPrg(const charset::Bytes& set, const tiles::TileSet& tileSet,
                                                    const tiles::TileMap& map, std::uint8_t backColor,
                                                    const screen::DisplaySettings& display)
{
    using Program = Result<std::vector<std::uint8_t>>;
    const std::size_t dataSize = MapViewerDataSize(tileSet, map);
    // This test comes before the addresses are worked out, so those below fit 16 bits.
    if (dataSize > std::size_t(MapViewerRoom()))
        return Program::Failure("A map of " + std::to_string(map.Width) + " x " + std::to_string(map.Height) +
                                " tiles of " + std::to_string(tileSet.TileWidth) + " x " +
                                std::to_string(tileSet.TileHeight) + " cells needs " + std::to_string(dataSize) +
                                " bytes with its tiles, and the machine's memory holds at most " +
                                std::to_string(MapViewerRoom()) + " bytes of them.");
    const int cellWidth = map.Width * tileSet.TileWidth;
    const int cellHeight = map.Height * tileSet.TileHeight;
    const int viewWidth = std::min(cellWidth, screen::ColumnCount);
    const int viewHeight = std::min(cellHeight, screen::RowCount);
    const std::size_t tileCells = tileSet.CellsPerTile();
    const std::size_t codesSize = std::size_t(tileSet.TileCount() + 1) * tileCells;
    // The codes come first, then as many colours, then the map. Ten tiles of 2 x 2 make 44 codes
    // with the blank tile: the colours start at $202C and the map at $2058.
    const std::size_t mapAddress = mapviewer::DataAddress + 2 * codesSize;

    std::vector<std::uint8_t> file(mapviewer::Program.begin(), mapviewer::Program.end());
    file.resize(FileOffset(mapviewer::DataAddress) + dataSize);
    Place(file, mapviewer::FontAddress, set);
    const ModeBits bits = BitsOf(display.Mode);
    // These are the viewer's settings by position, with unset entries zero. The background loses
    // bit 7, so $F1 is stored as $71.
    std::array<std::uint8_t, mapviewer::SettingsEndAddress - mapviewer::SettingsAddress> settings{
        bits.Ff06,
        bits.Ff07,
        display.Multicolour1,
        display.Multicolour2,
        display.Background3,
        display.Border,
        std::uint8_t(backColor & 0x7F),
        std::uint8_t(tileSet.TileWidth),
        std::uint8_t(tileSet.TileHeight),
        std::uint8_t(viewWidth),
        std::uint8_t(viewHeight)};
    // Eleven is the number of single bytes given above; a byte added there must move this start
    // too.
    auto field = settings.begin() + 11;
    // The two differences are how far the window can move. A map of 60 x 20 cells has a window of
    // 40 x 20, so it scrolls 20 columns and 0 rows.
    for (const std::size_t value : {std::size_t(map.Width), std::size_t(cellWidth - viewWidth),
                                    std::size_t(cellHeight - viewHeight), codesSize, mapAddress})
        field = std::ranges::copy(Word(value), field).out;
    // Bounded by the array too, which a tile of at most MaxTileSide rows never reaches,
    // so that the optimiser sees every write land inside it.
    const auto rowsAt = std::size_t(field - settings.begin());
    // An entry is the offset of a row's first cell within its tile: 0, 3, 6 for a tile of 3 x 3.
    for (std::size_t row = 0; row < std::size_t(tileSet.TileHeight) && rowsAt + row < settings.size(); ++row)
        settings[rowsAt + row] = std::uint8_t(row * std::size_t(tileSet.TileWidth));
    Place(file, mapviewer::SettingsAddress, settings);

    std::array<std::uint8_t, tiles::MaxTileCount> tileLow{};
    std::array<std::uint8_t, tiles::MaxTileCount> tileHigh{};
    // The tables cover the tile numbers up to MaxTileCount, and min sends those past the set to
    // the blank tile after the last. With ten tiles of 2 x 2, entry 10 and those after it hold
    // $2028.
    for (int tile = 0; tile < tiles::MaxTileCount; ++tile) {
        const std::size_t address =
            mapviewer::DataAddress + std::size_t(std::min(tile, tileSet.TileCount())) * tileCells;
        tileLow[std::size_t(tile)] = Word(address)[0];
        tileHigh[std::size_t(tile)] = Word(address)[1];
    }
    Place(file, mapviewer::TileLowAddress, tileLow);
    Place(file, mapviewer::TileHighAddress, tileHigh);

    // The fill makes the blank tile: the loop below stops before the last tileCells entries, which
    // keep the blank code and colour 0.
    std::vector<std::uint8_t> codes(codesSize, tiles::BlankCode);
    std::vector<std::uint8_t> colours(codesSize, 0);
    for (std::size_t cell = 0; cell < std::size_t(tileSet.TileCount()) * tileCells; ++cell) {
        codes[cell] = tileSet.Codes[cell];
        colours[cell] = tileSet.ShownColor(cell);
    }
    Place(file, mapviewer::DataAddress, codes);
    Place(file, std::uint16_t(mapviewer::DataAddress + codesSize), colours);
    Place(file, std::uint16_t(mapAddress), map.Tiles);
    return file;
}

screen::ScreenData CharSetSheetScreen()
{
    screen::ScreenData sheet;
    screen::SetBackColor(sheet, SheetGround);
    std::ranges::fill(sheet.ColorCodes, SheetGround);
    std::ranges::fill(sheet.ScreenCodes, BlankCode);
    const int left = (screen::ColumnCount - SheetSide) / 2;
    const int top = (screen::RowCount - SheetSide) / 2;
    for (int code = 0; code < charset::CharCount; ++code) {
        // The grid starts at column 12 and row 4, with five rows left below it. Code 35 is in its
        // column 3 and row 2, so it lands at column 15, row 6.
        const auto cell = std::size_t(sheet.Index(left + code % SheetSide, top + code / SheetSide));
        sheet.ScreenCodes[cell] = std::uint8_t(code);
        sheet.ColorCodes[cell] = SheetInk;
    }
    return sheet;
}

}  // namespace runnable
