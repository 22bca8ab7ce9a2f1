// Drawing with the mouse in the zoomed view, picking characters on the sheet, and the
// whole-character commands of the Image menu and the clear button.
#include "Forms.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <utility>

namespace {

// Title of the main window for a set without a file. Tests compare the whole title, and append "
// *" where the set counts as modified.
const QString UntitledTitle = "Mosaikon V2.0 - Untitled";

// A click at an exact point; QTest takes (0, 0) for "the middle of the widget", so
// that point goes as the same press and release built by hand.
void ClickAt(QWidget* widget, Qt::MouseButton button, QPoint point)
{
    // QPoint::isNull is true for (0, 0) alone, so negative points and points beyond the widget
    // still take the QTest path.
    if (!point.isNull()) {
        QTest::mouseClick(widget, button, {}, point);
        return;
    }
    const QPointF global = widget->mapToGlobal(QPointF(point));
    QMouseEvent press(QEvent::MouseButtonPress, point, global, button, button, Qt::NoModifier);
    // The release names the button that went up, while its set of held buttons is already empty;
    // the press above carries the button in both places. With the button still listed here, the
    // release would describe a drag in progress.
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, button, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so whatever the click changes can be compared as soon as ClickAt
    // returns.
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Takes the row first, whereas QPoint takes x first. A character pixel covers a 16 x 16 block, and
// the 5 lands inside it: row 3, column 7 gives x = 16 * 7 + 5 = 117 and y = 53. The result is
// never (0, 0), so it can go straight to QTest.
QPoint ZoomedPoint(int row, int column) { return {16 * column + 5, 16 * row + 5}; }

// Top-left corner of character pixel (column, row) on the sheet.
TColor SheetPixel(int character, int row, int column)
{
    // The sheet holds 16 characters in a row, each 16 x 16 with every character pixel doubled.
    // Character 65 starts at x = 65 % 16 * 16 = 16 and y = 65 / 16 * 16 = 64. as_const makes the
    // const canvas() the one called, as this only reads.
    return std::as_const(*Find<Picture>(MainForm(), "ChrsetImage"))
        .canvas()
        .Pixel((character % 16) * 16 + 2 * column, (character / 16) * 16 + 2 * row);
}

// One letter per gesture on pixel (0, 0): L, R, M click a button; D is the second
// click of a left double-click, which Qt delivers as a double-click event.
void Gesture(const QString& letters)
{
    QWidget* view = Find(MainForm(), "ZoomedImage");
    const QPoint at = ZoomedPoint(0, 0);
    for (const QChar letter : letters) {
        switch (letter.toLatin1()) {
        case 'L': QTest::mouseClick(view, Qt::LeftButton, {}, at); break;
        case 'R': QTest::mouseClick(view, Qt::RightButton, {}, at); break;
        case 'M': QTest::mouseClick(view, Qt::MiddleButton, {}, at); break;
        case 'D':
            QTest::mouseDClick(view, Qt::LeftButton, {}, at);
            // An explicit release ends the gesture with no button held, so the next letter starts
            // a stroke of its own.
            QTest::mouseRelease(view, Qt::LeftButton, {}, at);
            break;
        // QFAIL returns from this helper, not from the test slot that called it; the slot runs on
        // with the failure already recorded.
        default: QFAIL("unknown gesture letter");
        }
    }
}

// Takes canvas coordinates, not a row and column: the block of character row r starts at y = 16 *
// r.
TColor ZoomedPixel(int x, int y)
{
    return std::as_const(*Find<Picture>(MainForm(), "ZoomedImage")).canvas().Pixel(x, y);
}

QByteArray CharacterBytes(int character) { return SetBytes().mid(8 * character, 8); }

// Reads the selected character through the view, where CharacterBytes reads the set itself.
// Comparing both with one expected value shows that the view and the document agree. QByteArray
// copies the eight bytes, so the result outlives `rows`.
QByteArray EditCharBytes()
{
    const charset::Rows rows = TheView().SelectedRows();
    return QByteArray(reinterpret_cast<const char*>(rows.data()), 8);
}

// Replaces rows from the character's top in a copy of the set, then loads the whole copy. Fewer
// than eight bytes leave the lower rows as they were, which pressesDrawByMode uses to set row 0
// alone; more than eight would run into the next character.
void SetCharacter(int character, const QByteArray& rows)
{
    charset::Bytes bytes = TheProject().Set().Bytes();
    std::copy(rows.begin(), rows.end(), bytes.begin() + 8 * character);
    LoadIntoEditor(bytes);
}

// The options dialog's draw modes: 0 draws with the button pressed, 1 inverts.
void SetDrawMode(int mode) { TheView().SetMode(mode == 1 ? ViewState::DrawMode::Invert : ViewState::DrawMode::Draw); }

// The index counts bytes, not characters: row r of character c is at 8 * c + r, so character 65
// starts at 520.
std::uint8_t SetByte(int index) { return TheProject().Set().Bytes()[std::size_t(index)]; }

void RunCommand(const QString& command)
{
    // The clear command is a button and needs a click; the other commands are actions, found by
    // object name and triggered without opening a menu.
    if (command == "ClearSpeedButton") {
        QTest::mouseClick(Find(MainForm(), "ClearSpeedButton"), Qt::LeftButton);
        return;
    }
    QAction* action = MainForm()->findChild<QAction*>(command);
    QVERIFY2(action, qPrintable(command));
    action->trigger();
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Each test body builds its own FormsFixture before it touches a form, the
// view or the project.
class EditingTest : public QObject {
    Q_OBJECT

private slots:
    // `before` and `after` are row 0 of the character, and every gesture hits its leftmost pixel,
    // bit 0x80. The bit 0x01 set in some rows shows that the other end of the row is left alone.
    void pressesDrawByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<int>("after");
        QTest::newRow("mode 0, left sets") << 0 << 0x00 << "L" << 0x80;
        QTest::newRow("mode 0, right clears") << 0 << 0xFF << "R" << 0x7F;
        QTest::newRow("mode 0, left then right") << 0 << 0x00 << "LR" << 0x00;
        QTest::newRow("mode 0, two lefts stay set") << 0 << 0x00 << "LL" << 0x80;
        QTest::newRow("mode 0, left on a set pixel") << 0 << 0x80 << "L" << 0x80;
        QTest::newRow("mode 0, middle changes nothing") << 0 << 0x81 << "M" << 0x81;
        QTest::newRow("mode 1, left inverts a clear pixel") << 1 << 0x01 << "L" << 0x81;
        QTest::newRow("mode 1, left inverts a set pixel") << 1 << 0x81 << "L" << 0x01;
        // The click and the double-click each invert once: 0x00 becomes 0x80, then 0x00 again. A
        // double-click that was ignored would leave 0x80.
        QTest::newRow("mode 1, double-click restores") << 1 << 0x00 << "LD" << 0x00;
        QTest::newRow("mode 1, right changes nothing") << 1 << 0x80 << "R" << 0x80;
        QTest::newRow("mode 1, middle changes nothing") << 1 << 0x00 << "M" << 0x00;
    }

    void pressesDrawByMode()
    {
        QFETCH(int, mode);
        QFETCH(int, before);
        QFETCH(QString, gestures);
        QFETCH(int, after);
        FormsFixture forms;
        const int character = 65;
        SetCharacter(character, QByteArray(1, static_cast<char>(before)));
        // The zoomed view edits the selected character, so 65 has to be picked before the gesture.
        PickOnSheet(character);
        SetDrawMode(mode);

        Gesture(gestures);

        QCOMPARE(int(TheView().SelectedRows()[0]), after);
        QCOMPARE(int(SetByte(8 * character)), after);
        const TColor expected = (after & 0x80) ? clBlack : clWhite;
        QCOMPARE(ZoomedPixel(0, 0), expected);
        QCOMPARE(SheetPixel(character, 0, 0), expected);
        // The mark is expected even in rows whose byte ends as it began, such as a middle click,
        // so it does not tell whether the gesture changed anything.
        QVERIFY(TheProject().Set().IsModified());
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle + " *");
    }

    void pressPicksRowAndColumn_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("mask");
        QTest::newRow("top left") << QPoint(0, 0) << 0 << 0x80;
        QTest::newRow("bottom right corner") << QPoint(127, 127) << 7 << 0x01;
        // x = 15 is still in column 0 and y = 16 is already in row 1, so exchanging the axes or
        // rounding the division would pick another pixel.
        QTest::newRow("last column of a block, next row") << QPoint(15, 16) << 1 << 0x80;
        QTest::newRow("first column of the second block") << QPoint(16, 15) << 0 << 0x40;
    }

    void pressPicksRowAndColumn()
    {
        QFETCH(QPoint, press);
        QFETCH(int, row);
        QFETCH(int, mask);
        FormsFixture forms;
        ClickAt(Find(MainForm(), "ZoomedImage"), Qt::LeftButton, press);
        QByteArray expected(8, '\0');
        expected[row] = static_cast<char>(mask);
        QCOMPARE(CharacterBytes(0), expected);
        // Turns the mask back into a column, counted from the left where bit 7 is: 0x40 has six
        // trailing zeros, so the column is 7 - 6 = 1.
        const int column = 7 - qCountTrailingZeroBits(static_cast<quint32>(mask));
        QCOMPARE(SheetPixel(0, row, column), clBlack);
    }

    void fastDiagonalDragPaintsWithoutGaps()
    {
        FormsFixture forms;
        QWidget* view = Find(MainForm(), "ZoomedImage");
        // Two reports for the whole diagonal: the pixels between come from the line.
        QTest::mousePress(view, Qt::LeftButton, {}, ZoomedPoint(0, 0));
        QTest::mouseMove(view, ZoomedPoint(3, 3));
        QTest::mouseMove(view, ZoomedPoint(7, 7));
        // Row r holds 0x80 >> r, one pixel per row down the diagonal. The same bytes are expected
        // again after the release, which must add nothing.
        QCOMPARE(CharacterBytes(0), QByteArray::fromHex("8040201008040201"));
        // The sheet follows while the button is still held.
        QCOMPARE(SheetPixel(0, 5, 5), clBlack);
        QTest::mouseRelease(view, Qt::LeftButton, {}, ZoomedPoint(7, 7));
        QCOMPARE(CharacterBytes(0), QByteArray::fromHex("8040201008040201"));
    }

    void dragFollowsTheButtonPressedAndTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray checker = QByteArray::fromHex("AA55AA55AA55AA55");
        // The drag goes along row 0 to the right end, back to column 2, and down to row 1.
        QTest::newRow("mode 0, right clears")
            << 0 << Qt::RightButton << QByteArray(8, '\xFF') << QByteArray::fromHex("00DFFFFFFFFFFFFF");
        QTest::newRow("mode 0, middle paints nothing") << 0 << Qt::MiddleButton << checker << checker;
        // The stroke passes columns 2 to 7 of row 0 twice, yet each pixel inverts once: AA becomes
        // 55. Row 1 is touched at column 2 alone, so 55 ^ 20 gives 75. Inverting again on the way
        // back would restore part of row 0.
        QTest::newRow("mode 1, each pixel inverted once")
            << 1 << Qt::LeftButton << checker << QByteArray::fromHex("5575AA55AA55AA55");
        QTest::newRow("mode 1, right paints nothing") << 1 << Qt::RightButton << checker << checker;
    }

    void dragFollowsTheButtonPressedAndTheMode()
    {
        QFETCH(int, mode);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        FormsFixture forms;
        SetCharacter(0, before);
        SetDrawMode(mode);
        QWidget* view = Find(MainForm(), "ZoomedImage");
        QTest::mousePress(view, button, {}, ZoomedPoint(0, 0));
        QTest::mouseMove(view, ZoomedPoint(0, 7));
        QTest::mouseMove(view, ZoomedPoint(0, 2));
        QTest::mouseMove(view, ZoomedPoint(1, 2));
        QTest::mouseRelease(view, button, {}, ZoomedPoint(1, 2));
        QCOMPARE(CharacterBytes(0).toHex(), after.toHex());
        QCOMPARE(EditCharBytes().toHex(), after.toHex());
    }

    void dragLeavingTheViewPaintsOnlyInsideIt()
    {
        FormsFixture forms;
        FillSetWithPattern();
        SetCharacter(17, QByteArray(8, '\0'));
        PickOnSheet(17);
        // A copy, since the live set changes during the stroke; `after` below can be a reference
        // because it is taken once the stroke is over.
        const charset::Bytes before = TheProject().Set().Bytes();
        QWidget* view = Find(MainForm(), "ZoomedImage");
        QTest::mousePress(view, Qt::LeftButton, {}, ZoomedPoint(6, 1));
        QTest::mouseMove(view, QPoint(-40, 6 * 16 + 5));
        // From x = -40 to x = 200 the line crosses all eight columns of row 6, so the row fills to
        // FF although neither end lies in the view.
        QTest::mouseMove(view, QPoint(200, 6 * 16 + 5));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 6 * 16 + 5));
        QCOMPARE(CharacterBytes(17), QByteArray::fromHex("000000000000FF00"));
        const charset::Bytes& after = TheProject().Set().Bytes();
        // Character 17 occupies bytes 136 to 143. Everything before and after must be untouched,
        // so points outside the view may not spill into neighbouring characters.
        QVERIFY(std::equal(after.begin(), after.begin() + 8 * 17, before.begin()));
        QVERIFY(std::equal(after.begin() + 8 * 18, after.end(), before.begin() + 8 * 18));
    }

    void oneUndoTakesTheWholeStroke()
    {
        FormsFixture forms;
        QWidget* view = Find(MainForm(), "ZoomedImage");
        QTest::mouseClick(view, Qt::LeftButton, {}, ZoomedPoint(0, 7));
        QTest::mousePress(view, Qt::LeftButton, {}, ZoomedPoint(7, 0));
        QTest::mouseMove(view, ZoomedPoint(7, 7));
        QTest::mouseRelease(view, Qt::LeftButton, {}, ZoomedPoint(7, 7));
        QCOMPARE(CharacterBytes(0), QByteArray::fromHex("01000000000000FF"));
        // The first undo takes back all of row 7 but keeps the earlier click, 01 in row 0; the
        // second takes the click.
        ActionOf(MainForm(), "UndoAction")->trigger();
        QCOMPARE(CharacterBytes(0), QByteArray::fromHex("0100000000000000"));
        ActionOf(MainForm(), "UndoAction")->trigger();
        QCOMPARE(CharacterBytes(0), QByteArray(8, '\0'));
    }

    void pressReportedOffTheViewChangesNothing_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::newRow("right of it") << QPoint(128, 10);
        QTest::newRow("below it") << QPoint(10, 128);
        QTest::newRow("left of it") << QPoint(-1, 10);
        QTest::newRow("above it, far") << QPoint(40, -200);
    }

    void pressReportedOffTheViewChangesNothing()
    {
        QFETCH(QPoint, press);
        FormsFixture forms;
        FillSetWithPattern();
        PickOnSheet(0);
        const charset::Bytes before = TheProject().Set().Bytes();
        const charset::Rows editBefore = TheView().SelectedRows();
        // Qt reports a second button to the widget that holds the capture, wherever
        // the pointer is.
        QWidget* view = Find(MainForm(), "ZoomedImage");
        // The left button stays down while the right one is pressed and released outside, and is
        // then released outside too. The one change expected is the pixel of this first press.
        QTest::mousePress(view, Qt::LeftButton, {}, ZoomedPoint(0, 0));
        QTest::mousePress(view, Qt::RightButton, {}, press);
        QTest::mouseRelease(view, Qt::RightButton, {}, press);
        QTest::mouseRelease(view, Qt::LeftButton, {}, press);
        charset::Bytes expected = before;
        expected[0] |= 0x80;
        QVERIFY(TheProject().Set().Bytes() == expected);
        QCOMPARE(int(TheView().SelectedRows()[0]), editBefore[0] | 0x80);
    }

    void sheetPressPicksCharacter_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("character");
        QTest::newRow("(0,0)") << QPoint(0, 0) << Qt::LeftButton << 0;
        QTest::newRow("(16,0)") << QPoint(16, 0) << Qt::LeftButton << 1;
        QTest::newRow("(0,16)") << QPoint(0, 16) << Qt::LeftButton << 16;
        QTest::newRow("(250,20) right button") << QPoint(250, 20) << Qt::RightButton << 31;
        QTest::newRow("(255,255) middle button") << QPoint(255, 255) << Qt::MiddleButton << 255;
        // The character is 16 * row + column, with divisions rounded down and the sum wrapped to
        // 0-255. Here the column is -1, giving 255; at (-1, -1) it is -16 - 1 = -17, giving 239.
        // Truncating division would turn both into 0.
        QTest::newRow("just left of the sheet wraps back") << QPoint(-1, 0) << Qt::LeftButton << 255;
        QTest::newRow("above and left of the sheet") << QPoint(-1, -1) << Qt::LeftButton << 239;
        QTest::newRow("right of the sheet") << QPoint(256, 0) << Qt::LeftButton << 16;
        QTest::newRow("below the sheet") << QPoint(0, 256) << Qt::LeftButton << 0;
    }

    void sheetPressPicksCharacter()
    {
        QFETCH(QPoint, press);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, character);
        FormsFixture forms;
        FillSetWithPattern();

        ClickAt(Find(MainForm(), "ChrsetImage"), button, press);

        QCOMPARE(TheView().Selected(), character);
        QCOMPARE(Find<QLabel>(MainForm(), "EditedLabel")->text(), QString::number(character));
        QCOMPARE(EditCharBytes(), CharacterBytes(character));
        const bool topLeftInk = SetByte(8 * character) & 0x80;
        QCOMPARE(ZoomedPixel(0, 0), topLeftInk ? clBlack : clWhite);
        // Picking is a matter of the view, so it must neither mark the set as modified nor change
        // the title.
        QVERIFY(!TheProject().Set().IsModified());
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle);
    }

    void pickingKeepsUnsavedWork()
    {
        FormsFixture forms;
        Gesture("L");
        PickOnSheet(200);
        QCOMPARE(TheView().Selected(), 200);
        QVERIFY(TheProject().Set().IsModified());
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle + " *");
        QCOMPARE(int(SetByte(0)), 0x80);
    }

    void commandsChangeOnlyTheSelectedCharacter_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray letterF = QByteArray::fromHex("FC8080F880808000");
        QTest::newRow("Inverse image") << "InverseAction" << letterF << QByteArray::fromHex("037F7F077F7F7FFF");
        QTest::newRow("Flip X") << "FlipXAction" << letterF << QByteArray::fromHex("3F01011F01010100");
        QTest::newRow("Flip Y") << "FlipYAction" << letterF << QByteArray::fromHex("00808080F88080FC");
        QTest::newRow("Shift Up") << "ShiftUpAction" << letterF << QByteArray::fromHex("8080F880808000FC");
        QTest::newRow("Shift Down") << "ShiftDownAction" << letterF << QByteArray::fromHex("00FC8080F8808080");
        // Shifts wrap round: FC moved left is F8, and the bit pushed out returns on the right as
        // F9. Up and down carry a whole row to the other end in the same way.
        QTest::newRow("Shift Left") << "ShiftLeftAction" << letterF << QByteArray::fromHex("F90101F101010100");
        QTest::newRow("Shift Right") << "ShiftRightAction" << letterF << QByteArray::fromHex("7E40407C40404000");
        // The F's stem, column 0 of rows 0 to 6, becomes the bottom row FE when turned left and
        // the top row 7F when turned right.
        QTest::newRow("Rotate Left") << "RotateLeftAction" << letterF << QByteArray::fromHex("00008090909090FE");
        QTest::newRow("Rotate Right") << "RotateRightAction" << letterF << QByteArray::fromHex("7F09090909010000");
        QTest::newRow("Clear button") << "ClearSpeedButton" << letterF << QByteArray(8, '\0');
        QTest::newRow("Clear of an empty character")
            << "ClearSpeedButton" << QByteArray(8, '\0') << QByteArray(8, '\0');
        QTest::newRow("Flip X of a symmetric character")
            << "FlipXAction" << QByteArray::fromHex("8142241818244281") << QByteArray::fromHex("8142241818244281");
        QTest::newRow("Shift Left of all ink") << "ShiftLeftAction" << QByteArray(8, '\xFF') << QByteArray(8, '\xFF');
    }

    void commandsChangeOnlyTheSelectedCharacter()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        FormsFixture forms;
        FillSetWithPattern();
        // The last character of the set, so all the others are the 2040 bytes before it, compared
        // below.
        SetCharacter(255, before);
        PickOnSheet(255);
        const charset::Bytes setBefore = TheProject().Set().Bytes();

        RunCommand(command);

        QCOMPARE(CharacterBytes(255), after);
        QCOMPARE(EditCharBytes(), after);
        QVERIFY(std::equal(setBefore.begin(), setBefore.begin() + 2040, TheProject().Set().Bytes().begin()));
        QCOMPARE(TheView().Selected(), 255);
        QCOMPARE(Find<QLabel>(MainForm(), "EditedLabel")->text(), QString("255"));
        for (int row = 0; row < 8; ++row) {
            const TColor expected = (static_cast<std::uint8_t>(after[row]) & 0x80) ? clBlack : clWhite;
            QCOMPARE(ZoomedPixel(0, 16 * row), expected);
            QCOMPARE(SheetPixel(255, row, 0), expected);
        }
        QVERIFY(TheProject().Set().IsModified());
        QCOMPARE(MainForm()->windowTitle(), UntitledTitle + " *");
    }

    void shortcutsRunTheirCommands_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("Ctrl+I") << QKeySequence("Ctrl+I") << QByteArray::fromHex("037F7F077F7F7FFF");
        QTest::newRow("Ctrl+X") << QKeySequence("Ctrl+X") << QByteArray::fromHex("3F01011F01010100");
        QTest::newRow("Ctrl+Y") << QKeySequence("Ctrl+Y") << QByteArray::fromHex("00808080F88080FC");
    }

    void shortcutsRunTheirCommands()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QByteArray, after);
        FormsFixture forms;
        // Key shortcuts reach only an active window, so the test waits for that before sending
        // keys.
        QVERIFY(QTest::qWaitForWindowActive(MainForm()));
        SetCharacter(0, QByteArray::fromHex("FC8080F880808000"));
        QTest::keySequence(MainForm(), keys);
        QCOMPARE(CharacterBytes(0), after);
    }
};

QTEST_MAIN(EditingTest)
#include "EditingTest.moc"
