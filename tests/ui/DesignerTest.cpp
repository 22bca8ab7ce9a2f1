// The screen designer: drawing cells with the one-entry cache, the outline and status
// texts that follow the mouse, placing characters with the mouse and F1..F8, keyboard
// sets, colour picks, clearing, and what a reopening shows.
#include "Color.h"
#include "Colors.h"
#include "Designer.h"
#include "Forms.h"
#include "Main.h"
#include "TestFiles.h"
#include "core/Palette.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

std::size_t Cell(int column, int row) { return std::size_t(screen::CellIndex(column, row)); }

TColor ScreenPixel(int x, int y) { return DesignerForm->ScreenImage->canvas().Pixel(x, y); }

bool AllPixels(const Canvas& canvas, TColor color)
{
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.Pixel(x, y) != color)
                return false;
    return true;
}

// True when the 16 x 16 cell shows ink on its top-left pixel and background on the
// pixel right of it, the picture of the character that SetTopLeftPixelOnly leaves.
bool CellShows(int column, int row, TColor ink, TColor background)
{
    return ScreenPixel(16 * column + 1, 16 * row + 1) == ink &&
        ScreenPixel(16 * column + 2, 16 * row + 1) == background;
}

void SetTopLeftPixelOnly(int code)
{
    std::fill_n(CharSet.begin() + 8 * code, 8, std::uint8_t{0});
    CharSet[std::size_t(8 * code)] = 0x80;
}

QStringList StatusTexts()
{
    QStringList texts;
    for (const QLabel* panel : DesignerForm->StatusPanels)
        texts << panel->text();
    return texts;
}

bool SameRegion(const Canvas& a, int ax, int ay, const Canvas& b, int bx, int by, int width, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (a.Pixel(ax + x, ay + y) != b.Pixel(bx + x, by + y))
                return false;
    return true;
}

// A sheet in which no two pixels look alike, so a copy from the wrong place shows.
void PaintDistinctSheet()
{
    Canvas& sheet = MainForm->ChrsetImage->canvas();
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.SetPixel(x, y, RGB(std::uint8_t(x), std::uint8_t(y), 77));
}

// Clicks `panel` in the designer and, in the picker that opens, the swatch of `index`
// and then Ok, or Cancel when `index` is -1. Returns the colour the picker opened on.
TColor PickInPicker(ColorPanel* panel, int index)
{
    TColor openedOn = 0;
    QTimer::singleShot(0, ColorForm, [&] {
        [&] {
            QTRY_COMPARE(QApplication::activeWindow(), ColorForm);
            openedOn = ColorForm->SelectedColorPanel->Color();
            if (index == -1) {
                QTest::mouseClick(ColorForm->CancelButton, Qt::LeftButton);
                return;
            }
            for (ColorPanel* swatch : ColorForm->Swatches)
                if (swatch->Tag() == index)
                    QTest::mouseClick(swatch, Qt::LeftButton);
            QTest::mouseClick(ColorForm->OkButton, Qt::LeftButton);
        }();
        ColorForm->hide();
    });
    QTest::mouseClick(panel, Qt::LeftButton);
    return openedOn;
}

enum class ScreenChange { MousePlace, Key, Clear, Background };

// Changes the screen as the user would.
void ChangeScreen(ScreenChange change, ScriptedDialogs& dialogs)
{
    switch (change) {
    case ScreenChange::MousePlace:
        MoveIntoCell(3, 4);
        QTest::mouseClick(DesignerForm->ScreenImage, Qt::RightButton, {}, QPoint(56, 72));
        break;
    case ScreenChange::Key: QTest::keyClick(DesignerForm, Qt::Key_F2); break;
    case ScreenChange::Clear:
        dialogs.confirmAnswers = {true};
        QTest::mouseClick(DesignerForm->ClearScreenSpeedButton, Qt::LeftButton);
        break;
    case ScreenChange::Background: PickInPicker(DesignerForm->BackColorPanel, 50); break;
    }
    dialogs.confirmations.clear();
}

const QString ScreenQuitQuestion = "The screen is not saved. Do you really want to quit?";
const QString SetQuitQuestion = "Current work is not saved. Do you realy want to quit?";

}  // namespace

class DesignerTest : public QObject {
    Q_OBJECT

private slots:
    void everyChangeLeavesTheScreenUnsaved_data()
    {
        QTest::addColumn<ScreenChange>("change");
        QTest::newRow("placing with the mouse") << ScreenChange::MousePlace;
        QTest::newRow("a key") << ScreenChange::Key;
        QTest::newRow("clearing") << ScreenChange::Clear;
        QTest::newRow("recolouring the background") << ScreenChange::Background;
    }

    void everyChangeLeavesTheScreenUnsaved()
    {
        QFETCH(ScreenChange, change);
        FormsFixture forms;
        OpenDesigner();
        // A key that rewrites a cell as it was is no change.
        QTest::keyClick(DesignerForm, Qt::Key_Shift);
        QVERIFY(Designer.ScreenSaved);
        ChangeScreen(change, forms.dialogs);
        QCOMPARE(DesignerForm->windowTitle(), QString("Screen designer"));
        DesignerForm->close();
        forms.dialogs.confirmAnswers = {false};
        MainForm->Exit->trigger();
        QCOMPARE(forms.dialogs.confirmations, QStringList{ScreenQuitQuestion});
        QVERIFY(MainForm->isVisible());
    }

    void quittingAsksAboutTheSetThenTheScreen_data()
    {
        QTest::addColumn<bool>("setSaved");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("closed");
        QTest::newRow("screen: Yes quits") << true << QList<bool>{true} << QStringList{ScreenQuitQuestion} << true;
        QTest::newRow("screen: No stays") << true << QList<bool>{false} << QStringList{ScreenQuitQuestion} << false;
        QTest::newRow("both: Yes, Yes quits")
            << false << QList<bool>{true, true} << QStringList{SetQuitQuestion, ScreenQuitQuestion} << true;
        QTest::newRow("both: No to the set stays")
            << false << QList<bool>{false} << QStringList{SetQuitQuestion} << false;
        QTest::newRow("both: Yes, No stays")
            << false << QList<bool>{true, false} << QStringList{SetQuitQuestion, ScreenQuitQuestion} << false;
    }

    void quittingAsksAboutTheSetThenTheScreen()
    {
        QFETCH(bool, setSaved);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, questions);
        QFETCH(bool, closed);
        FormsFixture forms;
        OpenDesigner();
        ChangeScreen(ScreenChange::Key, forms.dialogs);
        DesignerForm->close();
        Saved = setSaved;
        forms.dialogs.confirmAnswers = std::deque<bool>(answers.cbegin(), answers.cend());
        MainForm->Exit->trigger();
        QCOMPARE(forms.dialogs.confirmations, questions);
        QCOMPARE(MainForm->isVisible(), !closed);
    }

    // Only a screen file keeps the screen: the export cannot be opened again.
    void saveAsAndOpenLeaveTheScreenSavedButExportDoesNot()
    {
        QTemporaryDir folder;
        FormsFixture forms;
        OpenDesigner();
        ChangeScreen(ScreenChange::Key, forms.dialogs);
        forms.dialogs.fileAnswers = {folder.filePath("a.prg")};
        DesignerForm->Exportasprg1->trigger();
        QVERIFY(!Designer.ScreenSaved);
        forms.dialogs.fileAnswers = {folder.filePath("a.scr")};
        DesignerForm->Save1->trigger();
        QVERIFY(Designer.ScreenSaved);
        DesignerForm->close();
        MainForm->Exit->trigger();
        QVERIFY(forms.dialogs.confirmations.isEmpty());
        QVERIFY(!MainForm->isVisible());
    }

    void openOverAnUnsavedScreenAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Yes opens") << true;
        QTest::newRow("No keeps the screen") << false;
    }

    void openOverAnUnsavedScreenAsksFirst()
    {
        QFETCH(bool, answer);
        QTemporaryDir folder;
        const QString path = folder.filePath("other.scr");
        QVERIFY(WriteWholeFile(path, QByteArray(2001, '\x05')));
        FormsFixture forms;
        OpenDesigner();
        ChangeScreen(ScreenChange::Key, forms.dialogs);
        const screen::ScreenData before = Designer.Screen;
        forms.dialogs.confirmAnswers = {answer};
        forms.dialogs.fileAnswers = {path};
        DesignerForm->Open1->trigger();
        QCOMPARE(forms.dialogs.confirmations, QStringList{"The screen is not saved. Open another one?"});
        QCOMPARE(forms.dialogs.openDialogs.size(), answer ? 1 : 0);
        QCOMPARE(Designer.Screen.ScreenCodes[0], answer ? std::uint8_t{5} : before.ScreenCodes[0]);
        QCOMPARE(Designer.ScreenSaved, answer);
        forms.dialogs.confirmations.clear();
        forms.dialogs.confirmAnswers = {false};
        forms.dialogs.fileAnswers = {std::nullopt};
        DesignerForm->Open1->trigger();
        QCOMPARE(forms.dialogs.confirmations.size(), answer ? 0 : 1);
    }

    void firstOpeningDrawsTheScreenOnWhite()
    {
        FormsFixture forms;
        OpenDesigner();
        QVERIFY(AllPixels(DesignerForm->ScreenImage->canvas(), clWhite));
        QVERIFY(AllPixels(DesignerForm->DrawImage->canvas(), clWhite));
        QCOMPARE(DesignerForm->KeyGroupBox->title(), QString("Keyboard [0]"));
        QCOMPARE(StatusTexts(), (QStringList{"", "", ""}));
    }

    void firstOpeningDrawsEveryCellInItsColour()
    {
        FormsFixture forms;
        SetTopLeftPixelOnly(0);
        Designer.Screen.ColorCodes[Cell(39, 24)] = 50;
        OpenDesigner();
        QVERIFY(CellShows(0, 0, clBlack, clWhite));
        QVERIFY(CellShows(38, 24, clBlack, clWhite));
        QVERIFY(CellShows(39, 24, Hex(0x942424), clWhite));
        // The scratch picture beside "Current chr:" holds the cell drawn last.
        QCOMPARE(DesignerForm->DrawImage->canvas().Pixel(0, 0), Hex(0x942424));
        QCOMPARE(DesignerForm->DrawImage->canvas().Pixel(2, 0), clWhite);
    }

    void enteringACellMovesTheOutline()
    {
        FormsFixture forms;
        SetTopLeftPixelOnly(32);
        Designer.Screen.ScreenCodes[Cell(0, 0)] = 32;
        Designer.Screen.ColorCodes[Cell(0, 0)] = 113;
        OpenDesigner();
        MoveIntoCell(1, 1);
        QCOMPARE(ScreenPixel(16, 16), clRed);
        MoveIntoCell(0, 0);
        QCOMPARE(StatusTexts(), (QStringList{"X: 0    Y: 0", "Character code: 32", "Color code: 113"}));
        for (const QPoint frame : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15), QPoint(7, 15)})
            QCOMPARE(ScreenPixel(frame.x(), frame.y()), clRed);
        // The inside keeps the character, and the cell left behind loses its frame.
        QCOMPARE(ScreenPixel(1, 1), Hex(0xFCFCFC));
        QCOMPARE(ScreenPixel(2, 2), clWhite);
        QCOMPARE(ScreenPixel(16, 0), clWhite);
        QCOMPARE(ScreenPixel(16, 16), clWhite);
        QCOMPARE(ScreenPixel(31, 31), clWhite);
    }

    void statusTextsNameTheCellEntered()
    {
        FormsFixture forms;
        Designer.Screen.ScreenCodes[Cell(39, 24)] = 255;
        Designer.Screen.ColorCodes[Cell(39, 24)] = 7;
        OpenDesigner();
        MoveIntoCell(39, 24);
        QCOMPARE(StatusTexts(), (QStringList{"X: 39    Y: 24", "Character code: 255", "Color code: 7"}));
        QCOMPARE(Designer.HoverCell, QPoint(624, 384));
    }

    void movesWithinOneCellChangeNothing()
    {
        FormsFixture forms;
        OpenDesigner();
        MoveIntoCell(2, 3);
        const QImage before = DesignerForm->ScreenImage->canvas().image().copy();
        const QStringList texts = StatusTexts();
        // Had the cell been drawn again, it would show this character and code.
        SetTopLeftPixelOnly(99);
        Designer.Screen.ScreenCodes[Cell(2, 3)] = 99;
        for (const QPoint p : {QPoint(32, 48), QPoint(47, 63), QPoint(33, 60)})
            QTest::mouseMove(DesignerForm->ScreenImage, p);
        QCOMPARE(DesignerForm->ScreenImage->canvas().image(), before);
        QCOMPARE(StatusTexts(), texts);
    }

    void movingIntoTheCellOutlinedLastDrawsNoFrame()
    {
        FormsFixture forms;
        OpenDesigner();
        QTest::mouseMove(DesignerForm->ScreenImage, QPoint(5, 5));
        QTest::mouseMove(DesignerForm->ScreenImage, QPoint(9, 12));
        QCOMPARE(ScreenPixel(0, 0), clWhite);
        QCOMPARE(StatusTexts(), (QStringList{"", "", ""}));
    }

    void positionsOffThePictureCountAsTheNearestCell_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("right of it") << QPoint(700, 50) << QPoint(39, 3);
        QTest::newRow("below it") << QPoint(100, 450) << QPoint(6, 24);
        QTest::newRow("left of it") << QPoint(-30, 100) << QPoint(0, 6);
        QTest::newRow("far off, top right") << QPoint(99999, -99999) << QPoint(39, 0);
        QTest::newRow("just past the corner") << QPoint(640, 400) << QPoint(39, 24);
    }

    void positionsOffThePictureCountAsTheNearestCell()
    {
        QFETCH(QPoint, position);
        QFETCH(QPoint, cell);
        FormsFixture forms;
        OpenDesigner();
        // A drag that leaves the picture reports positions like these.
        emit DesignerForm->ScreenImage->mouseMove(position.x(), position.y());
        QCOMPARE(QPoint(Designer.CursorX, Designer.CursorY), cell);
        QCOMPARE(StatusTexts().first(), QString("X: %1    Y: %2").arg(cell.x()).arg(cell.y()));
        QCOMPARE(ScreenPixel(16 * cell.x(), 16 * cell.y()), clRed);
    }

    void mouseButtonsPlaceTheirCharacters_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("expectedCode");
        QTest::newRow("left") << Qt::LeftButton << 65;
        QTest::newRow("right") << Qt::RightButton << 66;
        QTest::newRow("middle does nothing") << Qt::MiddleButton << 7;
    }

    void mouseButtonsPlaceTheirCharacters()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, expectedCode);
        FormsFixture forms;
        CharSet.fill(0xFF);
        Designer.LeftChar = 65;
        Designer.RightChar = 66;
        Designer.CharColor = 50;
        Designer.Screen.ScreenCodes[Cell(4, 3)] = 7;
        OpenDesigner();
        MoveIntoCell(4, 3);
        QTest::mouseClick(DesignerForm->ScreenImage, button, {}, QPoint(72, 56));
        const bool placed = button != Qt::MiddleButton;
        QCOMPARE(int(Designer.Screen.ScreenCodes[Cell(4, 3)]), expectedCode);
        QCOMPARE(int(Designer.Screen.ColorCodes[Cell(4, 3)]), placed ? 50 : 0);
        QCOMPARE(ScreenPixel(72, 56), placed ? Hex(0x942424) : clBlack);
        // Placing redraws the cell, which takes the frame away; the texts stay.
        QCOMPARE(ScreenPixel(64, 48), placed ? Hex(0x942424) : clRed);
        QCOMPARE(StatusTexts()[1], QString("Character code: 7"));
    }

    void aClickBeforeAnyMoveActsOnTheCellRecordedEarlier()
    {
        FormsFixture forms;
        Designer.LeftChar = 65;
        Designer.CursorX = 12;
        Designer.CursorY = 20;
        OpenDesigner();
        QTest::mouseClick(DesignerForm->ScreenImage, Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(int(Designer.Screen.ScreenCodes[Cell(12, 20)]), 65);
    }

    void functionKeysPlaceFromTheKeyboardSet_data()
    {
        QTest::addColumn<int>("keySet");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("expectedCode");
        QTest::newRow("set 31, F1") << 31 << Qt::Key_F1 << Qt::KeyboardModifiers{} << 248;
        QTest::newRow("set 31, F8") << 31 << Qt::Key_F8 << Qt::KeyboardModifiers{} << 255;
        QTest::newRow("set 0, F1") << 0 << Qt::Key_F1 << Qt::KeyboardModifiers{} << 0;
        QTest::newRow("Shift+F1") << 31 << Qt::Key_F1 << Qt::KeyboardModifiers(Qt::ShiftModifier) << 248;
        QTest::newRow("Ctrl+F3") << 5 << Qt::Key_F3 << Qt::KeyboardModifiers(Qt::ControlModifier) << 42;
        QTest::newRow("Alt+F8") << 5 << Qt::Key_F8 << Qt::KeyboardModifiers(Qt::AltModifier) << 47;
    }

    void functionKeysPlaceFromTheKeyboardSet()
    {
        QFETCH(int, keySet);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, expectedCode);
        FormsFixture forms;
        CharSet.fill(0xFF);
        Designer.KeySet = keySet;
        Designer.CharColor = 50;
        Designer.Screen.ScreenCodes[Cell(3, 2)] = 1;
        OpenDesigner();
        MoveIntoCell(3, 2);
        QTest::keyClick(DesignerForm, key, modifiers);
        QCOMPARE(int(Designer.Screen.ScreenCodes[Cell(3, 2)]), expectedCode);
        QCOMPARE(int(Designer.Screen.ColorCodes[Cell(3, 2)]), 50);
        QCOMPARE(ScreenPixel(48, 32), Hex(0x942424));
        QVERIFY(DesignerForm->isVisible());
    }

    void otherKeysRecolourOnly_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("a letter") << Qt::Key_A;
        // F9 is Run in emulator, in the designer as in the main window.
        QTest::newRow("F10") << Qt::Key_F10;
    }

    void otherKeysRecolourOnly()
    {
        QFETCH(Qt::Key, key);
        FormsFixture forms;
        SetTopLeftPixelOnly(65);
        Designer.CharColor = 50;
        Designer.Screen.ScreenCodes[Cell(3, 2)] = 65;
        OpenDesigner();
        MoveIntoCell(3, 2);
        QTest::keyClick(DesignerForm, key);
        QCOMPARE(int(Designer.Screen.ScreenCodes[Cell(3, 2)]), 65);
        QCOMPARE(int(Designer.Screen.ColorCodes[Cell(3, 2)]), 50);
        QVERIFY(CellShows(3, 2, Hex(0x942424), clWhite));
    }

    void altF4ClosesInsteadOfPlacing()
    {
        FormsFixture forms;
        Designer.KeySet = 3;
        OpenDesigner();
        QTest::keyClick(DesignerForm, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!DesignerForm->isVisible());
        QCOMPARE(int(Designer.Screen.ScreenCodes[0]), 0);
    }

    void keysReachTheWindowAfterClicksOnItsControls()
    {
        FormsFixture forms;
        OpenDesigner();
        QTest::mouseClick(DesignerForm->RightSpeedButton, Qt::LeftButton);
        forms.dialogs.confirmAnswers = {false};
        QTest::mouseClick(DesignerForm->ClearScreenSpeedButton, Qt::LeftButton);
        QTest::mouseClick(DesignerForm->KeySetImage, Qt::LeftButton, {}, QPoint(3, 3));
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(!focused || focused == DesignerForm, qPrintable(focused ? focused->metaObject()->className() : ""));
    }

    void arrowsStepThroughTheKeyboardSets_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("expected");
        QTest::newRow("left stops at 0") << 0 << false << 0;
        QTest::newRow("right stops at 31") << 31 << true << 31;
        QTest::newRow("left") << 5 << false << 4;
        QTest::newRow("right") << 30 << true << 31;
    }

    void arrowsStepThroughTheKeyboardSets()
    {
        QFETCH(int, start);
        QFETCH(bool, right);
        QFETCH(int, expected);
        FormsFixture forms;
        Designer.KeySet = start;
        Designer.LeftChar = 3;
        OpenDesigner();
        PaintDistinctSheet();
        QTest::mouseClick(right ? DesignerForm->RightSpeedButton : DesignerForm->LeftSpeedButton, Qt::LeftButton);
        QCOMPARE(Designer.KeySet, expected);
        QCOMPARE(DesignerForm->KeyGroupBox->title(), QString("Keyboard [%1]").arg(expected));
        QVERIFY(SameRegion(DesignerForm->KeySetImage->canvas(), 0, 0, MainForm->ChrsetImage->canvas(),
                           (expected % 2) * 128, (expected / 2) * 16, 128, 16));
        QCOMPARE(Designer.LeftChar, 3);
    }

    void characterPicturesAreCopiedFromTheSheet()
    {
        FormsFixture forms;
        Designer.KeySet = 5;
        Designer.LeftChar = 77;
        Designer.RightChar = 200;
        PaintDistinctSheet();
        OpenDesigner();
        const Canvas& sheet = MainForm->ChrsetImage->canvas();
        QVERIFY(SameRegion(DesignerForm->KeySetImage->canvas(), 0, 0, sheet, 128, 32, 128, 16));
        QVERIFY(SameRegion(DesignerForm->LeftImage->canvas(), 0, 0, sheet, 13 * 16, 4 * 16, 16, 16));
        QVERIFY(SameRegion(DesignerForm->RightImage->canvas(), 0, 0, sheet, 8 * 16, 12 * 16, 16, 16));
    }

    void keySetClicksChooseTheButtonCharacters_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("expectedLeft");
        QTest::addColumn<int>("expectedRight");
        QTest::newRow("left on the third") << Qt::LeftButton << 40 << 42 << 32;
        QTest::newRow("right on the last") << Qt::RightButton << 127 << 0 << 47;
        QTest::newRow("left on the first") << Qt::LeftButton << 0 << 40 << 32;
        QTest::newRow("middle does nothing") << Qt::MiddleButton << 40 << 0 << 32;
    }

    void keySetClicksChooseTheButtonCharacters()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, x);
        QFETCH(int, expectedLeft);
        QFETCH(int, expectedRight);
        FormsFixture forms;
        Designer.KeySet = 5;
        PaintDistinctSheet();
        OpenDesigner();
        QTest::mouseClick(DesignerForm->KeySetImage, button, {}, QPoint(x, 8));
        QCOMPARE(Designer.LeftChar, expectedLeft);
        QCOMPARE(Designer.RightChar, expectedRight);
        const Canvas& sheet = MainForm->ChrsetImage->canvas();
        const auto cellX = [](int code) { return (code % 16) * 16; };
        const auto cellY = [](int code) { return (code / 16) * 16; };
        QVERIFY(SameRegion(DesignerForm->LeftImage->canvas(), 0, 0, sheet, cellX(expectedLeft), cellY(expectedLeft), 16,
                           16));
        QVERIFY(SameRegion(DesignerForm->RightImage->canvas(), 0, 0, sheet, cellX(expectedRight), cellY(expectedRight),
                           16, 16));
    }

    void clearingFillsEveryCellAfterYes_data()
    {
        QTest::addColumn<bool>("withZero");
        QTest::addColumn<bool>("answer");
        QTest::newRow("32, Yes") << false << true;
        QTest::newRow("32, No") << false << false;
        QTest::newRow("0, Yes") << true << true;
        QTest::newRow("0, No") << true << false;
    }

    void clearingFillsEveryCellAfterYes()
    {
        QFETCH(bool, withZero);
        QFETCH(bool, answer);
        FormsFixture forms;
        // Character 32 is solid, character 0 empty, everything else has one ink pixel.
        std::fill(CharSet.begin() + 8 * 32, CharSet.begin() + 8 * 33, std::uint8_t{0xFF});
        for (int i = 0; i < screen::CellCount; ++i) {
            Designer.Screen.ScreenCodes[std::size_t(i)] = 65;
            Designer.Screen.ColorCodes[std::size_t(i)] = std::uint8_t(i % 128);
        }
        SetTopLeftPixelOnly(65);
        OpenDesigner();
        forms.dialogs.confirmAnswers = {answer};
        QTest::mouseClick(withZero ? DesignerForm->SpeedButton1 : DesignerForm->ClearScreenSpeedButton, Qt::LeftButton);
        QCOMPARE(forms.dialogs.confirmations, QStringList{"Are you sure?"});
        const int fill = withZero ? 0 : 32;
        for (const int i : {0, 1, 16, 500, 999}) {
            const int column = i % 40;
            const int row = i / 40;
            const TColor ink = palette::PaletteColor(i % 128);
            QCOMPARE(int(Designer.Screen.ScreenCodes[std::size_t(i)]), answer ? fill : 65);
            QCOMPARE(int(Designer.Screen.ColorCodes[std::size_t(i)]), i % 128);
            const TColor expectedRight = answer && !withZero ? ink : clWhite;
            const TColor expectedTopLeft = answer ? expectedRight : ink;
            QCOMPARE(ScreenPixel(16 * column, 16 * row), expectedTopLeft);
            QCOMPARE(ScreenPixel(16 * column + 9, 16 * row + 9), expectedRight);
        }
    }

    void pickingABackgroundRedrawsEveryCell()
    {
        FormsFixture forms;
        Designer.Screen.ScreenCodes[Cell(20, 10)] = 65;
        SetTopLeftPixelOnly(65);
        OpenDesigner();
        QCOMPARE(PickInPicker(DesignerForm->BackColorPanel, 50), Hex(0xFCFCFC));
        QCOMPARE(int(Designer.Screen.BackColor), 50);
        QCOMPARE(DesignerForm->BackColorPanel->Color(), Hex(0x942424));
        QVERIFY(CellShows(20, 10, clBlack, Hex(0x942424)));
        QCOMPARE(ScreenPixel(0, 0), Hex(0x942424));
        QCOMPARE(ScreenPixel(639, 399), Hex(0x942424));
    }

    void pickingACharacterColourChangesNoCell()
    {
        FormsFixture forms;
        CharSet.fill(0xFF);
        OpenDesigner();
        const QImage before = DesignerForm->ScreenImage->canvas().image().copy();
        QCOMPARE(PickInPicker(DesignerForm->ChrColorPanel, 77), clBlack);
        QCOMPARE(Designer.CharColor, 77);
        QCOMPARE(DesignerForm->ChrColorPanel->Color(), Hex(0x5470AC));
        QCOMPARE(DesignerForm->ScreenImage->canvas().image(), before);
        // The next placement uses it.
        MoveIntoCell(1, 1);
        QTest::keyClick(DesignerForm, Qt::Key_A);
        QCOMPARE(ScreenPixel(20, 20), Hex(0x5470AC));
    }

    void cancelledPicksChangeNothing()
    {
        FormsFixture forms;
        Designer.CharColor = 9;
        OpenDesigner();
        PickInPicker(DesignerForm->ChrColorPanel, -1);
        PickInPicker(DesignerForm->BackColorPanel, -1);
        QCOMPARE(Designer.CharColor, 9);
        QCOMPARE(int(Designer.Screen.BackColor), 113);
        QCOMPARE(DesignerForm->ChrColorPanel->Color(), clBlack);
        QCOMPARE(DesignerForm->BackColorPanel->Color(), clWhite);
    }

    void cellCacheIsSharedByIndexesOfOneColour_data()
    {
        QTest::addColumn<int>("firstColor");
        QTest::addColumn<int>("secondColor");
        QTest::addColumn<bool>("cached");
        QTest::newRow("0 and 16 are both black") << 0 << 16 << true;
        QTest::newRow("6 and 13 are both 000040") << 6 << 13 << true;
        QTest::newRow("16 and 144 differ by the flash bit") << 16 << 144 << true;
        QTest::newRow("0 and 17 differ") << 0 << 17 << false;
    }

    void cellCacheIsSharedByIndexesOfOneColour()
    {
        QFETCH(int, firstColor);
        QFETCH(int, secondColor);
        QFETCH(bool, cached);
        FormsFixture forms;
        OpenDesigner();
        Designer.Screen.ColorCodes[Cell(0, 0)] = std::uint8_t(firstColor);
        Designer.Screen.ColorCodes[Cell(1, 0)] = std::uint8_t(secondColor);
        SetTopLeftPixelOnly(65);
        DesignerForm->DrawCell(0, 0, 65);
        // The sheet is not redrawn: only a cell rendered afresh can show the change.
        CharSet.fill(0);
        DesignerForm->DrawCell(1, 0, 65);
        QCOMPARE(ScreenPixel(16, 0), cached ? palette::PaletteColor(firstColor) : clWhite);
    }

    void reopeningShowsTheScreenAsLeftWithChangedCharacters()
    {
        FormsFixture forms;
        CharSet.fill(0xFF);
        Designer.CharColor = 50;
        OpenDesigner();
        MoveIntoCell(5, 5);
        QTest::keyClick(DesignerForm, Qt::Key_F2);
        QTest::mouseClick(DesignerForm->RightSpeedButton, Qt::LeftButton);
        DesignerForm->Close1->trigger();
        QVERIFY(!DesignerForm->isVisible());

        SetTopLeftPixelOnly(1);
        MainForm->DrawCharSet();
        OpenDesigner();
        QVERIFY(CellShows(5, 5, Hex(0x942424), clWhite));
        QVERIFY(CellShows(0, 0, clBlack, clBlack));
        QCOMPARE(DesignerForm->KeyGroupBox->title(), QString("Keyboard [1]"));
        QCOMPARE(StatusTexts()[0], QString("X: 5    Y: 5"));
        QVERIFY(
            SameRegion(DesignerForm->KeySetImage->canvas(), 0, 0, MainForm->ChrsetImage->canvas(), 128, 0, 128, 16));
        QCOMPARE(QPoint(Designer.CursorX, Designer.CursorY), QPoint(5, 5));
    }

    void aboutNamesTheDesigner()
    {
        FormsFixture forms;
        OpenDesigner();
        DesignerForm->About1->trigger();
        QCOMPARE(forms.dialogs.informations,
                 QStringList{"Screen Designer V1.0\r\n\r\n"
                             "Lays out 40x25 text screens from the set of Mosaikon V2.0.\r\n\r\n"
                             "Coded by: the Mosaikon developers\r\n\r\nFree software under the MIT licence."});
    }

    void layoutMatchesTheFormTable()
    {
        FormsFixture forms;
        OpenDesigner();
        QWidget* client = DesignerForm->centralWidget();
        const auto at = [client](const QWidget* w) { return QRect(w->mapTo(client, QPoint(0, 0)), w->size()); };
        QCOMPARE(DesignerForm->windowTitle(), QString("Screen designer"));
        QCOMPARE(client->size(), QSize(659, 516));
        QCOMPARE(at(DesignerForm->ScreenImage), QRect(10, 10, 640, 400));
        QCOMPARE(at(DesignerForm->KeySetImage), QRect(138, 458, 128, 16));
        QCOMPARE(at(DesignerForm->DrawImage), QRect(354, 458, 16, 16));
        QCOMPARE(at(DesignerForm->LeftImage), QRect(530, 458, 16, 16));
        QCOMPARE(at(DesignerForm->RightImage), QRect(594, 458, 16, 16));
        QCOMPARE(at(DesignerForm->ChrColorPanel), QRect(24, 440, 33, 33));
        QCOMPARE(at(DesignerForm->BackColorPanel), QRect(72, 440, 33, 33));
        QCOMPARE(at(DesignerForm->LeftSpeedButton), QRect(272, 456, 20, 20));
        QCOMPARE(at(DesignerForm->SpeedButton1), QRect(400, 456, 89, 25));
        QCOMPARE(at(DesignerForm->StatusBar), QRect(0, 497, 659, 19));
        QCOMPARE(DesignerForm->StatusPanels[0]->width(), 100);
        QCOMPARE(DesignerForm->StatusPanels[1]->width(), 120);
        QCOMPARE(DesignerForm->Open1->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(DesignerForm->Save1->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(DesignerForm->Close1->shortcut(), QKeySequence("Alt+F4"));
        QVERIFY(!(DesignerForm->windowFlags() & Qt::WindowMaximizeButtonHint));
    }
};

QTEST_MAIN(DesignerTest)
#include "DesignerTest.moc"
