// Writes the example projects that ship with the editor at build time, each made by the
// editor's own core as its tools and its Import picture would make it, so that every
// example opens in the version it ships with.
// Usage: mosaikon_make_examples FOLDER ROSE.png LOGO.png
#include "core/charset/StarterFont.h"
#include "core/formats/FileFormats.h"
#include "core/formats/ProjectFile.h"
#include "core/reduction/PictureReduction.h"
#include "core/screen/ScreenText.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileMapping.h"
#include "files/FileBytes.h"
#include "picture/Png.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using screen::Cell;
using screen::ScreenData;
using screentools::Brush;
using screentools::Content;

// Palette indexes: luminance * 16 + hue.
constexpr std::uint8_t Black = 0;
// Luminance 7 and hue 1 give 7 * 16 + 1 = 113; DarkBlue is 2 * 16 + 6 = 38.
constexpr std::uint8_t White = 113;
constexpr std::uint8_t DarkBlue = 38;
constexpr std::uint8_t Yellow = 119;
constexpr std::uint8_t Cyan = 99;
constexpr std::uint8_t Green = 85;
constexpr std::uint8_t Brown = 41;
constexpr std::uint8_t Red = 66;
constexpr std::uint8_t SkyBlue = 109;

// The starter font's line characters, and its solid and checkered blocks.
constexpr std::uint8_t LineAcross = 64;
constexpr std::uint8_t LineDown = 93;
constexpr std::uint8_t CornerTopLeft = 112;
constexpr std::uint8_t CornerTopRight = 110;
constexpr std::uint8_t CornerBottomLeft = 109;
constexpr std::uint8_t CornerBottomRight = 125;
constexpr std::uint8_t Space = 32;
constexpr std::uint8_t Checkered = 102;
constexpr std::uint8_t Solid = 160;
// Letters that serve as pictures in LevelTiles: H makes the ladder tile and O the coin.
constexpr std::uint8_t LetterH = 72;
constexpr std::uint8_t LetterO = 15;

// Writes character and colour together for each cell of the patch. The cells must lie on the
// screen, as no bounds are checked here.
void Apply(ScreenData& screen, const screentools::Patch& patch)
{
    for (const screentools::CellWrite& write : patch) {
        screen.ScreenCodes[std::size_t(screen.Index(write.At))] = write.What.Code;
        screen.ColorCodes[std::size_t(screen.Index(write.At))] = write.What.Color;
    }
}

// The 3 x 3 region a user copies to cut frames from: the line characters round a space.
Brush LineFrame(std::uint8_t color)
{
    // Row by row from the top left, the order in which the brush takes its cells; the space is the
    // middle one.
    const std::uint8_t codes[] = {CornerTopLeft, LineAcross,       CornerTopRight, LineDown,         Space,
                                  LineDown,      CornerBottomLeft, LineAcross,     CornerBottomRight};
    Brush brush{.Width = 3, .Height = 3, .Cells = {}};
    for (const std::uint8_t code : codes)
        brush.Cells.push_back({code, color});
    return brush;
}

void DrawFrame(ScreenData& screen, Cell from, Cell to, std::uint8_t color)
{
    // The patch is worked out in full from the screen as it stands, and only then written to it.
    Apply(screen, screentools::Framed(screentools::ScreenGrid(screen), from, to, LineFrame(color), true));
}

// Typed as the Text tool types, the line centred on the row.
void TypeCentred(ScreenData& screen, int row, const std::u32string& text, std::uint8_t color)
{
    const screentools::ScreenGrid grid(screen);
    // The result is used without a test, so `text` has to be one that BrushOfText can turn into a
    // brush.
    const Brush brush = *screentext::BrushOfText(text, color, grid);
    // On a screen 40 wide, a brush of 13 starts at column (40 - 13) / 2 = 13 and leaves 14 cells
    // to its right: an odd cell goes to the right.
    Apply(screen, screentools::Stamped(grid, brush, {(screen.Width - brush.Width) / 2, row}, {}));
}

project::ProjectScreen TitleScreen()
{
    ScreenData screen = screen::BlankScreen(screen::ColumnCount, screen::RowCount, Space, White, DarkBlue);
    screen.Display.Border = DarkBlue;
    // Later patches overwrite earlier ones, so the frames go down before the words that stand
    // inside them.
    DrawFrame(screen, {0, 0}, {39, 24}, Yellow);
    DrawFrame(screen, {8, 3}, {31, 7}, Cyan);
    TypeCentred(screen, 5, U"M O S A I K O N", White);
    TypeCentred(screen, 10, U"A title screen in Standard mode", White);
    TypeCentred(screen, 13, U"The frames: Tools > Frame,", Cyan);
    TypeCentred(screen, 14, U"each a drag over a copied", Cyan);
    TypeCentred(screen, 15, U"3 x 3 region of line characters", Cyan);
    TypeCentred(screen, 17, U"The words: Tools > Text", Cyan);
    TypeCentred(screen, 21, U"PRESS ANY KEY", Yellow);
    return {"Title screen: two frames and text in the starter font, in Standard", screen};
}

// A tile of 2 x 2 cells, all of one character and colour.
void AddTile(tiles::TileSet& set, std::uint8_t code, std::uint8_t color)
{
    // Appends to the end of the set, so a tile's number is the count of tiles added before it.
    for (std::size_t cell = 0; cell < set.CellsPerTile(); ++cell) {
        set.Codes.push_back(code);
        set.ColorCodes.push_back(color);
    }
}

// Tile numbers, which must keep the order of the AddTile calls in LevelTiles. The enum is unscoped
// so that a name can be stored in a map as its number without a cast.
enum LevelTile : std::uint8_t { Sky, Ground, Brick, Ladder, Coin };

tiles::TileSet LevelTiles()
{
    tiles::TileSet set;
    AddTile(set, Space, White);
    AddTile(set, Checkered, Green);
    AddTile(set, Solid, Red);
    AddTile(set, LetterH, Brown);
    AddTile(set, LetterO, Yellow);
    // What a game's code tests: 1 stands on, 2 climbs, 3 collects.
    set.Materials[Checkered] = 1;
    // Materials are indexed by character code, not by tile number, so a material belongs to a
    // character wherever it is used.
    set.Materials[Solid] = 1;
    set.Materials[LetterH] = 2;
    set.Materials[LetterO] = 3;
    return set;
}

// Both ends are included: from 6 to 13 places 8 tiles. What stood there before is replaced.
void PlaceRow(tiles::TileMap& map, int row, int from, int to, LevelTile tile)
{
    for (int column = from; column <= to; ++column)
        map.Tiles[map.Index(column, row)] = tile;
}

// Three screens wide: ground with gaps, brick platforms, ladders up to them and coins.
tiles::TileMap LevelMap()
{
    // 60 x 12 tiles of 2 x 2 cells expand to 120 x 24 cells.
    tiles::TileMap map = tiles::BlankMap(60, 12, Sky);
    // The ground leaves columns 18 to 20 and 40 to 42 open, two gaps of three tiles each.
    PlaceRow(map, 11, 0, 17, Ground);
    PlaceRow(map, 11, 21, 39, Ground);
    PlaceRow(map, 11, 43, 59, Ground);
    PlaceRow(map, 7, 6, 13, Brick);
    PlaceRow(map, 4, 24, 31, Brick);
    PlaceRow(map, 7, 46, 54, Brick);
    // Each ladder fills the rows between a platform and the ground in row 11, under an end tile of
    // the platform: here column 6, the left end of the bricks in row 7.
    for (int row = 8; row <= 10; ++row)
        map.Tiles[map.Index(6, row)] = Ladder;
    // Column 31 is the right end of the higher platform in row 4, so this ladder needs six tiles
    // instead of three.
    for (int row = 5; row <= 10; ++row)
        map.Tiles[map.Index(31, row)] = Ladder;
    for (int row = 8; row <= 10; ++row)
        map.Tiles[map.Index(54, row)] = Ladder;
    // The first two rows of coins lie directly above a platform, the third directly above the
    // ground beneath the last platform. Columns 48 to 52 stay clear of the ladder in column 54.
    PlaceRow(map, 6, 8, 12, Coin);
    PlaceRow(map, 3, 25, 29, Coin);
    PlaceRow(map, 10, 48, 52, Coin);
    return map;
}

// The parts common to every example; tiles and screens are left for the caller to add.
project::Project ProjectOf(const charset::Bytes& set, const std::string& setName)
{
    project::Project made;
    made.Set = set;
    made.SetName = setName;
    made.ExportAddress = "3000";
    return made;
}

project::Project TileLevel()
{
    project::Project level = ProjectOf(StarterFont(), "Starter font");
    // Set before the map is expanded below, because ExpandMap reads the tiles from the project.
    level.Tiles = LevelTiles();
    const tiles::TileMap map = LevelMap();
    screen::DisplaySettings display = screen::StartDisplay(SkyBlue);
    display.Border = Black;
    // The screen takes both the expanded cells and the map they came from, so the two must be made
    // from the same `map`.
    level.Screens.push_back({"Level: a map of 2 x 2 tiles; Tiles > Show materials marks ground 1, ladders 2, coins 3",
                             tiles::ExpandMap(level.Tiles, map, SkyBlue, display), map});
    return level;
}

Result<reduction::Reduced> Imported(const std::string& path, const reduction::Settings& settings)
{
    // A file that can't be read throws IoError, while one that can't be decoded comes back as a
    // failed Result; main handles both. At most LargestFile bytes are read.
    const Result<pixels::Image> picture = png::DecodePng(filebytes::ReadFilePrefix(path, formats::LargestFile));
    if (!picture)
        return Result<reduction::Reduced>::Failure(path + ": " + picture.error());
    return reduction::ReducePicture(*picture, settings);
}

Result<project::Project> ImportedProject(const std::string& path, const reduction::Settings& settings,
                                         const std::string& name)
{
    const Result<reduction::Reduced> reduced = Imported(path, settings);
    if (!reduced)
        return Result<project::Project>::Failure(reduced.error());
    // The reduced screen's codes refer to the characters made along with it, so it has to travel
    // with that set and not with the starter font.
    project::Project imported = ProjectOf(reduced->Set, "Imported");
    imported.Screens.push_back({name, reduced->Screen});
    return imported;
}

project::Project OneScreen(project::ProjectScreen screen)
{
    project::Project made = ProjectOf(StarterFont(), "Starter font");
    made.Screens.push_back(std::move(screen));
    return made;
}

void Write(const std::string& path, const project::Project& example)
{
    // The whole project is turned into bytes before the file is touched, and the replacement is
    // atomic, so a failed write does not leave half an example under this name.
    filebytes::WriteFileAtomically(path, project::WriteProject(example));
}

}  // namespace

int main(int argc, char* argv[])
{
    // The program's own name counts as one of the four. Wrong usage exits with 2, a failed picture
    // or file with 1.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER ROSE.png LOGO.png\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    try {
        // Both pictures are imported before the first write, so a bad one stops the run with the
        // folder still untouched.
        const Result<project::Project> logo =
            ImportedProject(argv[3], {.Mode = screen::DisplayMode::Multicolour, .Characters = 128},
                            "Logo: a picture imported in Multicolour within 128 characters, four colours a cell");
        const Result<project::Project> rose =
            ImportedProject(argv[2],
                            {.Mode = screen::DisplayMode::Multicolour,
                             .Characters = 192,
                             .Dithering = dither::Dithering::FloydSteinberg},
                            "Picture: a photo imported within a budget of 192 characters, dithered");
        if (!logo || !rose) {
            // When both imports failed, the logo's error is the one printed.
            std::fprintf(stderr, "%s: %s\n", argv[0], (!logo ? logo : rose).error().c_str());
            return 1;
        }
        // Each example is a write of its own: if a later one throws, those before it stay in the
        // folder. The folder is not created here.
        Write(folder + "/framed-title.mosaikon", OneScreen(TitleScreen()));
        Write(folder + "/multicolour-logo.mosaikon", *logo);
        Write(folder + "/picture-within-a-budget.mosaikon", *rose);
        Write(folder + "/tile-level.mosaikon", TileLevel());
    } catch (const IoError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.text().c_str());
        return 1;
    }
    return 0;
}
