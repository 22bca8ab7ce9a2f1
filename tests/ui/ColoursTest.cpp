// The palette the windows show colour codes in: chosen in either window's View menu, the
// two menus in step and remembered from one run to the next, and followed at once by the
// designer's cells, panels and list of screens, the colour picker, the PNG exports, the
// picture of a copied region and the Import picture dialog.
#include "Forms.h"
#include "core/machine/DisplayMode.h"
#include "core/machine/Palette.h"
#include "dialogs/ColorForm.h"
#include "dialogs/ImportPictureForm.h"
#include "platform/ColorPanel.h"
#include "platform/Picture.h"
#include "platform/Settings.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>

Q_DECLARE_METATYPE(palette::PaletteKind)

namespace {

// Dark grey, the three dark blues the listed table shows alike, and a pastel.
constexpr std::array<std::uint8_t, 5> KnownCodes = {0x01, 0x06, 0x0D, 0x0E, 0x7B};
constexpr std::uint8_t Solid = 1;
constexpr std::uint8_t Background = 0x32;
constexpr std::uint8_t Border = 0x45;
// The colour of every cell after the known ones.
constexpr std::uint8_t Rest = 0x0D;

const char* ActionNameOf(palette::PaletteKind kind)
{
    switch (kind) {
    case palette::PaletteKind::PalPlus4: return "PalColoursAction";
    case palette::PaletteKind::NtscPlus4: return "NtscColoursAction";
    case palette::PaletteKind::Listed: break;
    }
    return "ListedColoursAction";
}

TColor ColorOf(QRgb rgb) { return RGB(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))); }

// A project of one screen of solid blocks: the known codes in its first cells, the rest
// in one colour.
void MakeKnownProject()
{
    charset::Bytes set{};
    std::fill_n(set.begin() + Solid * charset::RowsPerChar, charset::RowsPerChar, std::uint8_t{0xFF});
    LoadIntoEditor(set);
    screen::ScreenData data = screen::BlankScreen(40, 25, Solid, Rest, Background);
    data.ScreenCodes[KnownCodes.size()] = 32;
    data.Display.Border = Border;
    for (std::size_t i = 0; i < KnownCodes.size(); ++i)
        data.ColorCodes[i] = KnownCodes[i];
    TheProject().StartProject();
    TheProject().ReplaceScreens({{"Known", data}}, {});
}

// The colours of the known codes in a picture whose cells are eight pixels square.
std::array<TColor, KnownCodes.size()> KnownColorsIn(const std::function<TColor(int x, int y)>& pixel, int side)
{
    std::array<TColor, KnownCodes.size()> colors{};
    for (std::size_t i = 0; i < KnownCodes.size(); ++i)
        colors[i] = pixel(int(i) * side + side / 2, side / 2);
    return colors;
}

// What the known codes must look like: each its palette's colour; in the listed table
// the values it lists, in the machine's palettes a dark grey and three blues apart.
void CheckKnownColors(const std::array<TColor, KnownCodes.size()>& shown, palette::PaletteKind kind)
{
    const palette::PaletteTable& table = palette::TableOf(kind);
    for (std::size_t i = 0; i < KnownCodes.size(); ++i)
        QCOMPARE(shown[i], palette::PaletteColor(table, KnownCodes[i]));
    if (kind == palette::PaletteKind::Listed) {
        QCOMPARE(shown[0], RGB(0x00, 0x00, 0x00));
        for (std::size_t blue = 1; blue <= 3; ++blue)
            QCOMPARE(shown[blue], RGB(0x00, 0x00, 0x40));
        QCOMPARE(shown[4], RGB(0xFF, 0x40, 0x8F));
        return;
    }
    const TColor grey = shown[0];
    QVERIFY(RedOf(grey) == GreenOf(grey) && GreenOf(grey) == BlueOf(grey));
    QVERIFY(RedOf(grey) > 0x10 && RedOf(grey) < 0x30);
    QVERIFY(shown[1] != shown[2] && shown[2] != shown[3] && shown[1] != shown[3]);
}

void ChooseIn(const QObject* window, palette::PaletteKind kind) { ActionOf(window, ActionNameOf(kind))->trigger(); }

}  // namespace

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureFollowsTheChosenColours_data()
    {
        QTest::addColumn<palette::PaletteKind>("kind");
        QTest::newRow("as listed") << palette::PaletteKind::Listed;
        QTest::newRow("PAL Plus/4") << palette::PaletteKind::PalPlus4;
        QTest::newRow("NTSC Plus/4") << palette::PaletteKind::NtscPlus4;
    }

    void everyPictureFollowsTheChosenColours()
    {
        QFETCH(palette::PaletteKind, kind);
        const palette::PaletteTable& table = palette::TableOf(kind);
        FormsFixture forms;
        QTemporaryDir folder;
        OpenDesigner();
        MakeKnownProject();
        // Chosen after the designer drew the screen, which it then draws again.
        ChooseIn(DesignerForm(), kind);

        const Canvas& cells = Find<Picture>(DesignerForm(), "ScreenImage")->canvas();
        const QPoint origin = CellMiddle(0, 0);
        const int side = CellMiddle(1, 0).x() - origin.x();
        CheckKnownColors(
            KnownColorsIn(
                [&](int x, int y) { return cells.Pixel(origin.x() - side / 2 + x, origin.y() - side / 2 + y); }, side),
            kind);
        QCOMPARE(cells.Pixel(CellMiddle(KnownCodes.size(), 0).x(), CellMiddle(0, 0).y()),
                 palette::PaletteColor(table, Background));
        QCOMPARE(Find<ColorPanel>(DesignerForm(), "BackColorPanel")->Color(), palette::PaletteColor(table, Background));
        ThePlacing().SetCharColor(0x01);
        QCOMPARE(Find<ColorPanel>(DesignerForm(), "ChrColorPanel")->Color(), palette::PaletteColor(table, 0x01));

        const QListWidget* list = Find<QListWidget>(DesignerForm(), "ScreenList");
        const QImage listed = list->item(0)->icon().pixmap(list->iconSize()).toImage();
        QCOMPARE(ColorOf(listed.pixel(listed.width() / 2, listed.height() * 3 / 4)),
                 palette::PaletteColor(table, Rest));

        // The picker opens in the palette shown, its swatches in it.
        forms.dialogs.paletteAnswers.push_back(std::nullopt);
        QTest::mouseClick(Find<ColorPanel>(DesignerForm(), "ChrColorPanel"), Qt::LeftButton);
        QCOMPARE(forms.dialogs.paletteDialogColors.size(), 1);
        QCOMPARE(forms.dialogs.paletteDialogColors.first(), &table);

        // The main window's multicolours not yet picked are the palette's.
        QCOMPARE(TheView().Multicolour1(), palette::PaletteColor(table, screen::StartMulticolour1));

        forms.dialogs.numberAnswers.push_back(1);
        forms.dialogs.fileAnswers.push_back(folder.filePath("known.png"));
        ActionOf(DesignerForm(), "ExportPngAction")->trigger();
        const QImage exported(folder.filePath("known.png"));
        CheckKnownColors(KnownColorsIn([&](int x, int y) { return ColorOf(exported.pixel(x, y)); }, 8), kind);

        forms.dialogs.numberAnswers.push_back(1);
        forms.dialogs.fileAnswers.push_back(folder.filePath("framed.png"));
        ActionOf(DesignerForm(), "ExportPngWithBorderAction")->trigger();
        const QImage framed(folder.filePath("framed.png"));
        QCOMPARE(ColorOf(framed.pixel(2, 2)), palette::PaletteColor(table, Border));
        CheckKnownColors(KnownColorsIn([&](int x, int y) { return ColorOf(framed.pixel(32 + x, 40 + y)); }, 8), kind);

        forms.dialogs.folderAnswers.push_back(folder.filePath("all"));
        QVERIFY(QDir(folder.path()).mkdir("all"));
        forms.dialogs.choiceAnswers.push_back(0);
        forms.dialogs.numberAnswers.push_back(1);
        ActionOf(DesignerForm(), "ExportAllScreensAction")->trigger();
        const QImage each(folder.filePath("all/Known.png"));
        CheckKnownColors(KnownColorsIn([&](int x, int y) { return ColorOf(each.pixel(x, y)); }, 8), kind);
        QVERIFY(forms.dialogs.errors.isEmpty());

        // The picture a copy puts on the clipboard is in it too.
        ActionOf(DesignerForm(), "SelectAllAction")->trigger();
        ActionOf(DesignerForm(), "CopyAction")->trigger();
        const QImage copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
        CheckKnownColors(KnownColorsIn([&](int x, int y) { return ColorOf(copied.pixel(x, y)); }, 8), kind);

        // Import picture starts matching in it.
        forms.dialogs.fileAnswers.push_back(folder.filePath("known.png"));
        forms.dialogs.pictureImportAnswers.push_back(std::nullopt);
        ActionOf(DesignerForm(), "ImportImageAction")->trigger();
        QCOMPARE(forms.dialogs.pictureImportStarts.size(), 1);
        QCOMPARE(forms.dialogs.pictureImportStarts.first().Palette, kind);

        ChooseIn(MainForm(), palette::PaletteKind::Listed);
    }

    // The picker's swatches and its selected colour in a palette, at the indexes they
    // always had.
    void thePickerShowsItsSwatchesInThePalette_data() { everyPictureFollowsTheChosenColours_data(); }

    void thePickerShowsItsSwatchesInThePalette()
    {
        QFETCH(palette::PaletteKind, kind);
        const palette::PaletteTable& table = palette::TableOf(kind);
        TColorForm picker(nullptr);
        picker.ShowIn(table);
        const ColorPanel* selected = Find<ColorPanel>(&picker, "SelectedColorPanel");
        int swatches = 0;
        for (const ColorPanel* swatch : picker.findChildren<ColorPanel*>())
            if (swatch != selected) {
                QCOMPARE(swatch->Color(), palette::PaletteColor(table, swatch->Tag()));
                ++swatches;
            }
        QCOMPARE(swatches, palette::PaletteSize);
        QTimer::singleShot(0, &picker, &TColorForm::close);
        QCOMPARE(picker.Pick(0x0E).value_or(-1), 0x0E);
        QCOMPARE(selected->Color(), palette::PaletteColor(table, 0x0E));
    }

    // A picture drawn in the chosen palette's colours comes back exactly, and the dialog
    // says which palette it matched in.
    void importPictureMatchesInThePalette_data()
    {
        QTest::addColumn<palette::PaletteKind>("kind");
        QTest::addColumn<QString>("matched");
        QTest::newRow("as listed") << palette::PaletteKind::Listed << QString();
        QTest::newRow("PAL Plus/4") << palette::PaletteKind::PalPlus4 << "Matched as a PAL Plus/4 shows its colours.";
        QTest::newRow("NTSC Plus/4") << palette::PaletteKind::NtscPlus4
                                     << "Matched as an NTSC Plus/4 shows its colours.";
    }

    void importPictureMatchesInThePalette()
    {
        QFETCH(palette::PaletteKind, kind);
        QFETCH(QString, matched);
        const palette::PaletteTable& table = palette::TableOf(kind);
        FormsFixture forms;
        pixels::Image picture(320, 200, palette::PaletteColor(table, 0x01));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                picture.At(x, y) = palette::PaletteColor(table, 0x0D);
                picture.At(8 + x, y) = palette::PaletteColor(table, 0x7B);
            }
        reduction::Settings start;
        start.Palette = kind;
        ImportPictureForm form(MainForm(), picture, start);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(QTest::qWaitFor([&] { return form.PreviewIsCurrent(); }, 20000));
        const QLabel* label = Find<QLabel>(&form, "PaletteLabel");
        QCOMPARE(label->isVisible(), !matched.isEmpty());
        QCOMPARE(label->text(), matched);
        QCOMPARE(form.Chosen().Palette, kind);
        QVERIFY(Find<QLabel>(&form, "ErrorLabel")->text().startsWith("Mean error per pixel 0.0 (perceptual)"));
        const QImage preview = Find<QLabel>(&form, "PreviewView")->pixmap().toImage();
        QCOMPARE(ColorOf(preview.pixel(4, 4)), palette::PaletteColor(table, 0x0D));
        QCOMPARE(ColorOf(preview.pixel(12, 4)), palette::PaletteColor(table, 0x7B));
        QCOMPARE(ColorOf(preview.pixel(100, 100)), palette::PaletteColor(table, 0x01));
    }

    // Either window's menu chooses for both; the next run starts where this one ended.
    void theChoiceIsSharedAndRemembered()
    {
        {
            FormsFixture forms;
            OpenDesigner();
            QVERIFY(ActionOf(MainForm(), "ListedColoursAction")->isChecked());
            ChooseIn(DesignerForm(), palette::PaletteKind::NtscPlus4);
            QVERIFY(ActionOf(MainForm(), "NtscColoursAction")->isChecked());
            QVERIFY(!ActionOf(MainForm(), "ListedColoursAction")->isChecked());
            QVERIFY(!ActionOf(DesignerForm(), "ListedColoursAction")->isChecked());
            QCOMPARE(settings::Read(settings::Palette), "ntsc");
        }
        {
            FormsFixture forms;
            QCOMPARE(TheView().Palette(), palette::PaletteKind::NtscPlus4);
            QVERIFY(ActionOf(MainForm(), "NtscColoursAction")->isChecked());
            QVERIFY(ActionOf(DesignerForm(), "NtscColoursAction")->isChecked());
            ChooseIn(MainForm(), palette::PaletteKind::PalPlus4);
            QVERIFY(ActionOf(DesignerForm(), "PalColoursAction")->isChecked());
            ChooseIn(MainForm(), palette::PaletteKind::Listed);
            QCOMPARE(settings::Read(settings::Palette), "listed");
        }
        // A setting that names no palette, as a newer version might write, is the listed table.
        settings::Write(settings::Palette, "secam");
        {
            FormsFixture forms;
            QCOMPARE(TheView().Palette(), palette::PaletteKind::Listed);
            QVERIFY(ActionOf(MainForm(), "ListedColoursAction")->isChecked());
        }
    }
};

QTEST_MAIN(ColoursTest)
#include "ColoursTest.moc"
