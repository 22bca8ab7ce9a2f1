// The mosaikon-convert program as a build script runs it: conversions and their round
// trips, standard input and output, and each failure's exit status and message with no
// output file left behind.
#include "../core/Assemblers.h"
#include "core/exports/AnimationPrg.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/ProjectFile.h"
#include "core/machine/Palette.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

// Test data columns hold their values as Qt metatypes, so the enums are declared here, at global
// scope, ahead of the tests that put them in a column.
Q_DECLARE_METATYPE(asmsource::Assembler)
Q_DECLARE_METATYPE(palette::PaletteKind)

namespace {

// What one run of the converter left behind: Convert fills it and the tests compare its parts.
struct Run {
    // Holds -1 when the program crashed, which matches none of the exit codes 0, 1 and 2 the tests
    // expect.
    int status = -1;
    // Kept as raw bytes, because a conversion to standard output may be binary.
    QByteArray out;
    // Decoded from UTF-8, so that messages holding signs such as × or → compare as text.
    QString err;
};

// Gives a fixed text instead of an empty array for a file that cannot be opened. A missing output
// therefore differs from an empty one, and inputSizes compares with this very text to show that
// nothing was written.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces a file of the same name. The checks inside return from this helper alone: a failed
// write marks the test as failed, but the calling test goes on to its next line.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A set whose bytes all differ from their neighbours, so a shift shows.
QByteArray PatternSet()
{
    QByteArray set(2048, '\0');
    // Neighbours differ by 7 inside a character and by 8 across two: byte 7 is 49 and byte 8 is 56
    // + 1 = 57. Character c starts with 57 * c % 256, and 57 is odd, so no two of the 256
    // characters are equal.
    for (int i = 0; i < set.size(); ++i)
        set[i] = char(i * 7 + i / 8);
    return set;
}

// A Petmate screen of the C16: its name as JSON text, its size, and cell i holding code
// i % 256 in colour i * 5 % 256 on background 113.
struct WorkspaceScreen {
    // Goes into the JSON as it stands, without escaping, so a name with a tab or a quote must be
    // given with its JSON escape already in it.
    const char* name;
    int width;
    int height;
};

// Gives the values a Workspace screen holds in cell order: factor 1 for its codes and factor 5 for
// its colours. Cell 300 with factor 5 holds 1500 % 256 = 220. Tests build the bytes they expect
// from it instead of reading them out of the JSON.
QByteArray PatternCodes(int cells, int factor)
{
    QByteArray codes(cells, '\0');
    for (int i = 0; i < cells; ++i)
        codes[i] = char(i * factor % 256);
    return codes;
}

// Writes the workspace as text by hand, one framebuf for each screen given, in the order given. An
// empty list of screens would still make well-formed JSON with two empty arrays.
QByteArray Workspace(const std::vector<WorkspaceScreen>& screens)
{
    QByteArray list;
    QByteArray framebufs;
    for (std::size_t s = 0; s < screens.size(); ++s) {
        const WorkspaceScreen& screen = screens[s];
        QByteArray rows;
        for (int row = 0; row < screen.height; ++row) {
            rows += row > 0 ? ",[" : "[";
            for (int column = 0; column < screen.width; ++column) {
                // Cells count on from row to row, so the pattern does not start again with each
                // row and a wrong width shows in the codes.
                const int i = row * screen.width + column;
                rows += (column > 0 ? "," : "") + QByteArray("{\"code\":") + QByteArray::number(i % 256) +
                    ",\"color\":" + QByteArray::number(i * 5 % 256) + "}";
            }
            rows += "]";
        }
        // The list names the framebufs by their index, 0,1,2 for three screens, so the screens'
        // order is the order of the framebufs.
        list += (s > 0 ? "," : "") + QByteArray::number(qsizetype(s));
        framebufs += (s > 0 ? "," : "") + QByteArray("{\"width\":") + QByteArray::number(screen.width) +
            ",\"height\":" + QByteArray::number(screen.height) +
            ",\"backgroundColor\":113,\"borderColor\":113,\"charset\":\"c16Upper\",\"name\":\"" + screen.name +
            "\",\"framebuf\":[" + rows + "]}";
    }
    return "{\"version\":2,\"screens\":[" + list + "],\"framebufs\":[" + framebufs + "],\"customFonts\":{}}";
}

// Builds the 2001 bytes of a .scr file: the background first, then 1000 colours, then 1000 codes.
// Cell i has its colour at 1 + i and its code at 1001 + i, offsets the tests below use again and
// again.
QByteArray PatternScreen()
{
    QByteArray screen(2001, '\0');
    screen[0] = char(0x71);
    for (int i = 0; i < 1000; ++i) {
        // Colours stay below 128 while codes run through all 256 values. Cell 50 gets colour 150 %
        // 128 = 22 and code 50, so colours and codes taken for each other would show.
        screen[1 + i] = char((i * 3) % 128);
        screen[1001 + i] = char(i % 256);
    }
    return screen;
}

// The length is given because the last byte is zero, where a plain C string would end and leave
// seven bytes of the eight.
const QByteArray LetterA("\x18\x3C\x66\x7E\x66\x66\x66\x00", 8);
const QByteArray Frame("\xFF\x81\x81\x81\x81\x81\x81\xFF", 8);

// A set of empty characters but the ones given.
QByteArray SetWith(std::initializer_list<std::pair<int, QByteArray>> characters)
{
    QByteArray set(2048, '\0');
    // Character 2 lands on bytes 16 to 23. The rows must be eight bytes: replacing eight bytes
    // with more or fewer would move every character behind them. Of two entries for one code the
    // later wins.
    for (const auto& [code, rows] : characters)
        set.replace(code * 8, 8, rows);
    return set;
}

// A .scr screen of spaces in colour 0 on background 113.
QByteArray ScreenOfSpaces()
{
    QByteArray screen(2001, '\0');
    screen[0] = char(113);
    // Only the codes need filling, since the colours at 1 to 1000 are zero already from the
    // constructor.
    screen.replace(1001, 1000, QByteArray(1000, char(32)));
    return screen;
}

// A CharPad 5 project of hi-res tiles of 2 x 1 cells coloured per tile, three
// characters and a map of 3 x 1 tiles.
const QByteArray CharPadLevel = QByteArray::fromHex("4354 4d05 0602 0301 0101 0200 0100 0201"
                                                    "0300 0100 0001 0203 0405 0607 1011 1213"
                                                    "1415 1617 2021 2223 2425 2627 1010 1000"
                                                    "0001 0002 0000 0002 0501 0000 0001 00");

// A VChar64 3 project of hi-res tiles of 2 x 2 cells coloured per tile, character c's
// rows all c, and a map of 3 x 2 tiles, by VChar64's published header.
QByteArray VChar64Level()
{
    QByteArray header = QByteArray("VChar") + QByteArray::fromHex("03 06 02 03 0a 00 0001 020201 01 0300 0200");
    // Fills the header up with zeros to 32 bytes, where the characters begin.
    header.resize(32, '\0');
    QByteArray characters;
    for (int c = 0; c < 256; ++c)
        characters += QByteArray(8, char(c));
    QByteArray tileColors;
    // Tile colours repeat 0 to 15 over all 256 entries, whatever number of tiles the map uses.
    for (int tile = 0; tile < 256; ++tile)
        tileColors += char(tile % 16);
    return header + characters + tileColors + QByteArray::fromHex("01 00 02 3f 01 00");
}

// What a map's source assembled at $c000 holds: the raw files in their order, then the
// address of each map row.
QByteArray Bytes(const std::vector<std::uint8_t>& bytes)
{
    // Turns the core's bytes into the type that Read returns and Write takes, so that a project or
    // program built by the core can be stored or compared directly. The overload below goes the
    // other way, for the project reader.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

std::vector<std::uint8_t> Bytes(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// The CharPad level's project with a plain screen of 40 x 25 before its map.
project::Project TitleAndLevel(const QByteArray& levelProject)
{
    project::Project made = project::ReadProject(Bytes(levelProject));
    // The plain screen goes in front, so the map moves from the first place to the second: tests
    // reach it as Screens[1] in the code and as number 2 on the command line.
    made.Screens.insert(made.Screens.begin(), {"title", screen::BlankScreen(40, 25, 32, 5, 113)});
    return made;
}

// The CharPad level's tiles under a map of 1024 x 64 tiles, more than the runnable
// program has room for.
project::Project LargeLevel(const QByteArray& levelProject)
{
    project::Project made = project::ReadProject(Bytes(levelProject));
    // At one byte a tile the map alone takes 1024 * 64 = 65536 bytes, a whole 16-bit address
    // space, before any set, tile or program code. The level's own set and tiles stay as they
    // were.
    made.Screens.front().Map = tiles::BlankMap(tiles::MaxMapSide, 64, 1);
    return made;
}

charset::Bytes SetOf(const QByteArray& bytes)
{
    // Starts from zeros and copies without a bounds check, so the argument must not be longer than
    // a set. Both callers pass 2048 bytes.
    charset::Bytes set{};
    std::copy(bytes.begin(), bytes.end(), set.begin());
    return set;
}

// The CharPad level's project of two sets, the second's name holding a tab: the title in
// font.chr's set, and the level's map and the end screen in the second.
project::Project TwoSetGame(const QByteArray& levelProject)
{
    project::Project game = TitleAndLevel(levelProject);
    game.Set = SetOf(PatternSet());
    game.SetName = "font";
    QByteArray second(2048, '\0');
    // Another step and another start than PatternSet, so the two sets differ from the first byte
    // on: 5 here and 0 there.
    for (int i = 0; i < second.size(); ++i)
        second[i] = char(i * 13 + 5);
    game.OtherSets = {{.Set = SetOf(second), .Name = "level\tset", .ExportAddress = "3000"}};
    // A screen's set number counts the project's main set as 0 and the entries of OtherSets from
    // 1, so 1 here means OtherSets[0].
    game.Screens[1].SetNumber = 1;
    game.Screens.push_back({.Name = "end", .Data = screen::BlankScreen(40, 25, 65, 7, 113), .SetNumber = 1});
    return game;
}

// The game with every screen in its set `number` and no other set.
project::Project InOneSet(project::Project game, std::size_t number)
{
    // Works on its own copy of the game, so the caller's project keeps both sets. The chosen set
    // has to be copied out before the list it may lie in is cleared.
    game.Set = number == 0 ? game.Set : game.OtherSets[number - 1].Set;
    game.OtherSets.clear();
    // With no other sets left, a screen still numbered 1 would point at a set that is gone.
    for (project::ProjectScreen& screen : game.Screens)
        screen.SetNumber = 0;
    return game;
}

// Joins the raw files in the order a map's source lays them out, passing over those the colouring
// did not ask for, and then appends the row addresses the source holds after them.
QByteArray RawAndRows(const QString& folder, int mapWidth, int mapHeight)
{
    QByteArray bytes;
    for (const char* name :
         {"charset.bin", "attributes.bin", "materials.bin", "tiles.bin", "tile-colours.bin", "map.bin"})
        if (QFile::exists(folder + "/" + name))
            bytes += Read(folder + "/" + name);
    // The map is the last raw file, so its start is counted back from the end. With 100 bytes in
    // all and a map of 3 x 1 tiles it lies at C000 + 97 = C061.
    const unsigned mapAt = 0xC000 + unsigned(bytes.size() - mapWidth * mapHeight);
    for (int row = 0; row < mapHeight; ++row) {
        // Each address goes low byte first: C061 becomes 61 C0, and the next row of a map 3 wide
        // would be 64 C0.
        bytes += char((mapAt + unsigned(row * mapWidth)) & 0xFF);
        bytes += char((mapAt + unsigned(row * mapWidth)) >> 8);
    }
    return bytes;
}

// What a run of the converter meets besides its files: nothing, a standard input that is
// closed, or a file system that takes no file larger than a few bytes, as a full one.
enum class Fault { None, ClosedInput, FullFileSystem };

// Runs in the child before the converter starts.
void InjectFault(Fault fault)
{
    // The converter then finds no open descriptor 0 at all, which is a different case from an
    // input that is open and empty.
    if (fault == Fault::ClosedInput)
        ::close(STDIN_FILENO);
    // Going past the size limit sends SIGXFSZ, which ends a program by default. An ignored signal
    // stays ignored across exec, so the converter's write fails with an error it can report
    // instead.
    if (fault == Fault::FullFileSystem) {
        ::signal(SIGXFSZ, SIG_IGN);
        // A set's program of 2050 bytes, for one, goes well past these 100 bytes, so the fault
        // comes in the middle of a write and not when the file is opened.
        const rlimit small{.rlim_cur = 100, .rlim_max = 100};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
}

}  // namespace

Q_DECLARE_METATYPE(Fault)

class ConverterTest : public QObject {
    Q_OBJECT

private:
    // One folder serves every test of the run. init() clears its files but not its subfolders, so
    // a folder a test makes stays for later tests unless that test removes it.
    QTemporaryDir folder_;

    // Full path of a file in the test folder, for the test's own reads and writes. The converter
    // gets bare names, since it runs with that folder as its working directory.
    QString At(const QString& name) const { return folder_.filePath(name); }

    // Runs the converter once and waits for its end. Arguments go straight to the program without
    // a shell, so names with spaces need no quotes.
    Run Convert(const QStringList& args, const QByteArray& input = {}, Fault fault = Fault::None) const
    {
        QProcess process;
        // Lets the tests pass short names, which the converter then repeats in its messages, so
        // the expected texts do not depend on where the temporary folder lies.
        process.setWorkingDirectory(folder_.path());
        // Runs in the child after the fork, so a closed input or a size limit touches the
        // converter and not the test program. Without a fault it changes nothing.
        process.setChildProcessModifier([fault] { InjectFault(fault); });
        process.start(MOSAIKON_CONVERT, args);
        process.write(input);
        // Ends the input. A converter told to read "-" would otherwise wait for more bytes until
        // the time limit below.
        process.closeWriteChannel();
        process.waitForFinished(30000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    // Qt Test calls this before every test function and every data row, so a row does not see the
    // files of the row before it.
    void init()
    {
        QVERIFY(folder_.isValid());
        // Lists plain files only. Folders are left, and so are links that lead nowhere, which is
        // why fileFaultsAreNamed removes its own looping links.
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files))
            QFile::remove(At(name));
        // These two are the only files a test starts with. failures() counts on exactly two files
        // being there, so a third one here would break it.
        Write(At("font.chr"), PatternSet());
        Write(At("title.scr"), PatternScreen());
    }

    // A set goes to a program and back, and to C source. The load address is written low byte
    // first, so C000 stands as 00 C0 before the 2048 bytes of the set.
    void setConversions()
    {
        QCOMPARE(Convert({"font.chr", "-o", "font.prg", "--address", "C000"}).status, 0);
        QCOMPARE(Read(At("font.prg")), QByteArray("\x00\xC0", 2) + PatternSet());
        QCOMPARE(Convert({"font.prg", "-o", "back.chr"}).status, 0);
        QCOMPARE(Read(At("back.chr")), PatternSet());

        QCOMPARE(Convert({"font.chr", "-o", "font.c"}).status, 0);
        const QByteArray source = Read(At("font.c"));
        QVERIFY(source.startsWith("//ChrSet generated by Mosaikon\r\nunsigned char ChrSet[] = {\r\n    0,7,14,21,"));
        // The start checked above holds two of the 259 line ends, which leaves 257 for the data
        // and what closes it. The count catches a dropped line and one ended with a bare line
        // feed.
        QCOMPARE(source.count("\r\n"), 259);
    }

    // What the converter writes for each assembler, that assembler turns back into the bytes.
    void assemblerSourcesAssemble_data()
    {
        QTest::addColumn<asmsource::Assembler>("assembler");
        // Takes the rows from the core's own list, so an assembler added there is tested without a
        // change here. The row's tag is built through std::string to be sure it ends in a zero.
        for (const asmsource::Assembler assembler : asmsource::Assemblers)
            QTest::newRow(std::string(asmsource::AssemblerName(assembler)).c_str()) << assembler;
    }

    // Compares assembled bytes and not the source text, so the sources may change their layout or
    // labels as long as the result stays the same.
    void assemblerSourcesAssemble()
    {
        QFETCH(asmsource::Assembler, assembler);
        const QString name = QString::fromUtf8(asmsource::AssemblerName(assembler).data());
        QCOMPARE(Convert({"font.chr", "-o", "font.s", "--asm", name}).status, 0);
        QCOMPARE(Assembled(assembler, Read(At("font.s")).toStdString()), PatternSet());
        QCOMPARE(Convert({"title.scr", "-o", "title.asm", "--asm", name}).status, 0);
        // The source puts colours and codes first and the background last, while a .scr file
        // starts with the background. Moving the first byte to the end gives the order expected.
        QCOMPARE(Assembled(assembler, Read(At("title.asm")).toStdString()),
                 PatternScreen().mid(1) + PatternScreen().left(1));
    }

    void setPictureRoundTrip()
    {
        // Ink is given as an RGB value and paper as a palette index, the two forms the options
        // take. The read below is told neither, so the converter has to tell ink from paper by
        // itself.
        QCOMPARE(Convert({"font.chr", "-o", "font.png", "--scale", "3", "--ink", "#102030", "--paper", "121"}).status,
                 0);
        QVERIFY(Read(At("font.png")).startsWith("\x89PNG"));
        // The scale must be named again on the way back, so that three pixels count as one.
        QCOMPARE(Convert({"font.png", "-o", "back.chr", "--scale", "3"}).status, 0);
        QCOMPARE(Read(At("back.chr")), PatternSet());
    }

    // A picture of more characters than a set is refused with their count, unless
    // --first-char says which 256 to take.
    void pictureOfMoreCharactersThanASet()
    {
        // One row of 264 characters, eight more than a set holds. Only character 8 has ink, a line
        // along its top from x = 64 to 71, so the place it ends up in shows which characters were
        // taken.
        QImage picture(264 * 8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int x = 8 * 8; x < 9 * 8; ++x)
            picture.setPixel(x, 0, qRgb(0, 0, 0));
        QVERIFY(picture.save(At("wide.png")));

        const Run refused = Convert({"wide.png", "-o", "wide.chr"});
        QCOMPARE(refused.err,
                 QString("mosaikon-convert: wide.png: The picture holds 264 characters, more than the 256 "
                         "of a set; --first-char N takes the 256 from character N on.\n"));
        QCOMPARE(refused.status, 1);
        QVERIFY(!QFile::exists(At("wide.chr")));

        // Taking 256 characters from number 8 on uses 8 to 263, exactly what is left. Old
        // character 8 becomes character 0, so its inked top row is the first byte and the other
        // 2047 are zero.
        QCOMPARE(Convert({"wide.png", "-o", "wide.chr", "--first-char", "8"}).status, 0);
        const QByteArray set = Read(At("wide.chr"));
        QCOMPARE(set, QByteArray(1, '\xFF') + QByteArray(2047, '\0'));
        // The last character is number 263, so 264 is the first value past the end. It is refused
        // with status 1, since it is wrong only for this picture.
        const Run past = Convert({"wide.png", "-o", "past.chr", "--first-char", "264"});
        QCOMPARE(past.err,
                 QString("mosaikon-convert: wide.png: --first-char 264: the picture holds 264 characters, "
                         "numbered 0 to 263.\n"));
        QCOMPARE(past.status, 1);
    }

    void screenConversions()
    {
        QCOMPARE(Convert({"title.scr", "-o", "title.prg"}).status, 0);
        const QByteArray prg = Read(At("title.prg"));
        // The 24 zeros fill the 1000 colours up to 1024 bytes, so that with the program loaded at
        // 0800 the codes start at 0C00.
        QCOMPARE(prg,
                 QByteArray("\x00\x08", 2) + PatternScreen().mid(1, 1000) + QByteArray(24, '\0') +
                     PatternScreen().mid(1001));
        QCOMPARE(Convert({"title.prg", "-o", "back.scr"}).status, 0);
        // The program has no byte for the background, yet the screen read back starts with 113
        // again, so the reader supplies that value by itself.
        QCOMPARE(Read(At("back.scr")), PatternScreen());
    }

    void screenPictureRoundTrip()
    {
        // A picture made by the converter itself fits every rule, so it comes back whole.
        Write(At("font.chr"), SetWith({{1, LetterA}, {2, Frame}}));
        QByteArray screen = ScreenOfSpaces();
        // Cell 44 is row 1, column 4 of the 40 wide screen, and cell 999 is the last one. An
        // offset or a row length that is wrong would move at least one of them.
        screen[1001 + 44] = 1;
        screen[1 + 44] = char(50);
        screen[1001 + 999] = 2;
        screen[1 + 999] = char(85);
        Write(At("title.scr"), screen);

        QCOMPARE(Convert({"title.scr", "-o", "title.png", "--charset", "font.chr"}).status, 0);
        const Run back = Convert({"title.png", "-o", "first.scr", "--charset-out", "first.chr"});
        // The three characters are the letter, the frame and the space. A mean error of 0.0 in
        // both measures means that no cell had to be changed to fit.
        QCOMPARE(back.err, "mosaikon-convert: title.png: 3 characters; mean error per pixel 0.0 perceptual, 0.0 RGB\n");
        QCOMPARE(back.status, 0);
        // The first picture was made at the default scale and this one at 1. Neither read names a
        // scale, so the reader finds it out, and both must give the same screen and set.
        QCOMPARE(Convert({"first.scr", "-o", "again.png", "--charset", "first.chr", "--scale", "1"}).status, 0);
        QCOMPARE(Convert({"again.png", "-o", "again.scr", "--charset-out", "again.chr"}).status, 0);
        QCOMPARE(Read(At("again.scr")), Read(At("first.scr")));
        QCOMPARE(Read(At("again.chr")), Read(At("first.chr")));
        // Shapes are numbered as they first appear, and the empty one keeps 32.
        const QByteArray first = Read(At("first.scr"));
        // The letter is met before the frame in reading order, so their old codes 1 and 2 become 0
        // and 1.
        QCOMPARE(first.mid(1001 + 44, 1), QByteArray(1, '\0'));
        QCOMPARE(first.mid(1001 + 999, 1), QByteArray(1, '\1'));
        QCOMPARE(first.mid(1001, 1), QByteArray(1, ' '));
        // The first 1001 bytes are the background and all colours. They must match even in the
        // cells of spaces, whose colour is not visible in the picture.
        QCOMPARE(first.left(1001), screen.left(1001));
    }

    // A plain screen takes the command line's mode and colours; a screen with its own keeps
    // them, and every output carries them.
    void displayModeReachesEveryOutput()
    {
        const Run given = Convert({"title.scr", "-o", "multi.scr", "--mode", "multicolour", "--multicolour1", "0",
                                   "--multicolour2", "50", "--border", "7"});
        QCOMPARE(given.err, QString());
        // Ten bytes follow the 2001 of a plain screen. The last four are multicolour 1,
        // multicolour 2, background 3 and the border: 0 and 50 (32 in hexadecimal) from the
        // options, 77 untouched, and 7.
        QCOMPARE(given.status, 0);
        // Background 3 keeps the machine's start-up value.
        QCOMPARE(Read(At("multi.scr")), PatternScreen() + QByteArray::fromHex("4d534b44 01 02 00 32 77 07"));

        QCOMPARE(Convert({"multi.scr", "-o", "show.prg", "--to", "runnable", "--charset", "font.chr"}).status, 0);
        // The same four colours stand in the runnable program, after a byte 90 which is also the
        // mode value the assembler source names in the next check.
        QVERIFY(Read(At("show.prg")).contains(QByteArray::fromHex("00 90 00 32 77 07")));
        QCOMPARE(Convert({"multi.scr", "-o", "multi.asm"}).status, 0);
        QVERIFY(Read(At("multi.asm")).contains("screen_mode_ff07 = $90"));

        // The options do not override a mode the file already has. The run still succeeds and says
        // so, and the output equals the input byte for byte.
        const Run kept = Convert({"multi.scr", "-o", "kept.scr", "--mode", "reverse"});
        QCOMPARE(kept.status, 0);
        QCOMPARE(kept.err, "mosaikon-convert: multi.scr: the screen keeps its own display mode and colours\n");
        QCOMPARE(Read(At("kept.scr")), Read(At("multi.scr")));

        // Without options a plain screen stays plain, byte for byte.
        QCOMPARE(Convert({"title.scr", "-o", "plain.scr"}).status, 0);
        QCOMPARE(Read(At("plain.scr")), PatternScreen());
        // A screen program has no mode of its own either.
        QCOMPARE(Convert({"title.scr", "-o", "title.prg"}).status, 0);
        // Only background 3 is given here, so 7f (127) in the third colour comes from the option
        // and the other three are values the converter fills in.
        QCOMPARE(Convert({"title.prg", "-o", "extended.scr", "--mode", "extended", "--background3", "127"}).status, 0);
        QCOMPARE(Read(At("extended.scr")).mid(2001), QByteArray::fromHex("4d534b44 01 03 5b 75 7f 71"));
    }

    void unknownDisplayModeReadsAsStandard_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("note");

        // The same ten bytes as a good display mode but for the fifth, which is 02 in place of 01.
        // That alone makes the reader put the whole display mode aside.
        QTest::newRow("newer version") << QByteArray::fromHex("4d534b44 02 02 00 32 77 07")
                                       << "read as a Standard screen; its display mode was written by a newer "
                                          "version of Mosaikon or is damaged";
        // Text of another length and content, which is not taken for a display mode at all and
        // gets a message of its own with the number of extra bytes.
        QTest::newRow("no display mode") << QByteArray(30, 'x')
                                         << "30 bytes after the screen are not a display mode; the screen was read "
                                            "from the first 2001 bytes";
    }

    void unknownDisplayModeReadsAsStandard()
    {
        QFETCH(QByteArray, after);
        QFETCH(QString, note);
        Write(At("newer.scr"), PatternScreen() + after);
        const Run run = Convert({"newer.scr", "-o", "plain.scr"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, "mosaikon-convert: newer.scr: " + note + "\n");
        // The output is a plain file of 2001 bytes, so the bytes that were not understood are
        // dropped and do not travel on into the new file.
        QCOMPARE(Read(At("plain.scr")), PatternScreen());
    }

    void standardInputAndOutput()
    {
        // A dash has no file ending to tell a format by, so both --from and --to are named.
        // Without --address the program gets 2000, written 00 20.
        const Run run = Convert({"-", "--from", "chr", "-o", "-", "--to", "prg"}, PatternSet());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("\x00\x20", 2) + PatternSet());
        // Nothing may go to the error output either, so a script can take this run as one without
        // remarks.
        QCOMPARE(run.err, QString());
    }

    // A picture with more colours than its cells show is reduced to fit, in the mode and
    // colours asked for, and the converter says how many characters it used and how far the
    // screen is from the picture.
    void picturesAreReducedToFit()
    {
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(qRgb(0xFC, 0xFC, 0xFC));
        // Cell 0 now shows white, two black pixels and one pink one. That is three colours where a
        // standard cell has the background and one more, so the converter must give one up.
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        picture.setPixel(1, 0, qRgb(0, 0, 0));
        picture.setPixel(2, 0, qRgb(0xFC, 0x8C, 0x8C));
        QVERIFY(picture.save(At("three.png")));
        const Run plain = Convert({"three.png", "-o", "three.scr", "--charset-out", "three.chr"});
        QCOMPARE(plain.status, 0);
        QVERIFY2(plain.err.startsWith("mosaikon-convert: three.png: 2 characters; mean error per pixel "),
                 qPrintable(plain.err));
        // The error must not be zero, because a colour was lost. Its exact value is left open, so
        // a better measure or search does not break the test.
        QVERIFY2(plain.err.endsWith(" RGB\n") && !plain.err.contains(" 0.0 perceptual"), qPrintable(plain.err));
        // Byte 1 is the colour of cell 0. Black covers two pixels and pink one, and black is the
        // one kept.
        QCOMPARE(Read(At("three.scr")).at(1), char(0));

        const Run lossy = Convert({"three.png", "-o", "three.scr", "--charset-out", "three.chr", "--lossy"});
        QCOMPARE(lossy.status, 0);
        // The option is still taken, so old scripts keep running, but it no longer does more than
        // bring this notice before the usual report.
        QVERIFY(
            lossy.err.startsWith("mosaikon-convert: --lossy is no longer needed: every picture is reduced to fit\n"));

        const Run multicolour =
            Convert({"three.png", "-o", "multi.scr", "--charset-out", "multi.chr", "--mode", "multicolour", "--dither",
                     "fs", "--chars", "2", "--multicolour1", "50", "--border", "3"});
        QCOMPARE(multicolour.status, 0);
        // Byte 2001 starts the display mode. Its seventh byte is multicolour 1, where 50 from the
        // command line stands as 32, and the last byte of the file is the border, 3.
        QCOMPARE(Read(At("multi.scr")).mid(2001, 7), QByteArray::fromHex("4d534b44 01 02 32"));
        QCOMPARE(Read(At("multi.scr")).right(1), QByteArray(1, '\3'));

        const Run extended = Convert({"three.png", "-o", "ext.scr", "--charset-out", "ext.chr", "--mode", "extended",
                                      "--background", "0", "--chars", "64"});
        QCOMPARE(extended.status, 0);
        QCOMPARE(Read(At("ext.scr")).left(1), QByteArray(1, '\0'));
        // Byte 2006 is the sixth of the display mode and holds the mode: 3 for extended here,
        // where the multicolour screen above has 2.
        QCOMPARE(Read(At("ext.scr")).mid(2006, 1), QByteArray(1, '\3'));

        const Run tooMany =
            Convert({"three.png", "-o", "rev.scr", "--charset-out", "rev.chr", "--mode", "reverse", "--chars", "200"});
        // Status 2 marks a wrong command line. The number of characters can be checked against the
        // mode without looking at the picture, and neither output is started.
        QCOMPARE(tooMany.status, 2);
        QVERIFY(tooMany.err.startsWith(
            "mosaikon-convert: --chars 200 is more than the 128 characters of --mode reverse\n"));
        QVERIFY(!QFile::exists(At("rev.scr")) && !QFile::exists(At("rev.chr")));

        // Eight pixels wider than a full screen: 328 / 8 = 41 columns, one more than a .scr file
        // can hold.
        QImage big(328, 200, QImage::Format_RGB32);
        big.fill(Qt::white);
        QVERIFY(big.save(At("big.png")));
        const Run wide = Convert({"big.png", "-o", "big.scr", "--charset-out", "big.chr"});
        QCOMPARE(wide.status, 1);
        QCOMPARE(wide.err,
                 "mosaikon-convert: big.png: The picture makes a screen of 41 × 25 cells; a .scr file "
                 "holds 40 × 25, a picture of 320 × 200 pixels.\n");
    }

    // Optimise merges the screen's equal characters and drops the unused, writing the
    // smaller set beside the screen, which shows the very same picture.
    void optimiseMakesTheSetSmaller()
    {
        // Characters 1 and 2 are equal and both used, and character 3 is used nowhere. One run
        // thus has a pair to merge and a character to drop.
        const QByteArray set = SetWith({{1, LetterA}, {2, LetterA}, {3, Frame}});
        Write(At("font.chr"), set);
        QByteArray screen = ScreenOfSpaces();
        screen[1001] = 1;
        screen[1002] = 2;
        Write(At("title.scr"), screen);

        const Run run = Convert(
            {"title.scr", "-o", "small.scr", "--optimise", "--charset", "font.chr", "--charset-out", "small.chr"});
        // Two characters go, at eight bytes each, which are the 16 bytes saved. What stays is the
        // letter and the space.
        QCOMPARE(run.err, "mosaikon-convert: font.chr: 4 characters → 2; 16 bytes saved\n");
        QCOMPARE(run.status, 0);
        // Both letters now have code 1, the lower of the two equal ones, and the space next to
        // them is still code 32.
        QCOMPARE(Read(At("small.scr")).mid(1001, 3), QByteArray("\1\1 ", 3));
        // The first 16 bytes are characters 0 and 1. All behind them is zero, so both the second
        // letter and the frame are gone from the set.
        QCOMPARE(Read(At("small.chr")), set.left(16) + QByteArray(2048 - 16, '\0'));
        QCOMPARE(Convert({"title.scr", "-o", "before.png", "--charset", "font.chr"}).status, 0);
        QCOMPARE(Convert({"small.scr", "-o", "after.png", "--charset", "small.chr"}).status, 0);
        QCOMPARE(Read(At("after.png")), Read(At("before.png")));
    }

    // --palette names the colours pictures are written and read in: a screen's picture
    // shows each code in them, a set's picture its palette indexes, and a picture in them
    // reads back to the codes that show its colours; without it, the listed table's.
    void paletteColoursEveryPicture_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<palette::PaletteKind>("kind");
        // The rows also cover how the option is written: left out, in capitals, and joined to its
        // value with an equals sign.
        QTest::newRow("default") << QStringList{} << palette::PaletteKind::Listed;
        QTest::newRow("listed") << QStringList{"--palette", "listed"} << palette::PaletteKind::Listed;
        QTest::newRow("pal") << QStringList{"--palette", "PAL"} << palette::PaletteKind::PalPlus4;
        QTest::newRow("ntsc") << QStringList{"--palette=ntsc"} << palette::PaletteKind::NtscPlus4;
    }

    void paletteColoursEveryPicture()
    {
        QFETCH(QStringList, chosen);
        QFETCH(palette::PaletteKind, kind);
        const palette::PaletteTable& table = palette::TableOf(kind);
        const auto rgbOf = [&](int code) {
            const TColor color = palette::PaletteColor(table, code);
            return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
        };
        // Every row of character 1 is full ink, so a cell that shows it is one plain square of its
        // colour and any pixel in it will do for a sample.
        Write(At("font.chr"), SetWith({{1, QByteArray(8, '\xFF')}}));
        // Dark grey, the three dark blues the listed table shows alike, and a pastel.
        const std::array<int, 5> codes = {0x01, 0x06, 0x0D, 0x0E, 0x7B};
        QByteArray screen = ScreenOfSpaces();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            screen[1 + int(i)] = char(codes[i]);
            // The five codes fill the first five cells of row 0, each with the solid character.
            screen[1001 + int(i)] = 1;
        }
        screen[2000] = 1;
        Write(At("title.scr"), screen);

        QCOMPARE(Convert(QStringList{"title.scr", "-o", "title.png", "--charset", "font.chr", "--scale", "1"} + chosen)
                     .status,
                 0);
        const QImage shown(At("title.png"));
        // Samples the middle of each cell: cell 2 is read at x = 20, y = 4. The middle keeps clear
        // of a neighbour if a cell were a pixel off.
        for (std::size_t i = 0; i < codes.size(); ++i)
            QCOMPARE(shown.pixel(int(i) * 8 + 4, 4), rgbOf(codes[i]));
        // This pixel lies in column 12, row 12, a cell with an empty character, so it shows the
        // background.
        QCOMPARE(shown.pixel(100, 100), rgbOf(113));
        if (chosen.isEmpty()) {
            // The default must be the listed table itself. Comparing whole files finds any
            // difference, not just one in the sampled cells.
            QCOMPARE(Convert({"title.scr", "-o", "listed.png", "--charset", "font.chr", "--scale", "1", "--palette",
                              "listed"})
                         .status,
                     0);
            QCOMPARE(Read(At("title.png")), Read(At("listed.png")));
        }

        // Read in the same palette, each colour goes back to the lowest code that shows it.
        const Run back = Convert(QStringList{"title.png", "-o", "back.scr", "--charset-out", "back.chr"} + chosen);
        QCOMPARE(back.status, 0);
        QVERIFY2(back.err.contains(" 0.0 perceptual, 0.0 RGB"), qPrintable(back.err));
        const QByteArray read = Read(At("back.scr"));
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // Counts up from 0 to the first code with the same colour. The loop ends at codes[i]
            // at the latest. Where 06, 0D and 0E look alike, all three are expected back as one
            // code no higher than 6.
            int lowest = 0;
            while (palette::PaletteColor(table, lowest) != palette::PaletteColor(table, codes[i]))
                ++lowest;
            // The byte goes through an unsigned type first, since a plain char above 127 could
            // turn negative on the way to int.
            QCOMPARE(int(std::uint8_t(read[1 + int(i)])), lowest);
        }

        // A palette index given before --palette is still taken in it.
        QCOMPARE(
            Convert(QStringList{"font.chr", "-o", "font.png", "--scale", "1", "--ink", "123", "--paper", "1"} + chosen)
                .status,
            0);
        const QImage sheet(At("font.png"));
        // At scale 1 character 1 covers x = 8 to 15 and is solid ink, and character 0 before it is
        // empty, so these two pixels show the ink and the paper.
        QCOMPARE(sheet.pixel(8 + 4, 4), rgbOf(123));
        QCOMPARE(sheet.pixel(4, 4), rgbOf(1));
    }

    // A picture drawn in the machine's colours is matched in them only when asked: in the
    // listed table its dark grey and blues are off.
    void pictureOfTheMachineIsMatchedInItsPalette()
    {
        QImage picture(320, 200, QImage::Format_RGB32);
        const auto rgbOf = [](int code) {
            const TColor color = palette::PaletteColor(palette::PalPlus4, code);
            return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
        };
        // The picture is one dark grey but for its first two cells, which get two of the blues the
        // listed table cannot tell apart.
        picture.fill(rgbOf(0x01));
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                picture.setPixel(x, y, rgbOf(0x0D));
                picture.setPixel(8 + x, y, rgbOf(0x0E));
            }
        QVERIFY(picture.save(At("machine.png")));
        const Run pal = Convert({"machine.png", "-o", "pal.scr", "--charset-out", "pal.chr", "--palette", "pal"});
        QCOMPARE(pal.status, 0);
        QVERIFY2(pal.err.contains(" 0.0 perceptual"), qPrintable(pal.err));
        const QByteArray read = Read(At("pal.scr"));
        // The first three bytes are the background and the colours of cells 0 and 1, so the blues
        // must come back as 0D and 0E and not as one code.
        QCOMPARE(QByteArray(read.constData(), 3), QByteArray("\x01\x0D\x0E", 3));
        // The same picture without --palette still converts, but its error is no longer zero,
        // which shows that the option made the difference above.
        const Run listed = Convert({"machine.png", "-o", "listed.scr", "--charset-out", "listed.chr"});
        QCOMPARE(listed.status, 0);
        QVERIFY2(!listed.err.contains(" 0.0 perceptual"), qPrintable(listed.err));
    }

    // Status 1 stands for a file that could not be read, used or written, and status 2 for a
    // command line that is wrong in itself. Messages are compared from their start, so a row may
    // leave out text that follows.
    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("output");
        QTest::newRow("missing input") << QStringList{"gone.chr", "-o", "out.prg"} << 1
                                       << "mosaikon-convert: gone.chr: The file does not exist.\n"
                                       << "out.prg";
        QTest::newRow("folder as input") << QStringList{".", "--from", "chr", "-o", "out.prg"} << 1
                                         << "mosaikon-convert: .: It is a folder, not a file.\n"
                                         << "out.prg";
        QTest::newRow("missing folder") << QStringList{"font.chr", "-o", "no/out.prg"} << 1
                                        << "mosaikon-convert: no/out.prg: The folder it goes in does not exist.\n"
                                        << "no/out.prg";
        // A set file named as a picture by --from: the named format counts and not the ending, so
        // the reader meets bytes that are no PNG.
        QTest::newRow("not a picture") << QStringList{"font.chr", "--from", "png", "-o", "out.chr"} << 1
                                       << "mosaikon-convert: font.chr: The file is not a readable PNG picture"
                                       << "out.chr";
        // The set's first two bytes are 0 and 7. Read as a load address with the low byte first
        // they make 0700, which is where the number in the message comes from.
        QTest::newRow("screen program elsewhere")
            << QStringList{"font.chr", "--from", "prg", "-o", "out.scr"} << 1
            << "mosaikon-convert: font.chr: This is no screen prg: it loads at $0700, "
               "a screen at $0800.\n"
            << "out.scr";
        QTest::newRow("missing set of a screen") << QStringList{"title.scr", "-o", "out.png", "--charset", "no.chr"}
                                                 << 1 << "mosaikon-convert: no.chr: The file does not exist.\n"
                                                 << "out.png";
        QTest::newRow("wrong command line") << QStringList{"font.chr", "-o", "out.prg", "--address", "xyz"} << 2
                                            << "mosaikon-convert: --address needs a hexadecimal address such as 2000, "
                                               "not 'xyz'\nTry 'mosaikon-convert --help' for more information.\n"
                                            << "out.prg";
        // Each digit is a valid one, so this gets past the check for hexadecimal digits and fails
        // on the size instead.
        QTest::newRow("address of five digits")
            << QStringList{"font.chr", "-o", "out.prg", "--address", "12000"} << 2
            << "mosaikon-convert: --address 12000 is above ffff, the machine's highest address\n"
               "Try 'mosaikon-convert --help' for more information.\n"
            << "out.prg";
        QTest::newRow("unknown assembler")
            << QStringList{"font.chr", "-o", "out.s", "--asm", "tasm"} << 2
            << "mosaikon-convert: --asm needs one of ca65, acme, 64tass, dasm, xa65, not 'tasm'\n"
               "Try 'mosaikon-convert --help' for more information.\n"
            << "out.s";
        QTest::newRow("runnable screen without its set")
            << QStringList{"title.scr", "-o", "out.prg", "--to", "runnable"} << 2
            << "mosaikon-convert: a screen becomes a runnable program only with its set: add --charset FILE\n"
            << "out.prg";
        // 128 is the first index past the palette's last, 127.
        QTest::newRow("colour past the palette")
            << QStringList{"title.scr", "-o", "out.scr", "--border", "128"} << 2
            << "mosaikon-convert: --border needs a palette index 0 to 127, not '128'\n"
            << "out.scr";
        QTest::newRow("unknown palette")
            << QStringList{"title.scr", "-o", "out.png", "--charset", "font.chr", "--palette", "secam"} << 2
            << "mosaikon-convert: --palette needs one of listed, pal or ntsc, not 'secam'\n"
            << "out.png";
        QTest::newRow("unknown mode") << QStringList{"title.scr", "-o", "out.scr", "--mode=hires"} << 2
                                      << "mosaikon-convert: --mode needs one of standard, reverse, multicolour or "
                                         "extended, not 'hires'\n"
                                      << "out.scr";
        // Both formats are known and only the pair is not, so the message names the two and not an
        // option.
        QTest::newRow("no conversion") << QStringList{"font.chr", "-o", "out.scr"} << 2
                                       << "mosaikon-convert: cannot convert chr to scr\n"
                                       << "out.scr";
    }

    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, output);
        const Run run = Convert(args);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(At(output)));
        // Only the two files of init() may be there, so a failed run left neither an output under
        // another name nor a visible temporary.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files).size(), 2);
    }

    // Each fault of the files layer names the file and says what is wrong in a user's words.
    void fileFaultsAreNamed_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        // The files and links these rows name are made by the test function for every row, so a
        // row needs only its arguments and its fault.
        QTest::newRow("symbolic link loop") << QStringList{"loop.chr", "-o", "out.prg"} << Fault::None
                                            << "mosaikon-convert: loop.chr: Its symbolic links go round in a loop.\n";
        QTest::newRow("closed standard input") << QStringList{"-", "--from", "chr", "-o", "out.prg"}
                                               << Fault::ClosedInput << "mosaikon-convert: -: The input is closed.\n";
        // The name ends in .prg like a good output, but a folder of that name is in the way.
        QTest::newRow("folder as output") << QStringList{"font.chr", "-o", "sub.prg"} << Fault::None
                                          << "mosaikon-convert: sub.prg: It is a folder, not a file.\n";
        QTest::newRow("device as output") << QStringList{"font.chr", "-o", "/dev/full", "--to", "prg"} << Fault::None
                                          << "mosaikon-convert: /dev/full: It is no plain file but a device, a FIFO "
                                             "or a socket.\n";
        // The same command works without the fault, so the size limit alone makes it fail.
        QTest::newRow("full file system") << QStringList{"font.chr", "-o", "out.prg"} << Fault::FullFileSystem
                                          << "mosaikon-convert: out.prg: The file is larger than its file system "
                                             "allows.\n";
    }

    void fileFaultsAreNamed()
    {
        QFETCH(QStringList, args);
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        // Clears what an earlier row left. The links stay after each row, because init() does not
        // list them, and without these lines making them again would fail.
        QDir(At("sub.prg")).removeRecursively();
        QFile::remove(At("loop.chr"));
        QFile::remove(At("loop2.chr"));
        QVERIFY(QDir(folder_.path()).mkdir("sub.prg"));
        // Each link points at the other by a bare name, which is looked up in the folder the link
        // lies in. Following either one never reaches a file.
        QVERIFY(QFile::link("loop2.chr", At("loop.chr")) && QFile::link("loop.chr", At("loop2.chr")));
        const Run run = Convert(args, {}, fault);
        QCOMPARE(run.err, message);
        QCOMPARE(run.status, 1);
        QVERIFY(!QFile::exists(At("out.prg")));
        // System entries are asked for too, since links that lead to no file are not listed as
        // plain files. The exact list also shows that no temporary was left.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::System),
                 (QStringList{"font.chr", "loop.chr", "loop2.chr", "title.scr"}));
        // The folder that stood in the output's place must still be there and empty, so nothing
        // was written into it either.
        QVERIFY(QDir(At("sub.prg")).isEmpty());
        QVERIFY(QDir(At("sub.prg")).removeRecursively());
    }

    // A set file is read up to a whole set and a screen file must hold a whole screen; a
    // short set is read over an empty one and reported, unless it holds 128 characters.
    void inputSizes_data()
    {
        // The arguments decide what the named file is. A row that starts with -o uses it as the
        // input, and any other row uses it as the set of a screen.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // What out.prg holds afterwards; empty when it must not exist.
        QTest::addColumn<QByteArray>("output");
        const QByteArray address("\x00\x20", 2);
        const QStringList toPrg{"-o", "out.prg"};
        QTest::newRow("a screen of 100 bytes") << "short.scr" << PatternScreen().left(100) << toPrg << 1
                                               << "mosaikon-convert: short.scr: The file is too short for a screen: "
                                                  "it has 100 bytes of 2001.\n"
                                               << QByteArray();
        // One byte under the limit, so a check that is off by one would let it through. The row
        // before it is far too short.
        QTest::newRow("a screen a byte short") << "short.scr" << PatternScreen().chopped(1) << toPrg << 1
                                               << "mosaikon-convert: short.scr: The file is too short for a screen: "
                                                  "it has 2000 bytes of 2001.\n"
                                               << QByteArray();
        QTest::newRow("a set a byte long") << "long.chr" << PatternSet() + 'x' << toPrg << 1
                                           << "mosaikon-convert: long.chr: The file is too long for a set: it has "
                                              "2049 bytes of 2048.\n"
                                           << QByteArray();
        QTest::newRow("the set of a screen too long")
            << "long.chr" << PatternSet() + 'x' << QStringList{"title.scr", "-o", "out.prg", "--to", "runnable"} << 1
            << "mosaikon-convert: long.chr: The file is too long for a set: it has 2049 bytes of 2048.\n"
            << QByteArray();
        // The file's 1000 bytes stand first and 1048 zeros fill the set up to 2048. The run
        // succeeds, and the message is a warning only.
        QTest::newRow("a short set") << "short.chr" << PatternSet().left(1000) << toPrg << 0
                                     << "mosaikon-convert: short.chr: the set has only 1000 bytes of 2048; the rest "
                                        "is read as zeros\n"
                                     << address + PatternSet().left(1000) + QByteArray(1048, '\0');
        QTest::newRow("an empty set") << "empty.chr" << QByteArray() << toPrg << 0
                                      << "mosaikon-convert: empty.chr: the set has only 0 bytes of 2048; the rest is "
                                         "read as zeros\n"
                                      << address + QByteArray(2048, '\0');
        // 128 characters of eight bytes are 1024 bytes. That half set is accepted without a word,
        // unlike a set of 1000 bytes, and its other half is zero as well.
        QTest::newRow("a set of 128 characters") << "half.chr" << PatternSet().left(1024) << toPrg << 0 << ""
                                                 << address + PatternSet().left(1024) + QByteArray(1024, '\0');
    }

    void inputSizes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QByteArray, output);
        Write(At(name), bytes);
        // The file is put in front as the input, or added at the end as the set that --charset
        // names.
        if (args.first() == "-o")
            args.prepend(name);
        else
            args << "--charset" << name;
        const Run run = Convert(args);
        QCOMPARE(run.err, message);
        QCOMPARE(run.status, status);
        // An empty expectation means that out.prg must not exist, and Read then gives its text for
        // a file it cannot open.
        QCOMPARE(Read(At("out.prg")), output.isEmpty() ? QByteArray("<unreadable>") : output);
    }

    void aFailureKeepsTheOldOutput()
    {
        // Reading the set as a picture fails before there is anything to write. The old file must
        // keep its content, so the converter may not empty the output first.
        Write(At("out.chr"), "precious");
        QCOMPARE(Convert({"font.chr", "--from", "png", "-o", "out.chr"}).status, 1);
        QCOMPARE(Read(At("out.chr")), QByteArray("precious"));
    }

    // A workspace becomes a project that lists its screens, each in its own size, in the
    // workspace's order; what Petmate kept that the project does not is warned about.
    void workspaceBecomesAProject()
    {
        // In the JSON the third name has the escape for a tab, so the screen's name holds a real
        // one. The listing parts its fields with tabs and must write this one in another way.
        Write(At("game.petmate"), Workspace({{"title", 40, 25}, {"level one", 120, 50}, {"tab\\there", 3, 2}}));
        const Run made = Convert({"game.petmate", "-o", "game.mosaikon"});
        QCOMPARE(made.status, 0);
        QVERIFY2(made.err.contains("mosaikon-convert: game.petmate: Screens 1 to 3 are drawn in Petmate's own set "
                                   "\"c16Upper\""),
                 qPrintable(made.err));
        // Three screens use the same set, but the warning names it once with the range of screens.
        QCOMPARE(made.err.count("c16Upper"), 1);
        QVERIFY2(made.err.endsWith("mosaikon-convert: game.petmate: the set that is open is Mosaikon's starter font; "
                                   "name another with --charset\n"),
                 qPrintable(made.err));

        const Run list = Convert({"game.mosaikon", "--list"});
        QCOMPARE(list.err, QString());
        QCOMPARE(list.status, 0);
        // The tab in the third name is written as a backslash and a t, so each line still splits
        // into its four fields.
        QCOMPARE(list.out,
                 QByteArray("1\ttitle\t40x25\tstandard\n"
                            "2\tlevel one\t120x50\tstandard\n"
                            "3\ttab\\there\t3x2\tstandard\n"));
        // The workspace lists alike, and a project is known by its first bytes too.
        QCOMPARE(Convert({"game.petmate", "--list"}).out, list.out);
        // The ending .bin says nothing about the format, so the converter has to look into the
        // file.
        QVERIFY(QFile::copy(At("game.mosaikon"), At("game.bin")));
        QCOMPARE(Convert({"game.bin", "--list"}).out, list.out);
        // From standard input the project is named by --from, and the listing is the same as from
        // a file.
        QCOMPARE(Convert({"-", "--from", "mosaikon", "--list"}, Read(At("game.mosaikon"))).out, list.out);
        // Written again, a project keeps every byte.
        QCOMPARE(Convert({"game.mosaikon", "-o", "again.mosaikon"}).status, 0);
        // Reading and writing a project adds nothing that changes from run to run, so a second
        // file can be compared byte for byte.
        QCOMPARE(Read(At("again.mosaikon")), Read(At("game.mosaikon")));
    }

    // --screen picks by number or name, the first screen without it; the set is the
    // project's unless --charset names another.
    void screenOfAProject()
    {
        // The third screen is named "5" on purpose: the project has three screens, so 5 can be a
        // name but not a place.
        Write(At("game.petmate"), Workspace({{"title", 40, 25}, {"level one", 120, 50}, {"5", 3, 2}}));
        QCOMPARE(Convert({"game.petmate", "-o", "game.mosaikon"}).status, 0);
        // The background, then the colours, then the codes of a workspace screen, in the order of
        // a .scr file.
        const QByteArray title = QByteArray(1, char(113)) + PatternCodes(1000, 5) + PatternCodes(1000, 1);
        for (const QStringList& pick : {QStringList{}, QStringList{"--screen", "1"}, QStringList{"--screen=title"}}) {
            // Removes the file of init() or of the last pass, so the comparison below cannot
            // succeed with an old file.
            QFile::remove(At("title.scr"));
            const Run run = Convert(QStringList{"game.mosaikon", "-o", "title.scr"} + pick);
            QCOMPARE(run.err, QString());
            QCOMPARE(run.status, 0);
            QCOMPARE(Read(At("title.scr")), title);
        }
        QCOMPARE(Convert({"game.mosaikon", "-o", "level.png", "--scale", "1", "--screen", "level one"}).status, 0);
        // 120 x 50 cells of 8 x 8 pixels are 960 x 400 at scale 1.
        QCOMPARE(QImage(At("level.png")).size(), QSize(960, 400));
        // Sources take a screen of any size.
        QCOMPARE(Convert({"game.mosaikon", "-o", "level.s", "--screen", "2"}).status, 0);
        // 120 x 50 makes 6000 cells, so 6000 colours come first, then as many codes, and the
        // background last, as with a .scr file's source.
        QCOMPARE(Assembled(asmsource::Assembler::Ca65, Read(At("level.s")).toStdString()),
                 PatternCodes(6000, 5) + PatternCodes(6000, 1) + QByteArray(1, char(113)));
        QCOMPARE(Convert({"game.mosaikon", "-o", "level.c", "--screen", "2"}).status, 0);
        QVERIFY(Read(At("level.c")).contains("#define SCREEN_WIDTH 120 "));
        // A number is a place first; past the last place it is a name.
        QCOMPARE(Convert({"game.mosaikon", "-o", "small.png", "--screen", "5", "--with-border"}).status, 0);
        // 3 x 2 cells are 24 x 16 pixels. The border adds 64 to the width and 88 to the height,
        // and without --scale each pixel is drawn 2 x 2.
        QCOMPARE(QImage(At("small.png")).size(), QSize(2 * (24 + 64), 2 * (16 + 88)));

        QCOMPARE(Convert({"game.mosaikon", "-o", "starter.png", "--scale", "1"}).status, 0);
        QCOMPARE(Convert({"game.mosaikon", "-o", "pattern.png", "--scale", "1", "--charset", "font.chr"}).status, 0);
        QCOMPARE(Convert({"title.scr", "-o", "title.png", "--scale", "1", "--charset", "font.chr"}).status, 0);
        // title.scr was last written by the loop above from the project's first screen, so both
        // pictures show that screen in font.chr.
        QCOMPARE(Read(At("pattern.png")), Read(At("title.png")));
        // Without --charset the project's own set is used. It must give another picture, or the
        // comparison above would prove nothing.
        QVERIFY(Read(At("starter.png")) != Read(At("pattern.png")));
    }

    // A set and its screens become a project; read back, each screen and the set are
    // as they were given.
    void setAndScreensBecomeAProject()
    {
        // menu.scr brings a display mode of its own and title.scr does not, so the --mode below
        // can reach only the title.
        Write(At("menu.scr"), PatternScreen() + QByteArray::fromHex("4d534b44 01 01 5b 75 77 02"));
        const Run made = Convert({"font.chr", "--add-screen", "title.scr", "--add-screen", "menu.scr", "-o",
                                  "game.mosaikon", "--mode", "multicolour"});
        QCOMPARE(made.status, 0);
        QCOMPARE(made.err, "mosaikon-convert: menu.scr: the screen keeps its own display mode and colours\n");
        const Run list = Convert({"game.mosaikon", "--list"});
        // Screens take their names from their files without the ending, and their order is the
        // order of the options.
        QCOMPARE(list.out, QByteArray("1\ttitle\t40x25\tmulticolour\n2\tmenu\t40x25\treverse\n"));
        QCOMPARE(Convert({"game.mosaikon", "--screen", "menu", "-o", "menu-back.scr"}).status, 0);
        // The display mode behind the screen survives the way through the project, not only the
        // 2001 bytes of cells.
        QCOMPARE(Read(At("menu-back.scr")), Read(At("menu.scr")));
        QCOMPARE(Convert({"game.mosaikon", "-o", "back.chr"}).status, 0);
        QCOMPARE(Read(At("back.chr")), PatternSet());

        // A project gets more screens, and another set with --charset.
        Write(At("other.chr"), QByteArray(2048, '\x55'));
        QCOMPARE(
            Convert({"game.mosaikon", "--add-screen", "title.scr", "--charset", "other.chr", "-o", "more.mosaikon"})
                .status,
            0);
        // The new screen is added at the end, and as no mode is given this time it is a standard
        // one. Its name is there already, and two screens may share it.
        QCOMPARE(Convert({"more.mosaikon", "--list"}).out, list.out + QByteArray("3\ttitle\t40x25\tstandard\n"));
        QCOMPARE(Convert({"more.mosaikon", "-o", "other-back.chr"}).status, 0);
        // --charset replaced the project's set in the new file, and the set is written out whole.
        QCOMPARE(Read(At("other-back.chr")), QByteArray(2048, '\x55'));
    }

    // A set and its screens become a Petmate workspace of the Standard ones, which reads
    // back to the same screens and set; the others are named in a note, and a project of
    // none is refused.
    void projectBecomesAWorkspace()
    {
        Write(At("menu.scr"), PatternScreen() + QByteArray::fromHex("4d534b44 01 01 5b 75 77 02"));
        const Run made =
            Convert({"font.chr", "--add-screen", "title.scr", "--add-screen", "menu.scr", "-o", "game.petmate"});
        QCOMPARE(made.status, 0);
        // Leaving a screen out is no failure. The workspace is written with the others, and the
        // note names each one that is missing.
        QCOMPARE(made.err,
                 "mosaikon-convert: game.petmate: A Petmate workspace holds only screens of characters in "
                 "Standard mode, so the Reverse screen \"menu\" was not written.\n");
        QCOMPARE(Convert({"game.petmate", "--list"}).out, QByteArray("1\ttitle\t40x25\tstandard\n"));
        QCOMPARE(Convert({"game.petmate", "-o", "title-back.scr"}).status, 0);
        QCOMPARE(Read(At("title-back.scr")), Read(At("title.scr")));
        QCOMPARE(Convert({"game.petmate", "-o", "back.chr"}).status, 0);
        // The set travels inside the workspace, so reading it back gives the pattern and not a
        // built-in set.
        QCOMPARE(Read(At("back.chr")), PatternSet());

        // Here the only screen is one that a workspace cannot hold, so the same reason that was a
        // note before now leaves nothing to write and fails the run.
        const Run refused = Convert({"font.chr", "--add-screen", "menu.scr", "-o", "menu.petmate"});
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.err,
                 "mosaikon-convert: font.chr: A Petmate workspace holds only screens of characters in "
                 "Standard mode, and the project has none (the Reverse screen \"menu\"); nothing was "
                 "written.\n");
        QVERIFY(!QFile::exists(At("menu.petmate")));
    }

    // A screen, a project's screen and a map become Tiled maps with their tile sets and
    // pictures beside them; a map's Tiled tiles are its tiles.
    void screensAndMapsBecomeTiledMaps()
    {
        QCOMPARE(Convert({"title.scr", "-o", "title.tmx", "--charset", "font.chr"}).status, 0);
        // The map names its tile set and the tile set names its picture, both by bare names taken
        // from the output's, so the three files work as long as they stay in one folder.
        QVERIFY(Read(At("title.tmx")).contains("<tileset firstgid=\"1\" source=\"title.tsx\"/>"));
        QVERIFY(Read(At("title.tsx")).contains("<image source=\"title.png\""));
        QVERIFY(!QImage(At("title.png")).isNull());

        Write(At("level.ctm"), CharPadLevel);
        QCOMPARE(Convert({"level.ctm", "-o", "level.mosaikon"}).status, 0);
        const Run run = Convert({"level.mosaikon", "--map", "level", "-o", "level.tmj"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const auto map = nlohmann::json::parse(Read(At("level.tmj")).toStdString());
        QCOMPARE(map["tilesets"][0]["source"].get<std::string>(), std::string("level.tsj"));
        // The map counts tiles and not cells: 3 tiles, each 2 cells of 8 pixels wide, which makes
        // a tile width of 16.
        QCOMPARE(map["width"].get<int>(), 3);
        QCOMPARE(map["tilewidth"].get<int>(), 16);
        // The JSON form of the map goes with the JSON form of the tile set, .tmj with .tsj, where
        // the XML map above has .tsx.
        const auto tileset = nlohmann::json::parse(Read(At("level.tsj")).toStdString());
        QCOMPARE(tileset["image"].get<std::string>(), std::string("level.png"));
        QVERIFY(QFile::exists(At("level.png")));
    }

    // A screen's BASIC program, with its listing beside it and its size in a note; with
    // --with-set it carries the set's bytes too.
    void screenBecomesABasicProgram()
    {
        const Run alone = Convert({"title.scr", "-o", "title.prg", "--to", "basic"});
        QCOMPARE(alone.status, 0);
        QVERIFY2(alone.err.startsWith("mosaikon-convert: title.prg: The BASIC program needs ") &&
                     alone.err.endsWith(", so it runs on either.\n"),
                 qPrintable(alone.err));
        // The first two bytes are the load address with the low byte first, here 1001.
        QVERIFY(Read(At("title.prg")).startsWith(QByteArray("\x01\x10", 2)));
        QVERIFY(Read(At("title.bas")).startsWith("20 FORI=3072TO4071:READA:POKEI,A:NEXT\n"));

        const Run carried =
            Convert({"title.scr", "-o", "shown.prg", "--to", "basic", "--with-set", "--charset", "font.chr"});
        QCOMPARE(carried.status, 0);
        QVERIFY(carried.err.endsWith(", so it runs on the Plus/4 only.\n"));
        QVERIFY(Read(At("shown.bas")).startsWith("10 FORI="));
        // The set's 2048 bytes are in the program, and more than that is added because the lines
        // that load them count too.
        QVERIFY(Read(At("shown.prg")).size() > Read(At("title.prg")).size() + 2048);
    }

    // A screen in the colour keys' colours becomes a SEQ stream that reads back to the same
    // codes and colours; a colour no key gives is named.
    void screenBecomesASeqStream()
    {
        QByteArray keyed = PatternScreen();
        const QByteArray keyColours = QByteArray::fromHex("007132634435467748295a6b5c6d2e5f");
        // Every ninth cell has bit 7 set as well. 9 and 16 share no factor, so within 144 cells
        // each of the 16 colours comes both with and without that bit.
        for (int i = 0; i < 1000; ++i)
            keyed[1 + i] = char(keyColours[i % 16] | (i % 9 == 0 ? 0x80 : 0));
        Write(At("keyed.scr"), keyed);
        const Run written = Convert({"keyed.scr", "-o", "keyed.seq"});
        QCOMPARE(written.err, QString());
        QCOMPARE(written.status, 0);
        QCOMPARE(Convert({"keyed.seq", "-o", "back.scr"}).status, 0);
        // The whole file must match, the background included.
        QCOMPARE(Read(At("back.scr")), keyed);

        // The pattern's colours run through 0 to 127, more than the 16 the keys have, so some
        // cannot be written. The run succeeds and says which part was lost.
        const Run unsaid = Convert({"title.scr", "-o", "title.seq"});
        QCOMPARE(unsaid.status, 0);
        QVERIFY2(unsaid.err.startsWith("mosaikon-convert: title.seq: The colours of "), qPrintable(unsaid.err));
    }

    // A disk image holds the screen's runnable program, its set and its screen program, each
    // as the converter writes it alone, under names made from the image's.
    void screenBecomesADiskImage()
    {
        QCOMPARE(Convert({"title.scr", "-o", "game.d64", "--charset", "font.chr", "--address", "3000"}).status, 0);
        const QString extract = QStandardPaths::findExecutable("cbmconvert");
        // Reading the image back needs a tool from outside. Without it the test is skipped, after
        // the check that the image could be written at all.
        if (extract.isEmpty())
            QSKIP("cbmconvert is not installed");
        QDir(folder_.path()).mkdir("disk");
        QProcess tool;
        tool.setWorkingDirectory(At("disk"));
        tool.start(extract, {"-N", "-d", At("game.d64")});
        QVERIFY(tool.waitForFinished(30000) && tool.exitCode() == 0);
        QCOMPARE(Convert({"title.scr", "-o", "show.prg", "--to", "runnable", "--charset", "font.chr"}).status, 0);
        QCOMPARE(Convert({"font.chr", "-o", "font.prg", "--address", "3000"}).status, 0);
        QCOMPARE(Convert({"title.scr", "-o", "title.prg"}).status, 0);
        // The same three conversions, run one by one, give the files to compare with. The address
        // 3000 belongs to the set's program alone, so only that conversion is given it.
        QCOMPARE(Read(At("disk/game.prg")), Read(At("show.prg")));
        QCOMPARE(Read(At("disk/game set.prg")), Read(At("font.prg")));
        QCOMPARE(Read(At("disk/game screen.prg")), Read(At("title.prg")));
    }

    // What a project's screen cannot be written as, and a --screen it does not have.
    void projectRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // The start shared by the three rows on size. It names the screen by both number and name,
        // even where the option gave only one.
        const QString large = "mosaikon-convert: game.mosaikon: screen 2 \"level one\" is 120 x 50 cells, and ";
        QTest::newRow(".scr") << QStringList{"--screen", "2", "-o", "out.scr"} << 1
                              << large +
                "a .scr file holds a screen of 40 x 25; write it as a project, a picture or a "
                "source\n";
        QTest::newRow("screen program") << QStringList{"--screen", "level one", "-o", "out.prg"} << 1
                                        << large + "a screen program holds a screen of 40 x 25";
        QTest::newRow("runnable") << QStringList{"--screen", "2", "-o", "out.prg", "--to", "runnable"} << 1
                                  << large + "the runnable program holds a screen of 40 x 25";
        QTest::newRow("number past the last")
            << QStringList{"--screen", "3", "-o", "out.png"} << 2
            << "mosaikon-convert: --screen 3: game.mosaikon has 2 screens, numbered 1 "
               "to 2\n";
        // Places count from 1, so 0 is refused like a number past the end.
        QTest::newRow("number 0") << QStringList{"--screen", "0", "-o", "out.png"} << 2
                                  << "mosaikon-convert: --screen 0: game.mosaikon has 2 screens";
        // Names are compared with their case: the project has "title", and "Title" does not find
        // it.
        QTest::newRow("unknown name") << QStringList{"--screen", "Title", "-o", "out.png"} << 2
                                      << "mosaikon-convert: --screen 'Title': game.mosaikon has no screen of that "
                                         "name; --list names them\n";
        QTest::newRow("missing added screen") << QStringList{"--add-screen", "gone.scr", "-o", "out.mosaikon"} << 1
                                              << "mosaikon-convert: gone.scr: The file does not exist.\n";
    }

    void projectRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        Write(At("game.petmate"), Workspace({{"title", 40, 25}, {"level one", 120, 50}}));
        QCOMPARE(Convert({"game.petmate", "-o", "game.mosaikon"}).status, 0);
        const Run run = Convert(QStringList{"game.mosaikon"} + args);
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QCOMPARE(run.status, status);
        // Takes the output's name from the argument after -o, so each row is checked for its own
        // file.
        QVERIFY(!QFile::exists(At(args.at(args.indexOf("-o") + 1))));
    }

    // A project grown past what a project may hold is not written, so that no file is
    // made that would be refused on opening.
    void projectPastTheBoundsIsNotWritten()
    {
        project::Project large;
        // Eight screens of the largest size, 1024 x 1024 cells, hold 8388608 cells together, which
        // is just what a project may hold.
        large.Screens.assign(8, {.Name = "L", .Data = screen::BlankScreen(screen::MaxSide, screen::MaxSide, 32, 0, 0)});
        const std::vector<std::uint8_t> file = project::WriteProject(large);
        Write(At("large.mosaikon"), QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size())));

        // The added screen brings 40 x 25 = 1000 cells, so the total becomes the 8389608 of the
        // message and the project is over its bound.
        const Run run = Convert({"large.mosaikon", "--add-screen", "title.scr", "-o", "more.mosaikon"});
        QCOMPARE(run.err,
                 QString("mosaikon-convert: more.mosaikon: The project's screens hold 8389608 cells in all, "
                         "more than the 8388608 a project may hold; nothing is written.\n"));
        QCOMPARE(run.status, 1);
        QVERIFY(!QFile::exists(At("more.mosaikon")));
    }

    // A CharPad file becomes a project of its one map, listed as the file is; what its
    // colours became is a warning.
    void mapBecomesAProject()
    {
        Write(At("level.ctm"), CharPadLevel);
        const Run made = Convert({"level.ctm", "-o", "level.mosaikon"});
        QCOMPARE(made.status, 0);
        QCOMPARE(made.err,
                 "mosaikon-convert: level.ctm: warning: Its colours are the C64's 16, each shown as the "
                 "nearest of ours by the fixed table the manual page lists\n");
        const Run list = Convert({"level.mosaikon", "--list"});
        QCOMPARE(list.status, 0);
        // The three tiles are 2 cells wide and 1 high, so the map is listed as 6 x 1 cells with
        // its size in tiles behind.
        QCOMPARE(list.out, QByteArray("1\tlevel\t6x1\tstandard\tmap of 3x1 tiles\n"));
        QCOMPARE(Convert({"level.ctm", "--list"}).out, list.out);
        // The project's map exports as the file's does.
        QCOMPARE(Convert({"level.mosaikon", "--map", "level", "-o", "project.s"}).status, 0);
        QCOMPARE(Convert({"level.ctm", "-o", "file.s"}).status, 0);
        // The source depends on the map alone, so it makes no difference whether it was read from
        // the map file or from a project made of it.
        QCOMPARE(Read(At("project.s")), Read(At("file.s")));
    }

    // The runnable program of a map, chosen by --map, by --screen or as the first screen,
    // is the core's map viewer of the project's set, tiles and map in the map's display;
    // a plain screen beside it keeps the screen's program. --list tells the two apart.
    void mapRunnable_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("map");
        QTest::newRow("CharPad file") << QStringList{"level.ctm"} << true;
        QTest::newRow("its project") << QStringList{"level.mosaikon"} << true;
        QTest::newRow("--map by name") << QStringList{"game.mosaikon", "--map", "level"} << true;
        QTest::newRow("--map by number") << QStringList{"game.mosaikon", "--map", "2"} << true;
        QTest::newRow("--screen of a map") << QStringList{"game.mosaikon", "--screen", "level"} << true;
        // The last row gives neither --map nor --screen, so the plain screen in first place is
        // taken although the project also has a map.
        QTest::newRow("the first screen, plain") << QStringList{"game.mosaikon"} << false;
    }

    void mapRunnable()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, map);
        Write(At("level.ctm"), CharPadLevel);
        QCOMPARE(Convert({"level.ctm", "-o", "level.mosaikon"}).status, 0);
        const project::Project game = TitleAndLevel(Read(At("level.mosaikon")));
        Write(At("game.mosaikon"), Bytes(project::WriteProject(game)));
        const Run run = Convert(args + QStringList{"-o", "show.prg", "--to", "runnable"});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const project::ProjectScreen& level = game.Screens.at(1);
        // The expected program is built by the core from the same project in memory. The test thus
        // checks which screen and set the converter picks, and not the viewer's own bytes.
        const Result<std::vector<std::uint8_t>> viewer =
            runnable::BuildMapViewerPrg(game.Set, game.Tiles, *level.Map, level.Data.BackColor, level.Data.Display);
        QVERIFY(viewer);
        // Rows for the map must give the map viewer and the plain row the program of a single
        // screen.
        QCOMPARE(Read(At("show.prg")),
                 Bytes(map ? *viewer : runnable::BuildRunnablePrg(game.Set, game.Screens.front().Data)));

        const Run list = Convert({"game.mosaikon", "--list"});
        // With a single set the lines name none. The field for it appears in projects with more
        // than one.
        QCOMPARE(list.out, QByteArray("1\ttitle\t40x25\tstandard\n2\tlevel\t6x1\tstandard\tmap of 3x1 tiles\n"));
    }

    // Each screen's line names its set after the rest, the name written as a screen's is.
    void projectOfTwoSetsIsListed()
    {
        Write(At("level.ctm"), CharPadLevel);
        QCOMPARE(Convert({"level.ctm", "-o", "level.mosaikon"}).status, 0);
        Write(At("game.mosaikon"), Bytes(project::WriteProject(TwoSetGame(Read(At("level.mosaikon"))))));
        const Run list = Convert({"game.mosaikon", "--list"});
        QCOMPARE(list.err, QString());
        // The tab in the set's name is written as a backslash and a t, so it does not look like
        // one more field.
        QCOMPARE(list.out,
                 QByteArray("1\ttitle\t40x25\tstandard\tset font\n"
                            "2\tlevel\t6x1\tstandard\tmap of 3x1 tiles\tset level\\tset\n"
                            "3\tend\t40x25\tstandard\tset level\\tset\n"));
    }

    void outputsOfAProjectOfTwoSets_data()
    {
        QTest::addColumn<QStringList>("args");
        // The file written, within the output for raw files.
        QTest::addColumn<QString>("written");
        // The set the output is made with.
        QTest::addColumn<int>("set");
        const QString picture = "out.png";
        const QString program = "out.prg";
        QTest::newRow("first screen's picture")
            << QStringList{"--screen", "title", "-o", picture, "--scale", "1"} << picture << 0;
        QTest::newRow("third screen's picture")
            << QStringList{"--screen", "3", "-o", picture, "--scale", "1", "--with-border"} << picture << 1;
        QTest::newRow("first screen's runnable") << QStringList{"-o", program, "--to", "runnable"} << program << 0;
        QTest::newRow("third screen's runnable")
            << QStringList{"--screen", "end", "-o", program, "--to", "runnable"} << program << 1;
        QTest::newRow("map's runnable") << QStringList{"--map", "level", "-o", program, "--to", "runnable"} << program
                                        << 1;
        QTest::newRow("map's source") << QStringList{"--map", "2", "-o", "out.s"} << "out.s" << 1;
        QTest::newRow("map's C") << QStringList{"--map", "level", "-o", "out.c"} << "out.c" << 1;
        // Of the raw files only the set's own is compared, as that is the one made directly from
        // the set.
        QTest::newRow("map's raw files") << QStringList{"-o", "out/", "--to", "raw"} << "out/charset.bin" << 1;
        QTest::newRow("the first set") << QStringList{"-o", "out.chr"} << "out.chr" << 0;
        QTest::newRow("the first screen's set") << QStringList{"--screen", "1", "-o", "out.chr"} << "out.chr" << 0;
        QTest::newRow("the third screen's set") << QStringList{"--screen", "end", "-o", "out.chr"} << "out.chr" << 1;
    }

    // Each output is the one a project of the screen's set alone makes, and not the one
    // of the other set.
    void outputsOfAProjectOfTwoSets()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, written);
        QFETCH(int, set);
        Write(At("level.ctm"), CharPadLevel);
        QCOMPARE(Convert({"level.ctm", "-o", "level.mosaikon"}).status, 0);
        const project::Project game = TwoSetGame(Read(At("level.mosaikon")));
        Write(At("game.mosaikon"), Bytes(project::WriteProject(game)));
        Write(At("own.mosaikon"), Bytes(project::WriteProject(InOneSet(game, std::size_t(set)))));
        // With two sets numbered 0 and 1, 1 - set is the other one.
        Write(At("other.mosaikon"), Bytes(project::WriteProject(InOneSet(game, std::size_t(1 - set)))));
        QByteArray outputs[3];
        const char* inputs[] = {"game.mosaikon", "own.mosaikon", "other.mosaikon"};
        for (int input = 0; input < 3; ++input) {
            const Run run = Convert(QStringList{inputs[input]} + args);
            QVERIFY2(run.status == 0, qPrintable(run.err));
            outputs[input] = Read(At(written));
            // Removed after each pass, so that a run which wrote nothing could not be taken for a
            // good one by its predecessor's file.
            QVERIFY(QFile::remove(At(written)));
        }
        // Only the row for raw files makes this folder; for the others there is nothing to remove.
        QDir(At("out")).removeRecursively();
        QCOMPARE(outputs[0], outputs[1]);
        // This shows that the set matters to the output. Without it the equality above could hold
        // for an output that ignores sets.
        QVERIFY(outputs[0] != outputs[2]);
    }

    // --charset draws a screen of the second set too in the set it names.
    void charsetDrawsAScreenOfAnySet()
    {
        Write(At("level.ctm"), CharPadLevel);
        QCOMPARE(Convert({"level.ctm", "-o", "level.mosaikon"}).status, 0);
        const project::Project game = TwoSetGame(Read(At("level.mosaikon")));
        Write(At("game.mosaikon"), Bytes(project::WriteProject(game)));
        Write(At("first.mosaikon"), Bytes(project::WriteProject(InOneSet(game, 0))));
        QCOMPARE(Convert({"game.mosaikon", "--screen", "end", "-o", "named.png", "--charset", "font.chr"}).status, 0);
        QCOMPARE(Convert({"first.mosaikon", "--screen", "end", "-o", "first.png"}).status, 0);
        QCOMPARE(Convert({"game.mosaikon", "--screen", "end", "-o", "own.png"}).status, 0);
        // font.chr holds the same bytes as the game's first set, so drawing the end screen with it
        // must equal the project where that screen uses the first set.
        QCOMPARE(Read(At("named.png")), Read(At("first.png")));
        // The screen's own set gives another picture, so the option did take effect.
        QVERIFY(Read(At("named.png")) != Read(At("own.png")));
    }

    // A map the machine's memory cannot hold is refused with the core's reason, and no
    // program is written.
    void mapTooLargeToRun()
    {
        Write(At("level.ctm"), CharPadLevel);
        QCOMPARE(Convert({"level.ctm", "-o", "level.mosaikon"}).status, 0);
        const project::Project large = LargeLevel(Read(At("level.mosaikon")));
        Write(At("large.mosaikon"), Bytes(project::WriteProject(large)));
        const project::ProjectScreen& map = large.Screens.front();
        const Result<std::vector<std::uint8_t>> refused =
            runnable::BuildMapViewerPrg(large.Set, large.Tiles, *map.Map, map.Data.BackColor, map.Data.Display);
        // The core must refuse this map itself, or there would be no reason to compare the
        // converter's message with.
        QVERIFY(!refused);
        QVERIFY2(refused.error().starts_with("A map of 1024 x 64 tiles of 2 x 1 cells needs "),
                 refused.error().c_str());
        const Run run = Convert({"large.mosaikon", "-o", "large.prg", "--to", "runnable"});
        QCOMPARE(run.status, 1);
        // The converter adds the file's name in front and passes the core's reason on unchanged.
        QCOMPARE(run.err, QString::fromStdString("mosaikon-convert: large.mosaikon: " + refused.error() + "\n"));
        QVERIFY(!QFile::exists(At("large.prg")));
    }

    // A map's source, assembled, holds its raw files byte for byte in either layout; the
    // raw files are those the colouring asks for.
    void mapSourcesHoldTheRawFiles_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("mapWidth");
        QTest::addColumn<int>("mapHeight");
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QByteArray>("tiles");
        // The two tiles hold characters 0, 1 and 2, 0. Tile after tile that is 00 01 02 00, and
        // split by cell it is the first cells 00 02 and then the second cells 01 00.
        QTest::newRow("CharPad, tile after tile") << "level.ctm" << CharPadLevel << "major" << 3 << 1
                                                  << QByteArray::fromHex("010001") << QByteArray::fromHex("00010200");
        QTest::newRow("CharPad, split by cell") << "level.ctm" << CharPadLevel << "split" << 3 << 1
                                                << QByteArray::fromHex("010001") << QByteArray::fromHex("00020100");
        // The tile bytes are left empty here, so the test passes over their comparison, although
        // the file itself must still be there.
        QTest::newRow("VChar64, split by cell") << "level.vchar64proj" << VChar64Level() << "split" << 3 << 2
                                                << QByteArray::fromHex("0100023f0100") << QByteArray();
    }

    void mapSourcesHoldTheRawFiles()
    {
        QFETCH(QString, input);
        QFETCH(QByteArray, file);
        QFETCH(QString, layout);
        QFETCH(int, mapWidth);
        QFETCH(int, mapHeight);
        QFETCH(QByteArray, map);
        QFETCH(QByteArray, tiles);
        Write(At(input), file);
        // The slash at the end names a folder, which the converter makes.
        QCOMPARE(Convert({input, "-o", "raw/", "--to", "raw", "--tiles", layout}).status, 0);
        const QStringList written = QDir(At("raw")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written,
                 QStringList(
                     {"attributes.bin", "charset.bin", "map.bin", "materials.bin", "tile-colours.bin", "tiles.bin"}));
        QCOMPARE(Read(At("raw/map.bin")), map);
        if (!tiles.isEmpty())
            QCOMPARE(Read(At("raw/tiles.bin")), tiles);
        const Run source = Convert({input, "-o", "level.s", "--tiles", layout});
        QCOMPARE(source.status, 0);
        // Links the two outputs together: the source must assemble to what the raw files hold,
        // followed by the row addresses that RawAndRows works out.
        QCOMPARE(Assembled(asmsource::Assembler::Ca65, Read(At("level.s")).toStdString()),
                 RawAndRows(At("raw"), mapWidth, mapHeight));
        // init() leaves folders alone, so the next row would find these files again.
        QDir(At("raw")).removeRecursively();
    }

    // A map's C source comes with its header, named after it, which it includes.
    // A conversion of several outputs writes all or none: a fault in any leaves every
    // existing target as it was, no temporary and no folder made for them.
    void severalOutputsAreWrittenAllOrNone_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("targets");
        QTest::newRow("map's C source and header")
            << QStringList{"level.ctm", "-o", "level.c"} << QStringList{"level.c", "level.h"};
        QTest::newRow("screen picture and its set")
            << QStringList{"blank.png", "-o", "blank.scr", "--charset-out", "blank.chr"}
            << QStringList{"blank.chr", "blank.scr"};
        // No targets are listed, because the folder must not exist beforehand. For this row the
        // comparison of the folder's entries is the real check.
        QTest::newRow("raw files into a new folder")
            << QStringList{"level.ctm", "-o", "raw", "--to", "raw"} << QStringList{};
    }

    void severalOutputsAreWrittenAllOrNone()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, targets);
        Write(At("level.ctm"), CharPadLevel);
        QImage blank(320, 200, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(blank.save(At("blank.png")));
        for (const QString& target : targets)
            Write(At(target), "as it was");
        const QDir folder(folder_.path());
        // Hidden entries are listed too, so a temporary with a dot in front of its name would be
        // seen, and folders as well as files.
        const auto entries = [&] { return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
        const QStringList before = entries();

        const Run run = Convert(args, {}, Fault::FullFileSystem);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QString("The file is larger than its file system allows. None of the ")),
                 qPrintable(run.err));
        QVERIFY2(run.err.endsWith(" files is written; those there are as they were.\n"), qPrintable(run.err));
        QCOMPARE(entries(), before);
        for (const QString& target : targets)
            QCOMPARE(Read(At(target)), QByteArray("as it was"));

        // The same command without the fault succeeds and replaces every target, so the limit
        // alone was what stopped it before.
        QCOMPARE(Convert(args).status, 0);
        for (const QString& target : targets)
            QVERIFY(Read(At(target)) != QByteArray("as it was"));
        QDir(At("raw")).removeRecursively();
    }

    // A target of the longest name the file system takes is written, the temporary's
    // name being short whatever the target's.
    void longestNameIsWritten()
    {
        // 251 letters and the four of the ending make 255, the longest name common Linux file
        // systems take. A temporary named after the target with anything added would be too long.
        const QString name = QString(251, 'n') + ".prg";
        const Run run = Convert({"font.chr", "-o", name});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // Two bytes of load address and the 2048 of the set.
        QCOMPARE(Read(At(name)).size(), 2050);
    }

    // Killed at any moment of a write, the converter leaves the old file or the whole new
    // one, and nothing else beside it.
    void killedWriteLeavesOldOrNewWhole()
    {
        project::Project large;
        // Three screens of 1024 x 1024 cells make a large file, so that reading and writing it
        // takes long enough for a kill to land in the middle.
        large.Screens.assign(3, {.Name = "L", .Data = screen::BlankScreen(screen::MaxSide, screen::MaxSide, 1, 2, 0)});
        const std::vector<std::uint8_t> file = project::WriteProject(large);
        const QByteArray whole(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
        Write(At("large.mosaikon"), whole);
        Write(At("copy.mosaikon"), "old");
        const QDir folder(folder_.path());
        const QString expected = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ');
        // A fixed seed gives the same delays in each run of the test, though where in its work the
        // converter is hit still varies.
        QRandomGenerator random(38);
        for (int kill = 0; kill < 30; ++kill) {
            QProcess process;
            process.setWorkingDirectory(folder_.path());
            process.start(MOSAIKON_CONVERT, {"large.mosaikon", "-o", "copy.mosaikon"});
            QVERIFY(process.waitForStarted());
            // Waits up to 60 milliseconds, so kills are spread from before the write to possibly
            // after its end.
            QThread::usleep(random.bounded(60000));
            ::kill(pid_t(process.processId()), SIGKILL);
            // Makes sure the process is gone before the file is read, so that nothing can still be
            // changing it.
            process.waitForFinished();
            const QByteArray copy = Read(At("copy.mosaikon"));
            // Once a pass has finished its write, later passes start from the new file, so "old"
            // need not come back.
            QVERIFY(copy == "old" || copy == whole);
            // Compared after every kill, with hidden entries, so even one abandoned temporary
            // fails the test.
            QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' '), expected);
        }
    }

    void mapCSourcePair()
    {
        Write(At("level.ctm"), CharPadLevel);
        QCOMPARE(Convert({"level.ctm", "-o", "level.c"}).status, 0);
        const QByteArray source = Read(At("level.c"));
        const QByteArray header = Read(At("level.h"));
        QVERIFY2(source.contains("#include \"level.h\""), source.constData());
        // The array's size is the number of tiles, 3 x 1, and the header must declare it with the
        // same one.
        QVERIFY2(source.contains("const unsigned char map[3] = {"), source.constData());
        QVERIFY2(header.contains("#define MAP_WIDTH 3"), header.constData());
        QVERIFY2(header.contains("extern const unsigned char map[3];"), header.constData());

        // cc65 compiles it and ca65 assembles it into the raw files' bytes.
        for (const char* tool : {"cc65", "ca65", "ld65"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP(qPrintable(QString("cc65's '") + tool + "' is not on PATH; install the cc65 package"));
        QCOMPARE(Convert({"level.ctm", "-o", "raw/", "--to", "raw"}).status, 0);
        // Puts all segments in one memory area from C000, the address RawAndRows counts from.
        // Another start would change the row addresses and fail the comparison.
        Write(At("plain.cfg"),
              "MEMORY { M: start = $c000, size = $4000, file = %O; }\n"
              "SEGMENTS { CODE: load = M, type = ro; RODATA: load = M, type = ro;\n"
              "    DATA: load = M, type = rw; BSS: load = M, type = bss, define = no; }\n");
        // Warnings count as errors, so the source must compile without any.
        const ToolRun compiled = RunTool(QStandardPaths::findExecutable("cc65"),
                                         {"-t", "plus4", "-W", "error", "-o", "level.s", "level.c"}, folder_.path());
        QVERIFY2(compiled.succeeded(), compiled.errors.constData());
        const ToolRun assembled =
            RunTool(QStandardPaths::findExecutable("ca65"), {"-o", "level.o", "level.s"}, folder_.path());
        QVERIFY2(assembled.succeeded(), assembled.errors.constData());
        const ToolRun linked = RunTool(QStandardPaths::findExecutable("ld65"),
                                       {"-C", "plain.cfg", "-o", "out.bin", "level.o"}, folder_.path());
        QVERIFY2(linked.succeeded(), linked.errors.constData());
        // The linked file is just the data, without a header, so it can be compared with the raw
        // files and the row addresses of the 3 x 1 map.
        QCOMPARE(Read(At("out.bin")), RawAndRows(At("raw"), 3, 1));
        QDir(At("raw")).removeRecursively();
    }

    // A --map the input has no map for is a wrong command line; an input that is no
    // map file fails with its reason; neither writes an output.
    // A project of a screen, an animation of three frames in a set of its own and a
    // cycle: listed, played as a runnable program and drawn frame by frame.
    void animationOfAProject()
    {
        project::Project moving;
        moving.SetName = "font";
        moving.Screens.push_back({.Name = "title", .Data = screen::FreshScreen()});
        moving.OtherSets.push_back({.Set = {}, .Name = "moving", .ExportAddress = "3000"});
        // Fills the eight rows of character 1, bytes 8 to 15. Characters 0 and 2 stay empty, so
        // code 1 is the only one with ink.
        for (std::size_t i = 0; i < 8; ++i)
            moving.OtherSets.back().Set[8 + i] = 0xFF;
        animation::Animation ball{"ball", {}, animation::Looping::Loop};
        for (int frame = 0; frame < 3; ++frame) {
            screen::ScreenData data = screen::BlankScreen(40, 25, 0, 0x71, 0x12);
            // Frame 0 has the solid character in cell 0, frame 1 in cell 1 and frame 2 in cell 2,
            // so each picture can be told by where its ink is.
            data.ScreenCodes[std::size_t(frame)] = 1;
            ball.Frames.push_back({data, 5});
        }
        // The 1 is the number of the animation's set, the first of the other sets and not the
        // project's main one.
        moving.Animations.push_back({ball, 1});
        // The cycle takes in codes 1 and 2, so one step gives code 1 the empty shape of code 2 and
        // a second step brings its own back.
        moving.Cycles.push_back({"blink", 1, 2, animation::Direction::Forwards, 5});
        Write(At("moving.mosaikon"), Bytes(project::WriteProject(moving)));

        const Run list = Convert({"moving.mosaikon", "--list"});
        QCOMPARE(list.out, QByteArray("1\ttitle\t40x25\tstandard\tset font\nanimation 1\tball\t40x25\t3 frames\n"));

        const Run program = Convert({"moving.mosaikon", "--animation", "ball", "--to", "runnable", "-o", "ball.prg"});
        QCOMPARE(program.status, 0);
        const Result<runnable::AnimationProgram> expected =
            runnable::BuildAnimationPrg(moving.OtherSets.back().Set, ball, moving.Cycles);
        QVERIFY(expected);
        // As with the maps, the expected bytes come from the core, given the set and the cycles
        // the converter has to find in the project.
        QCOMPARE(Read(At("ball.prg")),
                 QByteArray(reinterpret_cast<const char*>(expected->File.data()), qsizetype(expected->File.size())));
        QCOMPARE(program.err,
                 "mosaikon-convert: ball.prg: " + QString::fromStdString(runnable::SizeReport(*expected)) + "\n");

        // The third frame first shows after ten TV frames, when the cycle has made two
        // steps and code 1 shows its own shape again; the second after one step.
        QCOMPARE(Convert({"moving.mosaikon", "--animation", "1", "-o", "ball.png", "--scale", "1"}).status, 0);
        for (int frame = 1; frame <= 3; ++frame) {
            const QImage picture(At(QString("ball-%1.png").arg(frame)));
            QCOMPARE(picture.size(), QSize(320, 200));
            // Compares the cell that holds code 1 in this frame with the last pixel of the
            // picture, which is background in all three.
            const bool inked = picture.pixel(8 * (frame - 1), 0) != picture.pixel(319, 199);
            QCOMPARE(inked, frame != 2);
        }
        // Pictures are numbered from 1 to the number of frames, and no further one is written.
        QVERIFY(!QFile::exists(At("ball-4.png")));
    }

    void animationRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // The project made for these rows has no animation at all, so even number 1 would be past
        // the last.
        QTest::newRow("number past the last")
            << QStringList{"game.mosaikon", "--animation", "2", "--to", "runnable", "-o", "out.prg"}
            << "mosaikon-convert: --animation 2: game.mosaikon has no animation\n";
        QTest::newRow("not of a project") << QStringList{"font.chr", "--animation", "1", "-o", "out.png"}
                                          << "mosaikon-convert: --animation is for an animation of a .mosaikon input";
        QTest::newRow("an output it has not")
            << QStringList{"game.mosaikon", "--animation", "1", "-o", "out.s"}
            << "mosaikon-convert: --animation is for its runnable program (--to runnable) or its frames' pictures";
        // Both options choose what to convert. The converter refuses the pair instead of letting
        // one of them win without a word.
        QTest::newRow("with a screen") << QStringList{"game.mosaikon", "--animation", "1", "--screen", "1", "-o",
                                                      "out.png"}
                                       << "mosaikon-convert: --animation and --screen both pick what the output is "
                                          "made of; give one\n";
        QTest::newRow("listed") << QStringList{"game.mosaikon", "--animation", "1", "--list"}
                                << "mosaikon-convert: --list names every animation; --animation is for an output\n";
    }
    void animationRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        Write(At("game.petmate"), Workspace({{"title", 40, 25}}));
        QCOMPARE(Convert({"game.petmate", "-o", "game.mosaikon"}).status, 0);
        const Run run = Convert(args);
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QCOMPARE(run.status, 2);
        // The row for --list has no -o, so there is no output file to look for.
        QVERIFY(!args.contains("-o") || !QFile::exists(At(args.at(args.indexOf("-o") + 1))));
    }

    void mapRefusals_data()
    {
        // Rows with status 2 ask for a map the input does not have, and rows with status 1 have an
        // input that cannot be read as a map.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("number past the last")
            << QStringList{"level.mosaikon", "--map", "2", "-o", "out.s"} << 2
            << "mosaikon-convert: --map 2: level.mosaikon has 1 screen, numbered 1 to 1\n";
        QTest::newRow("unknown name") << QStringList{"level.mosaikon", "--map", "Level", "-o", "out.c"} << 2
                                      << "mosaikon-convert: --map 'Level': level.mosaikon has no screen of that name";
        QTest::newRow("a screen that is no map")
            << QStringList{"game.mosaikon", "--map", "1", "-o", "out.s"} << 2
            << "mosaikon-convert: --map 1: screen 1 \"title\" of game.mosaikon is no map\n";
        QTest::newRow("no map at all") << QStringList{"game.mosaikon", "-o", "out", "--to", "raw"} << 2
                                       << "mosaikon-convert: game.mosaikon has no map; --list names its screens\n";
        // The file is cut after 40 bytes, while the message gives byte 20, where the part that is
        // incomplete begins.
        QTest::newRow("damaged CharPad file")
            << QStringList{"short.ctm", "-o", "out.s"} << 1
            << "mosaikon-convert: short.ctm: The CharPad project ends inside its characters, at byte 20.\n";
        QTest::newRow("no VChar64 file")
            << QStringList{"other.vchar64proj", "-o", "out.mosaikon"} << 1
            << "mosaikon-convert: other.vchar64proj: This is no VChar64 project: it does not begin with VChar.\n";
    }

    void mapRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        Write(At("level.ctm"), CharPadLevel);
        Write(At("short.ctm"), CharPadLevel.left(40));
        // Differs from the right beginning in its fourth letter only, so a check of fewer letters
        // would let it pass.
        Write(At("other.vchar64proj"), "VChir");
        Write(At("game.petmate"), Workspace({{"title", 40, 25}}));
        QCOMPARE(Convert({"level.ctm", "-o", "level.mosaikon"}).status, 0);
        QCOMPARE(Convert({"game.petmate", "-o", "game.mosaikon"}).status, 0);
        const Run run = Convert(args);
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QCOMPARE(run.status, status);
        QVERIFY(!QFile::exists(At(args.at(args.indexOf("-o") + 1))));
    }

    // A picture of the largest screen is written at scale 1 and refused where it would
    // take more than a gigabyte.
    void largestScreenPicture()
    {
        project::Project largest;
        // The largest side is 1024 cells of 8 pixels, which gives the 8192 checked below.
        largest.Screens.push_back({"map", screen::BlankScreen(screen::MaxSide, screen::MaxSide, 1, 2, 3)});
        const std::vector<std::uint8_t> file = project::WriteProject(largest);
        Write(At("map.mosaikon"), QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size())));
        QCOMPARE(Convert({"map.mosaikon", "-o", "map.png", "--scale", "1"}).status, 0);
        // QImageReader takes the size from the file's header, so the 67 million pixels need not be
        // loaded.
        QCOMPARE(QImageReader(At("map.png")).size(), QSize(8192, 8192));
        const Run refused = Convert({"map.mosaikon", "-o", "big.png", "--scale", "3", "--with-border"});
        QCOMPARE(refused.status, 1);
        // The size includes the border: (8192 + 64) * 3 = 24768 and (8192 + 88) * 3 = 24840. That
        // is about 615 million pixels, well over the limit.
        QCOMPARE(refused.err,
                 "mosaikon-convert: map.mosaikon: the picture of screen 1 \"map\" would be 24768 x 24840 "
                 "pixels, more than the 268435456 a picture may have; take a smaller --scale\n");
        QVERIFY(!QFile::exists(At("big.png")));
    }

    void damagedProjectsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("no project") << "game.mosaikon" << QByteArray("hello")
                                    << "mosaikon-convert: game.mosaikon: This is no Mosaikon project: it does not "
                                       "begin with MOSAIKON.\n";
        // The name at the start is right and only one byte follows, so the reader gets past the
        // first check and then runs out of header.
        QTest::newRow("cut short") << "game.mosaikon" << QByteArray("MOSAIKON\x01")
                                   << "mosaikon-convert: game.mosaikon: The project's header is cut short";
        // Well-formed JSON, but a list where a workspace is an object. Only the start of the
        // message is fixed, as far as the file's name.
        QTest::newRow("no workspace") << "game.petmate" << QByteArray("[1,2]") << "mosaikon-convert: game.petmate: ";
    }

    void damagedProjectsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Write(At(name), bytes);
        // Listing and converting both have to read the file first, so both must fail alike.
        for (const QStringList& output : {QStringList{"--list"}, QStringList{"-o", "out.png"}}) {
            const Run run = Convert(QStringList{name} + output);
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
            // No part of a listing may come out before the failure is found.
            QVERIFY(run.out.isEmpty());
        }
        QVERIFY(!QFile::exists(At("out.png")));
    }

    void helpAndVersion()
    {
        const Run help = Convert({"--help"});
        QCOMPARE(help.status, 0);
        // Every option here has to appear in the help text, with the word for its value where one
        // is given. The message of a failed check is the option itself, so the missing one is
        // named.
        for (const char* option : {"-o FILE",
                                   "--from",
                                   "--to",
                                   "runnable",
                                   "--address",
                                   "--asm ASSEMBLER",
                                   "--scale",
                                   "--ink",
                                   "--paper",
                                   "--charset FILE",
                                   "--charset-out",
                                   "--lossy",
                                   "--version",
                                   "--mode MODE",
                                   "--multicolour1 N",
                                   "--chars N",
                                   "--dither METHOD",
                                   "--background N",
                                   "--optimise",
                                   "--tolerance N",
                                   "--multicolour2 N",
                                   "--background3 N",
                                   "--border N",
                                   "--with-border",
                                   "--list",
                                   "--screen NAME|NUMBER",
                                   "--add-screen FILE",
                                   "mosaikon"})
            QVERIFY2(help.out.contains(option), option);
        const Run version = Convert({"--version"});
        QCOMPARE(version.status, 0);
        // The text is fixed here, so this line has to change together with the program's version.
        QCOMPARE(version.out, QByteArray("mosaikon-convert 2.0\n"));
    }
};

// Makes a main function with only a core application, so the tests need no display. QImage works
// without one.
QTEST_GUILESS_MAIN(ConverterTest)
#include "ConverterTest.moc"
