// Pictures in and out of both windows: Import image into the set and into the designer,
// the PNG exports, and the windows' files byte for byte against mosaikon-convert's.
#include "Forms.h"
#include "TestFiles.h"
#include "core/exports/AssemblerSource.h"
#include "core/machine/Palette.h"
#include "platform/Settings.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The window must be given because both have commands of the same name, such as ImportImageAction,
// SaveAsAction and ExportPrgAction.
void Trigger(QWidget* window, const char* command) { ActionOf(window, command)->trigger(); }

void FillVariedScreen()
{
    SetUpScreen([](screen::ScreenData& s) {
        s.BackColor = 0x35;
        for (std::size_t i = 0; i < screen::CellCount; ++i) {
            s.ColorCodes[i] = std::uint8_t(i % 128);
            // The product wraps at 256, so cell 100 gets 300 - 256 = 44. As 3 is odd, 256 cells in
            // a row hold every code.
            s.ScreenCodes[i] = std::uint8_t(i * 3);
        }
        // Every field has a value of its own, so two fields swapped in an exported file show up in
        // the comparison.
        s.Display = {.Mode = screen::DisplayMode::Multicolour,
                     .Multicolour1 = 0x12,
                     .Multicolour2 = 0x23,
                     .Background3 = 0x34,
                     .Border = 0x45};
    });
}

const screen::ScreenData& Screen() { return CurrentScreen().Data(); }

const Canvas& Sheet() { return Find<Picture>(MainForm(), "ChrsetImage")->canvas(); }

// Runs the converter and puts its error output and exit code into one string. A silent success is
// "0"; a run that reports something gives the message, its line end and then the code.
QString Converted(const QStringList& args)
{
    QProcess process;
    process.start(MOSAIKON_CONVERT, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardError()) + QString::number(process.exitCode());
}

// Two digits for each channel, with a leading zero where needed: RGB(5, 60, 250) becomes #053cfa.
QString HexColor(TColor color)
{
    return QString::asprintf("#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
}

}  // namespace

// The tests reach the windows through forms.dialogs, whose queued answers stand in for the user
// and whose lists record what was asked and reported. The results are compared with fixed bytes,
// with the reduction called directly, or with files the converter writes from the same input.
class PicturesTest : public QObject {
    Q_OBJECT

private:
    // One folder serves all tests and data rows of the class and goes away with it. File names are
    // reused, so a test must write its files before it reads them.
    QTemporaryDir folder_;
    QString At(const QString& name) const { return folder_.filePath(name); }

private slots:
    void importImageReplacesTheFirstCharacters()
    {
        FormsFixture forms;
        FillVariedSet();
        const QByteArray before = SetBytes();
        // Two cells side by side: a dark top row in the first, a dark left column in the second.
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The two greys differ on purpose: 10 and 100 must both count as ink against the white.
        for (int i = 0; i < 8; ++i) {
            picture.setPixel(i, 0, qRgb(10, 10, 10));
            picture.setPixel(8, i, qRgb(100, 100, 100));
        }
        QVERIFY(picture.save(At("two.bmp")));
        forms.dialogs.fileAnswers = {At("two.bmp")};
        Trigger(MainForm(), "ImportImageAction");
        QCOMPARE(forms.dialogs.errors, QStringList());
        // The top row gives 0xFF and seven empty rows, the left column 0x80 in all eight. The
        // length is given because the bytes contain zeros, at which a plain string would end.
        QCOMPARE(SetBytes().left(16), QByteArray("\xFF\0\0\0\0\0\0\0\x80\x80\x80\x80\x80\x80\x80\x80", 16));
        // A picture of two cells replaces two characters, and everything after their 16 bytes
        // stays.
        QCOMPARE(SetBytes().mid(16), before.mid(16));
        QCOMPARE(MainForm()->windowTitle(), "Mosaikon V2.0 - Untitled *");
        // The sheet shows the new character 0.
        QCOMPARE(Sheet().Pixel(0, 0), clBlack);
        // The sheet draws each pixel 2 wide and 2 high, so y = 2 is the second row, which is empty
        // in the new character.
        QCOMPARE(Sheet().Pixel(0, 2), clWhite);

        // One undo takes the whole import back.
        QCOMPARE(ActionOf(MainForm(), "UndoAction")->text(), "&Undo Import image");
        Trigger(MainForm(), "UndoAction");
        QCOMPARE(SetBytes(), before);
        // In the old character these two points have the same colour, while in the imported one
        // they were black and white, so the sheet has been drawn again.
        QCOMPARE(Sheet().Pixel(0, 2), Sheet().Pixel(0, 0));
    }

    void importImageRefusals_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        // The height fits but 12 is no multiple of 8, so the width alone causes the refusal.
        QImage odd(12, 8, QImage::Format_RGB32);
        odd.fill(Qt::white);
        QVERIFY(odd.save(At("odd.png")));
        // The row carries the file's bytes, which the test writes as in.png. That is the name the
        // error texts have to mention.
        QTest::newRow("size") << ReadWholeFile(At("odd.png"))
                              << "The picture is 12 × 8 pixels; its width and height must be multiples of 8.";
        // A file that is no picture is named; a picture the set cannot take is told as such.
        const QString named = "Could not open " + At("in.png") + ": ";
        QTest::newRow("not a picture") << QByteArray("hello")
                                       << named + "The file is not a picture in a format the editor reads.";
        // The signature and the first chunk of a PNG take 33 bytes, so 40 bytes end inside the
        // second chunk.
        QTest::newRow("broken PNG") << ReadWholeFile(At("odd.png")).left(40)
                                    << named + "The file is not a readable PNG picture: its chunks are damaged";
    }

    void importImageRefusals()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        FormsFixture forms;
        FillVariedSet();
        const QByteArray before = SetBytes();
        QVERIFY(WriteWholeFile(At("in.png"), file));
        // One answer for each of the three runs: the bad file, a file that does not exist and
        // Cancel. Cancel reports nothing, which is why only two errors are expected.
        forms.dialogs.fileAnswers = {At("in.png"), At("missing.png"), std::nullopt};
        Trigger(MainForm(), "ImportImageAction");
        Trigger(MainForm(), "ImportImageAction");
        Trigger(MainForm(), "ImportImageAction");
        QCOMPARE(forms.dialogs.errors.size(), 2);
        // Only the start is compared, so the message may go on with further detail.
        QVERIFY2(forms.dialogs.errors[0].startsWith(error), qPrintable(forms.dialogs.errors[0]));
        QCOMPARE(forms.dialogs.errors[1], OpenFailure(At("missing.png"), "The file does not exist"));
        QCOMPARE(SetBytes(), before);
        QVERIFY(!TheProject().Set().IsModified());
    }

    void designerImportMakesScreenAndSet()
    {
        FormsFixture forms;
        QVERIFY(ScreenPicture(false).scaled(640, 400).save(At("title.png")));
        // A single byte of 1 at the front tells the old set from the imported one, whose first
        // byte is 0.
        LoadIntoEditor(QByteArray(1, 1));
        // Both are marked as unsaved, since each of the two questions is asked for its own unsaved
        // work.
        TheProject().Set().MarkUnsaved();
        MarkScreenUnsaved();
        OpenDesigner();
        forms.dialogs.fileAnswers = {At("title.png"), At("title.png"), At("title.png")};
        forms.dialogs.pictureImportAnswers = {reduction::Settings{}, reduction::Settings{}, reduction::Settings{}};
        // No to the screen's question, then no to the set's: nothing changes either time.
        forms.dialogs.confirmAnswers = {false, true, false, true, true};
        Trigger(DesignerForm(), "ImportImageAction");
        Trigger(DesignerForm(), "ImportImageAction");
        // After two refusals the set and the screen are both as before. A yes to the first
        // question alone must not replace the screen.
        QCOMPARE(TheProject().Set().Bytes()[0], 1);
        QCOMPARE(Screen().ScreenCodes[0], 0);
        Trigger(DesignerForm(), "ImportImageAction");
        const QString screenQuestion = "The screen is not saved. Replace it with the picture?";
        const QString setQuestion = "The character set is not saved. Replace it with the picture's characters?";
        QCOMPARE(forms.dialogs.confirmations,
                 QStringList({screenQuestion, screenQuestion, setQuestion, screenQuestion, setQuestion}));
        QVERIFY(TheProject().Screen().IsModified());
        QCOMPARE(TheProject().Screen().History().undoText(), "Import image");
        // The designer's one step takes the set back too, so the set's own history holds none.
        QVERIFY(!TheProject().Set().History().canUndo());
        QCOMPARE(Screen().BackColor, 113);
        // The default ScreenData only works out the index of column 2, row 1. The letter there has
        // become character 0, while the empty cells use 32.
        QCOMPARE(Screen().ScreenCodes[std::size_t(screen::ScreenData{}.Index(2, 1))], 0);
        QCOMPARE(Screen().ColorCodes[std::size_t(screen::ScreenData{}.Index(2, 1))], 50);
        QCOMPARE(Screen().ScreenCodes[0], 32);
        // The letter's only ink is in row 4, where 0x7E leaves out the first and the last pixel.
        QCOMPARE(SetBytes().left(8), QByteArray("\0\0\0\0\x7E\0\0\0", 8));
        QCOMPARE(Find<ColorPanel>(DesignerForm(), "BackColorPanel")->Color(), palette::PaletteColor(113));
        // The screen shows the letter's pixels in its colour.
        QCOMPARE(Find<Picture>(DesignerForm(), "ScreenImage")->canvas().Pixel(2 * 17 + 16 * 0, 2 * 12),
                 palette::PaletteColor(50));
        QCOMPARE(MainForm()->windowTitle(), "Mosaikon V2.0 - Untitled *");

        // The converter makes the same screen and set of the picture.
        forms.dialogs.fileAnswers = {At("window.scr"), At("window.chr")};
        // The screen is saved first and the set second, in the order of the two file names.
        Trigger(DesignerForm(), "SaveAsAction");
        Trigger(MainForm(), "SaveAsAction");
        // ...and says it fits exactly.
        QCOMPARE(Converted({At("title.png"), "-o", At("converted.scr"), "--charset-out", At("converted.chr")}),
                 "mosaikon-convert: " + At("title.png") +
                     ": 2 characters; mean error per pixel 0.0 perceptual, 0.0 RGB\n0");
        // The converter got only the picture, so equal files mean that both reduce it in the same
        // way with their default settings.
        QCOMPARE(ReadWholeFile(At("converted.scr")), ReadWholeFile(At("window.scr")));
        QCOMPARE(ReadWholeFile(At("converted.chr")), ReadWholeFile(At("window.chr")));
    }

    // A picture of more colours than its cells can show, larger than the screen: the screen
    // takes its size in the one step, and the next import starts where this one was left.
    void designerImportReducesAnyPicture()
    {
        FormsFixture forms;
        // 336 by 208 pixels make 42 by 26 cells, two columns and one row more than the screen has
        // before the import.
        QImage picture = ScreenPicture(true).copy(0, 0, 336, 208);
        // The strip lies in columns 40 and 41 of row 25, outside a screen of 40 by 25, and adds
        // one more colour.
        for (int x = 320; x < 336; ++x)
            picture.setPixel(x, 204, qRgb(200, 40, 40));
        QVERIFY(picture.save(At("wide.png")));
        // The same code in every cell makes the old screen easy to tell from the imported one, and
        // gives the undo something definite to restore.
        SetUpScreen([](screen::ScreenData& s) { std::ranges::fill(s.ScreenCodes, 9); });
        OpenDesigner();
        QVERIFY(!DesignerForm()->findChild<QAction*>("LossyImportAction"));
        const charset::Bytes setBefore = TheProject().Set().Bytes();
        const screen::ScreenData before = Screen();
        // These settings serve twice: as the answer of the dialog and as the input of the
        // reduction the result is compared with.
        reduction::Settings chosen;
        chosen.Mode = screen::DisplayMode::Multicolour;
        chosen.Characters = 2;
        chosen.Dithering = dither::Dithering::Ordered;
        chosen.Fixed = {std::uint8_t(113), std::uint8_t(50), std::uint8_t(0), std::nullopt};
        forms.dialogs.fileAnswers = {At("wide.png"), At("wide.png")};
        forms.dialogs.pictureImportAnswers = {chosen, std::nullopt};
        Trigger(DesignerForm(), "ImportImageAction");
        QCOMPARE(forms.dialogs.errors, QStringList());
        QCOMPARE(forms.dialogs.informations, QStringList());
        QCOMPARE(Screen().Width, 42);
        QCOMPARE(Screen().Height, 26);
        QCOMPARE(Screen().Display.Mode, screen::DisplayMode::Multicolour);
        QCOMPARE(Screen().BackColor, 113);
        // The same reduction is called directly. The test therefore checks that the window passes
        // on the picture and the settings and takes over the whole result, not how good the
        // reduction is.
        const reduction::Reduced expected = *reduction::ReducePicture(PixelsOf(picture), chosen);
        QCOMPARE(Screen().ScreenCodes, expected.Screen.ScreenCodes);
        QCOMPARE(TheProject().Set().Bytes(), expected.Set);
        // Size, codes, display and set all change in this single step.
        QCOMPARE(TheProject().Screen().History().count(), 1);

        // The second import opens where the first was left, and its Cancel changes nothing.
        Trigger(DesignerForm(), "ImportImageAction");
        QCOMPARE(forms.dialogs.pictureImportStarts.size(), 2);
        // The first dialog starts from the default settings, the second from those chosen in the
        // first.
        QVERIFY(forms.dialogs.pictureImportStarts[0] == reduction::Settings{});
        QVERIFY(forms.dialogs.pictureImportStarts[1] == chosen);
        // Still the one step of the first import: the cancelled one added none.
        QCOMPARE(TheProject().Screen().History().count(), 1);
        QCOMPARE(Screen().ScreenCodes, expected.Screen.ScreenCodes);

        // One undo brings back the old size as well as the cells and the set.
        TheProject().Screen().History().undo();
        QCOMPARE(Screen().Width, 40);
        QVERIFY(Screen() == before);
        QCOMPARE(TheProject().Set().Bytes(), setBefore);
    }

    // A picture no screen can hold is refused before the dialog opens.
    void designerImportRefusesAPictureTooLarge()
    {
        FormsFixture forms;
        // 1025 cells is one more than a side may have. The pixels are never filled, as only the
        // size matters here.
        QVERIFY(QImage(8 * 1025, 8, QImage::Format_RGB32).save(At("long.png")));
        OpenDesigner();
        forms.dialogs.fileAnswers = {At("long.png")};
        Trigger(DesignerForm(), "ImportImageAction");
        QCOMPARE(forms.dialogs.errors,
                 QStringList{"The picture makes a screen of 1025 × 1 cells; a screen has at most 1024 cells a side."});
        // No answer was queued for the import dialog; the empty list shows that it did not open.
        QVERIFY(forms.dialogs.pictureImportStarts.isEmpty());
    }

    // The windows and the converter write the same bytes for the same set and screen.
    void windowsAndConverterAgree_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        // %1, %ink and %paper are filled in by the test, and set.chr and screen.scr get the folder
        // in front, as the rows are built before those values are known.
        QTest::addColumn<QStringList>("converterArgs");
        // Zero where the window asks for no scale.
        QTest::addColumn<int>("scale");
        // The assembler picked in the window's choice, or -1 where none is asked.
        QTest::addColumn<int>("assembler");
        // The address is the one the test gives the set, there written as c000. Both spellings
        // must lead to the same file.
        QTest::newRow("set prg") << "main"
                                 << "ExportPrgAction"
                                 << QStringList{"set.chr", "-o", "%1", "--to", "prg", "--address", "C000"} << 0 << -1;
        QTest::newRow("C source") << "main"
                                  << "ExportCSourceAction" << QStringList{"set.chr", "-o", "%1", "--to", "c"} << 0
                                  << -1;
        // The converter knows nothing of the window's colours, so ink and paper are passed to it.
        QTest::newRow("sheet PNG") << "main"
                                   << "ExportPngAction"
                                   << QStringList{"set.chr", "-o",    "%1",   "--to",    "png",   "--scale",
                                                  "3",       "--ink", "%ink", "--paper", "%paper"}
                                   << 3 << -1;
        QTest::newRow("set runnable") << "main"
                                      << "ExportRunnableAction"
                                      << QStringList{"set.chr", "-o", "%1", "--to", "runnable"} << 0 << -1;
        QTest::newRow("screen prg") << "designer"
                                    << "ExportPrgAction" << QStringList{"screen.scr", "-o", "%1", "--to", "prg"} << 0
                                    << -1;
        // A screen file holds no characters, so the converter is given the set as well.
        QTest::newRow("screen PNG") << "designer"
                                    << "ExportPngAction"
                                    << QStringList{"screen.scr", "-o",      "%1",      "--to", "png",
                                                   "--charset",  "set.chr", "--scale", "1"}
                                    << 1 << -1;
        QTest::newRow("screen C source") << "designer"
                                         << "ExportCSourceAction" << QStringList{"screen.scr", "-o", "%1", "--to", "c"}
                                         << 0 << -1;
        QTest::newRow("screen PNG with border")
            << "designer"
            << "ExportPngWithBorderAction" << QStringList{"screen.scr", "-o",      "%1",      "--to", "png",
                                                          "--charset",  "set.chr", "--scale", "2",    "--with-border"}
            << 2 << -1;
        QTest::newRow("screen runnable") << "designer"
                                         << "ExportRunnableAction"
                                         << QStringList{"screen.scr", "-o",        "%1",     "--to",
                                                        "runnable",   "--charset", "set.chr"}
                                         << 0 << -1;
        // Two rows for each assembler in the list, so one that is added there is compared without
        // a change here. Its enumerator is also its place in the window's choice.
        for (const asmsource::Assembler assembler : asmsource::Assemblers) {
            const QString name = QString::fromUtf8(asmsource::AssemblerName(assembler).data());
            QTest::addRow("set %s", qPrintable(name))
                << "main"
                << "ExportAssemblerAction"
                << QStringList{"set.chr", "-o", "%1", "--to", "asm", "--asm", name, "--address", "C000"} << 0
                << int(assembler);
            QTest::addRow("screen %s", qPrintable(name))
                << "designer"
                << "ExportAssemblerAction" << QStringList{"screen.scr", "-o", "%1", "--asm", name, "--to", "asm"} << 0
                << int(assembler);
        }
        // The converter's dialect when none is named is the one the windows offer first.
        QTest::newRow("set asm default") << "main"
                                         << "ExportAssemblerAction"
                                         << QStringList{"set.chr", "-o", "%1", "--to", "asm", "--address", "C000"} << 0
                                         << 0;
    }

    void windowsAndConverterAgree()
    {
        QFETCH(QString, window);
        QFETCH(QString, command);
        QFETCH(QStringList, converterArgs);
        QFETCH(int, scale);
        QFETCH(int, assembler);
        FormsFixture forms;
        FillVariedSet();
        FillVariedScreen();
        TheProject().Set().SetExportAddress("c000");
        // The three channels of each colour differ, so red and blue in the wrong order would be
        // noticed.
        TheView().SetColors(RGB(200, 10, 20), RGB(5, 60, 250));
        // The converter reads the set from this file, so it must be written before the converter
        // runs.
        QVERIFY(WriteWholeFile(At("set.chr"), SetBytes()));
        // The names are used in this order: saving writes screen.scr, the converter's other input,
        // and the export takes the second.
        forms.dialogs.fileAnswers = {At("screen.scr"), At("screen.prg")};
        OpenDesigner();
        Trigger(DesignerForm(), "SaveAsAction");
        Trigger(DesignerForm(), "ExportPrgAction");

        // Replaces the names used up by the preparation, so that the command under test writes
        // window.out.
        forms.dialogs.fileAnswers = {At("window.out")};
        if (scale > 0)
            forms.dialogs.numberAnswers = {scale};
        // Nobody has chosen an assembler yet, so the window offers its default.
        settings::Write(settings::Assembler, "");
        if (assembler >= 0)
            forms.dialogs.choiceAnswers = {assembler};
        // The cast gives both branches a common pointer type.
        Trigger(window == "main" ? static_cast<QWidget*>(MainForm()) : DesignerForm(), qPrintable(command));
        QCOMPARE(forms.dialogs.errors, QStringList());
        // The second part of the recorded choice is the entry the window had selected when it
        // asked.
        if (assembler >= 0)
            QCOMPARE(forms.dialogs.choices.at(0).second, int(asmsource::DefaultAssembler));
        converterArgs.replaceInStrings("%1", At("converted.out"));
        converterArgs.replaceInStrings("%ink", HexColor(TheView().Ink()));
        converterArgs.replaceInStrings("%paper", HexColor(TheView().Background()));
        // Only arguments that begin with set or screen get the folder: set.chr becomes a full
        // path, while --charset is left alone. The output path was filled in before and starts
        // with the folder, so it does not match.
        converterArgs.replaceInStrings(QRegularExpression("^(set|screen)"), folder_.path() + "/\\1");
        // No message and exit code 0. A warning would also fail here, before the files are
        // compared.
        QCOMPARE(Converted(converterArgs), "0");
        QCOMPARE(ReadWholeFile(At("converted.out")), ReadWholeFile(At("window.out")));
    }

    void pngExportAsksTheScale()
    {
        FormsFixture forms;
        // The first run is cancelled at the scale, the second answers 4. A single file name is
        // enough, as the first run never gets as far as asking for one.
        forms.dialogs.numberAnswers = {std::nullopt, 4};
        forms.dialogs.fileAnswers = {At("sheet.png")};
        Trigger(MainForm(), "ExportPngAction");
        QVERIFY(forms.dialogs.saveDialogs.isEmpty());
        Trigger(MainForm(), "ExportPngAction");
        // The default 2 and the range are part of the recorded text, and cancelling does not
        // change what is offered next.
        QCOMPARE(forms.dialogs.numberQuestions,
                 QStringList({"PNG image|Scale (1-8):|2 (1-8)", "PNG image|Scale (1-8):|2 (1-8)"}));
        QCOMPARE(forms.dialogs.saveDialogs.at(0).filter, "PNG images (*.png)|*.png|All files (*.*)|*.*");
        // At scale 4 this is a sheet of 128 by 128 pixels, room for 16 by 16 characters.
        QCOMPARE(QImage(At("sheet.png")).size(), QSize(512, 512));
        // The title has no star: exporting does not mark the set as changed.
        QCOMPARE(MainForm()->windowTitle(), "Mosaikon V2.0 - Untitled");
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
