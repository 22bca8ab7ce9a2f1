// The designer's Mode menu: its items and their enablement by mode, the colour placed
// cells get, flashing cells blinking on a timer that runs only while they exist, the
// hovered cell's kind in words, and the screen and the character pictures drawn in the
// mode.
#include "Colors.h"
#include "Forms.h"
#include "core/machine/Palette.h"
#include "dialogs/ChooserForm.h"
#include "platform/ColorPanel.h"
#include "platform/Dialogs.h"

#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace {

using screen::DisplayMode;

// Taken from a default-constructed ScreenData, so it fits only a current screen with the default
// dimensions.
std::size_t Cell(int column, int row) { return std::size_t(screen::ScreenData{}.Index(column, row)); }

QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }

const screen::ScreenData& Screen() { return CurrentScreen().Data(); }

// Reads the drawn picture, not the data. Cells are 16 pixels wide and high here, so cell (3, 2)
// starts at (48, 32) and cell (5, 5) at (80, 80).
TColor ScreenPixel(int x, int y) { return Find<Picture>(DesignerForm(), "ScreenImage")->canvas().Pixel(x, y); }

// Indexed by the numeric value of DisplayMode, so the order here must stay that of the
// enumeration; a mode added in its middle needs its action at the same place.
const char* const ModeActions[] = {"StandardModeAction", "ReverseModeAction", "MulticolourModeAction",
                                   "ExtendedBackgroundModeAction"};

// Goes through the menu item, which makes the change a step of the history. Tests rely on that
// when they return to the earlier mode with Undo.
void ChooseMode(DisplayMode mode) { Action(ModeActions[int(mode)])->trigger(); }

// Character 1 is a block in its left half, so ink and background sit side by side.
void LeftHalfCharacter()
{
    charset::Bytes set{};
    std::fill_n(set.begin() + 8, 8, std::uint8_t(0xF0));
    LoadIntoEditor(set);
}

// Looked up by object name, so the timer has to keep that name and stay a descendant of the
// designer form.
QTimer* FlashTimer() { return DesignerForm()->findChild<QTimer*>("FlashTimer"); }

}  // namespace

// Lets test data columns hold a DisplayMode. It has to stand outside the unnamed namespace and
// before the first column of that type.
Q_DECLARE_METATYPE(DisplayMode)

class DesignerModesTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuSitsAfterEditWithItsItems()
    {
        FormsFixture forms;
        OpenDesigner();
        QStringList menus;
        for (const QAction* menu : DesignerForm()->menuBar()->actions())
            menus << menu->text();
        // Menus added after Edit come before it; Help stays last.
        QVERIFY(menus.indexOf("&Mode") > menus.indexOf("&Edit"));
        QCOMPARE(menus.indexOf("&Mode"), menus.indexOf("&Help") - 1);
        QCOMPARE(menus.last(), QString("&Help"));
        QStringList items;
        for (const QAction* item : Find<QMenu>(DesignerForm(), "ModeMenu")->actions())
            items << item->text();
        // The comparison fixes the order and the grouping of the items as well as their texts, so
        // any new item in this menu has to be added here too.
        QCOMPARE(items,
                 (QStringList{"&Standard", "&Reverse (128 characters)", "&Multicolour", "&Extended background", "",
                              "Multicolour &1...", "Multicolour &2...", "Background &3...", "B&order...", "",
                              "&Flashing", "Multicolour &cells"}));
        QVERIFY(Action("StandardModeAction")->isChecked());
    }

    void theModeSaysWhichItemsWork_data()
    {
        QTest::addColumn<DisplayMode>("mode");
        // Multicolour 1, multicolour 2, background 3, border, flashing, multicolour cells.
        QTest::addColumn<QList<bool>>("enabled");
        // Only the border and flashing apply in both Standard and Reverse. Multicolour trades
        // flashing for its two shared colours and the choice of cell kind, and Extended background
        // takes all the colours but neither of the cell options.
        QTest::newRow("standard") << DisplayMode::Standard << QList<bool>{false, false, false, true, true, false};
        QTest::newRow("reverse") << DisplayMode::Reverse << QList<bool>{false, false, false, true, true, false};
        QTest::newRow("multicolour") << DisplayMode::Multicolour << QList<bool>{true, true, false, true, false, true};
        QTest::newRow("extended background")
            << DisplayMode::ExtendedBackground << QList<bool>{true, true, true, true, false, false};
    }

    void theModeSaysWhichItemsWork()
    {
        QFETCH(DisplayMode, mode);
        QFETCH(QList<bool>, enabled);
        FormsFixture forms;
        OpenDesigner();
        // The mode changes while the designer is open, so the items must be updated on the change
        // and not just when the form is first shown.
        ChooseMode(mode);
        QList<bool> shown;
        for (const char* item : {"Multicolour1Action", "Multicolour2Action", "Background3Action", "BorderAction",
                                 "FlashingAction", "MulticolourCellsAction"})
            shown << Action(item)->isEnabled();
        QCOMPARE(shown, enabled);
        QVERIFY(Action(ModeActions[int(mode)])->isChecked());
    }

    // Placed cells get the mode's bits; the character colour panel shows the colour they
    // show, which in Multicolour mode lacks bit 3 of the hue, and the picker marks the
    // colours they cannot show.
    void placedCellsGetTheModesBits_data()
    {
        QTest::addColumn<DisplayMode>("mode");
        QTest::addColumn<bool>("flashing");
        QTest::addColumn<bool>("multicolourCells");
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("placed");
        QTest::addColumn<int>("shown");
        // The multicolour cells option is on here but belongs to another mode, so the colour is
        // placed as picked.
        QTest::newRow("standard") << DisplayMode::Standard << false << true << 0x32 << 0x32 << 0x32;
        // Flashing is bit 7 of the colour code: 0x32 with 0x80 added is 0xB2, while the colour
        // shown stays 0x32.
        QTest::newRow("standard, flashing") << DisplayMode::Standard << true << false << 0x32 << 0xB2 << 0x32;
        QTest::newRow("standard, hue 10") << DisplayMode::Standard << false << false << 0x3A << 0x3A << 0x3A;
        QTest::newRow("reverse, flashing") << DisplayMode::Reverse << true << false << 0x32 << 0xB2 << 0x32;
        // Bit 3 marks a multicolour cell, so 0x32 is placed as 0x3A and still shows as 0x32.
        // Flashing is switched on too but must add no bit 7 in this mode.
        QTest::newRow("multicolour cells") << DisplayMode::Multicolour << true << true << 0x32 << 0x3A << 0x32;
        QTest::newRow("multicolour cells of hue 10")
            << DisplayMode::Multicolour << false << true << 0x3A << 0x3A << 0x32;
        // A hi-res cell needs bit 3 clear, so the picked 0x3A loses it and becomes 0x32. Hue 7 in
        // the next row has the bit clear already and passes unchanged.
        QTest::newRow("hi-res in multicolour") << DisplayMode::Multicolour << false << false << 0x3A << 0x32 << 0x32;
        QTest::newRow("hi-res of hue 7 in multicolour")
            << DisplayMode::Multicolour << false << false << 0x37 << 0x37 << 0x37;
        // Neither option applies in this mode, so both are on and the picked colour must still
        // arrive whole.
        QTest::newRow("extended background") << DisplayMode::ExtendedBackground << true << true << 0x3A << 0x3A << 0x3A;
    }

    void placedCellsGetTheModesBits()
    {
        QFETCH(DisplayMode, mode);
        QFETCH(bool, flashing);
        QFETCH(bool, multicolourCells);
        QFETCH(int, picked);
        QFETCH(int, placed);
        QFETCH(int, shown);
        FormsFixture forms;
        LeftHalfCharacter();
        ThePlacing().SetCharColor(picked);
        ThePlacing().SetLeftChar(1);
        OpenDesigner();
        ChooseMode(mode);
        // Setting the check mark in code works on a disabled item as well, which lets the rows
        // switch on an option that the mode must ignore.
        Action("FlashingAction")->setChecked(flashing);
        Action("MulticolourCellsAction")->setChecked(multicolourCells);
        MoveIntoCell(3, 2);
        // The point is the middle of cell (3, 2): 3 * 16 + 8 = 56 and 2 * 16 + 8 = 40.
        QTest::mouseClick(Find(DesignerForm(), "ScreenImage"), Qt::LeftButton, {}, QPoint(56, 40));
        QCOMPARE(int(Screen().ColorCodes[Cell(3, 2)]), placed);
        QCOMPARE(int(Screen().ScreenCodes[Cell(3, 2)]), 1);

        auto* panel = Find<ColorPanel>(DesignerForm(), "ChrColorPanel");
        QCOMPARE(panel->Color(), palette::PaletteColor(shown));
        // A flashing cell's ink may be off by now.
        if ((placed & 0x80) == 0)
            QCOMPARE(ScreenPixel(48 + 2, 32 + 2), palette::PaletteColor(shown));
        PaletteMarks inexact;
        // In Multicolour mode the colours with bit 3 set, hues 8 to 15 of each sixteen, cannot be
        // shown exactly and get a mark. In the other modes no colour is marked.
        for (std::size_t index = 0; index < inexact.size(); ++index)
            inexact[index] = mode == DisplayMode::Multicolour && (index & 0x08) != 0;
        // An empty answer picks no colour, so the dialog's opening state can be checked without
        // changing the placing colour.
        forms.dialogs.paletteAnswers = {std::nullopt};
        QTest::mouseClick(panel, Qt::LeftButton);
        // The dialog starts at the colour as picked, not as shown: with 0x3A in Multicolour mode
        // it opens on 0x3A although the panel displays 0x32.
        QCOMPARE(forms.dialogs.paletteDialogStarts, QList<int>{picked});
        QCOMPARE(forms.dialogs.paletteDialogMarks, QList<PaletteMarks>{inexact});
    }

    // The panel never changes silently: choosing a mode, taking it back or picking a
    // colour shows at once what placed cells will show.
    void theColourPanelFollowsTheModeAndThePick()
    {
        FormsFixture forms;
        ThePlacing().SetCharColor(0x3A);
        OpenDesigner();
        auto* panel = Find<ColorPanel>(DesignerForm(), "ChrColorPanel");
        QCOMPARE(panel->Color(), palette::PaletteColor(0x3A));
        ChooseMode(DisplayMode::Multicolour);
        QCOMPARE(panel->Color(), palette::PaletteColor(0x32));
        forms.dialogs.paletteAnswers = {0x6C};
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(ThePlacing().CharColor(), 0x6C);
        // The pick itself is kept whole, as the line above checks, and only the display drops bit
        // 3: 0x6C without 0x08 is 0x64.
        QCOMPARE(panel->Color(), palette::PaletteColor(0x64));
        Action("UndoAction")->trigger();
        QVERIFY(Screen().Display.Mode == DisplayMode::Standard);
        // Undo takes back the mode but not the pick, which is no step of the history. Back in
        // Standard mode the panel shows the full 0x6C again.
        QCOMPARE(panel->Color(), palette::PaletteColor(0x6C));
    }

    // The ink of a flashing cell comes and goes; a mode without flashing, or a screen
    // without flashing cells, stops the timer.
    void flashingCellsBlinkWhileThereAreAny()
    {
        FormsFixture forms;
        LeftHalfCharacter();
        SetUpScreen([](screen::ScreenData& s) {
            s.ScreenCodes[Cell(5, 5)] = 1;
            // Bit 7 makes this cell flash. Its right-hand neighbour has the same character and
            // colour without the bit and serves as the steady one to compare with.
            s.ColorCodes[Cell(5, 5)] = 0x80 | 50;
            s.ScreenCodes[Cell(6, 5)] = 1;
            s.ColorCodes[Cell(6, 5)] = 50;
        });
        OpenDesigner();
        QVERIFY(FlashTimer()->isActive());
        QCOMPARE(FlashTimer()->interval(), 320);
        const TColor ink = palette::PaletteColor(50);
        // Waits for the phase with the ink off, when the background shows through. The limit of
        // 1000 ms leaves room for three ticks of 320 ms, so a late timer event does not fail the
        // test.
        QTRY_COMPARE_WITH_TIMEOUT(ScreenPixel(80 + 2, 80 + 2), clWhite, 1000);
        // Checked while the flashing cell is dark, so the steady neighbour is shown to keep its
        // ink in that phase.
        QCOMPARE(ScreenPixel(96 + 2, 80 + 2), ink);
        QTRY_COMPARE_WITH_TIMEOUT(ScreenPixel(80 + 2, 80 + 2), ink, 1000);

        ChooseMode(DisplayMode::Multicolour);
        QVERIFY(!FlashTimer()->isActive());
        Action("UndoAction")->trigger();
        QVERIFY(FlashTimer()->isActive());
        // Clears bit 7 of the only flashing cell without using the menu, so the timer must also
        // follow changes of the screen's data.
        SetUpScreen([](screen::ScreenData& s) { s.ColorCodes[Cell(5, 5)] = 50; });
        QVERIFY(!FlashTimer()->isActive());
        // The timer may stop in either phase; the cell must be drawn with its ink afterwards and
        // not stay dark.
        QCOMPARE(ScreenPixel(80 + 2, 80 + 2), ink);
    }

    void theStatusBarNamesTheCellsKind_data()
    {
        QTest::addColumn<DisplayMode>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("kind");
        QTest::newRow("standard") << DisplayMode::Standard << 65 << 0x32 << "Hi-res cell";
        QTest::newRow("standard, flashing") << DisplayMode::Standard << 65 << 0xB2 << "Hi-res cell, flashing";
        // Code 193 is 128 + 65, and the upper 128 codes are the reversed ones in this mode. 0xB2
        // has bit 7 set, hence flashing.
        QTest::newRow("reverse") << DisplayMode::Reverse << 193 << 0xB2 << "Reversed cell, flashing";
        // 0xBA has bits 7 and 3 set. Bit 3 makes it a multicolour cell, and bit 7 must not be
        // reported as flashing in this mode; the next row has bit 3 clear and reads as hi-res.
        QTest::newRow("multicolour") << DisplayMode::Multicolour << 65 << 0xBA << "Multicolour cell";
        QTest::newRow("hi-res in multicolour") << DisplayMode::Multicolour << 65 << 0xB2 << "Hi-res cell";
        // The top two bits of the code choose the background and the other six the character: 193
        // = 3 * 64 + 1.
        QTest::newRow("extended background")
            << DisplayMode::ExtendedBackground << 193 << 0x32 << "Character 1 on background 3";
    }

    void theStatusBarNamesTheCellsKind()
    {
        QFETCH(DisplayMode, mode);
        QFETCH(int, code);
        QFETCH(int, color);
        QFETCH(QString, kind);
        FormsFixture forms;
        SetUpScreen([&](screen::ScreenData& s) {
            // The mode is set in the data before the designer opens, so the text has to come from
            // the screen itself and not from a choice in the menu.
            s.Display.Mode = mode;
            s.ScreenCodes[Cell(3, 2)] = std::uint8_t(code);
            s.ColorCodes[Cell(3, 2)] = std::uint8_t(color);
        });
        OpenDesigner();
        MoveIntoCell(3, 2);
        QCOMPARE(Find<QLabel>(DesignerForm(), "CellKindPanel")->text(), kind);
        // The number is the raw colour code in decimal with its mode bits included, so 0xBA reads
        // 186.
        QCOMPARE(Find<QLabel>(DesignerForm(), "StatusPanel2")->text(), QString("Color code: %1").arg(color));
    }

    // The screen and the character pictures show a reversed code reversed, and in
    // Extended background codes 64-255 as the screen shows them: the glyph of code & 63
    // on its background register.
    void theScreenAndTheCharacterPicturesShowTheMode()
    {
        FormsFixture forms;
        LeftHalfCharacter();
        ThePlacing().SetCharColor(50);
        ThePlacing().SetLeftChar(129);
        SetUpScreen([](screen::ScreenData& s) {
            s.ScreenCodes[Cell(0, 0)] = 129;
            s.ColorCodes[Cell(0, 0)] = 50;
        });
        OpenDesigner();
        const TColor ink = palette::PaletteColor(50);
        // In Standard mode code 129 is a character of its own, which is blank in this set, so the
        // cell shows only background.
        QCOMPARE(ScreenPixel(12, 2), clWhite);
        ChooseMode(DisplayMode::Reverse);
        // Now 129 is character 1 reversed (129 - 128 = 1): its left half turns to background and
        // its right half to ink.
        QCOMPARE(ScreenPixel(2, 2), clWhite);
        QCOMPARE(ScreenPixel(12, 2), ink);
        // The reference is kept and read again after the next mode change, so it relies on the
        // picture redrawing into the same canvas.
        const Canvas& left = Find<Picture>(DesignerForm(), "LeftCharImage")->canvas();
        QCOMPARE(left.Pixel(2, 2), clWhite);
        QCOMPARE(left.Pixel(12, 2), ink);

        ChooseMode(DisplayMode::ExtendedBackground);
        const TColor multicolour2 = palette::PaletteColor(screen::StartMulticolour2);
        // 129 = 2 * 64 + 1, so glyph 1 appears unreversed, with ink on the left, on the background
        // that takes its colour from multicolour 2.
        QCOMPARE(left.Pixel(2, 2), ink);
        QCOMPARE(left.Pixel(12, 2), multicolour2);
        QCOMPARE(ScreenPixel(2, 2), ink);
        QCOMPARE(ScreenPixel(12, 2), multicolour2);

        // The F1-F8 strip of codes 128-135 shows 129 so too.
        ThePlacing().SetKeySet(16);
        const Canvas& strip = Find<Picture>(DesignerForm(), "KeySetImage")->canvas();
        // Set 16 starts at code 16 * 8 = 128, so code 129 is the second picture of the strip and
        // begins at x = 16.
        QCOMPARE(strip.Pixel(16 + 2, 2), ink);
        QCOMPARE(strip.Pixel(16 + 12, 2), multicolour2);

        // The chooser shows glyph 1 on each of the four backgrounds: codes 1, 65, 129, 193.
        Action("ChooseCharactersAction")->trigger();
        const Canvas& sheet = Find<Picture>(DesignerForm()->findChild<TChooserForm*>(), "SheetImage")->canvas();
        // Listed in the order of the code's top two bits, since the loop below uses its counter
        // both as index and as quarter of the sheet.
        const TColor backgrounds[] = {clWhite, palette::PaletteColor(screen::StartMulticolour1), multicolour2,
                                      palette::PaletteColor(screen::StartBackground3)};
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Each quarter holds 64 codes in four rows of 16, which is 64 pixels high. Glyph 1 is
            // in the second column, so its cell starts at x = 16 and y = 64 * quarter.
            QCOMPARE(sheet.Pixel(16 + 2, 64 * quarter + 2), ink);
            QCOMPARE(sheet.Pixel(16 + 12, 64 * quarter + 2), backgrounds[quarter]);
        }
    }
};

QTEST_MAIN(DesignerModesTest)
#include "DesignerModesTest.moc"
