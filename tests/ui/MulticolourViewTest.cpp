// The main window's multicolour view: the View menu, pens, the right button, draw mode
// 1 on pairs, Flip X and the shifts on pairs, the pictures in four colours, and a view
// switch that changes no byte and no history.
#include "Colors.h"
#include "Forms.h"

#include <QMenuBar>
#include <QTest>

#include <utility>

namespace {

QAction* Action(const char* name) { return ActionOf(MainForm(), name); }

QWidget* Zoomed() { return Find(MainForm(), "ZoomedImage"); }

// The middle of the left pixel of pair `pair` in row `row` of the zoomed view.
QPoint PairPoint(int row, int pair) { return {32 * pair + 5, 16 * row + 5}; }

// Bit 7 is the leftmost pixel, so pair 0 is the top two bits and pair 3 the bottom two. The index
// goes in as it is: `row` must name a row of the character, from the top down.
std::uint8_t Row(int row) { return TheView().SelectedRows()[std::size_t(row)]; }

void Press(QKeySequence keys) { QTest::keySequence(MainForm(), keys); }

// The action is a toggle, so this switches the view on only when it was off, as it is in a new
// fixture. A failed check returns from this helper alone; the calling test goes on.
void MulticolourView()
{
    Action("MulticolourAction")->trigger();
    QVERIFY(TheView().MulticolourView());
}

}  // namespace

// Each test builds its own FormsFixture before anything else, because the helpers above look the
// windows and the view up at every call. Clicks go to the zoomed picture, and the results are read
// from the selected character's bytes through Row.
class MulticolourViewTest : public QObject {
    Q_OBJECT

private slots:
    void theViewMenuFollowsImage()
    {
        FormsFixture forms;
        QStringList menus;
        for (const QAction* menu : MainForm()->menuBar()->actions())
            menus << menu->text();
        // A missing View menu has index -1, which the right side, never below 0, cannot equal.
        QCOMPARE(menus.indexOf("&View"), menus.indexOf("&Image") + 1);
        QStringList items;
        for (const QAction* item : Find<QMenu>(MainForm(), "ViewMenu")->actions())
            items << item->text();
        // The whole list is compared, so an added item, a changed order or a moved mnemonic fails
        // here, and so does a separator, whose text is empty.
        QCOMPARE(items,
                 (QStringList{"&Multicolour", "Multicolour &1 colour...", "Multicolour &2 colour...", "&Colours"}));
        QCOMPARE(Action("MulticolourAction")->shortcut(), QKeySequence("Ctrl+M"));
    }

    // Each pen paints its pair from a click, the right button paints 00, and a drag
    // paints every pair it passes.
    void pensAndButtonsPaintPairs()
    {
        FormsFixture forms;
        MainForm()->activateWindow();
        MulticolourView();
        QCOMPARE(Find<QGroupBox>(MainForm(), "ColorsGroupBox")->title(), QString("Colors, pen 11"));
        // No pen is chosen first: the view starts with pen 11, so the click sets both bits of pair
        // 0.
        QTest::mouseClick(Zoomed(), Qt::LeftButton, {}, PairPoint(0, 0));
        QCOMPARE(int(Row(0)), 0b11000000);
        Action("Pen01Action")->trigger();
        // The added 16 moves the click to x = 53, in the right half of pair 1 (32 to 63). Either
        // half must paint the whole pair.
        QTest::mouseClick(Zoomed(), Qt::LeftButton, {}, PairPoint(0, 1) + QPoint(16, 0));
        Action("Pen10Action")->trigger();
        QTest::mouseClick(Zoomed(), Qt::LeftButton, {}, PairPoint(0, 2));
        // The pairs now read 11 01 10 00, one for each pen used so far.
        QCOMPARE(int(Row(0)), 0b11011000);
        QCOMPARE(Find<QGroupBox>(MainForm(), "ColorsGroupBox")->title(), QString("Colors, pen 10"));
        // The pen is still 10 here, yet the right button writes 00 to pair 0 and leaves its
        // neighbours alone.
        QTest::mouseClick(Zoomed(), Qt::RightButton, {}, PairPoint(0, 0));
        QCOMPARE(int(Row(0)), 0b00011000);

        Action("Pen11Action")->trigger();
        QTest::mousePress(Zoomed(), Qt::LeftButton, {}, PairPoint(3, 0));
        // One move event jumps from pair 0 to pair 3, so 0xFF in the row shows that pairs 1 and 2
        // between them are filled in as well.
        QTest::mouseMove(Zoomed(), PairPoint(3, 3));
        QTest::mouseRelease(Zoomed(), Qt::LeftButton, {}, PairPoint(3, 3));
        QCOMPARE(int(Row(3)), 0xFF);
        // Four clicks and one drag: a stroke is a single undo step, however many pairs it paints.
        QCOMPARE(TheProject().Set().History().count(), 5);
    }

    void theShortcutsChooseThePens()
    {
        FormsFixture forms;
        MainForm()->show();
        // Shortcuts reach only an active window, so the keys have to wait until this one is.
        QVERIFY(QTest::qWaitForWindowActive(MainForm()));
        Press(QKeySequence("Ctrl+M"));
        QVERIFY(TheView().MulticolourView());
        Press(QKeySequence("Ctrl+2"));
        // Pen() gives the pair's value as a number: Ctrl+2 picks 1, which is 01, and Ctrl+1 picks
        // 0, which is 00.
        QCOMPARE(TheView().Pen(), 1);
        Press(QKeySequence("Ctrl+1"));
        QCOMPARE(TheView().Pen(), 0);
    }

    // Over one stroke a pair turns into the pen once, or the pen back into 00, however
    // often the pointer crosses it.
    void drawModeOneTogglesPairsOncePerStroke()
    {
        FormsFixture forms;
        MulticolourView();
        TheView().SetMode(ViewState::DrawMode::Invert);
        TheView().SetPen(1);
        charset::Bytes set{};
        // The pairs are 01 10 00 00: the pen's own value, another colour and the background, one
        // of each case the stroke meets.
        set[0] = 0b01100000;
        LoadIntoEditor(set);
        QTest::mousePress(Zoomed(), Qt::LeftButton, {}, PairPoint(0, 0));
        QTest::mouseMove(Zoomed(), PairPoint(0, 1));
        QTest::mouseMove(Zoomed(), PairPoint(0, 2));
        // The way back from pair 2 crosses pair 1 again, and the next move enters it once more.
        // Toggling at each crossing would spoil the result.
        QTest::mouseMove(Zoomed(), PairPoint(0, 0));
        QTest::mouseMove(Zoomed(), PairPoint(0, 1));
        QTest::mouseRelease(Zoomed(), Qt::LeftButton, {}, PairPoint(0, 1));
        // With pen 01, pair 0 held the pen and became 00, pair 1 went from 10 to 01 and pair 2
        // from 00 to 01: 00 01 01 00.
        QCOMPARE(int(Row(0)), 0b00010100);
        QCOMPARE(TheProject().Set().History().count(), 1);
    }

    void flipAndShiftsWorkOnPairs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("after");
        // The same action on the same byte in the ordinary view, where it works on single pixels.
        QTest::addColumn<int>("afterInHires");
        // Pairs 01 10 00 11.
        QTest::newRow("Flip X") << "FlipXAction" << 0b11001001 << 0b11000110;
        // The pair that falls off the left comes back on the right: 01 10 00 11 becomes 10 00 11
        // 01. By single pixels 01100011 becomes 11000110.
        QTest::newRow("Shift left") << "ShiftLeftAction" << 0b10001101 << 0b11000110;
        QTest::newRow("Shift right") << "ShiftRightAction" << 0b11011000 << 0b10110001;
    }

    void flipAndShiftsWorkOnPairs()
    {
        QFETCH(QString, action);
        QFETCH(int, after);
        QFETCH(int, afterInHires);
        FormsFixture forms;
        charset::Bytes set{};
        set[0] = 0b01100011;
        LoadIntoEditor(set);
        MulticolourView();
        Action(qPrintable(action))->trigger();
        QCOMPARE(int(Row(0)), after);
        // The undo restores 01100011, so the second run starts from the same byte, this time with
        // the multicolour view off.
        Action("UndoAction")->trigger();
        Action("MulticolourAction")->trigger();
        Action(qPrintable(action))->trigger();
        QCOMPARE(int(Row(0)), afterInHires);
    }

    void rotationsWaitForTheHiresView()
    {
        FormsFixture forms;
        MulticolourView();
        QVERIFY(!Action("RotateLeftAction")->isEnabled());
        QVERIFY(!Action("RotateRightAction")->isEnabled());
        // Both actions must come back as soon as the view is switched off.
        Action("MulticolourAction")->trigger();
        QVERIFY(Action("RotateLeftAction")->isEnabled());
        QVERIFY(Action("RotateRightAction")->isEnabled());
    }

    // The pictures show pairs in background, multicolour 1 and 2 and ink; the colours
    // come from the panels' dialog.
    void picturesShowTheFourColours()
    {
        FormsFixture forms;
        charset::Bytes set{};
        // The pairs 00 01 10 11 use each of the four colours once, in the order of `expected`.
        set[0] = 0b00011011;
        LoadIntoEditor(set);
        MulticolourView();
        // One answer for each dialog, used in the order in which the two actions are triggered.
        forms.dialogs.colorAnswers = {Hex(0x112233), Hex(0x445566)};
        Action("Multicolour1ColorAction")->trigger();
        Action("Multicolour2ColorAction")->trigger();
        QCOMPARE(TheView().Multicolour1(), Hex(0x112233));
        QCOMPARE(TheView().Multicolour2(), Hex(0x445566));
        const Canvas& zoomed = std::as_const(*Find<Picture>(MainForm(), "ZoomedImage")).canvas();
        const Canvas& sheet = std::as_const(*Find<Picture>(MainForm(), "ChrsetImage")).canvas();
        const TColor expected[] = {clWhite, Hex(0x112233), Hex(0x445566), clBlack};
        for (int pair = 0; pair < 4; ++pair) {
            // In the zoomed view x + 20 lies in the right half of a pair 32 wide. In the sheet a
            // pair is 4 wide, and + 3 is its last column. A view drawn by single pixels would
            // differ there for 01 and 10.
            QCOMPARE(zoomed.Pixel(32 * pair + 20, 5), expected[pair]);
            QCOMPARE(sheet.Pixel(4 * pair + 3, 0), expected[pair]);
        }
    }

    void switchingTheViewChangesNoByteAndNoHistory()
    {
        FormsFixture forms;
        charset::Bytes set{};
        // The product wraps at 256 (i = 24 gives 264, stored as 8). As 11 is odd, any 256 bytes in
        // a row hold every value, so every kind of pair occurs.
        for (std::size_t i = 0; i < set.size(); ++i)
            set[i] = std::uint8_t(i * 11);
        LoadIntoEditor(set);
        // Read after loading, so the test asks only whether the switches alter the flag, whatever
        // loading did to it.
        const bool modified = TheProject().Set().IsModified();
        Action("MulticolourAction")->trigger();
        Action("MulticolourAction")->trigger();
        // Three switches go on, off and on again, so both directions are covered and the checks
        // run with the view on.
        Action("MulticolourAction")->trigger();
        QVERIFY(TheProject().Set().Bytes() == set);
        QCOMPARE(TheProject().Set().History().count(), 0);
        QCOMPARE(TheProject().Set().IsModified(), modified);
    }
};

QTEST_MAIN(MulticolourViewTest)
#include "MulticolourViewTest.moc"
