// Pictures in and out of both windows: Import image into the set and into the designer,
// the PNG exports, and the windows' files byte for byte against mosaikon-convert's.
#include "Designer.h"
#include "Forms.h"
#include "Main.h"
#include "TestFiles.h"
#include "core/AssemblerSource.h"
#include "core/Palette.h"
#include "platform/Settings.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

void Trigger(QWidget* window, const char* command) { window->findChild<QAction*>(command)->trigger(); }

void FillVariedSet()
{
    for (std::size_t i = 0; i < CharSet.size(); ++i)
        CharSet[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
}

void FillVariedScreen()
{
    Designer.Screen.BackColor = 0x35;
    for (std::size_t i = 0; i < screen::CellCount; ++i) {
        Designer.Screen.ColorCodes[i] = std::uint8_t(i % 128);
        Designer.Screen.ScreenCodes[i] = std::uint8_t(i * 3);
    }
}

QString Converted(const QStringList& args)
{
    QProcess process;
    process.start(MOSAIKON_CONVERT, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardError()) + QString::number(process.exitCode());
}

QString HexColor(TColor color)
{
    return QString::asprintf("#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
}

// A 320 x 200 picture on palette colour 113 with a letter in palette colour 50 at
// column 2, row 1, and optionally a pixel of colour 85 in the same cell.
QImage ScreenPicture(bool thirdColour)
{
    const TColor back = palette::PaletteColor(113);
    const TColor ink = palette::PaletteColor(50);
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(qRgb(RedOf(back), GreenOf(back), BlueOf(back)));
    for (int x = 17; x < 23; ++x)
        picture.setPixel(x, 12, qRgb(RedOf(ink), GreenOf(ink), BlueOf(ink)));
    if (thirdColour)
        picture.setPixel(16, 8, qRgb(0x48, 0xBC, 0x40));
    return picture;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private:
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
        for (int i = 0; i < 8; ++i) {
            picture.setPixel(i, 0, qRgb(10, 10, 10));
            picture.setPixel(8, i, qRgb(100, 100, 100));
        }
        QVERIFY(picture.save(At("two.bmp")));
        forms.dialogs.fileAnswers = {At("two.bmp")};
        Trigger(MainForm, "ImportImage1");
        QCOMPARE(forms.dialogs.errors, QStringList());
        QCOMPARE(SetBytes().left(16), QByteArray("\xFF\0\0\0\0\0\0\0\x80\x80\x80\x80\x80\x80\x80\x80", 16));
        QCOMPARE(SetBytes().mid(16), before.mid(16));
        QCOMPARE(MainForm->windowTitle(), "Mosaikon V2.0 - Untitled *");
        // The sheet shows the new character 0.
        QCOMPARE(MainForm->ChrsetImage->canvas().Pixel(0, 0), clBlack);
        QCOMPARE(MainForm->ChrsetImage->canvas().Pixel(0, 2), clWhite);

        // One undo takes the whole import back.
        QCOMPARE(MainForm->Undo1->text(), "&Undo Import image");
        Trigger(MainForm, "Undo1");
        QCOMPARE(SetBytes(), before);
        QCOMPARE(MainForm->ChrsetImage->canvas().Pixel(0, 2), MainForm->ChrsetImage->canvas().Pixel(0, 0));
    }

    void importImageRefusals_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        QImage odd(12, 8, QImage::Format_RGB32);
        odd.fill(Qt::white);
        QVERIFY(odd.save(At("odd.png")));
        QTest::newRow("size") << ReadWholeFile(At("odd.png"))
                              << "The picture is 12 × 8 pixels; its width and height must be multiples of 8.";
        QTest::newRow("not a picture") << QByteArray("hello")
                                       << "The file is not a picture in a format the editor reads.";
        QTest::newRow("broken PNG") << ReadWholeFile(At("odd.png")).left(40)
                                    << "The file is not a readable PNG picture";
    }

    void importImageRefusals()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        FormsFixture forms;
        FillVariedSet();
        const QByteArray before = SetBytes();
        QVERIFY(WriteWholeFile(At("in.png"), file));
        forms.dialogs.fileAnswers = {At("in.png"), At("missing.png"), std::nullopt};
        Trigger(MainForm, "ImportImage1");
        Trigger(MainForm, "ImportImage1");
        Trigger(MainForm, "ImportImage1");
        QCOMPARE(forms.dialogs.errors.size(), 2);
        QVERIFY2(forms.dialogs.errors[0].startsWith(error), qPrintable(forms.dialogs.errors[0]));
        QCOMPARE(forms.dialogs.errors[1], "File not found.");
        QCOMPARE(SetBytes(), before);
        QVERIFY(Saved);
    }

    void designerImportMakesScreenAndSet()
    {
        FormsFixture forms;
        QVERIFY(ScreenPicture(false).scaled(640, 400).save(At("title.png")));
        CharSet[0] = 1;
        Saved = false;
        Designer.ScreenSaved = false;
        OpenDesigner();
        forms.dialogs.fileAnswers = {At("title.png"), At("title.png"), At("title.png")};
        // No to the screen's question, then no to the set's: nothing changes either time.
        forms.dialogs.confirmAnswers = {false, true, false, true, true};
        Trigger(DesignerForm, "ImportImage1");
        Trigger(DesignerForm, "ImportImage1");
        QCOMPARE(CharSet[0], 1);
        QCOMPARE(Designer.Screen.ScreenCodes[0], 0);
        Trigger(DesignerForm, "ImportImage1");
        const QString screenQuestion = "The screen is not saved. Replace it with the picture?";
        const QString setQuestion = "The character set is not saved. Replace it with the picture's characters?";
        QCOMPARE(forms.dialogs.confirmations,
                 QStringList({screenQuestion, screenQuestion, setQuestion, screenQuestion, setQuestion}));
        QVERIFY(!Designer.ScreenSaved);
        QCOMPARE(DesignerForm->History().undoText(), "Import image");
        QCOMPARE(MainForm->History().undoText(), "Import image");
        QCOMPARE(Designer.Screen.BackColor, 113);
        QCOMPARE(Designer.Screen.ScreenCodes[std::size_t(screen::CellIndex(2, 1))], 0);
        QCOMPARE(Designer.Screen.ColorCodes[std::size_t(screen::CellIndex(2, 1))], 50);
        QCOMPARE(Designer.Screen.ScreenCodes[0], 32);
        QCOMPARE(SetBytes().left(8), QByteArray("\0\0\0\0\x7E\0\0\0", 8));
        QCOMPARE(DesignerForm->BackColorPanel->Color(), palette::PaletteColor(113));
        // The screen shows the letter's pixels in its colour.
        QCOMPARE(DesignerForm->ScreenImage->canvas().Pixel(2 * 17 + 16 * 0, 2 * 12), palette::PaletteColor(50));
        QCOMPARE(MainForm->windowTitle(), "Mosaikon V2.0 - Untitled *");

        // The converter makes the same screen and set of the picture.
        forms.dialogs.fileAnswers = {At("window.scr"), At("window.chr")};
        Trigger(DesignerForm, "Save1");
        Trigger(MainForm, "SaveAs");
        QCOMPARE(Converted({At("title.png"), "-o", At("converted.scr"), "--charset-out", At("converted.chr")}), "0");
        QCOMPARE(ReadWholeFile(At("converted.scr")), ReadWholeFile(At("window.scr")));
        QCOMPARE(ReadWholeFile(At("converted.chr")), ReadWholeFile(At("window.chr")));
    }

    void designerImportOfThreeColours()
    {
        FormsFixture forms;
        QVERIFY(ScreenPicture(true).save(At("three.png")));
        Designer.Screen.ScreenCodes.fill(9);
        OpenDesigner();
        forms.dialogs.fileAnswers = {At("three.png"), At("three.png")};
        Trigger(DesignerForm, "ImportImage1");
        QCOMPARE(forms.dialogs.errors,
                 QStringList{"The cell at column 2, row 1 has more than one colour besides the background; a cell "
                             "can show only the background and one more."});
        QCOMPARE(Designer.Screen.ScreenCodes[0], 9);
        DesignerForm->LossyImport1->setChecked(true);
        Trigger(DesignerForm, "ImportImage1");
        QCOMPARE(forms.dialogs.informations,
                 QStringList{"1 cells kept only their most common colour besides the background."});
        QCOMPARE(Designer.Screen.ColorCodes[std::size_t(screen::CellIndex(2, 1))], 50);
    }

    // The windows and the converter write the same bytes for the same set and screen.
    void windowsAndConverterAgree_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("converterArgs");
        QTest::addColumn<int>("scale");
        // The assembler picked in the window's choice, or -1 where none is asked.
        QTest::addColumn<int>("assembler");
        QTest::newRow("set prg") << "main"
                                 << "Prgfile1" << QStringList{"set.chr", "-o", "%1", "--to", "prg", "--address", "C000"}
                                 << 0 << -1;
        QTest::newRow("C source") << "main"
                                  << "Csource1" << QStringList{"set.chr", "-o", "%1", "--to", "c"} << 0 << -1;
        QTest::newRow("sheet PNG") << "main"
                                   << "PngImage1"
                                   << QStringList{"set.chr", "-o",    "%1",   "--to",    "png",   "--scale",
                                                  "3",       "--ink", "%ink", "--paper", "%paper"}
                                   << 3 << -1;
        QTest::newRow("set runnable") << "main"
                                      << "Runnableprogram1" << QStringList{"set.chr", "-o", "%1", "--to", "runnable"}
                                      << 0 << -1;
        QTest::newRow("screen prg") << "designer"
                                    << "Exportasprg1" << QStringList{"screen.scr", "-o", "%1", "--to", "prg"} << 0
                                    << -1;
        QTest::newRow("screen PNG") << "designer"
                                    << "ExportasPng1" << QStringList{"screen.scr", "-o",      "%1",      "--to", "png",
                                                                     "--charset",  "set.chr", "--scale", "1"}
                                    << 1 << -1;
        QTest::newRow("screen runnable") << "designer"
                                         << "Exportasrunnableprg1"
                                         << QStringList{"screen.scr", "-o",        "%1",     "--to",
                                                        "runnable",   "--charset", "set.chr"}
                                         << 0 << -1;
        for (const asmsource::Assembler assembler : asmsource::Assemblers) {
            const QString name = QString::fromUtf8(asmsource::AssemblerName(assembler).data());
            QTest::addRow("set %s", qPrintable(name))
                << "main"
                << "Assemblersource1"
                << QStringList{"set.chr", "-o", "%1", "--to", "asm", "--asm", name, "--address", "C000"} << 0
                << int(assembler);
            QTest::addRow("screen %s", qPrintable(name))
                << "designer"
                << "Exportasassemblersource1" << QStringList{"screen.scr", "-o", "%1", "--asm", name, "--to", "asm"}
                << 0 << int(assembler);
        }
        // The converter's dialect when none is named is the one the windows offer first.
        QTest::newRow("set asm default") << "main"
                                         << "Assemblersource1"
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
        ExportAddress = "c000";
        MainForm->InkColorPanel->SetColor(RGB(200, 10, 20));
        MainForm->BackColorPanel->SetColor(RGB(5, 60, 250));
        QVERIFY(WriteWholeFile(At("set.chr"), SetBytes()));
        forms.dialogs.fileAnswers = {At("screen.scr"), At("screen.prg")};
        OpenDesigner();
        Trigger(DesignerForm, "Save1");
        Trigger(DesignerForm, "Exportasprg1");

        forms.dialogs.fileAnswers = {At("window.out")};
        if (scale > 0)
            forms.dialogs.numberAnswers = {scale};
        // Nobody has chosen an assembler yet, so the window offers its default.
        settings::Write(settings::Assembler, "");
        if (assembler >= 0)
            forms.dialogs.choiceAnswers = {assembler};
        Trigger(window == "main" ? static_cast<QWidget*>(MainForm) : DesignerForm, qPrintable(command));
        QCOMPARE(forms.dialogs.errors, QStringList());
        if (assembler >= 0)
            QCOMPARE(forms.dialogs.choices.at(0).second, int(asmsource::DefaultAssembler));
        converterArgs.replaceInStrings("%1", At("converted.out"));
        converterArgs.replaceInStrings("%ink", HexColor(MainForm->InkColorPanel->Color()));
        converterArgs.replaceInStrings("%paper", HexColor(MainForm->BackColorPanel->Color()));
        converterArgs.replaceInStrings(QRegularExpression("^(set|screen)"), folder_.path() + "/\\1");
        QCOMPARE(Converted(converterArgs), "0");
        QCOMPARE(ReadWholeFile(At("converted.out")), ReadWholeFile(At("window.out")));
    }

    void pngExportAsksTheScale()
    {
        FormsFixture forms;
        forms.dialogs.numberAnswers = {std::nullopt, 4};
        forms.dialogs.fileAnswers = {At("sheet.png")};
        Trigger(MainForm, "PngImage1");
        QVERIFY(forms.dialogs.saveDialogs.isEmpty());
        Trigger(MainForm, "PngImage1");
        QCOMPARE(forms.dialogs.numberQuestions,
                 QStringList({"PNG image|Scale (1-8):|2 (1-8)", "PNG image|Scale (1-8):|2 (1-8)"}));
        QCOMPARE(forms.dialogs.saveDialogs.at(0).filter, "PNG images (*.png)|*.png|All files (*.*)|*.*");
        QCOMPARE(QImage(At("sheet.png")).size(), QSize(512, 512));
        QCOMPARE(MainForm->windowTitle(), "Mosaikon V2.0 - Untitled");
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
