/*
 * Builds small projects in memory, writes them with petmate::WriteWorkspace and checks the result
 * by reading it back with petmate::ReadWorkspace or by parsing its JSON. Patterned screens and a
 * mixed character set make misplaced bytes visible after the round trip. What a workspace cannot
 * hold, such as maps, other display modes and animations, must be named in LeftOut, or in the
 * error when nothing is left to write. Each test builds its own project, so they share no state.
 */
#include "core/formats/PetmateWriter.h"

#include "core/formats/PetmateFile.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A Standard screen whose every cell differs from its neighbours in code and colour, the
// colours running through all 256 bytes so that bit 7 (flashing) is among them.
screen::ScreenData Patterned(int width, int height, std::uint8_t backColor, std::uint8_t border)
{
    screen::ScreenData data = screen::BlankScreen(width, height, 32, 0, backColor);
    // Both values wrap at 256 when cast to a byte. As 37 is odd, 256 cells in a row take 256
    // different colours: cell 0 has 128, cell 1 has 165 and cell 4 has 276 - 256 = 20.
    for (int at = 0; at < data.CellCount(); ++at) {
        data.ScreenCodes[std::size_t(at)] = std::uint8_t(at * 7 + 3);
        data.ColorCodes[std::size_t(at)] = std::uint8_t(at * 37 + 128);
    }
    data.Display.Border = border;
    return data;
}

project::ProjectScreen InMode(std::string name, screen::DisplayMode mode)
{
    project::ProjectScreen screen{std::move(name), Patterned(2, 2, 0, 0)};
    // Only the mode is changed and the cells stay ordinary ones, so a screen that is left out is
    // left out for its mode.
    screen.Data.Display.Mode = mode;
    return screen;
}

project::ProjectScreen AMap(std::string name)
{
    project::ProjectScreen screen{std::move(name), Patterned(1, 1, 0, 0)};
    // Having a Map is what makes the screen a map. Its display mode is left as Patterned gives it,
    // so the writer must look at the Map as well as at the mode.
    screen.Map = tiles::TileMap{.Width = 1, .Height = 1, .Tiles = {0}};
    return screen;
}

// A set whose byte i is i's low bits mixed, so that a byte out of place shows.
charset::Bytes MixedSet()
{
    // 13 * 256 is a multiple of 256, so without i / 256 the pattern would repeat every 256 bytes.
    // With it byte 0 is 0 and byte 256 is 1, and a block of bytes in the wrong place shows too.
    charset::Bytes set{};
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i * 13 + i / 256);
    return set;
}

project::Project ProjectOf(std::vector<project::ProjectScreen> screens)
{
    // The other members keep their defaults, so all screens use Set unless a test gives them
    // another number.
    project::Project made;
    made.Set = MixedSet();
    made.SetName = "letters";
    made.Screens = std::move(screens);
    return made;
}

}  // namespace

// Lets the vector of screens be a column of test data, which Qt keeps in its meta-type system. The
// macro has to stand outside the unnamed namespace, as it specialises a template of Qt's.
Q_DECLARE_METATYPE(std::vector<project::ProjectScreen>)

// Checks that a project written as a Petmate workspace reads back with the same screens
// and set, and that what a workspace cannot hold is named, never written half.
class PetmateWriterTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackTheSameScreens();
    void eachSetIsOneCustomFont();
    void namesWhatIsLeftOut_data();
    void namesWhatIsLeftOut();
    void namesTheAnimationsAfterTheScreens();
};

void PetmateWriterTest::readsBackTheSameScreens()
{
    // The sizes include the smallest screen and the greatest width the reader takes, 1 and 1024.
    // Backgrounds and borders stay within 0 to 127, the range it accepts, and one name is empty to
    // show that this survives as well.
    const project::Project written = ProjectOf({{"title", Patterned(40, 25, 113, 107)},
                                                {"strip", Patterned(1, 1, 127, 0)},
                                                {"", Patterned(3, 200, 0, 127)},
                                                {"tall and wide", Patterned(1024, 2, 50, 66)}});

    const Result<petmate::WrittenWorkspace> workspace = petmate::WriteWorkspace(written);
    // The result converts to false when it holds an error, so it is checked before anything in it
    // is used.
    QVERIFY(workspace);
    QCOMPARE(workspace->Screens, std::size_t(4));
    QVERIFY(workspace->LeftOut.empty());
    const petmate::Workspace read = petmate::ReadWorkspace(workspace->Bytes);

    // No notes means that the writer used no field the reader would pass over, no set missing from
    // the file and no colours in need of conversion.
    QVERIFY(read.Notes.empty());
    QCOMPARE(read.Screens.size(), written.Screens.size());
    for (std::size_t i = 0; i < read.Screens.size(); ++i) {
        QCOMPARE(read.Screens[i].Name, written.Screens[i].Name);
        const screen::ScreenData& back = read.Screens[i].Data;
        const screen::ScreenData& sent = written.Screens[i].Data;
        QCOMPARE(back.Width, sent.Width);
        QCOMPARE(back.Height, sent.Height);
        QVERIFY(back.ScreenCodes == sent.ScreenCodes);
        QVERIFY(back.ColorCodes == sent.ColorCodes);
        QCOMPARE(back.BackColor, sent.BackColor);
        QCOMPARE(back.Display.Border, sent.Display.Border);
        QVERIFY(back.Display.Mode == screen::DisplayMode::Standard);
    }
    QVERIFY(read.Font);
    QVERIFY(read.Font->Bytes == written.Set);
    QCOMPARE(read.Font->Name, std::string("letters"));
    QCOMPARE(read.Font->Screens, (std::vector<std::size_t>{0, 1, 2, 3}));
}

void PetmateWriterTest::eachSetIsOneCustomFont()
{
    project::Project made =
        ProjectOf({{"a", Patterned(2, 1, 0, 0)}, {"b", Patterned(1, 2, 0, 0)}, {"c", Patterned(1, 1, 0, 0)}});
    charset::Bytes other{};
    other.fill(0x55);
    // SetNumber 0 stands for the project's Set and 1 for the first of OtherSets, so screen "b" is
    // drawn in the stripes while "a" and "c" share the letters.
    made.OtherSets = {{other, "stripes", "3000"}};
    made.Screens[1].SetNumber = 1;
    const Result<petmate::WrittenWorkspace> workspace = petmate::WriteWorkspace(made);
    QVERIFY(workspace);
    // Parses the JSON itself, because ReadWorkspace opens only the first custom font and could not
    // show the second.
    const auto json = nlohmann::json::parse(workspace->Bytes);

    const auto& framebufs = json["framebufs"];
    const std::string first = framebufs[0]["charset"];
    const std::string second = framebufs[1]["charset"];
    QCOMPARE(framebufs[2]["charset"].get<std::string>(), first);
    QVERIFY(first != second);
    // Petmate shows a screen in the TED's colours only when its set's name says C16.
    QVERIFY(first.starts_with("c16") && second.starts_with("c16"));
    const auto& fonts = json["customFonts"];
    // Three screens but two fonts: a set used twice is written once, under the id both screens
    // name.
    QCOMPARE(fonts.size(), std::size_t(2));
    QCOMPARE(fonts[first]["name"].get<std::string>(), std::string("letters"));
    QCOMPARE(fonts[second]["name"].get<std::string>(), std::string("stripes"));
    QVERIFY(fonts[second]["font"]["bits"].get<std::vector<int>>() == std::vector<int>(2048, 0x55));
    const auto& order = fonts[first]["font"]["charOrder"];
    // The length is checked first, so that entry 255 is known to exist when the next line reads
    // it.
    QCOMPARE(order.size(), std::size_t(256));
    QCOMPARE(order[255].get<int>(), 255);
}

void PetmateWriterTest::namesWhatIsLeftOut_data()
{
    QTest::addColumn<std::vector<project::ProjectScreen>>("screens");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("message");

    // The sentence all messages begin with; the rows add how it goes on. The items are named in
    // the order of the project's screens.
    const QString only = "A Petmate workspace holds only screens of characters in Standard mode";
    QTest::newRow("one of each left out")
        << std::vector{InMode("m", screen::DisplayMode::Multicolour),
                       project::ProjectScreen{"s", Patterned(2, 2, 0, 0)}, AMap("level"),
                       InMode("x", screen::DisplayMode::ExtendedBackground), InMode("r", screen::DisplayMode::Reverse)}
        << 1
        << only +
            ", so the Multicolour screen \"m\", the map \"level\", the Extended background screen \"x\" and "
            "the Reverse screen \"r\" were not written.";
    QTest::newRow("a map in Standard mode") << std::vector{AMap("level"), InMode("s", screen::DisplayMode::Standard)}
                                            << 1 << only + ", so the map \"level\" was not written.";
    // A count of 0 marks the case where the writer returns an error, whose message puts the items
    // in brackets and says that nothing was written.
    QTest::newRow("nothing to write") << std::vector{AMap("level"), InMode("m", screen::DisplayMode::Multicolour)} << 0
                                      << only +
            ", and the project has none (the map \"level\" and the Multicolour screen \"m\"); nothing was written.";
}

void PetmateWriterTest::namesWhatIsLeftOut()
{
    QFETCH(std::vector<project::ProjectScreen>, screens);
    QFETCH(int, written);
    QFETCH(QString, message);

    const Result<petmate::WrittenWorkspace> workspace = petmate::WriteWorkspace(ProjectOf(screens));
    // With nothing to write there must be an error and not an empty workspace, which the reader
    // would refuse. The early return keeps the lines below from using a result that has no value.
    if (written == 0) {
        QVERIFY(!workspace);
        QCOMPARE(QString::fromStdString(workspace.error()), message);
        return;
    }
    QVERIFY(workspace);
    QCOMPARE(QString::fromStdString(workspace->LeftOut), message);
    const petmate::Workspace read = petmate::ReadWorkspace(workspace->Bytes);
    QCOMPARE(int(read.Screens.size()), written);
    // Both rows that write something call their one good screen "s", so this shows that the right
    // one was kept.
    QCOMPARE(read.Screens[0].Name, std::string("s"));
}

void PetmateWriterTest::namesTheAnimationsAfterTheScreens()
{
    project::Project made = ProjectOf({AMap("level"), {"s", Patterned(2, 2, 0, 0)}});
    // The animation needs no frames, as only its name goes into the message. Screen "s" can be
    // written, so the result is a success and the animation is reported in LeftOut.
    made.Animations.push_back({.Animation = {.Name = "walk", .Frames = {}, .Loop = animation::Looping::Loop}});
    const Result<petmate::WrittenWorkspace> workspace = petmate::WriteWorkspace(made);
    QVERIFY(workspace);
    QCOMPARE(QString::fromStdString(workspace->LeftOut),
             QString("A Petmate workspace holds only screens of characters in Standard mode, so the map \"level\" and "
                     "the animation \"walk\" were not written."));
}

QTEST_APPLESS_MAIN(PetmateWriterTest)
#include "PetmateWriterTest.moc"
