#include "core/exports/RunnablePrg.h"

#include <QByteArray>
#include <QTest>

Q_DECLARE_METATYPE(screen::DisplayMode)
Q_DECLARE_METATYPE(tiles::Colouring)

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

namespace {

// Where an address from $1001 on sits in the file.
constexpr int Offset(int address) { return 2 + address - 0x1001; }

charset::Bytes SetOf(std::uint8_t seed)
{
    charset::Bytes set;
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i * 7 + seed);
    return set;
}

screen::ScreenData ScreenOf(std::uint8_t seed)
{
    screen::ScreenData data;
    data.BackColor = std::uint8_t(seed + 1);
    for (std::size_t i = 0; i < data.ColorCodes.size(); ++i) {
        data.ColorCodes[i] = std::uint8_t(i * 3 + seed);
        data.ScreenCodes[i] = std::uint8_t(i * 5 + seed);
    }
    return data;
}

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The addresses at which two programs differ.
std::vector<int> DifferingAddresses(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    std::vector<int> addresses;
    for (std::size_t i = 2; i < a.size(); ++i)
        if (a[i] != b[i])
            addresses.push_back(int(i) - 2 + 0x1001);
    return addresses;
}

// The one run of bytes in `program` that holds `expected`, as a start address, or -1.
int AddressOf(const std::vector<std::uint8_t>& program, const QByteArray& expected)
{
    const qsizetype at = AsBytes(program).indexOf(expected, 2);
    return at < 0 ? -1 : int(at) - 2 + 0x1001;
}

}  // namespace

// Checks the runnable program's file: a BASIC line that starts it, and the set and the
// screen at places that work on a 16 KB machine.
class RunnablePrgTest : public QObject {
    Q_OBJECT

private slots:
    void startsAsTheBasicLineSys4109();
    void carriesTheSetAndScreenWhereTheMachineCanUseThem();
    void onlyTheDataAreasDependOnTheData();
    void displayModeAndColoursReachTheViewer_data();
    void displayModeAndColoursReachTheViewer();
    void charSetSheetShowsEveryCharacterOnceInTheMiddle();
    void slideshowCarriesEveryScreenInTurn();
    void slideshowOfOneIsTheRunnableProgram();
    void slideshowTooBigForMemoryIsRefused();
    void slideshowOfNoScreenOrAnotherSizeIsRefused();
    void slideshowHoldsEachSetOnceAndEachScreenNamesItsOwn();
    void slideshowOfOneSetIsTheSameWhicheverCopiesHoldIt();
    void slideshowInSeveralSetsFitsTheMemory_data();
    void slideshowInSeveralSetsFitsTheMemory();
    void mapViewerCarriesTilesMapAndShape_data();
    void mapViewerCarriesTilesMapAndShape();
    void mapViewerRefusesAMapBeyondTheMemory_data();
    void mapViewerRefusesAMapBeyondTheMemory();
};

void RunnablePrgTest::startsAsTheBasicLineSys4109()
{
    const QByteArray program = AsBytes(runnable::BuildRunnablePrg(SetOf(1), ScreenOf(2)));

    // Load address $1001, link to the next line, line 10, SYS, "4109", end of line, end of program.
    QCOMPARE(program.left(14).toHex(' '), QByteArray("01 10 0b 10 0a 00 9e 34 31 30 39 00 00 00"));
    QVERIFY(program.size() > Offset(4109));
}

void RunnablePrgTest::carriesTheSetAndScreenWhereTheMachineCanUseThem()
{
    const charset::Bytes set = SetOf(1);
    const screen::ScreenData screen = ScreenOf(2);
    const std::vector<std::uint8_t> program = runnable::BuildRunnablePrg(set, screen);

    const int font = AddressOf(program, QByteArray(reinterpret_cast<const char*>(set.data()), qsizetype(set.size())));
    QVERIFY(font > 4109);
    QCOMPARE(font % 0x800, 0);
    const int colors = AddressOf(program, QByteArray(reinterpret_cast<const char*>(screen.ColorCodes.data()), 1000));
    const int codes = AddressOf(program, QByteArray(reinterpret_cast<const char*>(screen.ScreenCodes.data()), 1000));
    QVERIFY(colors > 4109 && codes > 4109);
    // Everything stays below the strings BASIC builds down from $3FF6 on a 16 KB machine.
    const int end = 0x1001 + int(program.size()) - 2;
    QVERIFY(end <= 0x3FF6);
    QCOMPARE(int(program.back()), int(screen.BackColor));
}

// The set and the screen go into fixed areas; the viewer's code never depends on them.
void RunnablePrgTest::onlyTheDataAreasDependOnTheData()
{
    const std::vector<std::uint8_t> a = runnable::BuildRunnablePrg(SetOf(1), ScreenOf(2));
    const std::vector<std::uint8_t> b = runnable::BuildRunnablePrg(SetOf(9), ScreenOf(40));
    QCOMPARE(a.size(), b.size());

    const std::vector<int> differing = DifferingAddresses(a, b);
    QCOMPARE(int(differing.size()), 2048 + 1000 + 1000 + 1);
    QVERIFY(differing.front() >= 0x1800);
}

void RunnablePrgTest::displayModeAndColoursReachTheViewer_data()
{
    QTest::addColumn<screen::DisplayMode>("mode");
    QTest::addColumn<QByteArray>("modeBits");

    // The bits for $FF06 (bit 6: extended background) and $FF07 (bit 7: 256 characters,
    // bit 4: multicolour); the machine's start-up state has all three clear.
    QTest::newRow("standard") << screen::DisplayMode::Standard << QByteArray("00 80");
    QTest::newRow("reverse") << screen::DisplayMode::Reverse << QByteArray("00 00");
    QTest::newRow("multicolour") << screen::DisplayMode::Multicolour << QByteArray("00 90");
    QTest::newRow("extended background") << screen::DisplayMode::ExtendedBackground << QByteArray("40 80");
}

// The viewer takes the mode's bits, then $FF16-$FF19, from a fixed place in its code area.
void RunnablePrgTest::displayModeAndColoursReachTheViewer()
{
    QFETCH(screen::DisplayMode, mode);
    QFETCH(QByteArray, modeBits);

    screen::ScreenData screen = ScreenOf(2);
    screen.Display = {.Mode = mode, .Multicolour1 = 0x12, .Multicolour2 = 0x23, .Background3 = 0x34, .Border = 0x45};
    const std::vector<std::uint8_t> program = runnable::BuildRunnablePrg(SetOf(1), screen);

    const int at = AddressOf(program, QByteArray::fromHex(modeBits + " 12 23 34 45"));
    QVERIFY(at > 4109 && at < 0x1800);
    const screen::ScreenData standard = [&] {
        screen::ScreenData data = screen;
        data.Display = screen::StartDisplay(data.BackColor);
        return data;
    }();
    QVERIFY(DifferingAddresses(program, runnable::BuildRunnablePrg(SetOf(1), standard)).size() <= 6);
}

void RunnablePrgTest::charSetSheetShowsEveryCharacterOnceInTheMiddle()
{
    const screen::ScreenData sheet = runnable::CharSetSheetScreen();

    std::set<int> shown;
    for (int row = 0; row < screen::RowCount; ++row) {
        for (int column = 0; column < screen::ColumnCount; ++column) {
            const auto cell = std::size_t(screen::ScreenData{}.Index(column, row));
            const bool inSheet = column >= 12 && column < 28 && row >= 4 && row < 20;
            if (!inSheet) {
                QCOMPARE(int(sheet.ColorCodes[cell]), int(sheet.BackColor));
                continue;
            }
            QCOMPARE(int(sheet.ScreenCodes[cell]), (row - 4) * 16 + column - 12);
            shown.insert(sheet.ScreenCodes[cell]);
            // Dark on light: the ink's luminance (bits 6-4) is below the ground's.
            QVERIFY((sheet.ColorCodes[cell] & 0x70) < (sheet.BackColor & 0x70));
        }
    }
    QCOMPARE(int(shown.size()), 256);
}

// Each screen's colours, codes and background follow the one before; each one's mode
// bits and colours are the next six bytes of the viewer's table, and the viewer is
// told how many there are.
void RunnablePrgTest::slideshowCarriesEveryScreenInTurn()
{
    std::vector<screen::ScreenData> screens{ScreenOf(2), ScreenOf(40), ScreenOf(77)};
    screens[1].Display = {.Mode = screen::DisplayMode::Multicolour,
                          .Multicolour1 = 0x12,
                          .Multicolour2 = 0x23,
                          .Background3 = 0x34,
                          .Border = 0x45};
    screens[2].Display = {.Mode = screen::DisplayMode::ExtendedBackground,
                          .Multicolour1 = 0x56,
                          .Multicolour2 = 0x67,
                          .Background3 = 0x70,
                          .Border = 0x01};
    const charset::Bytes set = SetOf(1);
    const Result<std::vector<std::uint8_t>> built = runnable::BuildSlideshowPrg(set, screens);
    QVERIFY(built);
    const std::vector<std::uint8_t>& program = *built;

    QCOMPARE(AddressOf(program, AsBytes({set.begin(), set.end()})), 0x1800);
    QCOMPARE(int(program.size()), Offset(0x2000) + 3 * 2001);
    for (int slide = 0; slide < 3; ++slide) {
        const screen::ScreenData& screen = screens[std::size_t(slide)];
        const int at = Offset(0x2000 + slide * 2001);
        const QByteArray bytes = AsBytes(program).mid(at, 2001);
        QCOMPARE(bytes,
                 AsBytes(screen.ColorCodes) + AsBytes(screen.ScreenCodes) + QByteArray(1, char(screen.BackColor)));
    }
    const int table = AddressOf(program, QByteArray::fromHex("00 80 5b 75 77 00 00 90 12 23 34 45 40 80 56 67 70 01"));
    QVERIFY(table > 4109 && table < 0x1800);
    QCOMPARE(int(program[std::size_t(Offset(table - 1))]), 3);
}

void RunnablePrgTest::slideshowOfOneIsTheRunnableProgram()
{
    const screen::ScreenData screen = ScreenOf(2);
    const Result<std::vector<std::uint8_t>> slideshow = runnable::BuildSlideshowPrg(SetOf(1), std::span(&screen, 1));
    QVERIFY(slideshow);
    QCOMPARE(AsBytes(*slideshow), AsBytes(runnable::BuildRunnablePrg(SetOf(1), screen)));
}

// As many screens as reach BASIC's end on a Plus/4 are taken; one more is refused with
// the size it would need.
void RunnablePrgTest::slideshowTooBigForMemoryIsRefused()
{
    const int most = runnable::MaxSlideCount();
    QCOMPARE(most, 28);
    std::vector<screen::ScreenData> screens(std::size_t(most), ScreenOf(3));
    const Result<std::vector<std::uint8_t>> fits = runnable::BuildSlideshowPrg(SetOf(1), screens);
    QVERIFY(fits);
    QVERIFY(0x1001 + int(fits->size()) - 2 <= 0xFD00);

    screens.push_back(ScreenOf(4));
    const Result<std::vector<std::uint8_t>> refused = runnable::BuildSlideshowPrg(SetOf(1), screens);
    QVERIFY(!refused);
    const QString expected =
        QString("A slideshow of 29 screens would be a program of %1 bytes, and the machine's memory "
                "holds one of at most %2 bytes: 28 screens of 40 x 25.")
            .arg(fits->size() + 2001)
            .arg(fits->size());
    QCOMPARE(QString::fromStdString(refused.error()), expected);
}

void RunnablePrgTest::slideshowOfNoScreenOrAnotherSizeIsRefused()
{
    const Result<std::vector<std::uint8_t>> none = runnable::BuildSlideshowPrg(SetOf(1), {});
    QVERIFY(!none);
    QCOMPARE(QString::fromStdString(none.error()), "A slideshow needs a screen of 40 x 25.");

    const std::vector<screen::ScreenData> screens{ScreenOf(1), screen::BlankScreen(41, 25, 32, 0, 0)};
    const Result<std::vector<std::uint8_t>> wide = runnable::BuildSlideshowPrg(SetOf(1), screens);
    QVERIFY(!wide);
    QCOMPARE(QString::fromStdString(wide.error()), "A slideshow shows screens of 40 x 25, and one is 41 x 25.");
}

// The sets after the first follow the screens on a 2 KB boundary; the viewer's table
// after the screens' settings gives the high byte of each screen's set.
void RunnablePrgTest::slideshowHoldsEachSetOnceAndEachScreenNamesItsOwn()
{
    const std::vector<screen::ScreenData> screens{ScreenOf(2), ScreenOf(40), ScreenOf(77)};
    const charset::Bytes first = SetOf(1);
    const charset::Bytes second = SetOf(5);
    const charset::Bytes firstAgain = first;
    const std::vector<runnable::Slide> slides{{.Set = &first, .Screen = &screens[0]},
                                              {.Set = &second, .Screen = &screens[1]},
                                              {.Set = &firstAgain, .Screen = &screens[2]}};
    const Result<std::vector<std::uint8_t>> built = runnable::BuildSlideshowPrg(slides);
    QVERIFY(built);
    const QByteArray program = AsBytes(*built);

    // Three screens end at $3773.
    QCOMPARE(int(program.size()), Offset(0x4000));
    QCOMPARE(program.mid(Offset(0x1800), 2048), AsBytes({first.begin(), first.end()}));
    QCOMPARE(program.mid(Offset(0x3800), 2048), AsBytes({second.begin(), second.end()}));
    for (int slide = 0; slide < 3; ++slide)
        QCOMPARE(program.mid(Offset(0x2000 + slide * 2001), 1000), AsBytes(screens[std::size_t(slide)].ColorCodes));
    const int table = AddressOf(*built, QByteArray::fromHex("00 80 5b 75 77 00 00 80 5b 75 77 00 00 80"));
    QVERIFY(table > 4109);
    const int fonts = table + runnable::MaxSlideCount() * 6;
    QCOMPARE(program.mid(Offset(fonts), 3).toHex(' '), QByteArray("18 38 18"));
}

void RunnablePrgTest::slideshowOfOneSetIsTheSameWhicheverCopiesHoldIt()
{
    const std::vector<screen::ScreenData> screens{ScreenOf(2), ScreenOf(40)};
    const charset::Bytes set = SetOf(1);
    const charset::Bytes copy = set;
    const std::vector<runnable::Slide> slides{{.Set = &set, .Screen = &screens[0]},
                                              {.Set = &copy, .Screen = &screens[1]}};
    const Result<std::vector<std::uint8_t>> apart = runnable::BuildSlideshowPrg(slides);
    const Result<std::vector<std::uint8_t>> shared = runnable::BuildSlideshowPrg(set, screens);
    QVERIFY(apart && shared);
    QCOMPARE(AsBytes(*apart), AsBytes(*shared));
}

void RunnablePrgTest::slideshowInSeveralSetsFitsTheMemory_data()
{
    QTest::addColumn<int>("screens");
    QTest::addColumn<int>("sets");
    // The message of a refusal, or empty where it fits.
    QTest::addColumn<QString>("refusal");

    // 26 screens end at $EB3A: the second set takes $F000-$F7FF.
    QTest::newRow("26 screens in 2 sets") << 26 << 2 << QString();
    // 27 screens end at $F30B, and the second set would end at $10000.
    QTest::newRow("27 screens in 2 sets")
        << 27 << 2
        << QString("A slideshow of 27 screens in 2 sets would be a program of 61441 bytes, and the machine's memory "
                   "holds one of at most 59393 bytes: 26 screens of 40 x 25 in 2 sets.");
    QTest::newRow("14 screens in 14 sets") << 14 << 14 << QString();
    // No slideshow of 15 sets fits, so the refusal names the most sets that do.
    QTest::newRow("15 screens in 15 sets")
        << 15 << 15
        << QString("A slideshow of 15 screens in 15 sets would be a program of 63489 bytes, and the machine's memory "
                   "holds one of at most 59393 bytes: 14 screens of 40 x 25 in 14 sets.");
    QTest::newRow("29 screens in 2 sets")
        << 29 << 2
        << QString("A slideshow of 29 screens in 2 sets would be a program of 65537 bytes, and the machine's memory "
                   "holds one of at most 59393 bytes: 26 screens of 40 x 25 in 2 sets.");
}

// Each set beyond the first takes its room from the screens; what does not fit below
// BASIC's end is refused with its size and the biggest that fits in as many sets.
void RunnablePrgTest::slideshowInSeveralSetsFitsTheMemory()
{
    QFETCH(int, screens);
    QFETCH(int, sets);
    QFETCH(QString, refusal);
    std::vector<charset::Bytes> charSets;
    for (int set = 0; set < sets; ++set)
        charSets.push_back(SetOf(std::uint8_t(set)));
    const std::vector<screen::ScreenData> shown(std::size_t(screens), ScreenOf(3));
    std::vector<runnable::Slide> slides;
    for (int slide = 0; slide < screens; ++slide)
        slides.push_back({.Set = &charSets[std::size_t(slide % sets)], .Screen = &shown[std::size_t(slide)]});

    const Result<std::vector<std::uint8_t>> program = runnable::BuildSlideshowPrg(slides);
    QCOMPARE(bool(program), refusal.isEmpty());
    if (!program) {
        QCOMPARE(QString::fromStdString(program.error()), refusal);
        return;
    }
    QVERIFY(0x1001 + int(program->size()) - 2 <= 0xFD00);
    const charset::Bytes& last = charSets.back();
    QCOMPARE(AsBytes(*program).right(2048), AsBytes({last.begin(), last.end()}));
}

namespace {

// Tiles numbered in their codes, each cell coloured apart from its character's colour.
tiles::TileSet TilesOf(int width, int height, int count, tiles::Colouring colours)
{
    tiles::TileSet set;
    set.TileWidth = width;
    set.TileHeight = height;
    set.Colours = colours;
    for (int cell = 0; cell < width * height * count; ++cell) {
        set.Codes.push_back(std::uint8_t(cell * 3 + 1));
        set.ColorCodes.push_back(std::uint8_t(cell % 0x7F));
    }
    for (int code = 0; code < tiles::CharacterCount; ++code)
        set.CharacterColors[std::size_t(code)] = std::uint8_t(0x7F - code % 0x70);
    return set;
}

tiles::TileMap MapOf(int width, int height)
{
    tiles::TileMap map = tiles::BlankMap(width, height, 0);
    for (std::size_t i = 0; i < map.Tiles.size(); ++i)
        map.Tiles[i] = std::uint8_t(i * 5);
    return map;
}

QByteArray Word(int value)
{
    const std::array<char, 2> bytes{char(value & 0xFF), char(value >> 8)};
    return QByteArray(bytes.data(), 2);
}

}  // namespace

void RunnablePrgTest::mapViewerCarriesTilesMapAndShape_data()
{
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("tileHeight");
    QTest::addColumn<int>("mapWidth");
    QTest::addColumn<int>("mapHeight");
    QTest::addColumn<tiles::Colouring>("colours");
    // The cells each row fills, the rows, and the window's last corner.
    QTest::addColumn<QByteArray>("shape");
    QTest::newRow("wider and higher than the screen")
        << 4 << 3 << 11 << 10 << tiles::Colouring::PerTileCell << QByteArray::fromHex("281904000500");
    QTest::newRow("colour per character")
        << 2 << 2 << 30 << 13 << tiles::Colouring::PerCharacter << QByteArray::fromHex("281914000100");
    QTest::newRow("smaller than the screen")
        << 8 << 8 << 3 << 2 << tiles::Colouring::PerTileCell << QByteArray::fromHex("181000000000");
    QTest::newRow("one cell high, many screens wide")
        << 1 << 1 << 1024 << 1 << tiles::Colouring::PerTileCell << QByteArray::fromHex("2801d8030000");
}

// The program holds the set at $1800, then from $2000 the tiles' codes with a blank tile
// after them, their shown colours, and the map; its settings give the window's shape, and
// each tile number points at its tile's codes, numbers past the set at the blank one.
void RunnablePrgTest::mapViewerCarriesTilesMapAndShape()
{
    QFETCH(int, tileWidth);
    QFETCH(int, tileHeight);
    QFETCH(int, mapWidth);
    QFETCH(int, mapHeight);
    QFETCH(tiles::Colouring, colours);
    QFETCH(QByteArray, shape);
    constexpr int TileCount = 40;
    const tiles::TileSet tileSet = TilesOf(tileWidth, tileHeight, TileCount, colours);
    const tiles::TileMap map = MapOf(mapWidth, mapHeight);
    const screen::DisplaySettings display{.Mode = screen::DisplayMode::Multicolour,
                                          .Multicolour1 = 0x12,
                                          .Multicolour2 = 0x23,
                                          .Background3 = 0x34,
                                          .Border = 0x45};
    const charset::Bytes set = SetOf(9);
    const Result<std::vector<std::uint8_t>> program = runnable::BuildMapViewerPrg(set, tileSet, map, 0xD6, display);
    QVERIFY(program);
    const QByteArray bytes = AsBytes(*program);

    QCOMPARE(bytes.mid(Offset(0x1001), 12),
             QByteArray::fromHex("0b100a009e3431303900"
                                 "0000"));
    QCOMPARE(bytes.mid(Offset(0x1800), 2048), AsBytes({set.begin(), set.end()}));
    const int cells = tileWidth * tileHeight;
    const int codesSize = (TileCount + 1) * cells;
    QByteArray codes = AsBytes(tileSet.Codes) + QByteArray(cells, char(tiles::BlankCode));
    QByteArray shown(codesSize, 0);
    for (int cell = 0; cell < TileCount * cells; ++cell)
        shown[cell] = char(tileSet.ShownColor(std::size_t(cell)));
    const int mapAddress = 0x2000 + 2 * codesSize;
    QCOMPARE(bytes.mid(Offset(0x2000)), codes + shown + AsBytes(map.Tiles));

    QByteArray rowOffsets;
    for (int row = 0; row < tileHeight; ++row)
        rowOffsets.append(char(row * tileWidth));
    const QByteArray settings = QByteArray::fromHex("00901223344556") + char(tileWidth) + char(tileHeight) +
        shape.left(2) + Word(mapWidth) + shape.mid(2) + Word(codesSize) + Word(mapAddress) + rowOffsets;
    const int at = AddressOf(*program, settings);
    QVERIFY(at > 4109 && at < 0x1800);
    // The tile tables follow the settings, whose row offsets take room for 8 rows.
    const int tables = at + int(settings.size()) - tileHeight + tiles::MaxTileSide;
    for (const int tile : {0, 1, TileCount - 1, TileCount, 255}) {
        const int address = 0x2000 + std::min(tile, TileCount) * cells;
        QCOMPARE(quint8(bytes[Offset(tables + tile)]), quint8(address & 0xFF));
        QCOMPARE(quint8(bytes[Offset(tables + 256 + tile)]), quint8(address >> 8));
    }
}

void RunnablePrgTest::mapViewerRefusesAMapBeyondTheMemory_data()
{
    QTest::addColumn<int>("mapWidth");
    QTest::addColumn<int>("mapHeight");
    QTest::addColumn<bool>("fits");
    // 256 tiles of 8 x 8 and a blank one take 32896 bytes; 23680 are left for the map.
    QTest::newRow("filling the room") << 160 << 148 << true;
    QTest::newRow("a byte more") << 161 << 148 << false;
    QTest::newRow("the largest map") << 1024 << 1024 << false;
}

// The tiles and the map fit from $2000 to BASIC's end on a Plus/4; beyond it the map is
// refused with its size and the room there is.
void RunnablePrgTest::mapViewerRefusesAMapBeyondTheMemory()
{
    QFETCH(int, mapWidth);
    QFETCH(int, mapHeight);
    QFETCH(bool, fits);
    QCOMPARE(runnable::MapViewerRoom(), 0xFD00 - 0x2000);
    const tiles::TileSet tileSet = TilesOf(8, 8, 256, tiles::Colouring::PerTileCell);
    const Result<std::vector<std::uint8_t>> program =
        runnable::BuildMapViewerPrg(SetOf(1), tileSet, MapOf(mapWidth, mapHeight), 0x71, screen::StartDisplay(0x71));
    QCOMPARE(bool(program), fits);
    const int needed = 32896 + mapWidth * mapHeight;
    if (fits)
        QCOMPARE(int(program->size()), Offset(0x2000) + needed);
    else
        QCOMPARE(QString::fromStdString(program.error()),
                 QString("A map of %1 x %2 tiles of 8 x 8 cells needs %3 bytes with its tiles, and the machine's "
                         "memory holds at most 56576 bytes of them.")
                     .arg(mapWidth)
                     .arg(mapHeight)
                     .arg(needed));
}

QTEST_APPLESS_MAIN(RunnablePrgTest)
#include "RunnablePrgTest.moc"
