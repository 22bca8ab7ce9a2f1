// The runnable programs on an emulated Plus/4: what the machine shows after RUN is what
// the designer draws, and in each display mode what the renderer draws, border and
// flashing included; the set's program shows every glyph; the slideshow shows each
// screen in turn; a map's program shows the window of the map the cursor keys moved it
// to; and a key gives the machine back as it started.
#include "Forms.h"
#include "MachineRecord.h"
#include "TestFiles.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/ScreenFile.h"
#include "core/render/Render.h"
#include "core/render/ScreenPicture.h"
#include "core/tiles/TileMapping.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(screen::DisplayMode)

namespace {

// The 320 x 200 text screen's place in the emulator's 384 x 288 frame.
using screenpicture::FrameLeft;
using screenpicture::FrameTop;
using namespace machinerecord;

// The colour of the first ink pixel of a cell, if it has one.
std::optional<QRgb> InkOf(const QImage& picture, int left, int top, int step, QRgb ground)
{
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (const QRgb pixel = picture.pixel(left + x * step, top + y * step); pixel != ground)
                return pixel;
    return std::nullopt;
}

Bitmap GlyphOf(const charset::Bytes& set, int code)
{
    Bitmap glyph{};
    for (std::size_t row = 0; row < 8; ++row)
        glyph[row] = set[std::size_t(code) * 8 + row];
    return glyph;
}

// A set of distinct glyphs in which every byte value turns up.
void FillFixtureSet()
{
    std::mt19937 generator(12);
    std::uniform_int_distribution<int> byte(0, 255);
    charset::Bytes set{};
    for (std::uint8_t& row : set)
        row = std::uint8_t(byte(generator));
    LoadIntoEditor(set);
}

// Every character, colours from the whole palette on a background of its own, and some
// cells that flash.
screen::ScreenData FixtureScreen()
{
    screen::ScreenData data;
    // The border in the background's colour, as a screen of the Standard mode has it.
    screen::SetBackColor(data, 0x32);
    for (int i = 0; i < screen::CellCount; ++i) {
        data.ScreenCodes[std::size_t(i)] = std::uint8_t(i * 7);
        data.ColorCodes[std::size_t(i)] = std::uint8_t((i * 13) % 128 | (i % 97 == 5 ? 0x80 : 0));
    }
    return data;
}

// One screen with every case of every mode: hi-res and multicolour colours (bit 3), codes
// in each quarter (reverse from 128, each extended background), flashing cells whose
// colours also stand still elsewhere, so each colour's machine colour is known.
screen::ScreenData ModeScreen(screen::DisplayMode mode)
{
    constexpr std::array<std::uint8_t, 12> colours{0x00, 0x0A, 0x12, 0x1D, 0x26, 0x3E,
                                                   0x43, 0x4C, 0x55, 0x69, 0x77, 0x7B};
    screen::ScreenData data;
    data.BackColor = 0x71;
    for (int i = 0; i < screen::CellCount; ++i) {
        data.ScreenCodes[std::size_t(i)] = std::uint8_t(i * 7 + i / 40);
        const std::uint8_t colour = colours[std::size_t(i) % colours.size()];
        data.ColorCodes[std::size_t(i)] = std::uint8_t(colour | (i % 11 == 3 ? 0x80 : 0));
    }
    // The border shares a colour with cells, so a border left in another colour shows.
    data.Display = {.Mode = mode, .Multicolour1 = 0x32, .Multicolour2 = 0x5E, .Background3 = 0x27, .Border = 0x1D};
    return data;
}

// A map's run: its tiles, shown in `mode`, and the cursor keys pressed after RUN.
struct MapRun {
    screen::DisplayMode Mode;
    tiles::Colouring Colours;
    int MapWidth;
    int MapHeight;
    QStringList Keys;
};

constexpr int MapTileWidth = 4;
constexpr int MapTileHeight = 3;
constexpr int MapTileCount = 20;
constexpr std::uint8_t MapGround = 0x71;

// Tiles of distinct cells in colours of both kinds of multicolour cell, of luminance 1
// and up: at luminance 0 the palette shows white as black where the machine shows it
// dark grey.
tiles::TileSet MapTiles(tiles::Colouring colours)
{
    tiles::TileSet set;
    set.TileWidth = MapTileWidth;
    set.TileHeight = MapTileHeight;
    set.Colours = colours;
    for (int tile = 0; tile < MapTileCount; ++tile)
        for (int cell = 0; cell < MapTileWidth * MapTileHeight; ++cell) {
            set.Codes.push_back(std::uint8_t(tile * 12 + cell));
            set.ColorCodes.push_back(std::uint8_t(0x10 + (tile * 5 + cell * 3) % 0x70));
        }
    for (int code = 0; code < tiles::CharacterCount; ++code)
        set.CharacterColors[std::size_t(code)] = std::uint8_t(0x10 + (code * 11) % 0x70);
    return set;
}

// Every tile, and a number past the set's, which shows blank.
tiles::TileMap MapOf(int width, int height)
{
    tiles::TileMap map = tiles::BlankMap(width, height, 0);
    for (std::size_t i = 0; i < map.Tiles.size(); ++i)
        map.Tiles[i] = std::uint8_t((i * 7) % (MapTileCount + 1));
    return map;
}

tiles::TileMap MapOf(const MapRun& run) { return MapOf(run.MapWidth, run.MapHeight); }

screen::DisplaySettings MapDisplay(screen::DisplayMode mode)
{
    return {.Mode = mode, .Multicolour1 = 0x32, .Multicolour2 = 0x5E, .Background3 = 0x27, .Border = 0x1D};
}

// The 40 x 25 cells of the expanded map from `left`, `top` on, blank in colour 0 past
// its edges.
screen::ScreenData WindowOf(const screen::ScreenData& expanded, int left, int top)
{
    screen::ScreenData window;
    window.BackColor = expanded.BackColor;
    window.Display = expanded.Display;
    for (int row = 0; row < screen::RowCount; ++row)
        for (int column = 0; column < screen::ColumnCount; ++column) {
            const auto to = std::size_t(window.Index(column, row));
            const bool inside = left + column < expanded.Width && top + row < expanded.Height;
            const auto from = std::size_t(expanded.Index(left + column, top + row));
            window.ScreenCodes[to] = inside ? expanded.ScreenCodes[from] : tiles::BlankCode;
            window.ColorCodes[to] = inside ? expanded.ColorCodes[from] : 0;
        }
    return window;
}

}  // namespace

class RunnableOnMachineTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;
    MachineRecord machine_;
    const screen::ScreenData screen_ = FixtureScreen();
    static constexpr std::array<screen::DisplayMode, 4> Modes{
        screen::DisplayMode::Standard, screen::DisplayMode::Reverse, screen::DisplayMode::Multicolour,
        screen::DisplayMode::ExtendedBackground};
    // The runs after the designer's screen and the set's sheet.
    static constexpr int FirstModeRun = 3;
    // The slideshow's run, after the modes', and the screens it shows, one of each mode,
    // from a project in which a wider screen between them is skipped.
    static constexpr int SlideshowRun = FirstModeRun + int(Modes.size());
    std::vector<screen::ScreenData> slides_;
    // The maps' runs, after the slideshow. The first two reach every edge and press
    // against each; the last map is smaller than the screen.
    static constexpr int FirstMapRun = SlideshowRun + 1;
    const std::vector<MapRun> mapRuns_{
        {screen::DisplayMode::Standard,
         tiles::Colouring::PerTileCell,
         11,
         10,
         {"up",   "left", "right", "right", "right", "right", "right", "down", "down", "down", "down",
          "down", "down", "left",  "left",  "up",    "up",    "up",    "left", "left", "left"}},
        {screen::DisplayMode::Multicolour,
         tiles::Colouring::PerCharacter,
         11,
         10,
         {"down", "right", "down", "right", "right", "right", "right", "down", "down", "down", "down", "up", "left"}},
        {screen::DisplayMode::Standard, tiles::Colouring::PerTileCell, 5, 4, {"right", "down"}}};
    charset::Bytes set_{};
    QRgb designerGround_ = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(work_.isValid());

        FormsFixture forms;
        FillFixtureSet();
        // A screen file, so the designer takes it as the user's Open does.
        QVERIFY(WriteWholeFile(work_.filePath("screen.scr"), AsBytes(screen::BuildScreenFile(screen_))));
        forms.dialogs.fileAnswers = {work_.filePath("set.prg"), work_.filePath("screen.scr"),
                                     work_.filePath("screen.prg")};
        ActionOf(MainForm(), "ExportRunnableAction")->trigger();
        OpenDesigner();
        ActionOf(DesignerForm(), "OpenAction")->trigger();
        ActionOf(DesignerForm(), "ExportRunnableAction")->trigger();
        QVERIFY(forms.dialogs.errors.isEmpty());
        QVERIFY(std::as_const(*Find<Picture>(DesignerForm(), "ScreenImage"))
                    .canvas()
                    .image()
                    .save(work_.filePath("designer.png")));
        const TColor ground = Find<ColorPanel>(DesignerForm(), "BackColorPanel")->Color();
        designerGround_ = qRgb(RedOf(ground), GreenOf(ground), BlueOf(ground));
        set_ = TheProject().Set().Bytes();
        slides_ = {ModeScreen(screen::DisplayMode::Standard), ModeScreen(screen::DisplayMode::Multicolour),
                   ModeScreen(screen::DisplayMode::ExtendedBackground), ModeScreen(screen::DisplayMode::Reverse)};
        TheProject().ReplaceScreens({{"Standard", slides_[0]},
                                     {"Multicolour", slides_[1]},
                                     {"Wide", screen::BlankScreen(41, 25, 32, 0, 0x71)},
                                     {"Extended", slides_[2]},
                                     {"Reverse", slides_[3]}},
                                    {});
        forms.dialogs.fileAnswers = {work_.filePath("slides.prg")};
        ActionOf(DesignerForm(), "ExportSlideshowAction")->trigger();
        QVERIFY(forms.dialogs.errors.isEmpty());
        QCOMPARE(forms.dialogs.informations.size(), 1);
        QStringList programs{work_.filePath("screen.prg"), work_.filePath("set.prg")};
        for (const screen::DisplayMode mode : Modes) {
            programs << work_.filePath(QString("mode%1.prg").arg(int(mode)));
            QVERIFY(WriteWholeFile(programs.last(), AsBytes(runnable::BuildRunnablePrg(set_, ModeScreen(mode)))));
        }
        programs << QString("--slides=%1").arg(slides_.size()) << work_.filePath("slides.prg");
        for (std::size_t run = 0; run < mapRuns_.size(); ++run) {
            const MapRun& map = mapRuns_[run];
            const Result<std::vector<std::uint8_t>> program =
                runnable::BuildMapViewerPrg(set_, MapTiles(map.Colours), MapOf(map), MapGround, MapDisplay(map.Mode));
            QVERIFY(program);
            programs << "--keys=" + map.Keys.join(',') << work_.filePath(QString("map%1.prg").arg(run));
            QVERIFY(WriteWholeFile(programs.last(), AsBytes(*program)));
        }

        machine_.Record(work_.filePath("out"), programs);
    }

    // Each cell shows the designer's glyph, and cells of one colour code show one colour
    // on the machine; a flashing cell may be caught dark.
    void screenShowsAsDesigned()
    {
        const QImage designer(work_.filePath("designer.png"));
        const QImage shown = machine_.Frame("1-shown.png");
        const QRgb designerGround = designerGround_;
        const QRgb machineGround = shown.pixel(4, 4);
        QMap<int, QRgb> machineColourOf;
        for (int row = 0; row < screen::RowCount; ++row) {
            for (int column = 0; column < screen::ColumnCount; ++column) {
                const Bitmap expected = CellBitmap(designer, 16 * column, 16 * row, 2, designerGround);
                const Bitmap seen = MachineCell(shown, column, row);
                const bool flashing = screen_.ColorCodes[std::size_t(screen::ScreenData{}.Index(column, row))] & 0x80;
                const QString where = QString("cell %1,%2").arg(column).arg(row);
                if (flashing && seen == Bitmap{})
                    continue;
                QVERIFY2(seen == expected, qPrintable(where + ": " + Describe(seen) + " for " + Describe(expected)));
                const std::optional<QRgb> machineInk =
                    InkOf(shown, FrameLeft + 8 * column, FrameTop + 8 * row, 1, machineGround);
                if (!machineInk)
                    continue;
                const int code = screen_.ColorCodes[std::size_t(screen::ScreenData{}.Index(column, row))] & 0x7F;
                QVERIFY2(machineColourOf.value(code, *machineInk) == *machineInk, qPrintable(where));
                machineColourOf[code] = *machineInk;
            }
        }
        QVERIFY(machineColourOf.size() > 50);
    }

    void keyGivesTheMachineBack() { machine_.CompareGivenBack(1); }

    void modeShowsAsRendered_data()
    {
        QTest::addColumn<screen::DisplayMode>("mode");
        QTest::newRow("standard") << screen::DisplayMode::Standard;
        QTest::newRow("reverse") << screen::DisplayMode::Reverse;
        QTest::newRow("multicolour") << screen::DisplayMode::Multicolour;
        QTest::newRow("extended background") << screen::DisplayMode::ExtendedBackground;
    }

    // Every pixel of the machine's frame, border included, is the renderer's in one
    // machine colour per palette colour and the other way round; a flashing cell matches
    // the renderer's on or off phase and is seen in both across the frames.
    void modeShowsAsRendered()
    {
        QFETCH(screen::DisplayMode, mode);
        const int run = FirstModeRun + int(std::find(Modes.begin(), Modes.end(), mode) - Modes.begin());
        const screen::ScreenData data = ModeScreen(mode);
        const pixels::Image on = screenpicture::RenderScreenWithBorder(data, set_, 1, render::FlashPhase::On);
        const pixels::Image off = screenpicture::RenderScreenWithBorder(data, set_, 1, render::FlashPhase::Off);
        std::vector<QImage> frames{machine_.Frame(QString("%1-shown.png").arg(run))};
        for (int n = 1; QFile::exists(work_.filePath(QString("out/%1-shown-%2.png").arg(run).arg(n))); ++n)
            frames.push_back(machine_.Frame(QString("%1-shown-%2.png").arg(run).arg(n)));
        QVERIFY(frames.size() > 1);

        // The colours first, from the pixels that do not flash.
        ColourMatch colours;
        for (const QImage& frame : frames)
            if (const std::optional<QString> difference = colours.FirstDifference(frame, on, off))
                QFAIL(qPrintable(*difference));

        int flashing = 0;
        for (int row = 0; row < screen::RowCount; ++row) {
            for (int column = 0; column < screen::ColumnCount; ++column) {
                const int left = FrameLeft + 8 * column;
                const int top = FrameTop + 8 * row;
                const auto shows = [&](const QImage& frame, const pixels::Image& phase) {
                    for (int y = top; y < top + 8; ++y)
                        for (int x = left; x < left + 8; ++x)
                            if (colours.MachineOf(phase.At(x, y), ~frame.pixel(x, y)) != frame.pixel(x, y))
                                return false;
                    return true;
                };
                if (!render::Flashes(data.Display,
                                     data.ColorCodes[std::size_t(screen::ScreenData{}.Index(column, row))]))
                    continue;
                ++flashing;
                bool seenOn = false;
                bool seenOff = false;
                for (const QImage& frame : frames) {
                    const bool isOn = shows(frame, on);
                    const bool isOff = shows(frame, off);
                    QVERIFY2(isOn || isOff, qPrintable(QString("cell %1,%2").arg(column).arg(row)));
                    seenOn = seenOn || isOn;
                    seenOff = seenOff || isOff;
                }
                QVERIFY2(seenOn && seenOff, qPrintable(QString("cell %1,%2 never flashed").arg(column).arg(row)));
            }
        }
        QCOMPARE(flashing > 0, mode == screen::DisplayMode::Standard || mode == screen::DisplayMode::Reverse);

        machine_.CompareGivenBack(run);
    }

    // After RUN the first screen shows, each key shows the next, border and mode included,
    // and the key on the last gives the machine back.
    void slideshowShowsEachScreenInTurn()
    {
        ColourMatch colours;
        for (std::size_t slide = 0; slide < slides_.size(); ++slide) {
            const QString name = slide == 0 ? QString("%1-shown.png").arg(SlideshowRun)
                                            : QString("%1-slide-%2.png").arg(SlideshowRun).arg(slide + 1);
            const pixels::Image on =
                screenpicture::RenderScreenWithBorder(slides_[slide], set_, 1, render::FlashPhase::On);
            const pixels::Image off =
                screenpicture::RenderScreenWithBorder(slides_[slide], set_, 1, render::FlashPhase::Off);
            if (const std::optional<QString> difference = colours.FirstDifference(machine_.Frame(name), on, off))
                QFAIL(qPrintable(name + ": " + *difference));
        }
        machine_.CompareGivenBack(SlideshowRun);
    }

    void mapScrollsWithTheCursorKeys_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("standard, colour per tile cell") << 0;
        QTest::newRow("multicolour, colour per character") << 1;
        QTest::newRow("smaller than the screen") << 2;
    }

    // After RUN the map's top-left window shows; after each cursor key the window one cell
    // that way, or the same where the map's edge stops it; every frame, border included,
    // is the renderer's. A key other than the cursor keys gives the machine back.
    void mapScrollsWithTheCursorKeys()
    {
        QFETCH(int, index);
        const MapRun& map = mapRuns_[std::size_t(index)];
        const int run = FirstMapRun + index;
        const tiles::TileSet tileSet = MapTiles(map.Colours);
        const screen::ScreenData expanded = tiles::ExpandMap(tileSet, MapOf(map), MapGround, MapDisplay(map.Mode));
        const int maxLeft = std::max(0, expanded.Width - screen::ColumnCount);
        const int maxTop = std::max(0, expanded.Height - screen::RowCount);
        int left = 0;
        int top = 0;
        int edgePresses = 0;
        bool farCornerSeen = false;
        ColourMatch colours;
        for (int key = 0; key <= int(map.Keys.size()); ++key) {
            if (key > 0) {
                const QString& name = map.Keys[key - 1];
                const int column = std::clamp(left + (name == "right") - (name == "left"), 0, maxLeft);
                const int row = std::clamp(top + (name == "down") - (name == "up"), 0, maxTop);
                edgePresses += column == left && row == top;
                left = column;
                top = row;
                farCornerSeen = farCornerSeen || (left == maxLeft && top == maxTop && left + top > 0);
            }
            const QString name =
                key == 0 ? QString("%1-shown.png").arg(run) : QString("%1-key-%2.png").arg(run).arg(key);
            const screen::ScreenData window = WindowOf(expanded, left, top);
            const pixels::Image on = screenpicture::RenderScreenWithBorder(window, set_, 1, render::FlashPhase::On);
            const pixels::Image off = screenpicture::RenderScreenWithBorder(window, set_, 1, render::FlashPhase::Off);
            if (const std::optional<QString> difference = colours.FirstDifference(machine_.Frame(name), on, off))
                QFAIL(qPrintable(QString("%1 at %2,%3: %4").arg(name).arg(left).arg(top).arg(*difference)));
        }
        QVERIFY(edgePresses >= 2);
        QCOMPARE(farCornerSeen, maxLeft > 0 && maxTop > 0);
        machine_.CompareGivenBack(run);
    }

    void setProgramShowsEveryGlyph()
    {
        const QImage shown = machine_.Frame("2-shown.png");
        for (int row = 0; row < screen::RowCount; ++row) {
            for (int column = 0; column < screen::ColumnCount; ++column) {
                const bool inSheet = column >= 12 && column < 28 && row >= 4 && row < 20;
                const Bitmap expected = inSheet ? GlyphOf(set_, (row - 4) * 16 + column - 12) : Bitmap{};
                QCOMPARE(Describe(MachineCell(shown, column, row)), Describe(expected));
            }
        }
        machine_.CompareGivenBack(2);
    }
};

QTEST_MAIN(RunnableOnMachineTest)
#include "RunnableOnMachineTest.moc"
