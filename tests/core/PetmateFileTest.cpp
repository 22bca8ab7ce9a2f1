/*
 * Feeds hand-written and generated workspace JSON to petmate::ReadWorkspace and compares what
 * comes back: codes, colours, sizes, names, the custom font, the notes and, for bad input, the
 * text of the FileFormatError. Small helpers build the JSON, and Read turns it into the bytes the
 * reader takes. The tests share nothing but these helpers and two constant workspaces, so their
 * order does not matter. Where a test has a _data partner, Qt Test runs that first and then calls
 * the test once for each row. Messages are compared word for word, so a change of wording in the
 * reader must be made here too.
 */
#include "core/formats/PetmateFile.h"

#include "core/base/FileFormatError.h"
#include "core/machine/ForeignPalettes.h"

#include <QByteArray>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Copies the text byte for byte, so a UTF-8 letter stays the two or more bytes it is in a file.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Lets the reader's exceptions through. Of the tests only refusesWhatIsNoWorkspace catches one; in
// the others a refusal ends the test as a failure.
petmate::Workspace Read(const std::string& text) { return petmate::ReadWorkspace(Bytes(text)); }

// Makes bytes comparable by QCOMPARE, which can print two differing QByteArrays but has no text
// for a std::vector of bytes.
QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    // The explicit size keeps zero bytes inside the array, since code 0 and colour 0 are ordinary
    // values here. The constructor makes a deep copy, so the result may outlive a temporary
    // vector.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// With two QStringLists QCOMPARE reports the first index at which they differ, which shows at once
// which note is wrong.
QStringList AsList(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

// The rows of a Petmate framebuf whose cell at `column`, `row` has the code and colour
// the functions give, as Petmate writes them.
template <typename Code, typename Color>
std::string Rows(int width, int height, Code code, Color color)
{
    // Both functions are called with the column first and then the row. For a width of 2, a height
    // of 1 and functions that give 10, the result is
    // [[{"code":10,"color":10},{"code":10,"color":10}]].
    std::string rows = "[";
    for (int row = 0; row < height; ++row) {
        // The comma goes before each row but the first, as JSON allows none after the last item.
        // The cells below follow the same rule.
        rows += row > 0 ? ",[" : "[";
        for (int column = 0; column < width; ++column)
            rows += std::string(column > 0 ? "," : "") + "{\"code\":" + std::to_string(code(column, row)) +
                ",\"color\":" + std::to_string(color(column, row)) + "}";
        rows += "]";
    }
    return rows + "]";
}

// A Petmate custom font: `count` bytes, byte i being `byte(i)`, and the picker's order.
template <typename Byte>
std::string Font(const std::string& name, std::size_t count, Byte byte)
{
    // The values are written as decimal numbers without a range check, so a caller can ask for a
    // byte of 256 to see it refused. The name goes in unescaped and must hold no quote or
    // backslash.
    std::string bits;
    for (std::size_t i = 0; i < count; ++i)
        bits += (i > 0 ? "," : "") + std::to_string(byte(i));
    // The order lists four characters, not 256. The reader accepts that and raises no note about
    // it, as the notes expected for the fonts made here show.
    return "{\"name\":\"" + name + "\",\"font\":{\"bits\":[" + bits + "],\"charOrder\":[32,1,2,3]}}";
}

std::string PlainFont(const std::string& name)
{
    // 2048 bytes are 256 characters of 8 bytes, the length the reader asks of a font. All are zero
    // because the tests that use this font look at its name and use, not at its shapes.
    return Font(name, 2048, [](std::size_t) { return 0; });
}

// A 1 x 1 C64 screen in the set `charset`.
std::string Tiny(const std::string& charset)
{
    // The quotes around the set's name belong to the two raw strings: the first ends with the
    // opening quote and the second begins with the closing one. Colour 1 is valid for each
    // machine, so the same cell serves any set.
    return R"({"width":1,"height":1,"backgroundColor":0,"borderColor":0,"charset":")" + charset +
        R"(","framebuf":[[{"code":1,"color":1}]]})";
}

// A C16 screen of Petmate 9 as it saves one: TED colour bytes, flashing ones with bit 7,
// the transparent cell as code 256, and Petmate's view settings beside them.
const std::string C16Workspace = R"({"version":4,"screens":[0],"framebufs":[{"width":3,"height":2,
  "columnMode":40,"backgroundColor":113,"borderColor":107,"borderOn":true,"charset":"c16Upper","name":"title",
  "framebuf":[[{"code":1,"color":0},{"code":160,"color":101},{"code":32,"color":241}],
              [{"code":255,"color":127},{"code":256,"color":50},{"code":0,"color":128}]],
  "zoom":{"zoomLevel":2,"alignment":"left"}}],"customFonts":{},
  "framebufUIStates":[{"canvasFit":"nofit"}]})";

// A C64 screen of the first Petmate: version 1, no set named (Petmate's upper case), no
// name, and each of the 16 colours once.
const std::string C64Workspace = R"({"version":1,"screens":[0],"framebufs":[{"width":4,"height":4,
  "backgroundColor":6,"borderColor":14,"framebuf":[
  [{"code":0,"color":0},{"code":1,"color":1},{"code":2,"color":2},{"code":3,"color":3}],
  [{"code":4,"color":4},{"code":5,"color":5},{"code":6,"color":6},{"code":7,"color":7}],
  [{"code":8,"color":8},{"code":9,"color":9},{"code":10,"color":10},{"code":11,"color":11}],
  [{"code":12,"color":12},{"code":13,"color":13},{"code":14,"color":14},{"code":15,"color":15}]]}]})";

// A workspace of `count` screens, each its own framebuf `framebuf`.
std::string ManyScreens(int count, const std::string& framebuf)
{
    // The list runs 0, 1, 2 and so on, one number for each framebuf, because a number named again
    // would open no further screen and the limits on screens and cells would not be reached. Nine
    // framebufs of 1024 x 1024 make 9437184 cells, one such screen more than the 8388608 allowed.
    std::string screens;
    std::string framebufs;
    for (int i = 0; i < count; ++i) {
        screens += (i > 0 ? "," : "") + std::to_string(i);
        framebufs += (i > 0 ? "," : "") + framebuf;
    }
    return R"({"version":2,"screens":[)" + screens + R"(],"framebufs":[)" + framebufs + "]}";
}

}  // namespace

// Checks that Petmate's workspaces open as its user drew them, cell by cell, and that
// what cannot be carried over is named and what is no workspace is refused.
class PetmateFileTest : public QObject {
    Q_OBJECT

private slots:
    void c16ScreenKeepsItsColourBytes();
    void c64ColoursBecomeTheNearestOfOurs();
    void vdcCodesAndAttributes();
    void theSetNamesTheMachinesColours_data();
    void theSetNamesTheMachinesColours();
    void customFontIsTheScreensSet_data();
    void customFontIsTheScreensSet();
    void screensComeInTheWorkspacesOrder();
    void aFramebufNamedAgainOpensOnce();
    void fieldsPassedOverAreNamedByTheirFramebuf();
    void notesNameWhatIsNotCarriedOver_data();
    void notesNameWhatIsNotCarriedOver();
    void refusesWhatIsNoWorkspace_data();
    void refusesWhatIsNoWorkspace();
};

void PetmateFileTest::c16ScreenKeepsItsColourBytes()
{
    // Reads the workspace whose colours are already the Plus/4's own, so the values must arrive
    // unchanged and no note may speak of converted colours.
    const petmate::Workspace read = Read(C16Workspace);

    QCOMPARE(read.Screens.size(), std::size_t(1));
    const petmate::Screen& screen = read.Screens[0];
    QCOMPARE(screen.Name, std::string("title"));
    QCOMPARE(screen.Data.Width, 3);
    QCOMPARE(screen.Data.Height, 2);
    // Cells are stored row by row. The transparent code 256 does not fit a byte and becomes 32,
    // the space, while 255 beside it stays a character.
    QCOMPARE(AsBytes(screen.Data.ScreenCodes), AsBytes({1, 160, 32, 255, 32, 0}));
    // 241 and 128 keep bit 7, the flashing bit, and the transparent cell keeps its colour 50
    // although its code was replaced.
    QCOMPARE(AsBytes(screen.Data.ColorCodes), AsBytes({0, 101, 241, 127, 50, 128}));
    QCOMPARE(int(screen.Data.BackColor), 113);
    QCOMPARE(int(screen.Data.Display.Border), 107);
    QVERIFY(screen.Data.Display.Mode == screen::DisplayMode::Standard);
    // The file names a built-in set without holding its bytes, so there is no font to open. The
    // use is recorded with the screen's index from 0, while the notes count screens from 1.
    QVERIFY(!read.Font);
    QVERIFY((read.BuiltInFonts == std::vector<petmate::BuiltInFontUse>{{0, "c16Upper"}}));
    // The fields come last, in one note and in alphabetical order. Only the outermost unknown
    // field is named: zoom, but not the zoomLevel inside it. The empty customFonts is a field the
    // reader knows and is not listed.
    QCOMPARE(AsList(read.Notes),
             QStringList({"Screen 1 is drawn in Petmate's own set \"c16Upper\" (the C16 and Plus/4 upper-case set), "
                          "which the file does not hold: its codes show in the set that is open",
                          "1 transparent cell of screen 1 became a space",
                          "Petmate's borderOn, columnMode, framebufUIStates and zoom are not kept"}));
}

void PetmateFileTest::c64ColoursBecomeTheNearestOfOurs()
{
    // Reads a workspace that leaves out the set and the names, so the reader's defaults are tested
    // along with the colours.
    const petmate::Workspace read = Read(C64Workspace);

    QCOMPARE(read.Screens.size(), std::size_t(1));
    const screen::ScreenData& data = read.Screens[0].Data;
    // A missing name is no error and reads as empty text.
    QCOMPARE(read.Screens[0].Name, std::string());
    QCOMPARE(data.Width, 4);
    QCOMPARE(data.Height, 4);
    // In this workspace cell i has code i and colour i, so one loop over 4 x 4 cells checks the
    // order of the cells and all 16 entries of the palette table.
    for (int color = 0; color < 16; ++color) {
        QCOMPARE(int(data.ScreenCodes[std::size_t(color)]), color);
        QCOMPARE(int(data.ColorCodes[std::size_t(color)]), int(foreignpalette::C64ToPlus4[std::size_t(color)]));
    }
    // Black stays black and white is the palette's brightest grey.
    QCOMPARE(int(data.ColorCodes[0]), 0);
    // 0x71 is luminance 7 in bits 4 to 6 and hue 1 in the low four bits. The loop above compares
    // with the table itself, so a wrong entry there would go unseen; the literal values for black
    // and white pin two of them down.
    QCOMPARE(int(data.ColorCodes[1]), 0x71);
    QCOMPARE(int(data.BackColor), int(foreignpalette::C64ToPlus4[6]));
    QCOMPARE(int(data.Display.Border), int(foreignpalette::C64ToPlus4[14]));
    // With no charset in the file the reader falls back to "upper", and this fallback also selects
    // the C64's colours.
    QVERIFY((read.BuiltInFonts == std::vector<petmate::BuiltInFontUse>{{0, "upper"}}));
    QCOMPARE(AsList(read.Notes),
             QStringList({"Screen 1 is drawn in Petmate's own set \"upper\" (the C64's upper-case set), which the "
                          "file does not hold: its codes show in the set that is open",
                          "The C64 colours of screen 1 became the nearest of the Plus/4's 128 colours"}));
}

// The VDC of the C128 has a second set of 256 characters and attributes in each cell.
void PetmateFileTest::vdcCodesAndAttributes()
{
    // The four cells are a character of the first set, one of the second, the transparent cell and
    // a character of the second set without an attribute.
    const petmate::Workspace read = Read(R"({"version":4,"screens":[0],"framebufs":[{"width":4,"height":1,
      "backgroundColor":0,"borderColor":15,"charset":"c128vdc","framebuf":[[
      {"code":1,"color":8,"attr":248},{"code":257,"color":15,"attr":15},{"code":512,"color":9,"attr":9},
      {"code":256,"color":3}]]}]})");

    const screen::ScreenData& data = read.Screens[0].Data;
    // For this set codes run to 511 and the transparent cell is 512. So 257 becomes 257 - 256 = 1,
    // 512 becomes the space 32, and 256 is character 0 of the second set, not a transparent cell
    // as in the other sets.
    QCOMPARE(AsBytes(data.ScreenCodes), AsBytes({1, 1, 32, 0}));
    QCOMPARE(AsBytes(data.ColorCodes),
             AsBytes({foreignpalette::VdcToPlus4[8], foreignpalette::VdcToPlus4[15], foreignpalette::VdcToPlus4[9],
                      foreignpalette::VdcToPlus4[3]}));
    QCOMPARE(int(data.Display.Border), int(foreignpalette::VdcToPlus4[15]));
    // The two cells of the alternate set are those with codes 257 and 256. The three with
    // attributes are those that have an attr field; the last cell has none and is not counted.
    QCOMPARE(AsList(read.Notes),
             QStringList({"Screen 1 is drawn in Petmate's own set \"c128vdc\" (the C128 VDC's sets), which the file "
                          "does not hold: its codes show in the set that is open",
                          "The C128 VDC colours of screen 1 became the nearest of the Plus/4's 128 colours",
                          "1 transparent cell of screen 1 became a space",
                          "2 cells of screen 1 drawn from the VDC's alternate set show the character of their code "
                          "less 256 in the set that is open",
                          "The VDC attributes (blink, underline, reverse, alternate set) of 3 cells of screen 1 are "
                          "not kept"}));
}

// Petmate draws each screen in the colours of the machine its set is for.
void PetmateFileTest::theSetNamesTheMachinesColours_data()
{
    // In each row the cell, the background and the border have colour 10 in the file, and the
    // column "shown" holds the Plus/4 colour expected for all three.
    QTest::addColumn<QString>("charset");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("shown");
    using namespace foreignpalette;

    QTest::newRow("C64") << "upper" << 1 << int(C64ToPlus4[10]);
    QTest::newRow("C64 directory art") << "dirart" << 1 << int(C64ToPlus4[10]);
    // A C128 set alone does not settle the colours, as the machine has two video chips. The width
    // decides: 40 columns take the C64's table, and 80 columns, in the next row, the VDC's.
    QTest::newRow("C128, 40 columns") << "c128Upper" << 40 << int(C64ToPlus4[10]);
    QTest::newRow("C128, 80 columns") << "c128Lower" << 80 << int(VdcToPlus4[10]);
    QTest::newRow("C128 VDC") << "c128vdc" << 1 << int(VdcToPlus4[10]);
    // For a custom font the machine is read from the front of its id. No font of that id is in the
    // file, so the name alone must be enough to choose the colours.
    QTest::newRow("C128 VDC custom font") << "c128vdc_custom_1" << 80 << int(VdcToPlus4[10]);
    QTest::newRow("VIC-20") << "vic20Lower" << 22 << int(Vic20ToPlus4[10]);
    QTest::newRow("PET") << "petBiz" << 1 << int(PetToPlus4[10]);
    QTest::newRow("PET custom font") << "pet_custom_1" << 1 << int(PetToPlus4[10]);
    // The C16's colours are Plus/4 colours already, so 10 stays 10 and no table is used.
    QTest::newRow("C16") << "c16Lower" << 1 << 10;
}

void PetmateFileTest::theSetNamesTheMachinesColours()
{
    QFETCH(QString, charset);
    QFETCH(int, width);
    QFETCH(int, shown);
    // Serves as both the code and the colour function of Rows, which pass a column and a row that
    // do not matter here.
    const auto ten = [](int, int) { return 10; };

    const petmate::Workspace read =
        Read(R"({"version":4,"screens":[0],"framebufs":[{"width":)" + std::to_string(width) +
             R"(,"height":1,"backgroundColor":10,"borderColor":10,"charset":")" + charset.toStdString() +
             R"(","framebuf":)" + Rows(width, 1, ten, ten) + "}]}");

    const screen::ScreenData& data = read.Screens[0].Data;
    // Looks at the last cell of the row, index 79 for a width of 80, so that the conversion must
    // have reached the end of the row and not just its first cell.
    QCOMPARE(int(data.ColorCodes[std::size_t(width - 1)]), shown);
    QCOMPARE(int(data.BackColor), shown);
    QCOMPARE(int(data.Display.Border), shown);
}

// The first Petmate's custom fonts hold 2048 bytes; Petmate 9 adds 16 markers of its own
// and names the machine in the font's id, whose colours the screen then has.
void PetmateFileTest::customFontIsTheScreensSet_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("shownColor");

    // An id without a machine's name means the C64, so colour 5 goes through the C64's table.
    QTest::newRow("Petmate") << "custom_1" << 2048 << 5 << int(foreignpalette::C64ToPlus4[5]);
    // 2176 is 2048 + 16 * 8, the set and the 16 extra characters. The colour 0xF5 has bit 7 set
    // and must come back with it, as C16 colours are not converted.
    QTest::newRow("Petmate 9, C16") << "c16_custom_1" << 2176 << 0xF5 << 0xF5;
    QTest::newRow("Petmate 9, VIC-20") << "vic20_custom_2" << 2176 << 5 << int(foreignpalette::Vic20ToPlus4[5]);
}

void PetmateFileTest::customFontIsTheScreensSet()
{
    QFETCH(QString, id);
    QFETCH(int, bytes);
    QFETCH(int, color);
    QFETCH(int, shownColor);
    // Within the set byte i is i * 7 modulo 256, so byte 1 is 7 and byte 37 is 259 - 256 = 3, and
    // a shift by one byte shows. The bytes past 2048 are 255, which would stand out if the reader
    // took its set from the wrong end.
    const std::string font =
        Font("thin", std::size_t(bytes), [](std::size_t i) { return i < 2048 ? i * 7 % 256 : 255; });
    const std::string framebuf = R"({"width":2,"height":1,"backgroundColor":0,"borderColor":0,"charset":")" +
        id.toStdString() + R"(","framebuf":[[{"code":65,"color":)" + std::to_string(color) +
        R"(},{"code":200,"color":0}]]})";

    // The same framebuf is written twice and both screens name the same id, so one font must be
    // opened for two screens.
    const petmate::Workspace read = Read(R"({"version":2,"screens":[0,1],"framebufs":[)" + framebuf + "," + framebuf +
                                         R"(],"customFonts":{")" + id.toStdString() + "\":" + font + "}}");

    // QVERIFY leaves the test when it fails, so the lines below dereference Font only if there is
    // one.
    QVERIFY(read.Font);
    QCOMPARE(read.Font->Name, std::string("thin"));
    for (std::size_t i = 0; i < charset::SetSize; ++i)
        QCOMPARE(int(read.Font->Bytes[i]), int(i * 7 % 256));
    // The font lists the indices, from 0, of the screens drawn in it. As its bytes are in the
    // file, no built-in set may be recorded for them.
    QVERIFY(read.Font->Screens == std::vector<std::size_t>({0, 1}));
    QVERIFY(read.BuiltInFonts.empty());
    // Checks the second screen, so that sharing a font with the first is seen to leave its cells
    // whole. Code 200 is from the upper half of the set and is kept as it is.
    QCOMPARE(AsBytes(read.Screens[1].Data.ScreenCodes), AsBytes({65, 200}));
    QCOMPARE(int(read.Screens[1].Data.ColorCodes[0]), shownColor);
}

// Petmate saves its screens in the order of its tabs; a workspace of another order opens in
// the order of its list of screens.
void PetmateFileTest::screensComeInTheWorkspacesOrder()
{
    struct Size {
        int Width;
        int Height;
    };
    // No two sizes are alike and two are not square, so swapped screens or a width taken for a
    // height cannot pass.
    const std::vector<Size> sizes = {{5, 3}, {1, 1}, {2, 7}};
    // The steps of 37 and 11 give neighbouring cells different codes: row 6, column 1 has 6 * 37 +
    // 11 = 233. The same functions write the JSON and give the expected values below, so the two
    // cannot drift apart.
    const auto code = [](int column, int row) { return (row * 37 + column * 11) % 256; };
    const auto color = [](int column, int row) { return (row * 3 + column) % 256; };
    std::string framebufs;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        framebufs += std::string(i > 0 ? "," : "") + R"({"width":)" + std::to_string(sizes[i].Width) + R"(,"height":)" +
            std::to_string(sizes[i].Height) +
            R"(,"backgroundColor":1,"borderColor":2,"charset":"c16Lower","name":"screen )" + std::to_string(i) +
            R"(","framebuf":)" + Rows(sizes[i].Width, sizes[i].Height, code, color) + "}";

    const petmate::Workspace read =
        Read(R"({"version":3,"screens":[2,0,1],"framebufs":[)" + framebufs + R"(],"customFonts":{}})");

    // Repeats the list of screens in the JSON above and must be changed with it. Place 0 holds
    // framebuf 2, so the first screen to open is the one of 2 x 7 cells named "screen 2".
    const std::vector<std::size_t> order = {2, 0, 1};
    QCOMPARE(read.Screens.size(), order.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        const petmate::Screen& screen = read.Screens[place];
        const Size size = sizes[order[place]];
        QCOMPARE(screen.Name, "screen " + std::to_string(order[place]));
        QCOMPARE(screen.Data.Width, size.Width);
        QCOMPARE(screen.Data.Height, size.Height);
        // The lengths are compared before the loop, since a failed QCOMPARE leaves the test and
        // keeps the indexing below within the vectors.
        QCOMPARE(screen.Data.ScreenCodes.size(), std::size_t(size.Width * size.Height));
        QCOMPARE(screen.Data.ColorCodes.size(), std::size_t(size.Width * size.Height));
        for (int row = 0; row < size.Height; ++row) {
            for (int column = 0; column < size.Width; ++column) {
                const auto at = std::size_t(screen.Data.Index(column, row));
                QCOMPARE(int(screen.Data.ScreenCodes[at]), code(column, row));
                QCOMPARE(int(screen.Data.ColorCodes[at]), color(column, row));
            }
        }
        QCOMPARE(int(screen.Data.BackColor), 1);
        QCOMPARE(int(screen.Data.Display.Border), 2);
    }
    // The numbers are places in the opened order, not framebuf numbers, and each screen has its
    // own entry. The note below joins the three into "Screens 1 to 3".
    QVERIFY(read.BuiltInFonts ==
            std::vector<petmate::BuiltInFontUse>({{0, "c16Lower"}, {1, "c16Lower"}, {2, "c16Lower"}}));
    QCOMPARE(AsList(read.Notes),
             QStringList({"Screens 1 to 3 are drawn in Petmate's own set \"c16Lower\" (the C16 and Plus/4 "
                          "lower-case set), which the file does not hold: their codes show in the set that is open"}));
}

// A list naming one framebuf a hundred thousand times is one screen, not as many copies.
void PetmateFileTest::aFramebufNamedAgainOpensOnce()
{
    // The list starts with 1 and 0, and the 100000 entries after it alternate between 0 and 1, so
    // none of them brings a framebuf not yet named.
    std::string screens = "1,0";
    for (int i = 0; i < 100000; ++i)
        screens += i % 2 == 0 ? ",0" : ",1";
    const auto named = [](const std::string& name) {
        return R"({"width":1,"height":1,"backgroundColor":0,"borderColor":0,"charset":"c16Upper","name":")" + name +
            R"(","framebuf":[[{"code":1,"color":1}]]})";
    };
    const petmate::Workspace read =
        Read(R"({"version":4,"screens":[)" + screens + R"(],"framebufs":[)" + named("a") + "," + named("b") + "]}");

    // Two screens remain, in the order of their first mention: framebuf 1, named "b", comes before
    // framebuf 0, named "a".
    QCOMPARE(read.Screens.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(read.Screens[0].Name), QString("b"));
    QCOMPARE(QString::fromStdString(read.Screens[1].Name), QString("a"));
    QVERIFY(read.BuiltInFonts == std::vector<petmate::BuiltInFontUse>({{0, "c16Upper"}, {1, "c16Upper"}}));
    // The count is of repeated entries, 100002 in the list less the two that opened a screen. The
    // note stands after the one about the built-in set, hence last().
    QCOMPARE(AsList(read.Notes).last(),
             QString("100000 entries of the screen list name a framebuf an earlier entry names, which opens once"));
}

// A field passed over is named by the framebuf that held it, so a framebuf no screen
// shows names none, even where a framebuf is no object or the list is given twice.
void PetmateFileTest::fieldsPassedOverAreNamedByTheirFramebuf()
{
    // Holds one unknown field in a cell and one in the framebuf. Both contain further values,
    // whose names "a" and "x" must not turn up in the note.
    const std::string shown = R"({"width":1,"height":1,"backgroundColor":0,"borderColor":0,"charset":"c16Upper",)"
                              R"("framebuf":[[{"code":1,"color":1,"blend":{"a":[1,2]}}]],"layers":[{"x":1}]})";
    // Lacks a width, height and colours, so it would be refused if it were read as a screen. Its
    // zoom and glow must stay unnamed because no screen shows it.
    const std::string unshown = R"({"zoom":2,"framebuf":[[{"glow":1}]]})";
    // The first framebufs list has a single entry, so screen number 2 can be found only in the
    // second, which is the one that counts. The 7 before the objects still takes up index 0. The
    // framebufs inside "extra" is not the workspace's list, so its "deep" is covered by the name
    // "extra".
    const petmate::Workspace read =
        Read(R"({"version":4,"framebufs":[)" + unshown + R"(],"screens":[2],"framebufs":[7,)" + unshown + "," + shown +
             R"(],"extra":{"framebufs":[{"deep":1}]}})");

    QCOMPARE(read.Screens.size(), std::size_t{1});
    // Fields of the workspace and of the framebuf share one alphabetical list, and those of the
    // cells follow it.
    QCOMPARE(AsList(read.Notes).last(), QString("Petmate's extra, layers and the cells' blend are not kept"));
}

void PetmateFileTest::notesNameWhatIsNotCarriedOver_data()
{
    QTest::addColumn<QString>("workspace");
    QTest::addColumn<QStringList>("notes");
    // %1 takes the screens as the note writes them: "screen 1", "screens 1 and 2" or "screens 1 to
    // 3".
    const QString colours = "The C64 colours of %1 became the nearest of the Plus/4's 128 colours";

    // Screens 1 and 3 share the first font, so only screen 2 gets a note. The colour note names
    // all three, as none of the ids names a machine.
    QTest::newRow("a second font and one no screen uses")
        << QString::fromStdString(R"({"version":2,"screens":[0,1,2],"framebufs":[)" + Tiny("custom_1") + "," +
                                  Tiny("custom_2") + "," + Tiny("custom_1") + R"(],"customFonts":{"custom_1":)" +
                                  PlainFont("first") + R"(,"custom_2":)" + PlainFont("second") + R"(,"custom_3":)" +
                                  PlainFont("third") + "}}")
        << QStringList({"Screen 2 is drawn in a second custom font, \"second\": only the first, \"first\", opens, "
                        "and its codes show in it",
                        "The custom font \"third\" is used by no screen and is not opened",
                        colours.arg("screens 1 to 3")});
    // A set that cannot be found is no reason to refuse the file: the codes are kept and a note
    // says so.
    QTest::newRow("a set neither built in nor in the file")
        << QString::fromStdString(R"({"version":2,"screens":[0,1],"framebufs":[)" + Tiny("custom_9") + "," +
                                  Tiny("custom_9") + "]}")
        << QStringList({"Screens 1 and 2 are drawn in the set \"custom_9\", which is neither built into Petmate nor "
                        "in the file: their codes show in the set that is open",
                        colours.arg("screens 1 and 2")});
    // The list names framebuf 1 alone, so framebufs 0 and 2 are the two not opened. "Screen 1" in
    // the notes is the place in the list counted from 1, not the framebuf's number.
    QTest::newRow("framebufs of no screen")
        << QString::fromStdString(R"({"version":2,"screens":[1],"framebufs":[)" + Tiny("lower") + "," + Tiny("lower") +
                                  "," + Tiny("lower") + "]}")
        << QStringList({"Screen 1 is drawn in Petmate's own set \"lower\" (the C64's lower-case set), which the file "
                        "does not hold: its codes show in the set that is open",
                        colours.arg("screen 1"),
                        "2 framebufs belong to no screen of the workspace and are not opened"});
    // An unknown version is read all the same, with a note ahead of the others. An unknown field
    // is named even when it is an empty list, as guideImages is here.
    QTest::newRow("a newer version and fields unknown to it")
        << QString::fromStdString(R"({"version":7,"screens":[0],"guideImages":[],"framebufs":[)"
                                  R"({"width":1,"height":1,"backgroundColor":0,"borderColor":0,"charset":"petGfx",)"
                                  R"("layers":2,"framebuf":[[{"code":1,"color":1,"blend":1}]]}]})")
        << QStringList({"The workspace is of version 7, newer than the versions this reader knows: it was read as "
                        "they are",
                        "Screen 1 is drawn in Petmate's own set \"petGfx\" (the PET's graphics set), which the file "
                        "does not hold: its codes show in the set that is open",
                        "The PET colours of screen 1 became the nearest of the Plus/4's 128 colours",
                        "Petmate's guideImages, layers and the cells' blend are not kept"});
    // One column is enough for the 40-column reading, as only the wide screen takes the VDC's
    // colours. The note speaks of the C128 although the table used is the C64's.
    QTest::newRow("a C128 screen of 40 columns")
        << QString::fromStdString(R"({"version":4,"screens":[0],"framebufs":[)" + Tiny("c128Upper") + "]}")
        << QStringList({"Screen 1 is drawn in Petmate's own set \"c128Upper\" (the C128's upper-case set), which the "
                        "file does not hold: its codes show in the set that is open",
                        "The C128 colours of screen 1 became the nearest of the Plus/4's 128 colours"});
    // A cell is transparent by its code 256 or by its "transparent" field, even with an ordinary
    // code such as 3: two cells of the first screen and one of the second make 3. The font is in
    // the file and the colours are the C16's, so no other note may appear.
    QTest::newRow("transparent cells of several screens")
        << QString::fromStdString(
               R"({"version":4,"screens":[0,1],"framebufs":[)"
               R"({"width":2,"height":1,"backgroundColor":0,"borderColor":0,"charset":"c16_custom_1","framebuf":)"
               R"([[{"code":256,"color":0},{"code":3,"color":0,"transparent":true}]]},)"
               R"({"width":1,"height":1,"backgroundColor":0,"borderColor":0,"charset":"c16_custom_1","framebuf":)"
               R"([[{"code":256,"color":0}]]}],"customFonts":{"c16_custom_1":)" +
               PlainFont("font") + "}}")
        << QStringList({"3 transparent cells of screens 1 and 2 became spaces"});
}

void PetmateFileTest::notesNameWhatIsNotCarriedOver()
{
    QFETCH(QString, workspace);
    QFETCH(QStringList, notes);

    // Compares the whole list, so a missing note, an extra one or a change in their order fails
    // the row.
    QCOMPARE(AsList(Read(workspace.toStdString()).Notes), notes);
}

void PetmateFileTest::refusesWhatIsNoWorkspace_data()
{
    QTest::addColumn<QString>("workspace");
    QTest::addColumn<QString>("message");
    // Wraps one framebuf in a workspace that is otherwise valid, so the message can come only from
    // the fields or rows given.
    const auto screen = [](const QString& fields, const QString& rows) {
        return R"({"version":2,"screens":[0],"framebufs":[{)" + fields + R"(,"framebuf":)" + rows + "}]}";
    };
    const QString size = R"("width":2,"height":1,"backgroundColor":0,"borderColor":0)";
    const QString row = R"([[{"code":1,"color":1},{"code":2,"color":2}]])";
    // Puts the cell under test before a good one, which fills the width of 2 that "size" states,
    // so the count of cells does not get in the way.
    const auto cell = [&](const QString& first) { return screen(size, "[[" + first + R"(,{"code":2,"color":2}]])"); };
    const auto withFont = [](const std::string& font) {
        return QString::fromStdString(R"({"version":2,"screens":[0],"framebufs":[)" + Tiny("custom_1") +
                                      R"(],"customFonts":{"custom_1":)" + font + "}}");
    };

    QTest::newRow("no JSON") << "PETSCII"
                             << "This is no Petmate workspace: it is not JSON text at line 1, column 1";
    QTest::newRow("no JSON on a later line") << "{\n  \"version\": 2,\n  \"scä\" x"
                                             << "This is no Petmate workspace: it is not JSON text at line 3, column 9";
    // The text is 49 characters long, and the position given is the one just past its end.
    QTest::newRow("cut short") << R"({"version":2,"screens":[0],"framebufs":[{"width":)"
                               << "This is no Petmate workspace: its JSON text ends too soon, at line 1, column 50";
    QTest::newRow("empty file") << ""
                                << "This is no Petmate workspace: its JSON text ends too soon, at line 1, column 1";
    // This text has no version either, so the message shows that the framebufs are looked for
    // first.
    QTest::newRow("other JSON") << R"({"name":"a"})"
                                << "This is no Petmate workspace: it holds no framebufs";
    QTest::newRow("a list") << "[1,2]"
                            << "This is no Petmate workspace: it holds no framebufs";
    QTest::newRow("no version") << R"({"screens":[0],"framebufs":[]})"
                                << "The workspace has no version";
    QTest::newRow("version as text") << R"({"version":"2","screens":[0],"framebufs":[]})"
                                     << "The workspace's version is no whole number";
    QTest::newRow("no screens") << R"({"version":2,"framebufs":[]})"
                                << "The workspace has no screens";
    QTest::newRow("screens not a list") << R"({"version":2,"screens":0,"framebufs":[]})"
                                        << "The workspace's screens and framebufs are not lists";
    // An empty list is refused, so a caller that gets a workspace can count on at least one
    // screen.
    QTest::newRow("empty") << R"({"version":2,"screens":[],"framebufs":[]})"
                           << "The workspace holds no screens";
    // The first number is the screen's place from 1 and the second the framebuf's index from 0;
    // with one framebuf the only valid index is 0.
    QTest::newRow("screen past the framebufs")
        << QString::fromStdString(R"({"version":2,"screens":[1],"framebufs":[)" + Tiny("upper") + "]}")
        << "Screen 1's framebuf is 1, not 0 to 0";
    QTest::newRow("more screens than a project holds")
        << QString::fromStdString(ManyScreens(4097, Tiny("upper")))
        << "The workspace holds 4097 screens, more than the 4096 a project may hold";
    // The sizes alone are refused, before any of the cells the rows would hold is read.
    QTest::newRow("more cells than a project holds")
        << QString::fromStdString(
               ManyScreens(9, R"({"width":1024,"height":1024,"backgroundColor":0,"borderColor":0,"framebuf":[]})"))
        << "The workspace's screens hold 9437184 cells in all, more than the 8388608 a project may hold";
    QTest::newRow("framebuf not an object") << R"({"version":2,"screens":[0],"framebufs":[3]})"
                                            << "Screen 1 is no screen";
    QTest::newRow("no width") << screen(R"("height":1,"backgroundColor":0,"borderColor":0)", row)
                              << "Screen 1 has no width";
    // The rows agree with a width of 0, so it is the range of the width that is refused and not a
    // mismatch.
    QTest::newRow("width 0") << screen(R"("width":0,"height":1,"backgroundColor":0,"borderColor":0)", "[[]]")
                             << "Screen 1's width is 0, not 1 to 1024";
    // There is one row where 1025 are announced, yet the message is about the height: the ranges
    // are checked before the rows are counted.
    QTest::newRow("height 1025") << screen(R"("width":2,"height":1025,"backgroundColor":0,"borderColor":0)", row)
                                 << "Screen 1's height is 1025, not 1 to 1024";
    QTest::newRow("width not whole") << screen(R"("width":2.5,"height":1,"backgroundColor":0,"borderColor":0)", row)
                                     << "Screen 1's width is no whole number";
    QTest::newRow("no border") << screen(R"("width":2,"height":1,"backgroundColor":0)", row)
                               << "Screen 1 has no borderColor";
    QTest::newRow("C64 background past 15")
        << screen(R"("width":2,"height":1,"backgroundColor":16,"borderColor":0)", row)
        << "Screen 1's backgroundColor is 16, no C64 colour";
    // Bit 7 means flashing, which a cell may have and a background may not. So 128 is refused
    // here, while c16ScreenKeepsItsColourBytes accepts it as a cell's colour.
    QTest::newRow("C16 background with bit 7")
        << screen(R"("width":2,"height":1,"backgroundColor":128,"borderColor":0,"charset":"c16Upper")", row)
        << "Screen 1's backgroundColor is 128, not 0 to 127";
    QTest::newRow("charset a number") << screen(size + R"(,"charset":4)", row) << "Screen 1's charset is no text";
    QTest::newRow("name a number") << screen(size + R"(,"name":4)", row) << "Screen 1's name is no text";
    QTest::newRow("no rows") << R"({"version":2,"screens":[0],"framebufs":[{)" + size + "}]}"
                             << "Screen 1 has no framebuf";
    QTest::newRow("rows short of the height") << screen(size, "[]") << "Screen 1 has no rows where its height says 1";
    QTest::newRow("rows past the height") << screen(size, "[[],[]]") << "Screen 1 has 2 rows where its height says 1";
    QTest::newRow("row short of the width")
        << screen(size, R"([[{"code":1,"color":1}]])") << "Screen 1's row 1 has 1 cell where its width says 2";
    // A row that is no list is reported like one without cells, and not as an error of its own
    // kind.
    QTest::newRow("row not a list") << screen(size, "[7]") << "Screen 1's row 1 has no cells where its width says 2";
    QTest::newRow("cell not an object") << cell("5") << "Screen 1, row 1, column 1 is no cell";
    QTest::newRow("cell without colour") << cell(R"({"code":1})") << "Screen 1, row 1, column 1 has no color";
    QTest::newRow("cell without code") << cell(R"({"color":1})") << "Screen 1, row 1, column 1 has no code";
    QTest::newRow("C64 colour past 15") << cell(R"({"code":1,"color":16})")
                                        << "Screen 1, row 1, column 1's colour is 16, no C64 colour";
    QTest::newRow("negative colour") << cell(R"({"code":1,"color":-1})")
                                     << "Screen 1, row 1, column 1's colour is -1, no C64 colour";
    // In a set of 256 characters 256 is the last code allowed, the transparent cell. The same 257
    // is a valid code under "c128vdc".
    QTest::newRow("code past the transparent cell")
        << cell(R"({"code":257,"color":1})") << "Screen 1, row 1, column 1's code is 257, not 0 to 256";
    QTest::newRow("code as text") << cell(R"({"code":"A","color":1})")
                                  << "Screen 1, row 1, column 1's code is no whole number";
    QTest::newRow("fonts not an object") << QString::fromStdString(R"({"version":2,"screens":[0],"framebufs":[)" +
                                                                   Tiny("upper") + R"(],"customFonts":[]})")
                                         << "The workspace's customFonts is no list of fonts";
    // The message gives the font's id in the file, "custom_1", and not its name "thin".
    QTest::newRow("font without bits") << withFont(R"({"name":"thin","font":{}})")
                                       << "The custom font \"custom_1\" has no bits";
    QTest::newRow("font short of a set") << withFont(Font("thin", 2047, [](std::size_t) { return 0; }))
                                         << "The custom font \"custom_1\" is not the 2048 bytes of 256 characters";
    // The byte in the message is counted from 0, unlike screens, rows and columns, which are
    // counted from 1.
    QTest::newRow("font byte past 255") << withFont(Font("thin", 2048, [](std::size_t i) { return i == 5 ? 256 : 0; }))
                                        << "The custom font \"custom_1\"'s byte 5 is 256, not 0 to 255";
}

void PetmateFileTest::refusesWhatIsNoWorkspace()
{
    QFETCH(QString, workspace);
    QFETCH(QString, message);

    try {
        // The result is dropped, as the call should throw. If it returns, QFAIL ends the row as
        // failed. Only FileFormatError is caught, so a JSON library's own exception escaping the
        // reader does not pass.
        Read(workspace.toStdString());
        QFAIL("The workspace was read");
    } catch (const FileFormatError& error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
}

// Makes a main function without a QCoreApplication, as nothing here needs an event loop. The moc
// file included after it holds the code Q_OBJECT asks for, which has to be compiled here because
// the class is defined in this source file.
QTEST_APPLESS_MAIN(PetmateFileTest)
#include "PetmateFileTest.moc"
