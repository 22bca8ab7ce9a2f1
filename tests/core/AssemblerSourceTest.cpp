/*
 * Exports sets and screens as assembler source, runs them through the real assemblers and compares
 * the binary with the bytes that went in. Constants emit no bytes by themselves, so some tests
 * append a data line that uses them and read their values from the end of the binary. Other tests
 * look at the text itself: labels, bytes a line, comments and names. The helpers build varied
 * input, lay out the expected bytes and pick the byte directive out of a generated source, so the
 * appended line suits whichever assembler is being run.
 */
#include "core/exports/AssemblerSource.h"

#include "Assemblers.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(asmsource::Assembler)

namespace {

using asmsource::Assembler;

// Every byte value occurs, at different places in the set and the screen, so a byte
// written in the wrong place or the wrong base shows.
charset::Bytes VariedSet()
{
    charset::Bytes set;
    // An odd factor makes every 256 bytes run through all values, and the step of 97 keeps
    // neighbouring bytes far apart.
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i * 97 + 3);
    return set;
}

screen::ScreenData VariedScreen()
{
    // A default screen is the machine's own 40 x 25 cells, so this overload sets only the
    // contents.
    screen::ScreenData data;
    data.BackColor = 0xF1;
    for (std::size_t i = 0; i < data.ColorCodes.size(); ++i) {
        data.ColorCodes[i] = std::uint8_t(i * 31 + 7);
        data.ScreenCodes[i] = std::uint8_t(i * 13 + 200);
    }
    return data;
}

// Works for any container of bytes with data() and size(), such as the set's array or a screen's
// vectors. QByteArray copies the bytes, so the result may outlive its source.
template <typename Bytes>
QByteArray AsBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The seed shifts the colours, the codes and the background alike, so screens of one source differ
// and a mix-up between them shows.
screen::ScreenData VariedScreen(int width, int height, std::uint8_t seed)
{
    screen::ScreenData data = screen::BlankScreen(width, height, 32, 0, std::uint8_t(seed + 0x31));
    for (std::size_t i = 0; i < data.ColorCodes.size(); ++i) {
        data.ColorCodes[i] = std::uint8_t(i * 31 + 7 + seed);
        data.ScreenCodes[i] = std::uint8_t(i * 13 + 200 + seed);
    }
    return data;
}

// The order the source lays a screen out in: all colours, all codes, then one byte of background.
// Width, height and display settings are constants and add nothing here.
QByteArray ScreenBytes(const screen::ScreenData& data)
{
    return AsBytes(data.ColorCodes) + AsBytes(data.ScreenCodes) + QByteArray(1, char(data.BackColor));
}

// A source that ends with a newline gives an empty last entry, which charSetLines counts.
QStringList Lines(const std::string& source) { return QString::fromStdString(source).split('\n'); }

// The byte directive of the assembler, as the source's data lines use it.
std::string DirectiveOf(const std::string& source, const QString& label)
{
    // The line after the label is cut just before its first dollar sign, keeping the indent, the
    // directive and the space: "        !byte $00,$01" gives "        !byte ". The colon is
    // optional because not every assembler's labels carry one. The label has to be in the source,
    // since the lookup goes by its position.
    const QStringList lines = Lines(source);
    const QString dataLine = lines.at(lines.indexOf(QRegularExpression("^" + label + ":?$")) + 1);
    return dataLine.left(dataLine.indexOf(" $") + 1).toStdString();
}

}  // namespace

// Checks the assembler sources of a set and a screen: each real assembler turns them back
// into exactly the bytes, and the comments tell how to show the set.
class AssemblerSourceTest : public QObject {
    Q_OBJECT

private slots:
    void eachAssemblerBuildsTheBytes_data();
    void eachAssemblerBuildsTheBytes();
    void displayConstantsAssemble_data();
    void displayConstantsAssemble();
    void charSetLines();
    void screenLines();
    void registerSetupNamesTheAddress_data();
    void registerSetupNamesTheAddress();
    void assemblerNamesReadBack();
    void anySizeScreenAssemblesToItsCells_data();
    void anySizeScreenAssemblesToItsCells();
    void severalScreensAssembleUnderTheirLabels_data();
    void severalScreensAssembleUnderTheirLabels();
    void wideRowsGoOnOverLines();
};

void AssemblerSourceTest::eachAssemblerBuildsTheBytes_data()
{
    QTest::addColumn<Assembler>("assembler");

    // One row for each assembler the exporter knows, so a new one in the list is tested without a
    // change here.
    for (const Assembler assembler : asmsource::Assemblers)
        QTest::newRow(std::string(asmsource::AssemblerName(assembler)).c_str()) << assembler;
}

void AssemblerSourceTest::eachAssemblerBuildsTheBytes()
{
    QFETCH(Assembler, assembler);

    const charset::Bytes set = VariedSet();
    // Assembled gives an empty array when the tool is missing or fails, so an assembler that is
    // not installed makes its row fail rather than pass.
    QCOMPARE(Assembled(assembler, asmsource::BuildCharSetSource(assembler, set, 0x2000)), AsBytes(set));
    const screen::ScreenData screen = VariedScreen();
    QCOMPARE(Assembled(assembler, asmsource::BuildScreenSource(assembler, screen)), ScreenBytes(screen));
}

// QTest finds a test's rows by the name with _data added, so a test that shares rows still needs a
// function of its own.
void AssemblerSourceTest::displayConstantsAssemble_data() { eachAssemblerBuildsTheBytes_data(); }

// The mode's register bits and the colours are constants a program uses; each assembler
// must take their definitions, and data made of them must be their values.
void AssemblerSourceTest::displayConstantsAssemble()
{
    QFETCH(Assembler, assembler);

    screen::ScreenData screen = VariedScreen();
    // Every colour has its own value, so two constants swapped in the source would show in the
    // bytes.
    screen.Display = {.Mode = screen::DisplayMode::Multicolour,
                      .Multicolour1 = 0x12,
                      .Multicolour2 = 0x23,
                      .Background3 = 0x34,
                      .Border = 0x45};
    const std::string source = asmsource::BuildScreenSource(assembler, screen);
    const QStringList lines = Lines(source);
    // The background's data line shows this assembler's byte directive.
    const QString backgroundLine = lines.at(lines.indexOf(QRegularExpression("^screen_background:?$")) + 1);
    const QString directive = backgroundLine.left(backgroundLine.indexOf(" $") + 1);
    // The six constants give one byte each, in this order, behind everything the screen itself
    // emits.
    const std::string use = directive.toStdString() +
        "screen_mode_ff06,screen_mode_ff07,screen_multicolor1,screen_multicolor2,screen_background3,screen_border\n";

    const QByteArray bytes = Assembled(assembler, source + use);
    QCOMPARE(bytes.left(bytes.size() - 6), ScreenBytes(screen));
    // In multicolour mode the first mode constant is 00 and the second 90; the four colours follow
    // as they were set.
    QCOMPARE(bytes.right(6).toHex(' '), QByteArray("00 90 12 23 34 45"));
}

void AssemblerSourceTest::charSetLines()
{
    charset::Bytes set{};
    // The eight rows of character 65 count up from $3c to $43, so the order of rows within a
    // character is visible, while all other characters stay zero.
    for (std::size_t row = 0; row < 8; ++row)
        set[65 * 8 + row] = std::uint8_t(0x3C + row);
    const QStringList lines = Lines(asmsource::BuildCharSetSource(Assembler::Acme, set, 0x2000));

    QVERIFY(lines.first().startsWith("; Character set generated by Mosaikon"));
    const qsizetype label = lines.indexOf("charset");
    QVERIFY(label > 0);
    QCOMPARE(lines.at(label + 1), "        !byte $00,$00,$00,$00,$00,$00,$00,$00  ; character 0");
    QCOMPARE(lines.at(label + 1 + 65), "        !byte $3c,$3d,$3e,$3f,$40,$41,$42,$43  ; character 65");
    QCOMPARE(lines.at(label + 1 + 255), "        !byte $00,$00,$00,$00,$00,$00,$00,$00  ; character 255");
    // One line for each of the 256 characters follows the label, and the last 1 is the empty entry
    // after the final newline.
    QCOMPARE(lines.size(), label + 1 + 256 + 1);
    QCOMPARE(lines.last(), "");
}

void AssemblerSourceTest::screenLines()
{
    const screen::ScreenData screen = VariedScreen();
    const QStringList lines = Lines(asmsource::BuildScreenSource(Assembler::Dasm, screen));

    QVERIFY(lines.contains("        processor 6502"));
    const qsizetype colors = lines.indexOf("screen_colors");
    const qsizetype codes = lines.indexOf("screen_codes");
    const qsizetype background = lines.indexOf("screen_background");
    // A label line and 25 rows make 26 lines from one label to the next.
    QCOMPARE(codes, colors + 26);
    QCOMPARE(background, codes + 26);
    QCOMPARE(lines.at(background + 1), "        dc.b $f1");
    // Forty bytes a line: the second row begins with cell 40.
    QVERIFY(lines.at(colors + 2)
                .startsWith(QString("        dc.b $%1,").arg(std::uint8_t(40 * 31 + 7), 2, 16, QChar('0'))));
    // Forty values are parted by 39 commas, hence the 1 added.
    QCOMPARE(lines.at(colors + 1).count(',') + 1, 40);
}

void AssemblerSourceTest::registerSetupNamesTheAddress_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("fieldValue");
    QTest::addColumn<QString>("placement");

    // The value for the register is the address's high byte with its lowest two bits cleared.
    // $2400 keeps $24, while $2100 gives $20, the 1 KB step below it.
    QTest::newRow("2 KB boundary") << 0x2000 << "ora #$20"
                                   << "is on a 2 KB boundary";
    QTest::newRow("top of memory") << 0xF800 << "ora #$f8"
                                   << "is on a 2 KB boundary";
    QTest::newRow("1 KB boundary only") << 0x2400 << "ora #$24"
                                        << "shows only 128 characters";
    QTest::newRow("no boundary") << 0x2100 << "ora #$20"
                                 << "is not on one,";
}

void AssemblerSourceTest::registerSetupNamesTheAddress()
{
    QFETCH(int, address);
    QFETCH(QString, fieldValue);
    QFETCH(QString, placement);

    const QString source = QString::fromStdString(
        asmsource::BuildCharSetSource(Assembler::Ca65, charset::Bytes{}, std::uint16_t(address)));
    // Everything before the label is the explanation; ca65 writes its labels with a colon, which
    // the search relies on.
    const QString header = source.left(source.indexOf("\ncharset:"));
    QVERIFY(header.contains(QString("from $%1,").arg(address, 4, 16, QChar('0'))));
    QVERIFY(header.contains("and #$fb"));
    QVERIFY2(header.contains(fieldValue), qPrintable(header));
    QVERIFY2(header.contains(placement), qPrintable(header));
    // The setup instructions are advice to the reader. A line without a semicolon would be
    // assembled and put bytes in front of the set.
    for (const QString& line : header.split('\n'))
        QVERIFY2(line.isEmpty() || line.startsWith(';'), qPrintable(line));
}

void AssemblerSourceTest::assemblerNamesReadBack()
{
    // Whatever name is given out has to lead back to the same assembler. An unknown name gives no
    // value instead of falling back to some assembler.
    for (const Assembler assembler : asmsource::Assemblers)
        QCOMPARE(asmsource::AssemblerNamed(asmsource::AssemblerName(assembler)), assembler);
    QCOMPARE(asmsource::AssemblerNamed("acme"), Assembler::Acme);
    QCOMPARE(asmsource::AssemblerNamed("tass"), std::nullopt);
}

void AssemblerSourceTest::anySizeScreenAssemblesToItsCells_data()
{
    QTest::addColumn<Assembler>("assembler");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    for (const Assembler assembler : asmsource::Assemblers) {
        const std::string name(asmsource::AssemblerName(assembler));
        // The sizes cover the smallest screen, rows longer than the 40 bytes of a source line, and
        // more rows than the machine's 25. All stay below 256, since width and height are read
        // back as single bytes.
        QTest::newRow((name + " one cell").c_str()) << assembler << 1 << 1;
        QTest::newRow((name + " 97 x 2").c_str()) << assembler << 97 << 2;
        QTest::newRow((name + " 3 x 60").c_str()) << assembler << 3 << 60;
    }
}

// A screen of another size than the machine's assembles to its cells row after row,
// and its width and height are constants each assembler takes.
void AssemblerSourceTest::anySizeScreenAssemblesToItsCells()
{
    QFETCH(Assembler, assembler);
    QFETCH(int, width);
    QFETCH(int, height);

    const screen::ScreenData screen = VariedScreen(width, height, 5);
    const std::string source = asmsource::BuildScreenSource(assembler, screen);
    const std::string use = DirectiveOf(source, "screen_background") + "screen_width,screen_height\n";

    const QByteArray bytes = Assembled(assembler, source + use);
    // The two appended bytes are taken off before the comparison, then read as width and height.
    QCOMPARE(bytes.left(bytes.size() - 2), ScreenBytes(screen));
    QCOMPARE(int(std::uint8_t(bytes.at(bytes.size() - 2))), width);
    QCOMPARE(int(std::uint8_t(bytes.back())), height);
}

void AssemblerSourceTest::severalScreensAssembleUnderTheirLabels_data() { eachAssemblerBuildsTheBytes_data(); }

// One source holds every screen in order, each under its own label with its size and
// display constants named from it.
void AssemblerSourceTest::severalScreensAssembleUnderTheirLabels()
{
    QFETCH(Assembler, assembler);

    screen::ScreenData title = VariedScreen(40, 25, 1);
    title.Display.Mode = screen::DisplayMode::Multicolour;
    const screen::ScreenData level = VariedScreen(97, 3, 2);
    screen::ScreenData dot = VariedScreen(1, 1, 3);
    dot.Display.Mode = screen::DisplayMode::ExtendedBackground;
    // The list holds pointers to the screens, so they have to live until the source is built.
    const std::vector<asmsource::LabelledScreen> screens{{"title", &title}, {"level_2", &level}, {"dot", &dot}};
    const std::string source = asmsource::BuildScreensSource(assembler, screens);
    const std::string use = DirectiveOf(source, "dot_background") +
        "title_width,title_height,title_mode_ff07,level_2_width,level_2_height,dot_width,dot_height,dot_mode_ff06\n";

    const QByteArray bytes = Assembled(assembler, source + use);
    QCOMPARE(bytes.left(bytes.size() - 8), ScreenBytes(title) + ScreenBytes(level) + ScreenBytes(dot));
    // Reads as 40 x 25 with mode 90 for the title, 97 x 3 for level_2, then 1 x 1 with mode 40 for
    // the dot. Each mode comes from its own screen, though all are in one source.
    QCOMPARE(bytes.right(8).toHex(' '), QByteArray("28 19 90 61 03 01 01 40"));
}

void AssemblerSourceTest::wideRowsGoOnOverLines()
{
    const screen::ScreenData screen = VariedScreen(97, 2, 0);
    const QStringList lines = Lines(asmsource::BuildScreenSource(Assembler::Acme, screen));

    const qsizetype colors = lines.indexOf("screen_colors");
    // A row of 97 cells takes three lines of 40, 40 and 17 bytes, so two rows and the label make
    // seven lines.
    QCOMPARE(lines.indexOf("screen_codes"), colors + 7);
    const QList<int> bytesPerLine{40, 40, 17, 40, 40, 17};
    for (int line = 0; line < 6; ++line)
        QCOMPARE(lines.at(colors + 1 + line).count(',') + 1, bytesPerLine.at(line));
    // The second row starts a line of its own.
    QVERIFY(
        lines.at(colors + 4).startsWith(QString("        !byte $%1,").arg(screen.ColorCodes[97], 2, 16, QChar('0'))));
    // The number of spaces before the comment is left open, as it only lines the comments up.
    QVERIFY(lines.contains(QRegularExpression("^screen_width = 97 +; cells a row$")));
    QVERIFY(lines.contains(QRegularExpression("^screen_height = 2 +; rows$")));
}

QTEST_APPLESS_MAIN(AssemblerSourceTest)
#include "AssemblerSourceTest.moc"
