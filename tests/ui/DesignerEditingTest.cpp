// Placing by dragging, picking a cell's character and colour, keys that belong to the
// menu, and the saved state that follows the designer's history.
#include "Forms.h"
#include "core/machine/Palette.h"
#include "dialogs/ChooserForm.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The index comes from a default-constructed ScreenData, so it fits only a current screen laid out
// with those same default dimensions.
std::size_t Cell(int column, int row) { return std::size_t(screen::ScreenData{}.Index(column, row)); }

// Returns a reference to the live data, so a test that wants a state to compare against later has
// to copy it into a value, as `start` does below.
const screen::ScreenData& Screen() { return CurrentScreen().Data(); }

Picture* ScreenImage() { return Find<Picture>(DesignerForm(), "ScreenImage"); }

QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }

// The pointer enters the first cell before the press, and a single move event then jumps to the
// last cell, so nothing here visits the cells between.
void Drag(Qt::MouseButton button, QPoint fromCell, QPoint toCell)
{
    QWidget* screen = ScreenImage();
    MoveIntoCell(fromCell.x(), fromCell.y());
    QTest::mousePress(screen, button, {}, CellMiddle(fromCell.x(), fromCell.y()));
    QTest::mouseMove(screen, CellMiddle(toCell.x(), toCell.y()));
    QTest::mouseRelease(screen, button, {}, CellMiddle(toCell.x(), toCell.y()));
}

// A screen of a few codes and colours below 50, with character 65 the one that shows ink.
void StartScreen()
{
    charset::Bytes set = TheProject().Set().Bytes();
    // A character takes eight bytes, one per row, starting at eight times its code. Character 65
    // is emptied and then given the leftmost dot of its top row, so pixel (0, 0) of its picture
    // tells it apart.
    std::fill_n(set.begin() + 8 * 65, 8, std::uint8_t{0});
    set[8 * 65] = 0x80;
    LoadIntoEditor(set);
    SetUpScreen([](screen::ScreenData& s) {
        for (std::size_t i = 0; i < s.ScreenCodes.size(); ++i) {
            s.ScreenCodes[i] = (i % 3 == 0) ? 65 : 7;
            // The remainder keeps the colours within 0 to 49. Colour 50, set for placing below,
            // therefore occurs nowhere at the start, and a cell with code 7 and colour 50 can only
            // be a placed one.
            s.ColorCodes[i] = static_cast<std::uint8_t>(i % 50);
        }
    });
    ThePlacing().SetLeftChar(7);
    ThePlacing().SetRightChar(65);
    ThePlacing().SetCharColor(50);
}

// Covers the background colour, the codes and the colours. A change of display mode or of any
// other field goes unnoticed.
bool SameScreen(const screen::ScreenData& a, const screen::ScreenData& b)
{
    return a.BackColor == b.BackColor && a.ScreenCodes == b.ScreenCodes && a.ColorCodes == b.ColorCodes;
}

}  // namespace

// Each test builds its own FormsFixture and calls StartScreen before OpenDesigner, so the history
// starts empty and a disabled Undo can prove that nothing was recorded.
class DesignerEditingTest : public QObject {
    Q_OBJECT

private slots:
    void aFastDragPlacesEveryCellOnItsWayAndUndoesAsOne()
    {
        FormsFixture forms;
        StartScreen();
        OpenDesigner();
        const screen::ScreenData start = Screen();
        // One move report from (2, 3) to (14, 9): the cells between come from the line.
        Drag(Qt::LeftButton, {2, 3}, {14, 9});
        int placed = 0;
        for (int row = 0; row < screen::RowCount; ++row)
            for (int column = 0; column < screen::ColumnCount; ++column) {
                // The line falls 6 rows over 12 columns, so the difference of the two products is
                // 12 for each row a cell lies off it. Up to one row off passes: (3, 4) gives 6 -
                // 12 = -6 and counts, (3, 5) gives 6 - 24 = -18 and does not.
                const bool onLine = row >= 3 && row <= 9 && column >= 2 && column <= 14 &&
                    std::abs((column - 2) * 6 - (row - 3) * 12) <= 12;
                const std::size_t i = Cell(column, row);
                if (Screen().ScreenCodes[i] == 7 && Screen().ColorCodes[i] == 50) {
                    QVERIFY2(onLine, qPrintable(QString("cell %1, %2").arg(column).arg(row)));
                    ++placed;
                }
            }
        // A gap-free line over 13 columns touches each column once.
        QCOMPARE(placed, 13);
        for (int column = 2; column <= 14; ++column) {
            // The ideal row rounded to the nearest, halves going down the screen: column 3 gives
            // (6 + 6) / 12 = 1 and so row 4, column 14 gives (72 + 6) / 12 = 6 and so row 9.
            const int row = 3 + ((column - 2) * 6 + 6) / 12;
            QCOMPARE(int(Screen().ColorCodes[Cell(column, row)]), 50);
        }
        Action("UndoAction")->trigger();
        QVERIFY(SameScreen(Screen(), start));
        // One undo restored the whole screen and nothing is left to undo, so the 13 cells were
        // recorded as a single step.
        QVERIFY(!Action("UndoAction")->isEnabled());
    }

    void middleClickPicksTheCellsCharacterAndColor()
    {
        FormsFixture forms;
        StartScreen();
        SetUpScreen([](screen::ScreenData& s) {
            s.ScreenCodes[Cell(5, 4)] = 65;
            // Colour 99 is neither in the start screen's range nor the placing colour 50, so
            // finding it afterwards shows that it was picked from this cell.
            s.ColorCodes[Cell(5, 4)] = 99;
        });
        OpenDesigner();
        const screen::ScreenData start = Screen();
        MoveIntoCell(5, 4);
        QTest::mouseClick(ScreenImage(), Qt::MiddleButton, {}, CellMiddle(5, 4));
        QCOMPARE(ThePlacing().LeftChar(), 65);
        QCOMPARE(ThePlacing().CharColor(), 99);
        QCOMPARE(Find<ColorPanel>(DesignerForm(), "ChrColorPanel")->Color(), palette::PaletteColor(99));
        // The left button's picture is character 65's cell of the sheet: ink top left.
        QCOMPARE(Find<Picture>(DesignerForm(), "LeftCharImage")->canvas().Pixel(0, 0), clBlack);
        QVERIFY(SameScreen(Screen(), start));
        // Picking changes what will be placed, not the screen, so it must not add a step to the
        // history.
        QVERIFY(!Action("UndoAction")->isEnabled());
        // The picked pair places as it was picked.
        MoveIntoCell(6, 4);
        QTest::mouseClick(ScreenImage(), Qt::LeftButton, {}, CellMiddle(6, 4));
        QCOMPARE(int(Screen().ScreenCodes[Cell(6, 4)]), 65);
        QCOMPARE(int(Screen().ColorCodes[Cell(6, 4)]), 99);
    }

    void theChooserPicksEitherButtonsCharacter()
    {
        FormsFixture forms;
        StartScreen();
        OpenDesigner();
        QTest::keyClick(DesignerForm(), Qt::Key_K, Qt::ControlModifier);
        auto* chooser = DesignerForm()->findChild<TChooserForm*>();
        QVERIFY(chooser && chooser->isVisible());
        // Character 65 shows its top-left ink pixel at its cell on the chooser's sheet.
        QCOMPARE(Find<Picture>(chooser, "SheetImage")->canvas().Pixel(16 * 1, 16 * 4), clBlack);

        // The sheet has 16 characters to a row in cells of 16 pixels, so column 8 of row 12 is 12
        // * 16 + 8 = 200. The extra 3 pixels put the click inside the cell rather than on its
        // edge.
        QTest::mouseClick(Find(chooser, "SheetImage"), Qt::LeftButton, {}, QPoint(16 * 8 + 3, 16 * 12 + 3));
        QCOMPARE(ThePlacing().LeftChar(), 200);
        // The keyboard's set follows the left button's character, eight codes to a set: 200 / 8 =
        // 25.
        QCOMPARE(ThePlacing().KeySet(), 25);
        QCOMPARE(Find<QGroupBox>(DesignerForm(), "KeyGroupBox")->title(), QString("Keyboard [25]"));
        QTest::mouseClick(Find(chooser, "SheetImage"), Qt::RightButton, {}, QPoint(16 * 1 + 3, 16 * 4 + 3));
        QCOMPARE(ThePlacing().RightChar(), 65);
        QCOMPARE(Find<Picture>(DesignerForm(), "RightCharImage")->canvas().Pixel(0, 0), clBlack);
        // Character 65 would belong to set 8, but a pick for the right button leaves the keyboard
        // where the left one put it.
        QCOMPARE(ThePlacing().KeySet(), 25);

        DesignerForm()->close();
        QVERIFY(!chooser->isVisible());
    }

    void modifiersAndMenuShortcutsLeaveTheCellAlone_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Shift") << Qt::Key_Shift << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl") << Qt::Key_Control << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt") << Qt::Key_Alt << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("AltGr") << Qt::Key_AltGr << Qt::KeyboardModifiers(Qt::GroupSwitchModifier);
        QTest::newRow("Meta") << Qt::Key_Meta << Qt::KeyboardModifiers(Qt::MetaModifier);
        QTest::newRow("Caps Lock") << Qt::Key_CapsLock << Qt::KeyboardModifiers();
        // With an empty history the Undo item is disabled and does not take the shortcut, so the
        // key press can get through to the form, which must not place a character for it.
        QTest::newRow("Ctrl+Z, nothing to undo") << Qt::Key_Z << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Z, nothing to redo")
            << Qt::Key_Z << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    }

    void modifiersAndMenuShortcutsLeaveTheCellAlone()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        FormsFixture forms;
        StartScreen();
        OpenDesigner();
        MoveIntoCell(3, 2);
        const screen::ScreenData start = Screen();
        // Without text, as the keyboard sends a modifier; QTest has no letter for AltGr.
        QTest::sendKeyEvent(QTest::Press, DesignerForm(), key, QString(), modifiers);
        QTest::sendKeyEvent(QTest::Release, DesignerForm(), key, QString(), modifiers);
        QVERIFY(SameScreen(Screen(), start));
        // SameScreen looks at a few fields only; the modified flag also covers a recorded edit
        // outside them.
        QVERIFY(!TheProject().Screen().IsModified());
    }

    void ctrlZTakesBackTheLastStepNotAKey()
    {
        FormsFixture forms;
        StartScreen();
        OpenDesigner();
        MoveIntoCell(3, 2);
        const screen::ScreenData start = Screen();
        QTest::keyClick(DesignerForm(), Qt::Key_F3);
        // The pointer moves on to another cell after F3 has placed its character. Were Ctrl+Z
        // taken as a plain key, it would place in this cell and the screen would differ from the
        // start.
        MoveIntoCell(4, 2);
        QTest::keyClick(DesignerForm(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(SameScreen(Screen(), start));
    }

    void savedStateFollowsTheHistory()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        StartScreen();
        OpenDesigner();
        MoveIntoCell(3, 2);
        QTest::keyClick(DesignerForm(), Qt::Key_F3);
        // The answer has to be queued before the action is triggered, since the file dialog is
        // answered from this list while the action runs.
        forms.dialogs.fileAnswers.push_back(folder.filePath("a.scr"));
        Action("SaveAsAction")->trigger();
        QVERIFY(!TheProject().Screen().IsModified());
        Action("UndoAction")->trigger();
        // The file holds the state after the step, so undoing moves away from the saved point and
        // redoing comes back to it.
        QVERIFY(TheProject().Screen().IsModified());
        Action("RedoAction")->trigger();
        QVERIFY(!TheProject().Screen().IsModified());
    }
};

QTEST_MAIN(DesignerEditingTest)
#include "DesignerEditingTest.moc"
