/*
 * Writes screens of 40 x 25 cells to bytes and reads them back, in two formats. The screen file is
 * the background, 1000 colour codes, 1000 screen codes and, where the display differs from the
 * start-up one, a trailer of ten bytes; the prg is a load address and the two code blocks with
 * padding between them. The readers treat short input differently: OverlayScreenFile fills what
 * the bytes reach and reports it in a FileRead, while ReadScreenPrg throws and leaves the codes
 * alone. Round trips write RandomScreen and read into VariedScreen, so a code that was not read
 * shows. The tests share no state.
 */
#include "core/formats/ScreenFile.h"

#include "core/base/FileFormatError.h"

#include <QByteArray>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Colour codes, screen codes and the background come from separate ranges, so a block
// written in the wrong place shows; none of them is 0, the padding's value.
screen::ScreenData VariedScreen()
{
    screen::ScreenData data;
    // 0x71 is 113, which lies between the colour codes (1 to 99) and the screen codes (128 to
    // 255), so the background cannot be mistaken for either. screenPrgLayout relies on this gap.
    screen::SetBackColor(data, 0x71);
    for (int i = 0; i < screen::CellCount; ++i) {
        data.ColorCodes[std::size_t(i)] = std::uint8_t(1 + i % 99);
        data.ScreenCodes[std::size_t(i)] = std::uint8_t(128 + i % 128);
    }
    return data;
}

screen::ScreenData RandomScreen()
{
    // The fixed seed makes every call return the same screen, so a failure repeats from run to
    // run.
    std::mt19937 generator(4711);
    std::uniform_int_distribution<int> byte(0, 255);
    screen::ScreenData data;
    screen::SetBackColor(data, std::uint8_t(byte(generator)));
    for (int i = 0; i < screen::CellCount; ++i) {
        data.ColorCodes[std::size_t(i)] = std::uint8_t(byte(generator));
        data.ScreenCodes[std::size_t(i)] = std::uint8_t(byte(generator));
    }
    return data;
}

// The QByteArray constructor copies the bytes, so the result stays valid when the vector passed in
// is a temporary, as with AsBytes(BuildScreenFile(data)).
QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Takes plain ints so that the data rows stay short. The casts are needed because braces do not
// allow an int variable to narrow to a byte by itself.
screen::DisplaySettings Settings(screen::DisplayMode mode, int multicolour1, int multicolour2, int background3,
                                 int border)
{
    return {.Mode = mode,
            .Multicolour1 = std::uint8_t(multicolour1),
            .Multicolour2 = std::uint8_t(multicolour2),
            .Background3 = std::uint8_t(background3),
            .Border = std::uint8_t(border)};
}

}  // namespace

// QFETCH and addColumn can carry these types only once they are declared as metatypes. The macro
// has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(screen::DisplaySettings)
Q_DECLARE_METATYPE(screen::TrailerRead)

// Checks the screen's saved files, loading files of any length, and mapping picture points to cells.
class ScreenFileTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test. A slot named like another with "_data" added is
    // not a test itself: it fills the table, and its partner then runs once per row, so the two
    // names must be kept in step.
    void screenFileRoundTrip();
    void screenFileLayout();
    void trailerOnlyWhereTheScreenNeedsOne_data();
    void trailerOnlyWhereTheScreenNeedsOne();
    void everyModeRoundTrips_data();
    void everyModeRoundTrips();
    void unknownTrailerOpensStandard_data();
    void unknownTrailerOpensStandard();
    void notADisplayModeSaysHowManyBytes();
    void borderFollowsTheBackgroundUntilChosen();
    void screenPrgLayout();
    void screenPrgReadsBack();
    void screenPrgRefusesOtherFiles_data();
    void screenPrgRefusesOtherFiles();
    void overlayFillsAsFarAsTheFileReaches_data();
    void overlayFillsAsFarAsTheFileReaches();
    void cellIndexIsRowMajor_data();
    void cellIndexIsRowMajor();
};

void ScreenFileTest::screenFileRoundTrip()
{
    const screen::ScreenData saved = RandomScreen();
    screen::ScreenData loaded = VariedScreen();
    // The saved screen has the start-up display, so its file has no trailer. Starting from another
    // mode shows whether the read resets the display instead of leaving it as it was.
    loaded.Display.Mode = screen::DisplayMode::Multicolour;

    screen::OverlayScreenFile(loaded, screen::BuildScreenFile(saved));

    QCOMPARE(int(loaded.BackColor), int(saved.BackColor));
    QCOMPARE(AsBytes(loaded.ColorCodes), AsBytes(saved.ColorCodes));
    QCOMPARE(AsBytes(loaded.ScreenCodes), AsBytes(saved.ScreenCodes));
    QVERIFY(loaded.Display == screen::StartDisplay(saved.BackColor));
}

void ScreenFileTest::screenFileLayout()
{
    const screen::ScreenData data = VariedScreen();
    const QByteArray file = AsBytes(screen::BuildScreenFile(data));

    QCOMPARE(file.size(), 2001);
    QCOMPARE(int(std::uint8_t(file.at(0))), int(data.BackColor));
    QCOMPARE(file.mid(1, 1000), AsBytes(data.ColorCodes));
    // Taking everything from offset 1001 to the end also proves that nothing follows the screen
    // codes.
    QCOMPARE(file.mid(1001), AsBytes(data.ScreenCodes));
}

// Programs that read 2001 bytes keep working with every screen an older editor could make.
void ScreenFileTest::trailerOnlyWhereTheScreenNeedsOne_data()
{
    using screen::DisplayMode;
    QTest::addColumn<screen::DisplaySettings>("display");
    QTest::addColumn<int>("size");

    // These are the start-up colours, with the border equal to VariedScreen's background 0x71.
    // Each later row changes one setting, and that alone must bring the trailer: 2001 + 10 = 2011
    // bytes.
    QTest::newRow("start-up display") << Settings(DisplayMode::Standard, 91, 117, 119, 0x71) << 2001;
    QTest::newRow("reverse") << Settings(DisplayMode::Reverse, 91, 117, 119, 0x71) << 2011;
    QTest::newRow("multicolour") << Settings(DisplayMode::Multicolour, 91, 117, 119, 0x71) << 2011;
    QTest::newRow("extended background") << Settings(DisplayMode::ExtendedBackground, 91, 117, 119, 0x71) << 2011;
    QTest::newRow("multicolour 1 chosen") << Settings(DisplayMode::Standard, 90, 117, 119, 0x71) << 2011;
    QTest::newRow("multicolour 2 chosen") << Settings(DisplayMode::Standard, 91, 116, 119, 0x71) << 2011;
    QTest::newRow("background 3 chosen") << Settings(DisplayMode::Standard, 91, 117, 118, 0x71) << 2011;
    QTest::newRow("border apart from the background") << Settings(DisplayMode::Standard, 91, 117, 119, 0x70) << 2011;
}

void ScreenFileTest::trailerOnlyWhereTheScreenNeedsOne()
{
    QFETCH(screen::DisplaySettings, display);
    QFETCH(int, size);
    screen::ScreenData data = VariedScreen();
    data.Display = display;

    const QByteArray file = AsBytes(screen::BuildScreenFile(data));

    QCOMPARE(file.size(), size);
    // The same screen with the start-up display gives the plain file. Comparing it with the first
    // 2001 bytes proves that the trailer is only appended and moves nothing before it.
    screen::ScreenData plain = data;
    plain.Display = screen::StartDisplay(data.BackColor);
    QCOMPARE(file.left(2001), AsBytes(screen::BuildScreenFile(plain)));
    if (size > 2001) {
        const char settings[] = {char(display.Mode), char(display.Multicolour1), char(display.Multicolour2),
                                 char(display.Background3), char(display.Border)};
        // The trailer is a tag of four letters, a version byte 1 and five settings, with the mode
        // first and the border last. The explicit lengths matter, as a zero among the settings
        // would otherwise end the string.
        QCOMPARE(file.mid(2001), QByteArray("MSKD\x01", 5) + QByteArray(settings, 5));
    }
}

void ScreenFileTest::everyModeRoundTrips_data()
{
    using screen::DisplayMode;
    QTest::addColumn<screen::DisplaySettings>("display");

    // Only the border differs from the start-up display here, so this row gets its trailer only as
    // long as RandomScreen's background is not 0.
    QTest::newRow("standard, own border") << Settings(DisplayMode::Standard, 91, 117, 119, 0);
    QTest::newRow("reverse") << Settings(DisplayMode::Reverse, 1, 2, 3, 4);
    // 127 is the highest colour without bit 7, and 0 the lowest; a trailer with bit 7 set in a
    // colour is not understood.
    QTest::newRow("multicolour") << Settings(DisplayMode::Multicolour, 127, 0, 50, 0x71);
    QTest::newRow("extended background") << Settings(DisplayMode::ExtendedBackground, 16, 32, 48, 64);
}

void ScreenFileTest::everyModeRoundTrips()
{
    QFETCH(screen::DisplaySettings, display);
    screen::ScreenData saved = RandomScreen();
    saved.Display = display;
    screen::ScreenData loaded = VariedScreen();

    // The parentheses keep the preprocessor from splitting the braces at their commas into further
    // macro arguments.
    QCOMPARE(screen::OverlayScreenFile(loaded, screen::BuildScreenFile(saved)),
             (screen::FileRead{.ScreenBytes = 2001, .BytesAfter = 10, .Trailer = screen::TrailerRead::Understood}));

    QVERIFY(loaded == saved);
}

void ScreenFileTest::unknownTrailerOpensStandard_data()
{
    using screen::TrailerRead;
    QTest::addColumn<QByteArray>("trailer");
    QTest::addColumn<TrailerRead>("read");

    // The rows down to "extra byte" start with the whole tag and then break one rule each: version
    // 2, mode 4, a colour of 0x84, or a length other than ten. Whatever carries the tag counts as
    // a trailer, though not one that can be read.
    QTest::newRow("newer version") << QByteArray("MSKD\x02\x02\x01\x02\x03\x04", 10) << TrailerRead::NotUnderstood;
    QTest::newRow("unknown mode") << QByteArray("MSKD\x01\x04\x01\x02\x03\x04", 10) << TrailerRead::NotUnderstood;
    QTest::newRow("flash bit in a colour")
        << QByteArray("MSKD\x01\x02\x01\x02\x03\x84", 10) << TrailerRead::NotUnderstood;
    QTest::newRow("too short") << QByteArray("MSKD\x01\x02\x01\x02\x03", 9) << TrailerRead::NotUnderstood;
    QTest::newRow("tag alone") << QByteArray("MSKD", 4) << TrailerRead::NotUnderstood;
    QTest::newRow("extra byte") << QByteArray("MSKD\x01\x02\x01\x02\x03\x04\x00", 11) << TrailerRead::NotUnderstood;
    // Without the complete tag the bytes are no trailer at all, even where the length is right or
    // the first three letters match.
    QTest::newRow("wrong tag") << QByteArray("MSKE\x01\x02\x01\x02\x03\x04", 10) << TrailerRead::NotADisplayMode;
    QTest::newRow("the tag's first letters") << QByteArray("MSK", 3) << TrailerRead::NotADisplayMode;
    QTest::newRow("one stray byte") << QByteArray("\x00", 1) << TrailerRead::NotADisplayMode;
    // A second screen starts with its background 0x71, which is not the tag's first letter.
    QTest::newRow("a second screen") << AsBytes(screen::BuildScreenFile(VariedScreen()))
                                     << TrailerRead::NotADisplayMode;
}

// The codes are read all the same; only the display falls back to what a plain file has,
// and the read tells a trailer it cannot read from bytes that are none.
void ScreenFileTest::unknownTrailerOpensStandard()
{
    QFETCH(QByteArray, trailer);
    QFETCH(screen::TrailerRead, read);
    const screen::ScreenData saved = RandomScreen();
    std::vector<std::uint8_t> file = screen::BuildScreenFile(saved);
    // The saved screen has the start-up display, so its file ends after 2001 bytes and the
    // inserted bytes stand exactly where a trailer would.
    file.insert(file.end(), trailer.begin(), trailer.end());
    screen::ScreenData loaded = VariedScreen();
    loaded.Display.Mode = screen::DisplayMode::Multicolour;

    QCOMPARE(screen::OverlayScreenFile(loaded, file),
             (screen::FileRead{.ScreenBytes = 2001, .BytesAfter = std::size_t(trailer.size()), .Trailer = read}));

    QVERIFY(loaded == saved);
    // The border is part of the start-up display, so falling back also means taking the background
    // just read from the file, not the one the screen had before.
    QVERIFY(loaded.Display == screen::StartDisplay(saved.BackColor));
}

void ScreenFileTest::notADisplayModeSaysHowManyBytes()
{
    // 999 is what a file of 3000 bytes has left after the screen: 3000 - 2001.
    QCOMPARE(QString::fromStdString(screen::NotADisplayModeText(999)),
             "999 bytes after the screen are not a display mode; the screen was read from the first 2001 bytes");
}

void ScreenFileTest::borderFollowsTheBackgroundUntilChosen()
{
    screen::ScreenData data = screen::FreshScreen();
    screen::SetBackColor(data, 5);
    QCOMPARE(int(data.Display.Border), 5);
    // The border moved along with the background, so the display still counts as the start-up one
    // and no trailer is written.
    QCOMPARE(screen::BuildScreenFile(data).size(), screen::FileSize);

    // The border 9 now differs from the background 5, which marks it as chosen; the next change of
    // background must leave it alone.
    data.Display.Border = 9;
    screen::SetBackColor(data, 6);
    QCOMPARE(int(data.Display.Border), 9);
    QCOMPARE(int(data.BackColor), 6);
}

void ScreenFileTest::screenPrgLayout()
{
    const screen::ScreenData data = VariedScreen();
    const QByteArray prg = AsBytes(screen::BuildScreenPrg(data));

    // 2 bytes of load address, 1000 colour codes, 24 bytes of padding and 1000 screen codes make
    // 2026.
    QCOMPARE(prg.size(), 2026);
    // The low byte comes first, so 00 08 means $0800.
    QCOMPARE(prg.left(2).toHex(), QByteArray("0008"));
    QCOMPARE(prg.mid(2, 1000), AsBytes(data.ColorCodes));
    // The padding puts the screen codes 1024 bytes after the colour codes, at $0C00 when the file
    // loads at $0800.
    QCOMPARE(prg.mid(1002, 24), QByteArray(24, '\0'));
    QCOMPARE(prg.mid(1026), AsBytes(data.ScreenCodes));
    // This works only with VariedScreen: its codes, the padding and the load address never hold
    // 0x71, so finding that byte would mean the background had been written.
    QVERIFY(!prg.contains(char(data.BackColor)));
}

// The background is no part of the program file, so reading one keeps it.
void ScreenFileTest::screenPrgReadsBack()
{
    const screen::ScreenData exported = RandomScreen();
    std::vector<std::uint8_t> file = screen::BuildScreenPrg(exported);
    // Bytes beyond the 2026 are no reason to refuse a file; only one that is too short is.
    file.push_back(0x55);
    screen::ScreenData read = VariedScreen();

    screen::ReadScreenPrg(read, file);

    QCOMPARE(int(read.BackColor), int(VariedScreen().BackColor));
    QCOMPARE(AsBytes(read.ColorCodes), AsBytes(exported.ColorCodes));
    QCOMPARE(AsBytes(read.ScreenCodes), AsBytes(exported.ScreenCodes));
}

void ScreenFileTest::screenPrgRefusesOtherFiles_data()
{
    QTest::addColumn<int>("loadAddress");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("message");

    QTest::newRow("set at $2000") << 0x2000 << 2026 << "This is no screen prg: it loads at $2000, a screen at $0800";
    QTest::newRow("one byte off") << 0x0801 << 2026 << "This is no screen prg: it loads at $0801, a screen at $0800";
    QTest::newRow("one byte short") << 0x0800 << 2025
                                    << "The file is too short for a screen prg: it has 2025 bytes of 2026";
    // 1002 bytes hold the load address and all colour codes, yet nothing may be taken from them.
    QTest::newRow("colours only") << 0x0800 << 1002
                                  << "The file is too short for a screen prg: it has 1002 bytes of 2026";
    QTest::newRow("no load address") << 0x0800 << 1 << "The file is too short for a prg file: it has no load address";
}

// Spoils a good file in its address or its length and expects both the exact message and an
// untouched screen.
void ScreenFileTest::screenPrgRefusesOtherFiles()
{
    QFETCH(int, loadAddress);
    QFETCH(int, size);
    QFETCH(QString, message);

    std::vector<std::uint8_t> file = screen::BuildScreenPrg(RandomScreen());
    file[0] = std::uint8_t(loadAddress & 0xFF);
    file[1] = std::uint8_t(loadAddress >> 8);
    // Cutting comes after the address is written, because a file of one byte no longer has a
    // second address byte to write to.
    file.resize(std::size_t(size));
    const screen::ScreenData before = VariedScreen();
    screen::ScreenData data = before;

    try {
        screen::ReadScreenPrg(data, file);
        // QFAIL ends the test here, so the checks after the catch run only when the file was
        // refused.
        QFAIL("the file was read");
    } catch (const FileFormatError& error) {
        QCOMPARE(QString(error.what()), message);
    }
    // The reader has to check the address and the length before it copies anything, or a refused
    // file would leave the screen half changed.
    QCOMPARE(AsBytes(data.ColorCodes), AsBytes(before.ColorCodes));
    QCOMPARE(AsBytes(data.ScreenCodes), AsBytes(before.ScreenCodes));
}

void ScreenFileTest::overlayFillsAsFarAsTheFileReaches_data()
{
    using screen::TrailerRead;
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<bool>("backColorRead");
    QTest::addColumn<int>("colorCodesRead");
    QTest::addColumn<int>("screenCodesRead");
    QTest::addColumn<TrailerRead>("trailer");

    QTest::newRow("empty") << 0 << false << 0 << 0 << TrailerRead::Understood;
    QTest::newRow("background only") << 1 << true << 0 << 0 << TrailerRead::Understood;
    // Byte 0 is the background, so 500 bytes bring 499 colour codes. In the same way 1500 bytes
    // bring 1500 - 1001 = 499 screen codes.
    QTest::newRow("500 bytes") << 500 << true << 499 << 0 << TrailerRead::Understood;
    QTest::newRow("colour codes complete") << 1001 << true << 1000 << 0 << TrailerRead::Understood;
    QTest::newRow("one screen code") << 1002 << true << 1000 << 1 << TrailerRead::Understood;
    QTest::newRow("1500 bytes") << 1500 << true << 1000 << 499 << TrailerRead::Understood;
    QTest::newRow("one byte short") << 2000 << true << 1000 << 999 << TrailerRead::Understood;
    // A file with nothing after the screen, or one that ends before it does, reports Understood:
    // there are no bytes that could be misread.
    QTest::newRow("whole file") << 2001 << true << 1000 << 1000 << TrailerRead::Understood;
    QTest::newRow("3000 bytes") << 3000 << true << 1000 << 1000 << TrailerRead::NotADisplayMode;
}

void ScreenFileTest::overlayFillsAsFarAsTheFileReaches()
{
    QFETCH(int, fileSize);
    QFETCH(bool, backColorRead);
    QFETCH(int, colorCodesRead);
    QFETCH(int, screenCodesRead);
    QFETCH(screen::TrailerRead, trailer);

    // 0xFF never occurs in the file, and neighbouring file bytes differ, so every kept
    // code and every code read from the wrong offset shows.
    std::vector<std::uint8_t> file(std::size_t(fileSize), 0);
    // 251 does not divide 1000, so the two blocks differ at the same cell: cell 0 has the colour
    // code 1 and the screen code 1001 % 251 = 248. Mixing up the blocks would show.
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = std::uint8_t(i % 251);
    screen::ScreenData data;
    data.BackColor = 0xFF;
    std::ranges::fill(data.ColorCodes, 0xFF);
    std::ranges::fill(data.ScreenCodes, 0xFF);

    const screen::FileRead read = screen::OverlayScreenFile(data, file);

    QCOMPARE(read.ScreenBytes, std::min(file.size(), screen::FileSize));
    QCOMPARE(read.BytesAfter, file.size() - read.ScreenBytes);
    QCOMPARE(read.Trailer, trailer);
    // The conditions here and in the loop also guard the file: an element is looked up only where
    // the row says the file reaches, so an empty file is never indexed.
    QCOMPARE(int(data.BackColor), backColorRead ? int(file[0]) : 0xFF);
    for (std::size_t k = 0; k < std::size_t(screen::CellCount); ++k) {
        QCOMPARE(int(data.ColorCodes[k]), int(k) < colorCodesRead ? int(file[1 + k]) : 0xFF);
        QCOMPARE(int(data.ScreenCodes[k]), int(k) < screenCodesRead ? int(file[1001 + k]) : 0xFF);
    }
}

void ScreenFileTest::cellIndexIsRowMajor_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("index");

    QTest::newRow("top left") << 0 << 0 << 0;
    QTest::newRow("top right") << 39 << 0 << 39;
    QTest::newRow("second row") << 0 << 1 << 40;
    // Rows are 40 cells wide: 12 * 40 + 7 = 487.
    QTest::newRow("middle") << 7 << 12 << 487;
    QTest::newRow("bottom right") << 39 << 24 << 999;
}

void ScreenFileTest::cellIndexIsRowMajor()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, index);

    QCOMPARE(screen::ScreenData{}.Index(column, row), index);
}

// Makes a main function without an application object, which these tests do not need. The moc file
// has to be included after it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_APPLESS_MAIN(ScreenFileTest)
#include "ScreenFileTest.moc"
