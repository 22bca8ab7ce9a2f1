// The designer's files with real files: .scr save and open, short and long files, the
// .prg export, colour codes with the flash bit, a missing file and cancelled dialogs.
#include "Colors.h"
#include "Forms.h"
#include "TestFiles.h"
#include "core/machine/Palette.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The dialogs' filters are compared with these strings exactly, spaces included.
const QString ScreenFilter = "Screen files (*.scr)|*.scr|All files (*.*)|*.*";
const QString PrgFilter = "Prg files (*.prg)|*.prg|All files(*.*)|*.*";

// Every character solid, so each cell shows nothing but its colour.
void SolidCharacters() { LoadIntoEditor(QByteArray(2048, char(0xFF))); }

TColor CellColor(int i)
{
    // Cells are 16 pixels wide and high, and 5 pixels in from the corner lies inside the cell.
    // With 40 columns, cell 500 is column 20 of row 12, read at (325, 197). The result is the
    // cell's colour only while the characters are solid.
    return Find<Picture>(DesignerForm(), "ScreenImage")
        ->canvas()
        .Pixel(16 * (i % screen::ColumnCount) + 5, 16 * (i / screen::ColumnCount) + 5);
}

// A screen whose three parts hold values none of the test files use.
void FillModel()
{
    SetUpScreen([](screen::ScreenData& s) {
        s.BackColor = 7;
        std::ranges::fill(s.ColorCodes, 3);
        std::ranges::fill(s.ScreenCodes, 2);
    });
}

QByteArray FileOfSize(qsizetype size)
{
    QByteArray bytes(size, '\0');
    // Values run from 100 to 126, so they avoid FillModel's 7, 3 and 2 and leave the flash bit
    // clear. The period of 27 does not divide 1000, so a part read from the wrong place shows:
    // byte 1 is 101 and byte 1001 is 102.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(100 + i % 27);
    return bytes;
}

QByteArray Codes(const screen::Codes& codes)
{
    return QByteArray(reinterpret_cast<const char*>(codes.data()), qsizetype(codes.size()));
}

QByteArray ModelBytes()
{
    const screen::ScreenData& data = CurrentScreen().Data();
    // This is the order of a .scr file: one byte of background, 1000 of colours, 1000 of screen
    // codes. The char joined to a QByteArray is put in front of it, not added as a number. The
    // display settings are not included.
    return char(data.BackColor) + Codes(data.ColorCodes) + Codes(data.ScreenCodes);
}

// Reads the panel, not the model, and the two can differ: after FillModel the model's background
// is 7, yet the tests that open no file still expect white here.
TColor ShownBackground() { return Find<ColorPanel>(DesignerForm(), "BackColorPanel")->Color(); }

void Trigger(const char* action) { ActionOf(DesignerForm(), action)->trigger(); }

// How a file was closed since the watch began. A file opened for writing reports
// IN_CLOSE_WRITE even when nothing was written, so this tells the access apart even
// for root, whom file permissions do not stop.
class CloseWatch {
public:
    // Without IN_NONBLOCK the reading loop in Events would wait for ever once the queue is empty;
    // with it, read returns -1 and the loop ends.
    explicit CloseWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK))
    {
        // The watch needs an existing file and reports only what happens from now on, so it has to
        // be made after the test has written the file.
        inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
    }
    ~CloseWatch() { ::close(fd_); }
    // A copy would share the descriptor, and both destructors would close it.
    CloseWatch(const CloseWatch&) = delete;
    CloseWatch& operator=(const CloseWatch&) = delete;

    // Reading takes the events out of the queue, so a second call reports only what came after the
    // first.
    std::uint32_t Events() const
    {
        // The bytes are read in place as inotify_event, which needs the buffer aligned for that
        // type.
        alignas(inotify_event) char buffer[4096];
        std::uint32_t events = 0;
        for (ssize_t length; (length = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                events |= event->mask;
                // Records vary in length: len counts the bytes of the name that follows the fixed
                // part, and the next record starts after them.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return events;
    }

private:
    int fd_;
};

}  // namespace

// The tests queue file names in forms.dialogs, trigger the designer's actions and compare the
// model, the drawn cells, the panel and the messages with the bytes on disk. Tests that open a
// file often fill the model with known values first, so whatever the file did not replace can be
// recognised. A queued nullopt stands for a cancelled dialog.
class ScreenFilesTest : public QObject {
    Q_OBJECT

private slots:
    void savedScreenOpensAgain()
    {
        FormsFixture forms;
        SolidCharacters();
        SetUpScreen([](screen::ScreenData& s) {
            for (int i = 0; i < screen::CellCount; ++i) {
                // Both sequences wrap at 256 and advance by different steps, so swapped colours
                // and screen codes would not compare equal. Colours above 127 occur as well, so
                // the flash bit has to survive the round trip.
                s.ColorCodes[std::size_t(i)] = std::uint8_t(i * 7);
                s.ScreenCodes[std::size_t(i)] = std::uint8_t(i * 13 + 1);
            }
        });
        OpenDesigner();
        const QByteArray saved = ModelBytes();
        QTemporaryDir dir;
        const QString path = dir.filePath("screen.scr");
        forms.dialogs.fileAnswers = {path};
        Trigger("SaveAsAction");
        QCOMPARE(forms.dialogs.saveDialogs.size(), 1);
        QCOMPARE(forms.dialogs.saveDialogs[0].filter, ScreenFilter);
        QCOMPARE(forms.dialogs.saveDialogs[0].defaultExt, QString("scr"));
        // One background byte and two parts of 1000. This screen's display settings add nothing
        // after them, unlike those of the Reverse screen further down.
        QCOMPARE(ReadWholeFile(path).size(), 2001);
        QCOMPARE(ReadWholeFile(path), saved);

        // Overwrites the model, so the comparison after opening can pass only if the values came
        // from the file.
        FillModel();
        forms.dialogs.fileAnswers = {path};
        Trigger("OpenAction");
        QCOMPARE(forms.dialogs.openDialogs[0].filter, ScreenFilter);
        QCOMPARE(forms.dialogs.openDialogs[0].defaultExt, QString("scr"));
        QCOMPARE(ModelBytes(), saved);
        // The panel now shows the palette's colour of 113, not the pure white it started with.
        QCOMPARE(ShownBackground(), Hex(0xFCFCFC));
        // The first two cells, one in the middle and the last. Cell 500 holds 3500 mod 256 = 172,
        // which has the flash bit set, and cell 999 holds 81.
        for (const int i : {0, 1, 500, 999})
            QCOMPARE(CellColor(i), palette::PaletteColor(CurrentScreen().Data().ColorCodes[std::size_t(i)]));
        QVERIFY(forms.dialogs.errors.isEmpty());
    }

    void exportLoadsColoursThenScreenAt0800()
    {
        FormsFixture forms;
        SetUpScreen([](screen::ScreenData& s) {
            s.BackColor = 99;
            std::ranges::fill(s.ColorCodes, 0x11);
            std::ranges::fill(s.ScreenCodes, 0x22);
        });
        OpenDesigner();
        QTemporaryDir dir;
        const QString path = dir.filePath("screen.prg");
        forms.dialogs.fileAnswers = {path};
        Trigger("ExportPrgAction");
        QCOMPARE(forms.dialogs.saveDialogs[0].filter, PrgFilter);
        QCOMPARE(forms.dialogs.saveDialogs[0].defaultExt, QString("prg"));
        const QByteArray file = ReadWholeFile(path);
        // Two bytes of load address, 1000 colours, 24 bytes of filling and 1000 screen codes.
        QCOMPARE(file.size(), 2026);
        // The load address 0x0800 with its low byte first. The length is given because the literal
        // starts with a zero byte, which would otherwise end it.
        QCOMPARE(file.left(2), QByteArray("\x00\x08", 2));
        QCOMPARE(file.mid(2, 1000), QByteArray(1000, 0x11));
        // The colours end at 0x0800 + 1000 = 0x0BE8, and 24 zero bytes bring the screen codes to
        // 0x0C00.
        QCOMPARE(file.mid(1002, 24), QByteArray(24, 0));
        QCOMPARE(file.mid(1026), QByteArray(1000, 0x22));
        // The background, 99, has no place in this export, and no other byte here has that value.
        QVERIFY(!file.contains(char(99)));
    }

    // A file shorter than a screen is laid over the screen as it was, and says so; the mix
    // is in no file, so it stays unsaved, even once the opening is undone.
    void openFillsAsFarAsTheFileReaches_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("notice");
        QTest::newRow("empty") << 0
                               << "The file holds 0 of the screen's 2001 bytes; the rest of the screen was kept from "
                                  "before.";
        QTest::newRow("500 bytes") << 500
                                   << "The file holds 500 of the screen's 2001 bytes; the rest of the screen was kept "
                                      "from before.";
        // Only the last cell's screen code is missing, and that is already enough for the notice.
        QTest::newRow("one byte short") << 2000
                                        << "The file holds 2000 of the screen's 2001 bytes; the rest of the screen "
                                           "was kept from before.";
        QTest::newRow("whole screen") << 2001 << "";
        // 3000 - 2001 = 999 bytes are left over; they are reported, but the screen counts as
        // wholly read.
        QTest::newRow("3000 bytes") << 3000
                                    << "999 bytes after the screen are not a display mode; the screen was read from "
                                       "the first 2001 bytes.";
    }

    void openFillsAsFarAsTheFileReaches()
    {
        QFETCH(int, size);
        QFETCH(QString, notice);
        FormsFixture forms;
        SolidCharacters();
        FillModel();
        OpenDesigner();
        QTemporaryDir dir;
        const QString path = dir.filePath("short.scr");
        const QByteArray file = FileOfSize(size);
        QVERIFY(WriteWholeFile(path, file));
        QByteArray expected = ModelBytes();
        // Lays the file over the old model as opening should. With 500 bytes, the background and
        // the first 499 colours come from the file; the other colours stay 3 and the screen codes
        // stay 2.
        expected.replace(0, std::min(size, 2001), file.left(2001));

        forms.dialogs.fileAnswers = {path};
        Trigger("OpenAction");
        QVERIFY(forms.dialogs.errors.isEmpty());
        QCOMPARE(ModelBytes(), expected);
        QCOMPARE(ShownBackground(), palette::PaletteColor(CurrentScreen().Data().BackColor));
        // Cells 498 and 499 lie on either side of the end of the 500-byte file: its last byte is
        // the colour of cell 498, and cell 499 keeps colour 3.
        for (const int i : {0, 498, 499, 999})
            QCOMPARE(CellColor(i), palette::PaletteColor(CurrentScreen().Data().ColorCodes[std::size_t(i)]));
        QCOMPARE(forms.dialogs.informations, notice.isEmpty() ? QStringList{} : QStringList{notice});
        const bool whole = size >= 2001;
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - short.scr") + (whole ? "" : " *"));
        // Undoing brings back the screen from before, which is not what the file holds, so it
        // counts as modified in every row. Redoing returns to the state after opening, unsaved
        // only if the file was short.
        Trigger("UndoAction");
        QCOMPARE(TheProject().Screen().IsModified(), true);
        Trigger("RedoAction");
        QCOMPARE(TheProject().Screen().IsModified(), !whole);
    }

    void aFlashBitColourDrawsWithoutItAndIsKept()
    {
        FormsFixture forms;
        SolidCharacters();
        OpenDesigner();
        QTemporaryDir dir;
        QByteArray file = FileOfSize(2001);
        // Byte 0 is the background and byte 1 the colour of cell 0. 200 is 128 + 72, so both are
        // drawn as colour 72.
        file[0] = char(200);
        file[1] = char(200);
        QVERIFY(WriteWholeFile(dir.filePath("flash.scr"), file));
        forms.dialogs.fileAnswers = {dir.filePath("flash.scr")};
        Trigger("OpenAction");
        QCOMPARE(CellColor(0), Hex(0xB47008));
        QCOMPARE(ShownBackground(), Hex(0xB47008));

        forms.dialogs.fileAnswers = {dir.filePath("again.scr")};
        Trigger("SaveAsAction");
        // The bit is dropped for drawing only: the saved file still holds 200 in both places.
        QCOMPARE(ReadWholeFile(dir.filePath("again.scr")), file);
    }

    // The mode and its colours come back from the file; a trailer from a newer editor
    // opens the screen as Standard and says so.
    void theDisplayComesBackOrIsReportedUnknown()
    {
        FormsFixture forms;
        const screen::DisplaySettings display{
            .Mode = screen::DisplayMode::Reverse, .Multicolour1 = 1, .Multicolour2 = 2, .Background3 = 3, .Border = 4};
        SetUpScreen([&](screen::ScreenData& s) { s.Display = display; });
        OpenDesigner();
        QTemporaryDir dir;
        const QString path = dir.filePath("reverse.scr");
        forms.dialogs.fileAnswers = {path};
        Trigger("SaveAsAction");
        QByteArray file = ReadWholeFile(path);
        // The display settings follow the screen's 2001 bytes. The last four bytes are the two
        // multicolours, the third background and the border, set above to 1, 2, 3 and 4 so that an
        // exchange would show.
        QCOMPARE(file.mid(2001), QByteArray("MSKD\x01\x01\x01\x02\x03\x04", 10));

        FillModel();
        forms.dialogs.fileAnswers = {path};
        Trigger("OpenAction");
        QVERIFY(CurrentScreen().Data().Display == display);
        QVERIFY(forms.dialogs.informations.isEmpty());

        // 2001 + 4 is the byte right after the MSKD tag. A 2 there is taken as the mark of a newer
        // version.
        file[2005] = 2;
        QVERIFY(WriteWholeFile(path, file));
        forms.dialogs.fileAnswers = {path};
        Trigger("OpenAction");
        QCOMPARE(forms.dialogs.informations,
                 QStringList{"The screen was opened as Standard: its display mode was written by a newer version of "
                             "Mosaikon or is damaged."});
        QVERIFY(CurrentScreen().Data().Display == screen::StartDisplay(113));
        // Rejecting the trailer does not reject the file: the screen itself is still read in full.
        QCOMPARE(ModelBytes(), file.left(2001));
    }

    void aMissingFileChangesNothing()
    {
        FormsFixture forms;
        SolidCharacters();
        FillModel();
        OpenDesigner();
        const QByteArray before = ModelBytes();
        // A deep copy, so later drawing on the canvas cannot change the picture kept for
        // comparison.
        const QImage picture = Find<Picture>(DesignerForm(), "ScreenImage")->canvas().image().copy();
        QTemporaryDir dir;
        forms.dialogs.fileAnswers = {dir.filePath("nothing.scr")};
        Trigger("OpenAction");
        QCOMPARE(forms.dialogs.errors,
                 QStringList{OpenFailure(dir.filePath("nothing.scr"), "The file does not exist")});
        QCOMPARE(ModelBytes(), before);
        QCOMPARE(ShownBackground(), clWhite);
        QCOMPARE(Find<Picture>(DesignerForm(), "ScreenImage")->canvas().image(), picture);
    }

    // What follows a screen is counted in the whole file, so a file too large to read
    // whole is refused.
    void aFileLargerThan64MiBChangesNothing()
    {
        FormsFixture forms;
        FillModel();
        OpenDesigner();
        const QByteArray before = ModelBytes();
        QTemporaryDir dir;
        QFile file(dir.filePath("huge.scr"));
        // One byte over the limit. Resizing gives the file its length without the test having to
        // write 64 MiB of data.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize((qint64{64} << 20) + 1));
        file.close();
        forms.dialogs.fileAnswers = {file.fileName()};
        Trigger("OpenAction");
        QCOMPARE(forms.dialogs.errors,
                 QStringList{OpenFailure(file.fileName(), "The file is larger than 64 MiB, too large for a screen")});
        QCOMPARE(ModelBytes(), before);
        QVERIFY(forms.dialogs.informations.isEmpty());
    }

    void aReadOnlyFileOpens()
    {
        FormsFixture forms;
        OpenDesigner();
        QTemporaryDir dir;
        const QString path = dir.filePath("locked.scr");
        const QByteArray file = FileOfSize(2001);
        QVERIFY(WriteWholeFile(path, file));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Made after the file is written and its permissions are set, so the test's own closing
        // after writing is not counted.
        const CloseWatch watch(path);
        forms.dialogs.fileAnswers = {path};
        Trigger("OpenAction");
        QVERIFY(forms.dialogs.errors.isEmpty());
        QCOMPARE(ModelBytes(), file);
        // Equality demands both that the file was opened and closed at least once and that it was
        // not opened for writing.
        QCOMPARE(watch.Events(), std::uint32_t{IN_CLOSE_NOWRITE});
    }

    void cancelledDialogsDoNothing()
    {
        FormsFixture forms;
        FillModel();
        OpenDesigner();
        const QByteArray before = ModelBytes();
        // One cancelled answer for each of the three actions below; the count of dialogs then
        // proves that every action did ask.
        forms.dialogs.fileAnswers = {std::nullopt, std::nullopt, std::nullopt};
        Trigger("OpenAction");
        Trigger("SaveAsAction");
        Trigger("ExportPrgAction");
        QCOMPARE(forms.dialogs.openDialogs.size() + forms.dialogs.saveDialogs.size(), 3);
        QCOMPARE(ModelBytes(), before);
        QCOMPARE(ShownBackground(), clWhite);
        QVERIFY(forms.dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(ScreenFilesTest)
#include "ScreenFilesTest.moc"
