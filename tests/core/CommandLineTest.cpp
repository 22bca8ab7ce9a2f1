// The converter's command line: formats from names and options, option values, every
// way a command line can be wrong, and the manual page's list of the options.
#include "convert/CommandLine.h"
#include "convert/Help.h"
#include "convert/Options.h"
#include "core/machine/Palette.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

// Runs the parser on a list that begins with the first argument, without the program's name. By
// default there is no glance, so a file name that tells nothing about its format ends in an error.
Result<convert::Request> Parse(const QStringList& args, const convert::ProjectGlance& glance = {})
{
    std::vector<std::string> strings;
    for (const QString& arg : args)
        strings.push_back(arg.toStdString());
    return convert::ParseCommandLine(strings, glance);
}

// A failed command line's reason, for a test's message; nothing for one that was read.
const char* ReasonOf(const Result<convert::Request>& result) { return result ? "" : result.error().c_str(); }

// One option given a valid value on a command line that is whole without it, and what it
// changes in the request; an option that stands in place of some of that line's
// arguments is given instead of them.
struct OptionCase {
    // Has to equal the option's Names in convert::Options() letter for letter, both spellings
    // included as in "-h, --help", because the case is looked up by this text.
    std::string_view names;
    // Empty for an option that takes no value; the table of options, not this field, decides
    // whether a value is put on the line.
    const char* value;
    // Must parse by itself, so it already carries whatever the option depends on: the line for
    // --tolerance has --optimise on it, and the line for --with-set has --to basic.
    QStringList without;
    // Edits the request that the line without the option gave. It is a plain function pointer, so
    // the lambdas below cannot capture anything.
    void (*expect)(convert::Request& request);
    QStringList replaced = {};
};

// A screen file does not hold its character set, so a picture of it is refused without --charset;
// a project brings its sets along and needs none.
const QStringList ScreenPicture{"t.scr", "-o", "t.png", "--charset", "f.chr"};
const QStringList ProjectPicture{"game.mosaikon", "-o", "t.png"};

// Reading a screen from a picture also makes a set, and the line is refused unless --charset-out
// says where that goes.
const QStringList PictureScreen{"t.png", "-o", "t.scr", "--charset-out", "f.chr"};
// Optimising reads one set and writes another, so both names are needed for the line to be whole.
const QStringList OptimisedScreen{"t.scr", "-o", "u.scr", "--charset", "f.chr", "--charset-out", "g.chr"};

// The cases copy the lists above while the program starts, and objects in one source file are set
// up from top to bottom, so the lists have to stay above. The size is written out: one more case
// needs a larger number to compile, and a number too large leaves cases with a null function.
const std::array<OptionCase, 33> OptionCases{{
    {"-o", "u.png", ScreenPicture, [](convert::Request& r) { r.Output = "u.png"; }},
    {"--from", "scr", {"t.prg", "-o", "t.scr"}, [](convert::Request& r) { r.From = convert::Format::Scr; }},
    {"--to", "runnable", ScreenPicture, [](convert::Request& r) { r.To = convert::Format::Runnable; }},
    {"--address", "c000", ScreenPicture, [](convert::Request& r) { r.Address = 0xC000; }},
    {"--asm", "acme", ScreenPicture, [](convert::Request& r) { r.Assembler = asmsource::Assembler::Acme; }},
    {"--scale", "3", ScreenPicture,
     [](convert::Request& r) {
         // One option sets two fields, because a scale that was asked for is told apart from the
         // default.
         r.Scale = 3;
         r.ScaleGiven = true;
     }},
    {"--ink", "#102030", ScreenPicture, [](convert::Request& r) { r.Ink = RGB(0x10, 0x20, 0x30); }},
    {"--paper", "0", ScreenPicture, [](convert::Request& r) { r.Paper = palette::PaletteColor(0); }},
    {"--palette", "pal", ScreenPicture, [](convert::Request& r) { r.Palette = palette::PaletteKind::PalPlus4; }},
    {"--charset", "g.chr", ScreenPicture, [](convert::Request& r) { r.Charset = "g.chr"; }},
    {"--charset-out", "g.chr", ScreenPicture, [](convert::Request& r) { r.CharsetOut = "g.chr"; }},
    {"--chars", "100", PictureScreen, [](convert::Request& r) { r.Characters = 100; }},
    {"--first-char", "300", {"t.png", "-o", "t.chr"}, [](convert::Request& r) { r.FirstCharacter = 300; }},
    {"--dither", "FS", PictureScreen, [](convert::Request& r) { r.Dithering = dither::Dithering::FloydSteinberg; }},
    {"--background", "5", PictureScreen, [](convert::Request& r) { r.Background = 5; }},
    {"--lossy", "", ScreenPicture, [](convert::Request& r) { r.Lossy = true; }},
    {"--optimise", "", OptimisedScreen, [](convert::Request& r) { r.Optimise = true; }},
    {"--tolerance", "3", OptimisedScreen + QStringList{"--optimise"}, [](convert::Request& r) { r.Tolerance = 3; }},
    {"--with-border", "", ScreenPicture, [](convert::Request& r) { r.WithBorder = true; }},
    {"--with-set",
     "",
     {"t.scr", "-o", "t.prg", "--to", "basic", "--charset", "f.chr"},
     [](convert::Request& r) { r.WithSet = true; }},
    {"--mode", "extended", ScreenPicture,
     [](convert::Request& r) { r.Mode = screen::DisplayMode::ExtendedBackground; }},
    {"--multicolour1", "1", ScreenPicture, [](convert::Request& r) { r.Multicolour1 = 1; }},
    {"--multicolour2", "2", ScreenPicture, [](convert::Request& r) { r.Multicolour2 = 2; }},
    {"--background3", "3", ScreenPicture, [](convert::Request& r) { r.Background3 = 3; }},
    {"--border", "4", ScreenPicture, [](convert::Request& r) { r.Border = 4; }},
    {"--list",
     "",
     ProjectPicture,
     [](convert::Request& r) {
         // A list names no output, so -o and its file come off the line. Output is then empty, and
         // To stands at Chr, as it does when nothing names an output format.
         r.What = convert::Action::List;
         r.Output.clear();
         r.To = convert::Format::Chr;
     },
     {"-o", "t.png"}},
    {"--screen", "level 2", ProjectPicture, [](convert::Request& r) { r.Screen = "level 2"; }},
    {"--map", "2", {"game.mosaikon", "-o", "level.s"}, [](convert::Request& r) { r.Map = "2"; }},
    {"--animation", "ball", ProjectPicture, [](convert::Request& r) { r.Animation = "ball"; }},
    {"--tiles",
     "SPLIT",
     {"game.mosaikon", "-o", "level.c"},
     [](convert::Request& r) { r.Tiles = mapexport::TileLayout::SplitByCell; }},
    {"--add-screen",
     "menu.scr",
     {"game.petmate", "-o", "game.mosaikon"},
     [](convert::Request& r) { r.AddedScreens = {"menu.scr"}; }},
    {"-h, --help", "", ScreenPicture,
     [](convert::Request& r) {
         // Help throws away the rest of the line: the request equals a fresh one but for its
         // action, although input, output and set were given.
         r = {};
         r.What = convert::Action::Help;
     }},
    {"--version", "", ScreenPicture,
     [](convert::Request& r) {
         r = {};
         r.What = convert::Action::Version;
     }},
}};

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void requestsAreRead()
    {
        // Extensions are read in any case while the file names keep theirs. The address is
        // hexadecimal without a prefix.
        const Result<convert::Request> r = Parse({"Font.CHR", "-o", "out/font.Prg", "--address", "C000"});
        QVERIFY(bool(r));
        QCOMPARE(r->Input, "Font.CHR");
        QCOMPARE(r->Output, "out/font.Prg");
        QVERIFY(r->From == convert::Format::Chr && r->To == convert::Format::Prg);
        QCOMPARE(r->Address, 0xC000);

        // Options may stand before the input, and a lone dash is a file name meaning standard
        // input or output. It has no extension, hence --from and --to.
        const Result<convert::Request> piped =
            Parse({"--from", "scr", "-", "--to=png", "-o", "-", "--charset=a.chr", "--scale=3"});
        QVERIFY(bool(piped));
        QCOMPARE(piped->Input, "-");
        QVERIFY(piped->From == convert::Format::Scr && piped->To == convert::Format::Png);
        QCOMPARE(piped->Charset, "a.chr");
        QCOMPARE(piped->Scale, 3);

        // Colours come in two notations: #FF8000 is red, green and blue in hex, and 113 is an
        // index into the palette.
        const Result<convert::Request> picture =
            Parse({"t.png", "-o", "t.scr", "--charset-out", "t.chr", "--lossy", "--ink", "#FF8000", "--paper", "113"});
        QVERIFY(bool(picture));
        QVERIFY(picture->Lossy);
        QCOMPARE(picture->Ink, RGB(0xFF, 0x80, 0x00));
        QCOMPARE(picture->Paper, palette::PaletteColor(113));
        // Palette indexes are the chosen palette's colours, wherever --palette stands.
        const Result<convert::Request> machine =
            Parse({"font.chr", "-o", "font.png", "--ink", "1", "--paper", "#123456", "--palette", "pal"});
        QVERIFY(bool(machine));
        // --palette is the last option on this line, so the index 1 can be turned into a colour
        // only once the whole line has been read. The hex colour next to it is the same in either
        // palette.
        QCOMPARE(machine->Ink, palette::PaletteColor(palette::PalPlus4, 1));
        QCOMPARE(machine->Paper, RGB(0x12, 0x34, 0x56));
        QVERIFY(!picture->ScaleGiven);

        const Result<convert::Request> source = Parse({"font.chr", "-o", "font.A", "--asm", "DASM", "--address=3000"});
        QVERIFY(bool(source));
        QVERIFY(source->To == convert::Format::Asm && source->Assembler == asmsource::Assembler::Dasm);
        // 3000 looks decimal but is read as hexadecimal like any address, so it is 0x3000, not
        // 3000.
        QCOMPARE(source->Address, 0x3000);
        // --to outweighs the extension: .prg alone would mean a plain program file, and Runnable
        // has no extension of its own.
        const Result<convert::Request> runnable =
            Parse({"t.scr", "-o", "t.prg", "--to", "Runnable", "--charset", "f.chr"});
        QVERIFY(bool(runnable));
        QVERIFY(runnable->From == convert::Format::Scr && runnable->To == convert::Format::Runnable);

        // A line with no output file is normally an error, but a request for help is answered
        // before that is checked.
        QVERIFY(Parse({"a.chr", "--help"})->What == convert::Action::Help);
        QVERIFY(Parse({"--version"})->What == convert::Action::Version);
        // The format comes from the extension of the last part of the path, .s, and not from the
        // dot in dir.x. Comparing with 0 asks that the message begins with these words.
        QVERIFY(Parse({"dir.x/font.s", "--to", "chr", "-o", "f"}).error().find("cannot convert asm") == 0);
    }

    // Projects and workspaces by their extensions in any case, --from, and by a glance at
    // a file whose name tells nothing; the added screens in their order.
    void projectsAreRead()
    {
        const Result<convert::Request> workspace = Parse({"Game.PETMATE", "-o", "game.Mosaikon"});
        // ReasonOf gives a pointer into the result's own error text, so the result is kept in a
        // variable that outlives the check.
        QVERIFY2(bool(workspace), ReasonOf(workspace));
        QVERIFY(workspace->From == convert::Format::Petmate && workspace->To == convert::Format::Project);
        const Result<convert::Request> added =
            Parse({"font.chr", "--add-screen", "b.scr", "-o", "g.mosaikon", "--add-screen=a.SCR"});
        QVERIFY2(bool(added), ReasonOf(added));
        // The order on the line is kept, not sorted, and the file names keep their case; both ways
        // of attaching the value add to the same list.
        QVERIFY(added->AddedScreens == std::vector<std::string>({"b.scr", "a.SCR"}));
        const Result<convert::Request> piped = Parse({"-", "--from", "mosaikon", "--list"});
        QVERIFY2(bool(piped), ReasonOf(piped));
        QVERIFY(piped->What == convert::Action::List && piped->From == convert::Format::Project);
        // A set's output from a project is the set of the screen --screen names.
        const Result<convert::Request> set = Parse({"g.mosaikon", "-o", "f.chr", "--screen", "1"});
        QVERIFY2(bool(set), ReasonOf(set));
        QVERIFY(set->To == convert::Format::Chr && set->Screen == "1");
        // The glance says yes to this one path, so a name without an extension is taken for a
        // project and --screen is allowed on it.
        QVERIFY(Parse({"level", "-o", "level.png", "--screen", "2", "--with-border"}, [](const std::string& path) {
                    return path == "level";
                })->From == convert::Format::Project);

        // CharPad and VChar64 files hold one map, read as a project; their sources, a
        // project's with --map or --tiles, and raw files are a map's export.
        const struct {
            QStringList args;
            convert::Format from;
            convert::Format to;
            // What WritesMap is expected to answer. A project's .c file is a screen's source until
            // --map or --tiles makes it a map's, and a runnable program does not count even with
            // --map. Raw files count without either option.
            bool writesMap;
        } maps[] = {
            {{"Level.CTM", "-o", "level.mosaikon"}, convert::Format::CharPad, convert::Format::Project, false},
            {{"level.vchar64proj", "-o", "level.s"}, convert::Format::VChar64, convert::Format::Asm, true},
            {{"level.ctm", "-o", "level.png"}, convert::Format::CharPad, convert::Format::Png, false},
            {{"level.ctm", "-o", "out/", "--to", "raw"}, convert::Format::CharPad, convert::Format::Raw, true},
            {{"g.mosaikon", "-o", "level.c"}, convert::Format::Project, convert::Format::C, false},
            {{"g.mosaikon", "-o", "level.c", "--map=level"}, convert::Format::Project, convert::Format::C, true},
            {{"g.mosaikon", "-o", "-", "--to", "asm", "--tiles", "major"},
             convert::Format::Project,
             convert::Format::Asm,
             true},
            {{"g.petmate", "-o", "raw", "--to", "raw"}, convert::Format::Petmate, convert::Format::Raw, true},
            {{"g.mosaikon", "-o", "level.prg", "--to", "runnable", "--map", "level"},
             convert::Format::Project,
             convert::Format::Runnable,
             false},
        };
        for (const auto& map : maps) {
            const Result<convert::Request> r = Parse(map.args);
            QVERIFY2(bool(r), ReasonOf(r));
            QVERIFY(r->From == map.from && r->To == map.to);
            // Follows from the finished request alone, so it has to agree with the formats that
            // were just checked.
            QCOMPARE(convert::WritesMap(*r), map.writesMap);
        }
        QVERIFY(Parse({"level.ctm", "--list"})->From == convert::Format::CharPad);

        QStringList glanced;
        // Notes down each path it is asked about and then denies it, so the test sees both the
        // error that follows and how often the parser asked.
        const convert::ProjectGlance noProject = [&glanced](const std::string& path) {
            glanced << QString::fromStdString(path);
            return false;
        };
        // The glance is a last resort: when it says no, the error is the usual one for a name that
        // tells nothing.
        QVERIFY(Parse({"level", "--list"}, noProject).error().find("cannot tell the format of 'level'") == 0);
        // A name that tells its format is never glanced at, nor standard input.
        QVERIFY(bool(Parse({"level.chr", "-o", "f.prg"}, noProject)));
        QVERIFY(Parse({"-", "--list"}, noProject).error().find("standard input and output need --from") == 0);
        // One entry after three lines: level was looked at once, level.chr and standard input not
        // at all. Glancing at standard input would use up data that the converter still has to
        // read.
        QCOMPARE(glanced, QStringList{"level"});
    }

    // Each row is whole but for one mistake where possible, so that the reason given is the one
    // for that mistake. The reason is a part of the message, enough to tell it from the others.
    void wrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing") << QStringList{} << "no input file";
        QTest::newRow("no output") << QStringList{"a.chr"} << "no output file; name it with -o";
        QTest::newRow("two inputs") << QStringList{"a.chr", "b.chr", "-o", "c.prg"} << "more than one input file";
        QTest::newRow("unknown option") << QStringList{"a.chr", "-o", "c.prg", "--fast"} << "unknown option '--fast'";
        QTest::newRow("missing value") << QStringList{"a.chr", "-o"} << "-o needs a value";
        // The address takes hex digits only; the dollar sign that the machine's programmers write
        // before them is refused.
        QTest::newRow("bad address") << QStringList{"a.chr", "-o", "c.prg", "--address", "$2000"}
                                     << "--address needs a hexadecimal address";
        // A value that is attached but empty counts as given and is wrong, unlike -o at the end of
        // a line, where the value is missing.
        QTest::newRow("empty address") << QStringList{"a.chr", "-o", "c.prg", "--address="} << "--address needs";
        QTest::newRow("address of five digits") << QStringList{"a.chr", "-o", "c.prg", "--address", "12000"}
                                                << "--address 12000 is above ffff, the machine's highest address";
        // 10000 in hex is 65536, the first number past ffff, so this row marks the exact edge.
        QTest::newRow("address just above the highest")
            << QStringList{"a.chr", "-o", "c.prg", "--address=10000"} << "--address 10000 is above ffff";
        // Far more than 32 bits, and its last four digits, 9abc, would make a fine address. The
        // number must be refused as too high and not cut down to fit.
        QTest::newRow("address of twelve digits")
            << QStringList{"a.chr", "-o", "c.prg", "--address", "123456789abc"} << "--address 123456789abc is above";
        QTest::newRow("scale 0") << QStringList{"a.chr", "-o", "c.png", "--scale", "0"}
                                 << "--scale needs a whole number";
        QTest::newRow("scale 9") << QStringList{"a.chr", "-o", "c.png", "--scale", "9"} << "--scale needs";
        // The whole text has to be a number; reading the 2 and dropping the x would accept a
        // typing mistake.
        QTest::newRow("scale text") << QStringList{"a.chr", "-o", "c.png", "--scale", "2x"} << "--scale needs";
        QTest::newRow("palette 128") << QStringList{"a.chr", "-o", "c.png", "--ink", "128"}
                                     << "--ink needs a palette index";
        // The short form known from web pages is refused: a hex colour has six digits, two for
        // each part.
        QTest::newRow("short hex") << QStringList{"a.chr", "-o", "c.png", "--paper", "#fff"} << "--paper needs";
        QTest::newRow("bad hex") << QStringList{"a.chr", "-o", "c.png", "--paper", "#ggffff"} << "--paper needs";
        QTest::newRow("unknown extension")
            << QStringList{"a.bin", "-o", "c.prg"} << "cannot tell the format of 'a.bin'";
        // The dot belongs to the folder, so the file itself has no extension.
        QTest::newRow("no extension") << QStringList{"dir.d/font", "-o", "c.prg"} << "cannot tell the format";
        QTest::newRow("stdin without --from")
            << QStringList{"-", "-o", "c.prg"} << "standard input and output need --from";
        QTest::newRow("stdout without --to") << QStringList{"a.chr", "-o", "-"} << "need --to";
        QTest::newRow("unknown format") << QStringList{"a.chr", "-o", "-", "--to", "gif"} << "unknown format 'gif'";
        // C is a format that is written but not read back, so a.c is recognised and the pair of
        // formats is what gets refused.
        QTest::newRow("no such conversion") << QStringList{"a.c", "-o", "b.chr"} << "cannot convert c to chr";
        QTest::newRow("screen picture without set") << QStringList{"a.scr", "-o", "b.png"} << "add --charset FILE";
        QTest::newRow("unknown assembler") << QStringList{"a.chr", "-o", "b.s", "--asm", "tasm"}
                                           << "--asm needs one of ca65, acme, 64tass, dasm, xa65, not 'tasm'";
        QTest::newRow("runnable screen without set")
            << QStringList{"a.scr", "-o", "b.prg", "--to", "runnable"} << "runnable program only with its set";
        QTest::newRow("Tiled map of a screen without set")
            << QStringList{"a.scr", "-o", "b.tmx"} << "a screen becomes a Tiled map only with its set";
        // A Tiled map is more than one file, and the others need a name to stand beside, which
        // standard output does not have.
        QTest::newRow("Tiled map to standard output")
            << QStringList{"g.mosaikon", "-o", "-", "--to", "tiled"} << "tile set and picture beside it";
        // From a screen, .prg without --to basic is not a BASIC program, so --with-set has nothing
        // to go into.
        QTest::newRow("set of a program not BASIC")
            << QStringList{"a.scr", "-o", "b.prg", "--with-set"} << "--with-set is for a screen's BASIC program";
        // This line does ask for BASIC; what is missing now is the set that is to go along.
        QTest::newRow("BASIC's set unnamed")
            << QStringList{"a.scr", "-o", "b.prg", "--to", "basic", "--with-set"} << "name it with --charset FILE";
        QTest::newRow("Tiled map of a set") << QStringList{"a.chr", "-o", "b.tmj"} << "cannot convert chr to tiled";
        // A format that shares the .prg extension has to be asked for with --to; its name is not
        // accepted as an extension.
        QTest::newRow("runnable is no extension")
            << QStringList{"a.chr", "-o", "b.runnable"} << "cannot tell the format of 'b.runnable'";
        QTest::newRow("runnable is not read")
            << QStringList{"a.prg", "--from", "runnable", "-o", "b.chr"} << "cannot convert runnable to chr";
        QTest::newRow("picture to screen without set") << QStringList{"a.png", "-o", "b.scr"} << "--charset-out FILE";

        // The lower edge; 257 in the next row is the first number past the upper one, as a set
        // holds 256 characters.
        QTest::newRow("no characters") << PictureScreen + QStringList{"--chars", "0"}
                                       << "--chars needs a whole number from 1 to 256, not '0'";
        QTest::newRow("257 characters") << PictureScreen + QStringList{"--chars=257"} << "--chars needs";
        QTest::newRow("characters in words") << PictureScreen + QStringList{"--chars", "all"} << "not 'all'";
        QTest::newRow("first character past the largest")
            << QStringList{"t.png", "-o", "t.chr", "--first-char", "65536"}
            << "--first-char needs a whole number from 0 to 65535, not '65536'";
        // The input is a picture, but it is read as a screen here because the output is .scr, so
        // its characters are not picked by number.
        QTest::newRow("first character of a screen's picture")
            << PictureScreen + QStringList{"--first-char", "1"} << "--first-char is for a picture read as a set";
        QTest::newRow("first character of a set file") << QStringList{"a.chr", "-o", "b.prg", "--first-char", "1"}
                                                       << "--first-char is for a picture read as a set";
        // 200 lies within 1 to 256, so the value alone is good; only together with the mode is it
        // too many. Reverse spends a bit of the code on reversing, which leaves 128.
        QTest::newRow("more than reverse shows") << PictureScreen + QStringList{"--chars", "200", "--mode", "reverse"}
                                                 << "--chars 200 is more than the 128 characters of --mode reverse";
        // The mode comes first here and last in the row above, so the check cannot depend on the
        // order of the two options.
        QTest::newRow("more than extended shows") << PictureScreen + QStringList{"--mode", "extended", "--chars", "65"}
                                                  << "--chars 65 is more than the 64 characters of --mode extended";
        QTest::newRow("unknown dithering") << PictureScreen + QStringList{"--dither", "bayer"}
                                           << "--dither needs one of none, ordered or fs, not 'bayer'";
        QTest::newRow("background past the palette") << PictureScreen + QStringList{"--background", "128"}
                                                     << "--background needs a palette index 0 to 127, not '128'";
        // A set file already has its characters, so there is nothing to limit; the option needs a
        // picture that becomes a screen.
        QTest::newRow("characters for a set")
            << QStringList{"a.chr", "-o", "b.prg", "--chars", "10"} << "--chars is for a picture read as a screen";
        QTest::newRow("dithering for a set picture")
            << QStringList{"a.png", "-o", "b.chr", "--dither", "fs"} << "--dither is for a picture read as a screen";
        QTest::newRow("background for a screen")
            << ScreenPicture + QStringList{"--background", "1"} << "--background is for a picture read as a screen";
        // A character has 8 * 8 = 64 pixels, so no two can differ in 65.
        QTest::newRow("tolerance of 65 pixels") << OptimisedScreen + QStringList{"--optimise", "--tolerance", "65"}
                                                << "--tolerance needs a whole number of pixels from 0 to 64, not '65'";
        QTest::newRow("tolerance without optimise")
            << OptimisedScreen + QStringList{"--tolerance", "1"} << "--tolerance is for --optimise";
        QTest::newRow("optimise a picture")
            << PictureScreen + QStringList{"--optimise"} << "--optimise is for a .scr screen written as a .scr screen";
        // This row leaves out the set to read and the next one the set to write; each gets a
        // message naming the option that is missing.
        QTest::newRow("optimise without the set")
            << QStringList{"t.scr", "-o", "u.scr", "--optimise", "--charset-out", "g.chr"}
            << "--optimise makes the screen's set smaller: name it with --charset FILE";
        QTest::newRow("optimise without the new set")
            << QStringList{"t.scr", "-o", "u.scr", "--optimise", "--charset", "f.chr"}
            << "--optimise writes the smaller set: name it with --charset-out FILE";
        QTest::newRow("list written to a file") << QStringList{"g.mosaikon", "--list", "-o", "g.txt"}
                                                << "--list prints to standard output; it takes no -o or --to";
        QTest::newRow("list in a format")
            << QStringList{"g.mosaikon", "--list", "--to", "png"} << "takes no -o or --to";
        QTest::newRow("list of a set") << QStringList{"a.chr", "--list"}
                                       << "--list is for the screens of a .mosaikon, .petmate, .ctm or .vchar64proj "
                                          "input, not of chr";
        // No glance is passed in these tests, so a name without an extension cannot turn out to be
        // a project.
        QTest::newRow("list of a nameless file")
            << QStringList{"dir.d/game", "--list"} << "cannot tell the format of 'dir.d/game'";
        // Options that pick one thing contradict a list of everything, and the line is refused
        // instead of the option being ignored. The next rows do the same for a map, its tiles and
        // an animation.
        QTest::newRow("list of one screen") << QStringList{"g.petmate", "--list", "--screen", "2"}
                                            << "--list names every screen and map; --screen, --map and --tiles";
        QTest::newRow("list of one map") << QStringList{"g.ctm", "--list", "--map", "1"} << "--list names every";
        QTest::newRow("list of tiles") << QStringList{"g.ctm", "--list", "--tiles", "split"} << "--list names every";
        QTest::newRow("list of an animation") << QStringList{"g.mosaikon", "--list", "--animation", "1"}
                                              << "--list names every animation; --animation is for an output";
        QTest::newRow("animation of no name") << QStringList{"g.mosaikon", "-o", "m.png", "--animation="}
                                              << "--animation needs an animation's name or its number from 1";
        QTest::newRow("animation of a map") << QStringList{"g.ctm", "-o", "m.png", "--animation", "1"}
                                            << "--animation is for an animation of a .mosaikon input, not of ctm";
        // An animation comes out as pictures and --map goes with a map's source, so it is the
        // --map on this line that is named as out of place.
        QTest::newRow("animation and map") << QStringList{"g.mosaikon", "-o", "m.png", "--animation", "1", "--map", "2"}
                                           << "--map is for a map's source";
        // An animation gives several pictures, one a frame, and a single stream could not keep
        // them apart.
        QTest::newRow("animation's pictures to standard output")
            << QStringList{"g.mosaikon", "-o", "-", "--to", "png", "--animation", "1"}
            << "an animation's pictures are one a frame: name them with -o FILE.png";
        QTest::newRow("map of no name") << QStringList{"g.mosaikon", "-o", "m.s", "--map="}
                                        << "--map needs a map's name or its number from 1";
        QTest::newRow("unknown tile layout")
            << QStringList{"g.ctm", "-o", "m.s", "--tiles", "row"} << "--tiles needs major or split, not 'row'";
        QTest::newRow("map of a set") << QStringList{"f.chr", "-o", "m.s", "--map", "1"}
                                      << "--map is for a map of a .mosaikon, .ctm or .vchar64proj input, not of chr";
        QTest::newRow("tiles of a screen")
            << QStringList{"t.scr", "-o", "m.c", "--tiles", "split"} << "--tiles is for a map of a .mosaikon";
        // Both formats are good for a .ctm input; naming the map is what does not go with a
        // picture.
        QTest::newRow("map as a picture")
            << QStringList{"g.ctm", "-o", "m.png", "--map", "1"}
            << "--map is for a map's source (-o FILE.s, .asm or .c), its raw files (--to raw) or its runnable "
               "program (--to runnable), not png";
        // --tiles is allowed in fewer places than --map: a runnable program may name its map but
        // not the layout of its tiles, so the two messages differ.
        QTest::newRow("tiles of a runnable program")
            << QStringList{"g.ctm", "-o", "m.prg", "--to", "runnable", "--tiles", "split"}
            << "--tiles is for a map's source (-o FILE.s, .asm or .c) or its raw files (--to raw), not runnable";
        QTest::newRow("tiles in a project")
            << QStringList{"g.ctm", "-o", "g.mosaikon", "--tiles", "split"} << "--tiles is for a map's source";
        // Each option alone would settle what is written; with both there is no telling which one
        // was meant.
        QTest::newRow("map and screen") << QStringList{"g.mosaikon", "-o", "m.s", "--map", "1", "--screen", "2"}
                                        << "--screen and --map both pick what the output is made of; give one";
        QTest::newRow("raw of a set") << QStringList{"f.chr", "-o", "out/", "--to", "raw"}
                                      << "cannot convert chr to raw";
        QTest::newRow("raw is no extension") << QStringList{"g.mosaikon", "-o", "out.raw"} << "cannot tell the format";
        // C needs a second file, the header. A map's assembler source is one file and may go to
        // standard output, as a line in projectsAreRead does.
        QTest::newRow("map's C to standard output") << QStringList{"g.ctm", "-o", "-", "--to", "c"}
                                                    << "a map's C source has a header beside it: name it with -o";
        QTest::newRow("raw to standard output")
            << QStringList{"g.ctm", "-o", "-", "--to", "raw"} << "a map's raw files go to a folder: name it with -o";
        QTest::newRow("list with added screens") << QStringList{"g.mosaikon", "--list", "--add-screen", "t.scr"}
                                                 << "--add-screen is for a project written with -o NAME.mosaikon";
        QTest::newRow("screen of a screen file")
            << QStringList{"a.scr", "-o", "b.png", "--charset", "f.chr", "--screen", "2"}
            << "--screen picks a screen of a .mosaikon or .petmate input, not of scr";
        // A project is written with its screens together, so picking one would have no effect; the
        // line is refused to say so.
        QTest::newRow("screen of a project written")
            << QStringList{"g.petmate", "-o", "g.mosaikon", "--screen", "title"}
            << "--screen picks the screen of a screen's output; a project keeps every screen";
        QTest::newRow("screen of no name") << QStringList{"g.mosaikon", "-o", "b.png", "--screen="}
                                           << "--screen needs a screen's name or its number from 1";
        QTest::newRow("added screen of a picture") << QStringList{"f.chr", "--add-screen", "t.png", "-o", "g.mosaikon"}
                                                   << "--add-screen needs a .scr file, not 't.png'";
        // The added file is known by its extension alone, so a screen's title is refused like any
        // other name without .scr.
        QTest::newRow("added screen of a nameless file")
            << QStringList{"f.chr", "--add-screen=title", "-o", "g.mosaikon"}
            << "--add-screen needs a .scr file, not 'title'";
        QTest::newRow("added screen beside a program") << QStringList{"f.chr", "--add-screen", "t.scr", "-o", "f.prg"}
                                                       << "--add-screen is for a project written with -o NAME.mosaikon";
        // A set alone holds no screens, so it becomes a project only together with at least one
        // added screen.
        QTest::newRow("project of a set alone")
            << QStringList{"f.chr", "-o", "g.mosaikon"}
            << "a set becomes a project with its screens: add --add-screen FILE.scr";
        QTest::newRow("project of a screen")
            << QStringList{"t.scr", "-o", "g.mosaikon"} << "cannot convert scr to mosaikon";
        QTest::newRow("workspace of a screen")
            << QStringList{"t.scr", "-o", "g.petmate"} << "cannot convert scr to petmate";
        // --to chr outweighs the .png name, so the output is a set, which has no border to draw.
        QTest::newRow("border of a set from a project")
            << QStringList{"g.mosaikon", "-o", "f.png", "--with-border", "--to", "chr"}
            << "--with-border is for the picture of a screen";
    }

    void wrongCommandLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        const Result<convert::Request> r = Parse(args);
        // Has to come before the next line, since only a failed result holds an error to read.
        QVERIFY(!r);
        QVERIFY2(QString::fromStdString(r.error()).contains(reason), r.error().c_str());
    }

    // Each option the command line knows sets what it stands for and nothing else, in
    // every spelling and with its value either attached or following.
    void everyOptionIsTaken_data()
    {
        QTest::addColumn<QStringList>("args");
        // Into OptionCases; -1 for an option without a case here.
        QTest::addColumn<int>("index");
        // Goes through the program's own options, not through OptionCases, so an option added to
        // the program without a case here fails instead of going untested.
        for (const convert::Option& option : convert::Options()) {
            const auto found = std::ranges::find(OptionCases, option.Names, &OptionCase::names);
            const int index = found == OptionCases.end() ? -1 : int(found - OptionCases.begin());
            // For a missing case this falls back to the first one, so that the lines below have
            // something valid to read. The row still carries -1, and the test stops on that before
            // it parses anything.
            const OptionCase& given = OptionCases[std::max(index, 0)];
            QStringList line = given.without;
            // Takes out the first string that matches. For --list this removes -o and t.png and
            // leaves game.mosaikon alone on the line.
            for (const QString& arg : given.replaced)
                line.removeOne(arg);
            for (const std::string_view spelling : convert::SpellingsOf(option)) {
                // A string_view need not end in a null character, so the length is handed over
                // with the pointer.
                const QString name = QString::fromUtf8(spelling.data(), qsizetype(spelling.size()));
                if (option.Value.empty()) {
                    QTest::newRow(qPrintable(name)) << line + QStringList{name} << index;
                } else {
                    // The option is added behind the whole line, so where the line has it already,
                    // as with -o or --charset, this also asks that the later value wins.
                    QTest::addRow("%s %s", qPrintable(name), given.value)
                        << line + QStringList{name, given.value} << index;
                    // The attached form is tried on short spellings too, so -o=u.png has to work
                    // as --charset=g.chr does.
                    QTest::addRow("%s=%s", qPrintable(name), given.value)
                        << line + QStringList{name + '=' + given.value} << index;
                }
            }
        }
    }

    void everyOptionIsTaken()
    {
        QFETCH(QStringList, args);
        QFETCH(int, index);
        // Must stand before the index is used: -1 turned into a size would point far outside the
        // array.
        QVERIFY2(index >= 0, "the option has no case in OptionCases");
        const OptionCase& given = OptionCases[std::size_t(index)];
        const Result<convert::Request> without = Parse(given.without);
        QVERIFY2(bool(without), ReasonOf(without));
        // What is expected grows out of what the line without the option gives, so a default that
        // changes needs no change in the cases.
        convert::Request expected = *without;
        given.expect(expected);
        // If the case changed nothing, an option that the parser ignored would pass the comparison
        // below; this catches a value that equals the default.
        QVERIFY(!(expected == *without));
        const Result<convert::Request> with = Parse(args);
        QVERIFY2(bool(with), ReasonOf(with));
        // Compares whole requests, so a field set by mistake fails the test just as one left unset
        // does.
        QVERIFY(*with == expected);
    }

    // The page's list is the table's, in its order, an entry per option with its dashes as
    // minus signs, written only where the source gives it a line of its own.
    void manualPageListsTheOptions()
    {
        // A page cut down to what the function fills in: the version in the title, and the list of
        // options where the mark stands alone on its line.
        const Result<std::string> page = convert::ManualPage(
            ".TH X 1 \"\" \"Mosaikon @PROJECT_VERSION@\"\n.SH OPTIONS\n@OPTIONS@\n.SH EXIT\n", "9.1");
        QVERIFY(bool(page));
        // The list begins right after its heading with -o, and the text of that entry ends where
        // the next .TP starts, without blank lines between.
        QVERIFY2(page->starts_with(".TH X 1 \"\" \"Mosaikon 9.1\"\n.SH OPTIONS\n.TP\n\\fB\\-o\\fR \\fIFILE\\fR\n"
                                   "The output file (required).\n.TP\n"),
                 page->c_str());
        // Samples of the different shapes: dashes inside names and texts, a value with a choice of
        // two kinds, a default at the end, a second paragraph, and one entry for two spellings.
        // Most begin with the line break before .TP, which shows that the entry starts on a line
        // of its own.
        for (const char* entry :
             {"\n.TP\n\\fB\\-\\-charset\\-out\\fR \\fIFILE\\fR\nWhere the set made from a screen picture, or made "
              "smaller by \\-\\-optimise, is written.\n",
              "\n.TP\n\\fB\\-\\-to\\fR \\fIFORMAT\\fR\nWrite OUTPUT as chr, prg, c, asm, scr, seq, d64, png, runnable, "
              "basic, mosaikon, petmate, tiled or raw, whatever its name; runnable is the .prg file that shows the "
              "set or the screen when RUN, basic a BASIC program of DATA lines that does so, raw a folder of a "
              "map's binary files.\nWith \\-\\-to raw, OUTPUT is a folder, made "
              "when missing,",
              "\n.TP\n\\fB\\-\\-tiles\\fR \\fILAYOUT\\fR\nHow a map's tiles lie in its export: major (each tile's "
              "cells together) or split (one array per tile cell) (default major).\n",
              "\n.TP\n\\fB\\-\\-screen\\fR \\fINAME|NUMBER\\fR\nThe screen of a .mosaikon or .petmate INPUT",
              "\n.TP\n\\fB\\-\\-mode\\fR \\fIMODE\\fR\nThe display mode of a screen whose input has none (a "
              "2001-byte .scr or a screen program), or that a picture is made for:",
              "\n.TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nShow this text.\n"})
            QVERIFY2(page->find(entry) != std::string::npos, entry);
        // The last option runs straight into the heading that follows the mark, so nothing is left
        // over from the mark itself.
        QVERIFY(page->ends_with("\n.TP\n\\fB\\-\\-version\\fR\nShow the version.\n.SH EXIT\n"));

        // A page without the mark is an error and not a page without options, and so is one where
        // the mark stands inside a sentence.
        QVERIFY(!convert::ManualPage(".SH OPTIONS\n.SH EXIT\n", "9.1"));
        QVERIFY(!convert::ManualPage(".SH OPTIONS\nsee @OPTIONS@\n", "9.1"));
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
