/*
 * Holds the project reader and writer to files spelled out byte by byte and to the same projects
 * built as values. The helpers nest: numbers and texts make payloads, payloads make chunks, and
 * chunks between a header and an end chunk make a file. In the tiny file the set's chunk lies at
 * byte 12, the screen's at 2081 and the end's at 2106. These offsets recur in the expected
 * messages, so a payload that changes its length moves the numbers in many rows. Random contents
 * come from fixed seeds, so each run tests the same projects.
 */
#include "core/formats/ProjectFile.h"

#include "core/base/FileFormatError.h"
#include "core/formats/ProjectTiles.h"

#include <QByteArray>
#include <QTest>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

QByteArray AsQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

Bytes FromQBytes(const QByteArray& bytes) { return Bytes(bytes.begin(), bytes.end()); }

// Little-endian numbers, texts with their length and chunks, spelled out as the manual
// page lays them out, so that a test's file is built apart from the writer.
void Number(Bytes& bytes, std::uint32_t value, int size)
{
    // The lowest byte goes first: 1025 in two bytes is 01 04. The value has 32 bits, so size is at
    // most 4.
    for (int i = 0; i < size; ++i)
        bytes.push_back(std::uint8_t(value >> (8 * i)));
}

// The length takes four bytes and counts bytes, not letters; no terminator follows. "A" takes 5
// bytes and "3000" takes 8.
void Text(Bytes& bytes, const std::string& text)
{
    Number(bytes, std::uint32_t(text.size()), 4);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

Bytes Header(int version)
{
    // The magic, the version and two zero bytes make 12 bytes, so the first chunk of a file lies
    // at byte 12.
    Bytes bytes{'M', 'O', 'S', 'A', 'I', 'K', 'O', 'N'};
    Number(bytes, std::uint32_t(version), 2);
    Number(bytes, 0, 2);
    return bytes;
}

Bytes Chunk(const std::string& tag, const Bytes& payload)
{
    // The length counts the payload alone, so a chunk takes 8 bytes more than it says. The tag
    // goes in as it is given and must have four characters for the rest to line up.
    Bytes bytes(tag.begin(), tag.end());
    Number(bytes, std::uint32_t(payload.size()), 4);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

// The set of the tiny project: each byte its index's low byte, so a misplaced block shows.
Bytes SetPayload()
{
    Bytes bytes;
    Text(bytes, "A");
    Text(bytes, "3000");
    // With the two texts before it the payload is 5 + 8 + 2048 = 2061 bytes, and its chunk 2069.
    // The pattern starts over every 256 bytes.
    for (std::size_t i = 0; i < charset::SetSize; ++i)
        bytes.push_back(std::uint8_t(i));
    return bytes;
}

// A screen chunk's payload of 1 x 1 cells unless told: the name, the size, the display
// settings (mode, multicolour 1, multicolour 2, background 3, border), the background,
// then the screen codes and the colour codes.
Bytes ScreenPayload(int width = 1, int height = 1, Bytes settings = {2, 10, 20, 30, 40}, std::size_t codes = 2)
{
    // One cell gives 5 bytes of name, 4 of size, 5 of settings, 1 of background and 2 of codes, 17
    // in all. The number of codes is a parameter of its own, not worked out from the size, so that
    // a test can make the two disagree.
    Bytes bytes;
    Text(bytes, "S");
    Number(bytes, std::uint32_t(width), 2);
    Number(bytes, std::uint32_t(height), 2);
    bytes.insert(bytes.end(), settings.begin(), settings.end());
    bytes.push_back(113);
    // The values count up from $A0, so in the 1 x 1 screen the screen code is $A0 and the colour
    // code $A1. Swapping the two blocks would show.
    for (std::size_t i = 0; i < codes; ++i)
        bytes.push_back(std::uint8_t(0xA0 + i));
    return bytes;
}

// A tile set chunk's payload: version, tile width and height, colouring, the count, each
// tile's codes then colours, the characters' colours and their materials. The tiles are
// 2 x 1 unless told: 1 2 in colours 3 4, and 5 6 in 7 8; character c has colour c / 2
// and material c % 16.
Bytes TileSetPayload(Bytes fields = {1, 2, 1, 0, 2, 0}, Bytes tiles = {1, 2, 3, 4, 5, 6, 7, 8},
                     std::uint8_t lastMaterial = 15)
{
    // The count of tiles is the last two of the fields, low byte first, and is not checked against
    // the tiles given. By default the payload has 6 + 8 + 512 = 526 bytes.
    Bytes bytes = fields;
    bytes.insert(bytes.end(), tiles.begin(), tiles.end());
    for (int character = 0; character < 256; ++character)
        bytes.push_back(std::uint8_t(character / 2));
    for (int character = 0; character < 256; ++character)
        bytes.push_back(character == 255 ? lastMaterial : std::uint8_t(character % 16));
    return bytes;
}

// A map chunk's payload: version, width and height in tiles, the tile numbers.
Bytes MapPayload(int width, int height, Bytes tiles, std::uint8_t version = 1)
{
    // The tiles are taken as given, whatever the size says, so a map can be made too long on
    // purpose. Two tiles give 5 + 2 = 7 bytes.
    Bytes bytes{version};
    Number(bytes, std::uint32_t(width), 2);
    Number(bytes, std::uint32_t(height), 2);
    bytes.insert(bytes.end(), tiles.begin(), tiles.end());
    return bytes;
}

// The screen chunk of a map of 2 x 1 tiles, 1 then 0, named M: the cells an older
// Mosaikon shows, 5 6 1 2 in 7 8 3 4, on background 113 in Multicolour.
Bytes MapScreenPayload()
{
    // Tile 1 comes first in the map, so its codes 5 6 stand before the 1 2 of tile 0, and likewise
    // their colours. The payload has 5 + 4 + 14 = 23 bytes.
    Bytes bytes;
    Text(bytes, "M");
    Number(bytes, 4, 2);
    Number(bytes, 1, 2);
    bytes.insert(bytes.end(), {2, 10, 20, 30, 40, 113, 5, 6, 1, 2, 7, 8, 3, 4});
    return bytes;
}

// An animation chunk's payload: version, the name, looping, set, width and height, the
// frame count, and each frame of 2 x 1 cells: its time, display settings, background,
// codes and colours. Frame f stays f + 1 TV frames, in Standard, codes f, f + 1 in
// colours 8, 9.
Bytes AnimationPayload(std::uint8_t loop = 2, int frames = 2, Bytes fields = {}, std::uint8_t version = 1)
{
    // The part before the frames takes 1 + 7 + 1 + 2 + 2 + 2 + 4 = 19 bytes, with the set's number
    // at offset 9 and the first frame's time at offset 19. Tests that alter single bytes count on
    // these places.
    Bytes bytes{version};
    Text(bytes, "Run");
    bytes.push_back(loop);
    Number(bytes, 0, 2);
    Number(bytes, 2, 2);
    Number(bytes, 1, 2);
    Number(bytes, std::uint32_t(frames), 4);
    for (int frame = 0; frame < frames; ++frame) {
        // A frame of two cells takes 2 bytes of time and 10 more, so two frames take 24.
        Number(bytes, std::uint32_t(frame + 1), 2);
        bytes.insert(bytes.end(), {0, 91, 117, 119, 6, 113, std::uint8_t(frame), std::uint8_t(frame + 1), 8, 9});
    }
    // These bytes come after the last frame, where a correct payload has none; the test of a byte
    // too many uses them.
    bytes.insert(bytes.end(), fields.begin(), fields.end());
    return bytes;
}

// A character cycle chunk's payload: version, the name, first and last code, direction, step.
Bytes CyclePayload(Bytes fields = {10, 13, 2, 4}, std::uint8_t version = 1)
{
    // By default the codes 10 to 13 turn in direction 2, ping-pong, a step every 4 TV frames.
    // Giving fewer fields makes a payload that breaks off early.
    Bytes bytes{version};
    Text(bytes, "Sea");
    bytes.insert(bytes.end(), fields.begin(), fields.end());
    return bytes;
}

// The parts are joined without any check, so files with missing, doubled or misplaced chunks can
// be put together as well.
Bytes Concatenated(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Header, set, one 1 x 1 screen, end: 12 + 2069 + 25 + 8 bytes, the screen's chunk at
// byte 2081 and the end's at 2106.
Bytes TinyFile()
{
    return Concatenated({Header(1), Chunk("CSET", SetPayload()), Chunk("SCRN", ScreenPayload()), Chunk("DONE", {})});
}

// The same project as TinyFile, as a value: the two are compared in both directions, so a change
// in one needs the same change in the other. The projects with maps, animations and a second set
// all start from this one.
project::Project TinyProject()
{
    project::Project tiny;
    for (std::size_t i = 0; i < charset::SetSize; ++i)
        tiny.Set[i] = std::uint8_t(i);
    tiny.SetName = "A";
    tiny.ExportAddress = "3000";
    tiny.Screens.push_back({.Name = "S",
                            .Data = {.Width = 1,
                                     .Height = 1,
                                     .BackColor = 113,
                                     .ColorCodes = {0xA1},
                                     .ScreenCodes = {0xA0},
                                     .Display = {.Mode = screen::DisplayMode::Multicolour,
                                                 .Multicolour1 = 10,
                                                 .Multicolour2 = 20,
                                                 .Background3 = 30,
                                                 .Border = 40}}});
    return tiny;
}

// Draws from the caller's generator, so successive screens differ while the whole sequence stays
// the same from run to run. The order of the draws is part of that sequence.
screen::ScreenData RandomScreen(std::mt19937& random, int width, int height, screen::DisplayMode mode)
{
    std::uniform_int_distribution<int> byte(0, 255);
    // Display colours stay within the palette's 0 to 127, since a file with a border of 128 is
    // refused. Screen codes, colour codes and the background may be any byte.
    std::uniform_int_distribution<int> color(0, 127);
    screen::ScreenData data = screen::BlankScreen(width, height, 0, 0, std::uint8_t(byte(random)));
    for (std::size_t i = 0; i < std::size_t(data.CellCount()); ++i) {
        data.ScreenCodes[i] = std::uint8_t(byte(random));
        data.ColorCodes[i] = std::uint8_t(byte(random));
    }
    data.Display = {.Mode = mode,
                    .Multicolour1 = std::uint8_t(color(random)),
                    .Multicolour2 = std::uint8_t(color(random)),
                    .Background3 = std::uint8_t(color(random)),
                    .Border = std::uint8_t(color(random))};
    return data;
}

// The tiny project with an animation of two frames, ping-pong, and a character cycle.
project::Project TinyAnimatedProject()
{
    project::Project tiny = TinyProject();
    animation::Animation run{"Run", {}, animation::Looping::PingPong};
    for (int frame = 0; frame < 2; ++frame) {
        screen::ScreenData data = screen::BlankScreen(2, 1, 0, 0, 113);
        data.ScreenCodes = {std::uint8_t(frame), std::uint8_t(frame + 1)};
        data.ColorCodes = {8, 9};
        // Only the border is set; the mode and the other colours keep their defaults. The
        // comparison with AnimationPayload holds because those defaults are the 0, 91, 117 and 119
        // spelled out there.
        data.Display = {.Border = 6};
        run.Frames.push_back({data, frame + 1});
    }
    // The 0 is the number of the set the animation is shown in, the project's first.
    tiny.Animations.push_back({run, 0});
    tiny.Cycles.push_back({"Sea", 10, 13, animation::Direction::PingPong, 4});
    return tiny;
}

project::Project TinyMapProject()
{
    project::Project tiny = TinyProject();
    tiles::TileSet& set = tiny.Tiles;
    set.TileWidth = 2;
    set.TileHeight = 1;
    // The cells of tile 0 come first, then those of tile 1: tile 0 is 1 2 and tile 1 is 5 6, with
    // their colours in the same order below.
    set.Codes = {1, 2, 5, 6};
    set.ColorCodes = {3, 4, 7, 8};
    for (std::size_t character = 0; character < 256; ++character) {
        set.CharacterColors[character] = std::uint8_t(character / 2);
        set.Materials[character] = std::uint8_t(character % 16);
    }
    // The map starts with the tiny screen's data to take over its display settings and background;
    // its cells are replaced below.
    project::ProjectScreen map{.Name = "M", .Data = tiny.Screens.front().Data};
    map.Map = tiles::TileMap{.Width = 2, .Height = 1, .Tiles = {1, 0}};
    // The plain screen is worked out from the tiles and the map, so both must be complete before
    // this call. It gives the 4 x 1 cells that MapScreenPayload spells out.
    map.Data = project::tilechunks::MapSeenByOlderVersions(set, *map.Map, map.Data);
    tiny.Screens.push_back(map);
    return tiny;
}

// The tiny project with a second set, "B", that a second screen, "T", is shown in.
project::Project TwoSetProject()
{
    project::Project two = TinyProject();
    project::OtherSet second{.Set = {}, .Name = "B", .ExportAddress = "4000"};
    second.Set.fill(0x55);
    two.OtherSets.push_back(second);
    two.Screens.push_back(two.Screens.front());
    two.Screens.back().Name = "T";
    // Sets are numbered from 0 with the project's first set as 0, so 1 means the first entry of
    // OtherSets. Messages to the user count from 1 and would call it set 2.
    two.Screens.back().SetNumber = 1;
    return two;
}

Bytes SecondSetPayload()
{
    // As long as the first set's payload, 2061 bytes, because name and address have the same
    // lengths. The second chunk therefore starts at 2081 and whatever follows it at 4150.
    Bytes bytes;
    Text(bytes, "B");
    Text(bytes, "4000");
    bytes.insert(bytes.end(), charset::SetSize, 0x55);
    return bytes;
}

Bytes SecondScreenPayload()
{
    Bytes bytes = ScreenPayload();
    // Byte 4 is the one letter of the name, right after its four bytes of length.
    bytes[4] = 'T';
    return bytes;
}

project::Project ProjectOfSizes()
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    project::Project result;
    for (std::uint8_t& row : result.Set)
        row = std::uint8_t(byte(random));
    result.SetName = "Zeichensatz Ä";
    result.ExportAddress = "3000";
    using screen::DisplayMode;
    // The screens cover the ends and the middle of what is allowed: a single cell, the machine's
    // 40 x 25, a larger one and a strip of the greatest width. Each has another display mode. An
    // empty name and names with letters outside ASCII test that lengths are counted in bytes.
    result.Screens = {
        {.Name = "", .Data = RandomScreen(random, 1, 1, DisplayMode::Standard)},
        {.Name = "Title", .Data = RandomScreen(random, 40, 25, DisplayMode::Reverse)},
        {.Name = "Karte – groß", .Data = RandomScreen(random, 120, 50, DisplayMode::Multicolour)},
        {.Name = "Strip", .Data = RandomScreen(random, screen::MaxSide, 1, DisplayMode::ExtendedBackground)},
    };
    return result;
}

}  // namespace

// Checks the project file: what it keeps, its layout byte by byte, chunks of newer
// versions kept in place, and every file it refuses with the reason the user reads.
class ProjectFileTest : public QObject {
    Q_OBJECT

private slots:
    void projectRoundTrips();
    void layoutIsTheDocumentedOne();
    void severalSetsAreTheDocumentedLayout();
    void unknownChunksAreWrittenBackInPlace();
    void tilesAndMapsRoundTrip();
    void tileChunksAreTheDocumentedOnes();
    void animationChunksAreTheDocumentedOnes();
    void refusals_data();
    void refusals();
    void projectAtTheBoundsIsWrittenAndRead();
    void projectPastTheBoundsIsNotWritten_data();
    void projectPastTheBoundsIsNotWritten();
};

// Writes a project, reads it back and writes it again. Names, sizes and cells are compared one by
// one before the whole, so that a failure tells which part was lost.
void ProjectFileTest::projectRoundTrips()
{
    const project::Project written = ProjectOfSizes();
    const Bytes file = project::WriteProject(written);
    const project::Project read = project::ReadProject(file);

    QCOMPARE(read.Screens.size(), written.Screens.size());
    for (std::size_t i = 0; i < read.Screens.size(); ++i) {
        QCOMPARE(read.Screens[i].Name, written.Screens[i].Name);
        QCOMPARE(read.Screens[i].Data.Width, written.Screens[i].Data.Width);
        QCOMPARE(read.Screens[i].Data.Height, written.Screens[i].Data.Height);
        QVERIFY(read.Screens[i].Data == written.Screens[i].Data);
    }
    QVERIFY(read == written);
    // Equal projects are not enough: writing what was read must give the same bytes, so opening
    // and saving an unchanged project leaves its file as it was.
    QCOMPARE(AsQBytes(project::WriteProject(read)), AsQBytes(file));
}

// Compares with a file that the writer had no part in. A round trip alone would not notice a
// mistake that reader and writer share.
void ProjectFileTest::layoutIsTheDocumentedOne()
{
    const Bytes file = TinyFile();
    QCOMPARE(file.size(), std::size_t(2114));

    QCOMPARE(AsQBytes(project::WriteProject(TinyProject())), AsQBytes(file));
    QVERIFY(project::ReadProject(file) == TinyProject());
}

void ProjectFileTest::severalSetsAreTheDocumentedLayout()
{
    // Version 2, every set after the first, and the screen's set after the screen it names
    // it for; a screen of the first set names none.
    const Bytes file = Concatenated({Header(2), Chunk("CSET", SetPayload()), Chunk("CSET", SecondSetPayload()),
                                     Chunk("SCRN", ScreenPayload()), Chunk("SCRN", SecondScreenPayload()),
                                     Chunk("USET", {1, 0}), Chunk("DONE", {})});
    // That is 12 + 2 x 2069 + 2 x 25 + 10 + 8; the chunk that names a screen's set has 2 bytes of
    // payload.
    QCOMPARE(file.size(), std::size_t(4218));

    QCOMPARE(AsQBytes(project::WriteProject(TwoSetProject())), AsQBytes(file));
    const project::Project read = project::ReadProject(file);
    QVERIFY(read == TwoSetProject());
    // The same set is reached in two ways, through the screen shown in it and through its number,
    // and both must lead to "B".
    QCOMPARE(project::SetOf(read, read.Screens[1]).front(), std::uint8_t(0x55));
    QCOMPARE(project::SetNameOf(read, 1), std::string("B"));

    // The sets may lie anywhere, as the one set always could.
    const Bytes setsLast = Concatenated(
        {Header(2), Chunk("SCRN", ScreenPayload()), Chunk("SCRN", SecondScreenPayload()), Chunk("USET", {1, 0}),
         Chunk("CSET", SetPayload()), Chunk("CSET", SecondSetPayload()), Chunk("DONE", {})});
    // Here the screen names set 1 before any set has been read, so whether that number exists can
    // be judged only once the whole file is known.
    QVERIFY(project::ReadProject(setsLast) == TwoSetProject());
}

// Splices three chunks of unknown tags into a written file and expects them back with their bytes
// and places. The place is kept as the number of screens before the chunk, not as an offset, so it
// still means something when the project is edited.
void ProjectFileTest::unknownChunksAreWrittenBackInPlace()
{
    project::Project twoScreens = TinyProject();
    twoScreens.Screens.push_back(twoScreens.Screens.front());
    twoScreens.Screens.back().Name = "T";
    const Bytes written = project::WriteProject(twoScreens);
    // Between the set and the first screen, between the screens, and before the end.
    const Bytes future = Chunk("FUTR", {1, 2, 3});
    const Bytes empty = Chunk("note", {});
    const Bytes last = Chunk("LAST", {0xFF});
    // The chunk's header, the name's length, the name, 10 bytes of size, settings and background,
    // and 2 of codes: 25 bytes. The second screen's chunk is just as long.
    const std::size_t screenChunk = 8 + 4 + 1 + 10 + 2;
    // Despite its name this gives everything before the offset, not the byte at it.
    const auto at = [&](std::size_t offset) { return Bytes(written.begin(), written.begin() + long(offset)); };
    // The end chunk takes the last 8 bytes, so the third chunk is slipped in right before it. The
    // first lands at byte 2081, ahead of the first screen, and the second 25 bytes later in the
    // written file.
    const Bytes file =
        Concatenated({at(2081), future, Bytes(written.begin() + 2081, written.begin() + long(2081 + screenChunk)),
                      empty, Bytes(written.begin() + long(2081 + screenChunk), written.end() - 8), last,
                      Bytes(written.end() - 8, written.end())});

    const project::Project read = project::ReadProject(file);
    QCOMPARE(read.Screens.size(), std::size_t(2));
    QCOMPARE(read.Unknown.size(), std::size_t(3));
    QCOMPARE(read.Unknown[0].Bytes, Bytes({1, 2, 3}));
    QCOMPARE(read.Unknown[0].ScreensBefore, std::size_t(0));
    QCOMPARE(std::string(read.Unknown[1].Tag.begin(), read.Unknown[1].Tag.end()), std::string("note"));
    QCOMPARE(read.Unknown[1].ScreensBefore, std::size_t(1));
    QCOMPARE(read.Unknown[2].ScreensBefore, std::size_t(2));
    QCOMPARE(AsQBytes(project::WriteProject(read)), AsQBytes(file));

    // With the second screen gone, what followed it still comes after the last screen.
    project::Project oneScreen = read;
    oneScreen.Screens.pop_back();
    const Bytes shorter = project::WriteProject(oneScreen);
    // The two chunks counted 1 and 2 screens before them, but only one screen is left. They must
    // stand, in their old order, right before the 8 bytes of the end chunk.
    QCOMPARE(AsQBytes(Bytes(shorter.end() - long(8 + empty.size() + last.size()), shorter.end() - 8)),
             AsQBytes(Concatenated({empty, last})));
}

// Fills a tile set to its limit of 256 tiles and adds two maps. Since every number from 0 to 255
// is then a tile, the maps can be filled with any byte.
void ProjectFileTest::tilesAndMapsRoundTrip()
{
    project::Project written = ProjectOfSizes();
    std::mt19937 random(99);
    std::uniform_int_distribution<int> byte(0, 255);
    tiles::TileSet& set = written.Tiles;
    set.TileWidth = 3;
    set.TileHeight = 2;
    set.Colours = tiles::Colouring::PerCharacter;
    // Each tile has 3 x 2 = 6 cells, so 1536 codes and as many colours are added.
    for (std::size_t cell = 0; cell < 256 * set.CellsPerTile(); ++cell) {
        set.Codes.push_back(std::uint8_t(byte(random)));
        set.ColorCodes.push_back(std::uint8_t(byte(random)));
    }
    for (std::size_t character = 0; character < 256; ++character) {
        set.CharacterColors[character] = std::uint8_t(byte(random));
        // The remainder keeps the material within 0 to 15, the range a file may hold.
        set.Materials[character] = std::uint8_t(byte(random) % 16);
    }
    // A map wider than any screen, whose plain screen is cut, and one of a single tile.
    const auto addMap = [&](const std::string& name, int width, int height, std::size_t before) {
        // The random 1 x 1 screen serves for its display settings and background only; its cells
        // give way to those of the map further down.
        project::ProjectScreen screen{.Name = name, .Data = RandomScreen(random, 1, 1, screen::DisplayMode::Reverse)};
        screen.Map = tiles::BlankMap(width, height, 0);
        for (std::uint8_t& tile : screen.Map->Tiles)
            tile = std::uint8_t(byte(random));
        // Must follow the filling of the tiles, since the plain screen is drawn from them. The
        // comparison after reading takes in this screen too, so a stale one would not match.
        screen.Data = project::tilechunks::MapSeenByOlderVersions(set, *screen.Map, screen.Data);
        written.Screens.insert(written.Screens.begin() + long(before), screen);
    };
    // "Level 1" is put in at place 1, and "Tiny" then goes in front of everything and moves it to
    // place 2, where it is looked up below.
    addMap("Level 1", tiles::MaxMapSide, 3, 1);
    addMap("Tiny", 1, 1, 0);
    // The map is 1024 tiles of 3 cells wide, far more than the 1024 cells of a screen. Only whole
    // tiles are kept: 341 of them make 1023 cells, one less than the limit. Its 3 tiles of 2 cells
    // give the height of 6.
    QCOMPARE(written.Screens[2].Data.Width, screen::MaxSide - 1);
    QCOMPARE(written.Screens[2].Data.Height, 6);

    const Bytes file = project::WriteProject(written);
    const project::Project read = project::ReadProject(file);
    QVERIFY(read.Tiles == written.Tiles);
    QCOMPARE(read.Screens.size(), written.Screens.size());
    for (std::size_t i = 0; i < read.Screens.size(); ++i) {
        QCOMPARE(read.Screens[i].Name, written.Screens[i].Name);
        QCOMPARE(read.Screens[i].Map.has_value(), written.Screens[i].Map.has_value());
        QVERIFY(read.Screens[i] == written.Screens[i]);
    }
    QVERIFY(read == written);
    QCOMPARE(AsQBytes(project::WriteProject(read)), AsQBytes(file));

    // A map is drawn before its tiles are: numbers the set does not hold yet, blank until
    // they are drawn, are kept.
    project::Project early = ProjectOfSizes();
    early.Screens.resize(1);
    project::ProjectScreen& map = early.Screens[0];
    map.Map = tiles::TileMap{.Width = 2, .Height = 1, .Tiles = {0, 7}};
    map.Data = project::tilechunks::MapSeenByOlderVersions(early.Tiles, *map.Map, map.Data);
    QVERIFY(project::ReadProject(project::WriteProject(early)) == early);
}

// The tile set stands between the character set and the first screen, and a map follows the screen
// it belongs to. That screen is stored as plain cells too, which is what lets a reader without
// maps show something.
void ProjectFileTest::tileChunksAreTheDocumentedOnes()
{
    const Bytes file = Concatenated({Header(1), Chunk("CSET", SetPayload()), Chunk("TSET", TileSetPayload()),
                                     Chunk("SCRN", ScreenPayload()), Chunk("SCRN", MapScreenPayload()),
                                     Chunk("TMAP", MapPayload(2, 1, {1, 0})), Chunk("DONE", {})});
    // The tile set's chunk holds 6 + 2 x 4 + 512 bytes, the map's 5 + 2.
    QCOMPARE(file.size(), std::size_t(2114 + 8 + 526 + 8 + 23 + 8 + 7));
    // Written and read are tested apart against the bytes built by hand, so an error in one
    // direction is not hidden by the same error in the other.
    QCOMPARE(AsQBytes(project::WriteProject(TinyMapProject())), AsQBytes(file));
    const project::Project read = project::ReadProject(file);
    QVERIFY(read == TinyMapProject());

    // As an older Mosaikon keeps them: the map chunk among the unknown, after its screen.
    project::Project older = read;
    // Takes away what such a version would not have understood and puts the same chunks among the
    // unknown, the tile set before the first screen and the map after both. Writing must give the
    // identical file, so passing through an older version loses nothing.
    older.Tiles = {};
    older.Screens.back().Map.reset();
    older.Unknown = {{.Tag = {'T', 'S', 'E', 'T'}, .Bytes = TileSetPayload(), .ScreensBefore = 0},
                     {.Tag = {'T', 'M', 'A', 'P'}, .Bytes = MapPayload(2, 1, {1, 0}), .ScreensBefore = 2}};
    QCOMPARE(AsQBytes(project::WriteProject(older)), AsQBytes(file));
}

void ProjectFileTest::animationChunksAreTheDocumentedOnes()
{
    const Bytes file = Concatenated({TinyFile(), Chunk("ANIM", AnimationPayload()), Chunk("CYCL", CyclePayload())});
    // Of the file above only the first 2106 bytes are taken, which leaves out its end chunk. The
    // two new chunks must lie before the end, because bytes after it are refused.
    const Bytes written = Concatenated({Bytes(file.begin(), file.begin() + 2106), Chunk("ANIM", AnimationPayload()),
                                        Chunk("CYCL", CyclePayload()), Chunk("DONE", {})});
    QCOMPARE(AsQBytes(project::WriteProject(TinyAnimatedProject())), AsQBytes(written));
    QVERIFY(project::ReadProject(written) == TinyAnimatedProject());

    // As an older Mosaikon keeps them: chunks it does not know, after the last screen.
    project::Project older = TinyProject();
    older.Unknown = {{.Tag = {'A', 'N', 'I', 'M'}, .Bytes = AnimationPayload(), .ScreensBefore = 1},
                     {.Tag = {'C', 'Y', 'C', 'L'}, .Bytes = CyclePayload(), .ScreensBefore = 1}};
    QCOMPARE(AsQBytes(project::WriteProject(older)), AsQBytes(written));

    project::Project empty = TinyAnimatedProject();
    // The reader refuses an animation without frames, so the writer has to refuse it as well and
    // not leave a file that cannot be opened.
    empty.Animations.front().Animation.Frames.clear();
    QVERIFY_THROWS_EXCEPTION(FileFormatError, project::WriteProject(empty));
}

// Each row is a file with one thing wrong and the full message expected for it. Chunks are counted
// from 1 in the messages and the end chunk counts as well; offsets count from 0, from the start of
// the file.
void ProjectFileTest::refusals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    const Bytes tiny = TinyFile();
    const Bytes setPayload = SetPayload();
    const Bytes set = Chunk("CSET", setPayload);
    const Bytes end = Chunk("DONE", {});
    // Puts the payload in the place of the tiny screen, so it is chunk 2 at byte 2081. The chunk's
    // length is worked out from the payload, so only the contents can be at fault.
    const auto withScreen = [&](const Bytes& payload) {
        return AsQBytes(Concatenated({Header(1), set, Chunk("SCRN", payload), end}));
    };
    const auto cut = [&](std::size_t size) { return AsQBytes(Bytes(tiny.begin(), tiny.begin() + long(size))); };
    Bytes badTag = tiny;
    // Clears the third letter of the screen's tag, which leaves $53 $43 $00 $4E.
    badTag[2081 + 2] = 0;
    Bytes longChunk = tiny;
    // Changes the second byte of the chunk's length: 25 x 256 + 17 = 6417 bytes claimed, where
    // 2114 - 2089 = 25 are left after the chunk's header.
    longChunk[2081 + 5] = 25;
    const QString screenAt = "Screen 1 \"S\" (chunk 2, SCRN at byte 2081)";

    QTest::newRow("empty") << QByteArray() << "This is no Mosaikon project: it does not begin with MOSAIKON";
    QTest::newRow("another file's magic") << AsQBytes(Concatenated({{'M', 'O', 'S', 'A', 'I', 'K', 'O', 'X'}, tiny}))
                                          << "This is no Mosaikon project: it does not begin with MOSAIKON";
    QTest::newRow("header cut short") << cut(9) << "The project's header is cut short: it has 9 of 12 bytes";
    QTest::newRow("too new") << AsQBytes(Concatenated({Header(3), set, Chunk("SCRN", ScreenPayload()), end}))
                             << "The project is of format version 3, which a newer Mosaikon wrote; this one reads up "
                                "to version 2";
    QTest::newRow("version 0") << AsQBytes(Concatenated({Header(0), set, Chunk("SCRN", ScreenPayload()), end}))
                               << "The project's header names format version 0, which no Mosaikon writes";
    // The cuts are placed to stop in different parts: 2084 is 3 bytes into the screen's chunk
    // header, 2100 is 11 bytes into its payload, and 2106 below is exactly where the end chunk
    // would start.
    QTest::newRow("chunk header cut short")
        << cut(2084) << "Chunk 2 at byte 2081 is cut short: its header has 3 of 8 bytes";
    QTest::newRow("chunk cut short") << cut(2100)
                                     << "Chunk 2, SCRN at byte 2081 says it holds 17 bytes, but the file has 11 after "
                                        "its header: the file is cut short";
    QTest::newRow("chunk longer than the file")
        << AsQBytes(longChunk)
        << "Chunk 2, SCRN at byte 2081 says it holds 6417 bytes, but the file has 25 after its header: the file is "
           "cut short";
    QTest::newRow("tag not printable")
        << AsQBytes(badTag)
        << "Chunk 2 at byte 2081 has no tag of four printable characters but the bytes $53 $43 $00 $4E";
    QTest::newRow("no end chunk") << cut(2106)
                                  << "The project ends after chunk 2 without its end chunk: the file is cut short";
    QTest::newRow("end chunk with bytes")
        << AsQBytes(Concatenated({Bytes(tiny.begin(), tiny.end() - 8), Chunk("DONE", {0})}))
        << "The end chunk (chunk 3, DONE at byte 2106) holds 1 byte; it holds none";
    QTest::newRow("bytes after the end")
        << AsQBytes(Concatenated({tiny, {0, 0}}))
        << "The file goes on for 2 bytes after the end chunk (chunk 3, DONE at byte 2106)";
    // The number of codes follows the size in this row and the next, none for no cells and 2050
    // for 1025, so the side alone is wrong and not the length.
    QTest::newRow("screen 0 wide") << withScreen(ScreenPayload(0, 1, {2, 10, 20, 30, 40}, 0))
                                   << screenAt + " is 0 x 1 cells; each side is 1 to 1024";
    QTest::newRow("screen 1025 high") << withScreen(ScreenPayload(1, 1025, {2, 10, 20, 30, 40}, 2050))
                                      << screenAt + " is 1 x 1025 cells; each side is 1 to 1024";
    QTest::newRow("screen longer than its cells") << withScreen(ScreenPayload(1, 1, {2, 10, 20, 30, 40}, 3))
                                                  << screenAt + " holds 18 bytes, but its 1 x 1 cells and name take 17";
    // Two cells need 15 + 4 = 19 bytes, but the payload still brings the two codes of one cell.
    QTest::newRow("screen shorter than its cells")
        << withScreen(ScreenPayload(2, 1)) << screenAt + " holds 17 bytes, but its 2 x 1 cells and name take 19";
    // The name claims 9 bytes and has one. Since the name could not be read, the message leaves it
    // out; in the next row the name is known and is told.
    QTest::newRow("screen ends inside its name")
        << withScreen({9, 0, 0, 0, 'S'}) << "Screen 1 (chunk 2, SCRN at byte 2081) ends inside its name";
    QTest::newRow("screen ends inside its size")
        << withScreen({1, 0, 0, 0, 'S', 1, 0}) << screenAt + " ends inside its height";
    QTest::newRow("display mode out of range")
        << withScreen(ScreenPayload(1, 1, {4, 10, 20, 30, 40})) << screenAt + " has display mode 4, of modes 0 to 3";
    QTest::newRow("colour past the palette") << withScreen(ScreenPayload(1, 1, {2, 10, 20, 30, 128}))
                                             << screenAt + " has border 128, past the palette's 0 to 127";
    // One byte too few here and one too many in the next row hold the length of the set to exactly
    // 2048 from both sides.
    QTest::newRow("set cut short")
        << AsQBytes(Concatenated({Header(1), Chunk("CSET", Bytes(setPayload.begin(), setPayload.end() - 1)),
                                  Chunk("SCRN", ScreenPayload()), end}))
        << "The character set (chunk 1, CSET at byte 12) ends inside its 2048 bytes of characters";
    QTest::newRow("set too long")
        << AsQBytes(Concatenated(
               {Header(1), Chunk("CSET", Concatenated({setPayload, {0}})), Chunk("SCRN", ScreenPayload()), end}))
        << "The character set (chunk 1, CSET at byte 12) has 1 byte after its 2048 bytes of characters";
    QTest::newRow("second set") << AsQBytes(Concatenated({Header(1), set, set, Chunk("SCRN", ScreenPayload()), end}))
                                << "Chunk 2, CSET at byte 2081 is a second character set; a project of format "
                                   "version 1 holds one";
    const Bytes second = Chunk("CSET", SecondSetPayload());
    const Bytes screen = Chunk("SCRN", ScreenPayload());
    // Two sets of 2069 bytes after the header put the first of the given chunks at byte 4150, as
    // chunk 3. A screen there takes 25 bytes, so what follows it is at 4175, and after a set's
    // number of 10 bytes the next is at 4185.
    const auto withSets = [&](std::initializer_list<Bytes> chunks) {
        Bytes file = Concatenated({Header(2), set, second});
        for (const Bytes& chunk : chunks)
            file.insert(file.end(), chunk.begin(), chunk.end());
        return AsQBytes(Concatenated({file, end}));
    };
    QTest::newRow("second set cut short")
        << withSets({Chunk("CSET", {1, 0, 0, 0, 'C'}), screen})
        << "Character set 3 (chunk 3, CSET at byte 4150) ends inside its export address's length";
    QTest::newRow("a screen's set before any screen")
        << withSets({Chunk("USET", {1, 0}), screen})
        << "Chunk 3, USET at byte 4150 names a screen's set before any screen; it follows the screen it names the set "
           "of";
    QTest::newRow("a screen's set twice") << withSets({screen, Chunk("USET", {1, 0}), Chunk("USET", {1, 0})})
                                          << "Chunk 5, USET at byte 4185 is a second set of screen 1 \"S\"";
    QTest::newRow("a screen's set of 3 bytes")
        << withSets({screen, Chunk("USET", {1, 0, 0})})
        << "The set of screen 1 \"S\" (chunk 4, USET at byte 4175) holds 3 bytes; it holds 2 bytes";
    // The number in the file is 2, the third set when counting from 0, and the message calls it
    // set 3. The project has the numbers 0 and 1.
    QTest::newRow("a screen in a set past the last")
        << withSets({screen, Chunk("USET", {2, 0})})
        << "Screen 1 \"S\" is shown in set 3, but the project holds 2 sets";
    QTest::newRow("a screen in a second set of a project of one")
        << AsQBytes(Concatenated({Header(1), set, screen, Chunk("USET", {1, 0}), end}))
        << "Screen 1 \"S\" is shown in set 2, but the project holds one set";
    QTest::newRow("no set") << AsQBytes(Concatenated({Header(1), Chunk("SCRN", ScreenPayload()), end}))
                            << "The project holds no character set: none of its 2 chunks is a CSET chunk";
    QTest::newRow("no screens") << AsQBytes(Concatenated({Header(1), set, Chunk("FUTR", {}), end}))
                                << "The project holds no screen: none of its 3 chunks is a SCRN chunk";

    const Bytes screenChunk = Chunk("SCRN", ScreenPayload());
    // The tile set is chunk 2 at byte 2081. With the usual 526 bytes the screen follows at 2615
    // and the map at 2640, as chunk 4. Rows about the map therefore use the good tile set; with
    // another length the offset in mapAt would not fit.
    const auto withTiles = [&](const Bytes& tileSet, const Bytes& map) {
        return AsQBytes(Concatenated({Header(1), set, Chunk("TSET", tileSet), screenChunk, Chunk("TMAP", map), end}));
    };
    const Bytes goodTiles = TileSetPayload();
    const Bytes goodMap = MapPayload(2, 1, {1, 0});
    const QString tileSetAt = "The tile set (chunk 2, TSET at byte 2081)";
    const QString mapAt = "The map of screen 1 \"S\" (chunk 4, TMAP at byte 2640)";
    QTest::newRow("tile set of a newer version")
        << withTiles(TileSetPayload({2, 2, 1, 0, 2, 0}), goodMap)
        << tileSetAt + " is of version 2, which a newer Mosaikon wrote; this one reads version 1";
    QTest::newRow("tile set of version 0") << withTiles(TileSetPayload({0, 2, 1, 0, 2, 0}), goodMap)
                                           << tileSetAt + " is of version 0, which no Mosaikon writes";
    // No tiles are given and none are counted in this row and the next, so the length is right and
    // only the side is refused.
    QTest::newRow("tiles 9 wide") << withTiles(TileSetPayload({1, 9, 1, 0, 0, 0}, {}), goodMap)
                                  << tileSetAt + " has tiles of 9 x 1 cells; each side is 1 to 8";
    QTest::newRow("tiles 0 high") << withTiles(TileSetPayload({1, 2, 0, 0, 0, 0}, {}), goodMap)
                                  << tileSetAt + " has tiles of 2 x 0 cells; each side is 1 to 8";
    QTest::newRow("unknown colouring") << withTiles(TileSetPayload({1, 2, 1, 2, 2, 0}), goodMap)
                                       << tileSetAt + " has colouring 2, of 0 (per tile cell) and 1 (per character)";
    // The count's bytes 1, 1 mean 257. With tiles of one cell they take 514 bytes, which are
    // supplied, so the limit is what is met and not the length.
    QTest::newRow("257 tiles") << withTiles(TileSetPayload({1, 1, 1, 0, 1, 1}, Bytes(514, 0)), goodMap)
                               << tileSetAt + " has 257 tiles; a set holds at most 256";
    // Three tiles are counted but two are given: 6 + 12 + 512 = 530 bytes are needed and 526 are
    // there.
    QTest::newRow("tile set shorter than its tiles")
        << withTiles(TileSetPayload({1, 2, 1, 0, 3, 0}), goodMap)
        << tileSetAt + " holds 526 bytes, but its 3 tiles of 2 x 1 cells and the characters' tables take 530";
    QTest::newRow("tile set ends inside its fields")
        << withTiles({1, 2, 1}, goodMap) << tileSetAt + " ends inside its colouring";
    QTest::newRow("material past 15") << withTiles(TileSetPayload({1, 2, 1, 0, 2, 0}, {1, 2, 3, 4, 5, 6, 7, 8}, 16),
                                                   goodMap)
                                      << tileSetAt + " gives character 255 material 16, past the 0 to 15";
    QTest::newRow("second tile set") << AsQBytes(Concatenated({Header(1), set, Chunk("TSET", goodTiles),
                                                               Chunk("TSET", goodTiles), screenChunk, end}))
                                     << "Chunk 3, TSET at byte 2615 is a second tile set; a project holds one";
    QTest::newRow("map before any screen")
        << AsQBytes(Concatenated({Header(1), set, Chunk("TSET", goodTiles), Chunk("TMAP", goodMap), screenChunk, end}))
        << "Chunk 3, TMAP at byte 2615 is a map before any screen; it follows the screen it makes a map";
    QTest::newRow("second map of a screen")
        << AsQBytes(Concatenated({Header(1), set, Chunk("TSET", goodTiles), screenChunk, Chunk("TMAP", goodMap),
                                  Chunk("TMAP", goodMap), end}))
        << "Chunk 5, TMAP at byte 2655 is a second map of screen 1 \"S\"";
    QTest::newRow("map of a newer version")
        << withTiles(goodTiles, MapPayload(2, 1, {1, 0}, 2))
        << mapAt + " is of version 2, which a newer Mosaikon wrote; this one reads version 1";
    QTest::newRow("map 0 wide") << withTiles(goodTiles, MapPayload(0, 1, {}))
                                << mapAt + " is 0 x 1 tiles; each side is 1 to 1024";
    QTest::newRow("map 1025 high") << withTiles(goodTiles, MapPayload(1, 1025, Bytes(1025, 0)))
                                   << mapAt + " is 1 x 1025 tiles; each side is 1 to 1024";
    QTest::newRow("map longer than its tiles")
        << withTiles(goodTiles, MapPayload(2, 1, {1, 0, 0})) << mapAt + " holds 8 bytes, but its 2 x 1 tiles take 7";
    // After the version and a width of 2 only the first of the height's two bytes is left.
    QTest::newRow("map ends inside its size")
        << withTiles(goodTiles, {1, 2, 0, 1}) << mapAt + " ends inside its height";

    // What the chunks say they hold is counted before any screen is built, so a small
    // file declaring more is refused at once, whatever is wrong after.
    Bytes manyScreens = Concatenated({Header(1), set});
    for (int i = 0; i < 4097; ++i) {
        const Bytes screen = Chunk("SCRN", ScreenPayload());
        manyScreens.insert(manyScreens.end(), screen.begin(), screen.end());
    }
    QTest::newRow("more screens than a project holds")
        << AsQBytes(Concatenated({manyScreens, end}))
        << "The project holds 4097 screens, more than the 4096 a project may hold";
    Bytes largeScreens = Concatenated({Header(1), set});
    for (int i = 0; i < 8; ++i) {
        // Each chunk declares 1024 x 1024 cells but brings none of their codes, so the file stays
        // tiny. Eight of them are exactly the 8388608 cells allowed, and any single cell more
        // passes the limit. That the codes are missing must not be reported first.
        const Bytes screen = Chunk("SCRN", ScreenPayload(1024, 1024, {0, 0, 0, 0, 0}, 0));
        largeScreens.insert(largeScreens.end(), screen.begin(), screen.end());
    }
    QTest::newRow("more cells than a project holds")
        << AsQBytes(Concatenated({largeScreens, Chunk("SCRN", ScreenPayload()), end}))
        << "The project's screens hold 8388609 cells in all, more than the 8388608 a project may hold";
    // Puts the chunk in front of the tiny file's end chunk, so it is chunk 3 at byte 2106.
    const auto withChunk = [&](const std::string& tag, const Bytes& payload) {
        return AsQBytes(Concatenated({Bytes(tiny.begin(), tiny.end() - 8), Chunk(tag, payload), end}));
    };
    const QString animationAt = "Animation 1 (chunk 3, ANIM at byte 2106)";
    const QString cycleAt = "Character cycle 1 (chunk 3, CYCL at byte 2106)";
    QTest::newRow("animation of a newer version")
        << withChunk("ANIM", AnimationPayload(2, 2, {}, 2))
        << animationAt + " is of version 2, which a newer Mosaikon wrote; this one reads version 1";
    QTest::newRow("animation looping in no known way")
        << withChunk("ANIM", AnimationPayload(3)) << animationAt + " loops in way 3, of ways 0 to 2";
    // No frames and no bytes for them agree with each other, so a mere comparison of lengths would
    // let this pass; the count itself has to be tested.
    QTest::newRow("animation without frames")
        << withChunk("ANIM", AnimationPayload(2, 0))
        << animationAt + " holds 0 bytes of frames, but 0 frames of 2 x 1 cells take 0 bytes; an animation has a frame";
    QTest::newRow("animation with a byte too many")
        << withChunk("ANIM", AnimationPayload(2, 2, {0}))
        << animationAt + " holds 25 bytes of frames, but 2 frames of 2 x 1 cells take 24 bytes";
    Bytes timeless = AnimationPayload();
    // Offset 19 is the low byte of the first frame's time. It was 1 and the high byte is 0
    // already, so the time becomes 0.
    timeless[1 + 7 + 1 + 2 + 2 + 2 + 4] = 0;
    QTest::newRow("frame of no time") << withChunk("ANIM", timeless)
                                      << animationAt + " has a frame of no time; a frame stays 1 to 65535 TV frames";
    Bytes otherSet = AnimationPayload();
    // Offset 9 is the low byte of the set's number. The tiny project has only set 0, and the
    // message counts number 1 as set 2.
    otherSet[1 + 7 + 1] = 1;
    QTest::newRow("animation in a set the project lacks")
        << withChunk("ANIM", otherSet) << "Animation 1 \"Run\" is shown in set 2, but the project holds one set";
    QTest::newRow("cycle ending before it starts")
        << withChunk("CYCL", CyclePayload({13, 10, 0, 4}))
        << cycleAt + ": The cycle \"Sea\" ends at code 10, before its first, 13.";
    QTest::newRow("cycle of no step") << withChunk("CYCL", CyclePayload({10, 13, 0, 0}))
                                      << cycleAt +
            ": The cycle \"Sea\" steps every 0 TV frames; a cycle steps "
            "every 1 to 255.";
    QTest::newRow("cycle in no known direction")
        << withChunk("CYCL", CyclePayload({10, 13, 3, 4})) << cycleAt + " turns in direction 3, of directions 0 to 2";
    QTest::newRow("cycle cut short") << withChunk("CYCL", CyclePayload({10, 13}))
                                     << cycleAt + " ends inside its direction";
    // The eight large screens use up the limit, and the map's single tile is the one cell too
    // many. Tiles of maps thus count towards the same total as cells of screens.
    QTest::newRow("map tiles counted as cells")
        << AsQBytes(Concatenated({largeScreens, Chunk("TMAP", MapPayload(1, 1, {0})), end}))
        << "The project's screens hold 8388609 cells in all, more than the 8388608 a project may hold";
}

void ProjectFileTest::refusals()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    try {
        // The project read is dropped, for only the refusal matters. If nothing is thrown, the
        // next line fails the test; an exception of another type is not caught here.
        project::ReadProject(FromQBytes(file));
        QFAIL("the file was read");
    } catch (const FileFormatError& error) {
        // The whole text is compared, so the wording, the counts and the offsets are all part of
        // what is tested.
        QCOMPARE(QString(error.what()), message);
    }
}

// Eight screens of the largest size are all the cells a project may hold, and the file of
// them is read back.
void ProjectFileTest::projectAtTheBoundsIsWrittenAndRead()
{
    project::Project written;
    // A screen of 1024 x 1024 is 1048576 cells, and eight make 8388608. At two bytes per cell the
    // file takes about 16 MiB, well below the 64 MiB allowed, so only the limit on cells is
    // touched.
    const screen::ScreenData large = screen::BlankScreen(screen::MaxSide, screen::MaxSide, 32, 0, 0);
    written.Screens.assign(8, {.Name = "L", .Data = large});

    QCOMPARE(project::ReadProject(project::WriteProject(written)).Screens.size(), std::size_t{8});
}

// Nothing is written that would be refused on opening.
void ProjectFileTest::projectPastTheBoundsIsNotWritten_data()
{
    // The number of screens, their width and height alike, and the size of one unknown chunk in
    // MiB, where 0 means no such chunk. Each row passes one limit and stays below the others.
    QTest::addColumn<int>("screens");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("unknownMiB");
    QTest::addColumn<QString>("message");

    QTest::newRow("screens") << 4097 << 1 << 0
                             << "The project holds 4097 screens, more than the 4096 a project may hold";
    // Nine screens of 1048576 cells each are 9437184; eight would still be written.
    QTest::newRow("cells") << 9 << screen::MaxSide << 0
                           << "The project's screens hold 9437184 cells in all, more than the 8388608 a project may "
                              "hold";
    // The unknown chunk fills the 64 MiB by itself, and the set, the screen and the headers come
    // on top. The message rounds up, so slightly more than 64 is told as 65.
    QTest::newRow("file") << 1 << 1 << 64
                          << "The project's file would take 65 MiB, more than the 64 MiB a project may take";
}

void ProjectFileTest::projectPastTheBoundsIsNotWritten()
{
    QFETCH(int, screens);
    QFETCH(int, side);
    QFETCH(int, unknownMiB);
    QFETCH(QString, message);

    project::Project project;
    project.Screens.assign(std::size_t(screens), {.Name = "S", .Data = screen::BlankScreen(side, side, 32, 0, 0)});
    // The shift turns MiB into bytes. An unknown chunk is the simplest way to a large file, as it
    // adds neither screens nor cells.
    if (unknownMiB > 0)
        project.Unknown.push_back({.Tag = {'N', 'E', 'X', 'T'}, .Bytes = Bytes(std::size_t(unknownMiB) << 20)});
    try {
        // The writer has to throw the same type of error as the reader, and the message must name
        // the limit that was passed.
        project::WriteProject(project);
        QFAIL("the project was written");
    } catch (const FileFormatError& error) {
        QCOMPARE(QString(error.what()), message);
    }
}

QTEST_APPLESS_MAIN(ProjectFileTest)
#include "ProjectFileTest.moc"
