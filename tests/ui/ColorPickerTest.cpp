// The colour picker: which index and colour each way of closing hands back, where the
// keyboard focus sits at each showing, and that a swatch's tag alone names its colour.
#include "Colors.h"
#include "Forms.h"
#include "core/machine/Palette.h"
#include "dialogs/ColorForm.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Gives null when no swatch has that name, so a caller with a doubtful index must check the
// result.
ColorPanel* SwatchOf(const TColorForm& picker, int index)
{
    return picker.findChild<ColorPanel*>(QString("Swatch%1").arg(index));
}

ColorPanel* SelectedColorPanel(const TColorForm& picker) { return Find<ColorPanel>(&picker, "SelectedColorPanel"); }

// The swatches in the order they were made, which is the order the keyboard visits them.
QList<ColorPanel*> SwatchesInCreationOrder(const TColorForm& picker)
{
    QList<ColorPanel*> swatches;
    // Qt keeps children in the order they were added, as long as none is raised or lowered. The
    // name prefix leaves out the buttons and the selected colour's panel.
    for (QObject* child : picker.children())
        if (child->objectName().startsWith("Swatch"))
            swatches << qobject_cast<ColorPanel*>(child);
    return swatches;
}

// Sends the key to whatever has the focus instead of a named button, so the result of Enter shows
// where the focus is. The picker must be active, or there is no focused widget.
void KeyToFocus(Qt::Key key)
{
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, key);
}

// Clicks the swatch whose top-left corner is at `position` in the dialog.
void ClickSwatchAt(const TColorForm& picker, const QPoint& position)
{
    // Finds the swatch by place alone, so the index handed back tests the layout. The picker has
    // to be visible, because childAt skips hidden widgets.
    auto* swatch = qobject_cast<ColorPanel*>(picker.childAt(position));
    QVERIFY(swatch);
    // Insists on the exact corner; a point merely inside a swatch would let a shifted grid pass.
    QCOMPARE(swatch->geometry(), QRect(position, QSize(20, 20)));
    QTest::mouseClick(swatch, Qt::LeftButton);
}

// One user step in the picker: "swatch N", "at X,Y", "ok", "cancel", "esc", "enter",
// "tab" or "close box".
void Perform(TColorForm& picker, const QString& step)
{
    if (step.startsWith("at ")) {
        // "at 224,24" loses its three-letter prefix and splits into x = 224 and y = 24.
        const QStringList xy = step.mid(3).split(',');
        ClickSwatchAt(picker, QPoint(xy[0].toInt(), xy[1].toInt()));
    } else if (step.startsWith("swatch ")) {
        ColorPanel* swatch = SwatchOf(picker, step.mid(7).toInt());
        QVERIFY(swatch);
        QTest::mouseClick(swatch, Qt::LeftButton);
    } else if (step == "ok") {
        QTest::mouseClick(Find(&picker, "OkButton"), Qt::LeftButton);
    } else if (step == "cancel") {
        QTest::mouseClick(Find(&picker, "CancelButton"), Qt::LeftButton);
    } else if (step == "esc") {
        KeyToFocus(Qt::Key_Escape);
    } else if (step == "enter") {
        KeyToFocus(Qt::Key_Return);
    } else if (step == "tab") {
        KeyToFocus(Qt::Key_Tab);
    } else if (step == "close box") {
        // What the title bar's close box does: the window system asks the window to close.
        picker.windowHandle()->close();
    } else {
        // A mistyped step fails the test instead of silently doing nothing.
        QFAIL(qPrintable("unknown step " + step));
    }
}

// Opens the picker on `entryIndex`, marking `marks`, as the designer does and performs
// `steps` once it is active; the steps are expected to close it. `picked` is the index
// handed back, -1 when cancelled.
void RunPicker(TColorForm& picker, int entryIndex, const QStringList& steps, int& picked,
               const PaletteMarks& marks = {})
{
    bool stayedOpen = false;
    // Pick does not return until the picker closes, so the steps are queued beforehand and run
    // from the event loop while it is open.
    QTimer::singleShot(0, &picker, [&] {
        // A failing QTRY_COMPARE returns from the function around it. The inner lambda confines
        // that return, so the lines below still run and the picker is hidden.
        [&] {
            QTRY_COMPARE(QApplication::activeWindow(), &picker);
            for (const QString& step : steps)
                Perform(picker, step);
        }();
        // Visibility is read before hiding, since the hide would cover up steps that failed to
        // close the picker. Hiding without a condition keeps a failed test from hanging in Pick.
        stayedOpen = picker.isVisible();
        picker.hide();
    });
    picked = picker.Pick(entryIndex, marks).value_or(-1);
    QVERIFY2(!stayedOpen, "the steps left the picker open");
}

// The colour a swatch is drawn in at `point`.
TColor DrawnAt(ColorPanel* swatch, const QPoint& point)
{
    // Renders the swatch afresh, so the result includes a mark painted over its colour, which
    // Color() would not show.
    const QRgb pixel = swatch->grab().toImage().pixel(point);
    return RGB(std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel)));
}

}  // namespace

// Most tests drive a real picker through RunPicker, with the steps written as strings in the data
// rows. The last two only inspect a picker that was never shown.
class ColorPickerTest : public QObject {
    Q_OBJECT

private slots:
    void closingHandsBackTheChoice_data()
    {
        QTest::addColumn<int>("entryIndex");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<TColor>("expectedColor");

        // Fills the colour column of cancelled rows, where the test skips the colour checks.
        const TColor unused = 0;
        QTest::newRow("Ok at once keeps the entry") << 113 << QStringList{"ok"} << 113 << Hex(0xFCFCFC);
        QTest::newRow("the last click counts")
            << 0 << QStringList{"swatch 5", "swatch 40", "ok"} << 40 << Hex(0x844804);
        QTest::newRow("click then Cancel") << 0 << QStringList{"swatch 40", "cancel"} << -1 << unused;
        QTest::newRow("click then Esc") << 0 << QStringList{"swatch 40", "esc"} << -1 << unused;
        // The close box accepts the current choice, unlike Esc, which drops it.
        QTest::newRow("close box keeps the click") << 0 << QStringList{"swatch 77", "close box"} << 77 << Hex(0x5470AC);
        QTest::newRow("close box at once keeps the entry") << 40 << QStringList{"close box"} << 40 << Hex(0x844804);
        // The focus starts on Cancel, and clicking a swatch does not move it, so Enter cancels
        // despite the click.
        QTest::newRow("Enter at the first showing is Cancel") << 0 << QStringList{"swatch 40", "enter"} << -1 << unused;
        QTest::newRow("Tab leads from Cancel to Ok")
            << 0 << QStringList{"swatch 9", "tab", "enter"} << 9 << Hex(0x281400);
        // 6, 13 and 14 share one colour, so the index has to come from the swatch clicked and not
        // from a search by colour.
        QTest::newRow("13 although 6 and 14 look alike") << 0 << QStringList{"swatch 13", "ok"} << 13 << Hex(0x000040);
        QTest::newRow("1 although it is black like 0") << 0 << QStringList{"swatch 1", "ok"} << 1 << Hex(0x000000);
        // 200 is 128 + 72: the index comes back whole with its top bit, while the colour shown is
        // that of 72.
        QTest::newRow("flash bit shows the colour without it") << 200 << QStringList{"ok"} << 200 << Hex(0xB47008);
    }

    void closingHandsBackTheChoice()
    {
        QFETCH(int, entryIndex);
        QFETCH(QStringList, steps);
        QFETCH(int, expectedIndex);
        QFETCH(TColor, expectedColor);
        FormsFixture forms;
        TColorForm picker(nullptr);
        int picked = 0;
        RunPicker(picker, entryIndex, steps, picked);
        QCOMPARE(picked, expectedIndex);
        if (expectedIndex != -1) {
            QCOMPARE(palette::PaletteColor(picked), expectedColor);
            // The picker object outlives its closing, so the panel can still be read here.
            QCOMPARE(SelectedColorPanel(picker)->Color(), expectedColor);
        }
    }

    void focusComesBackAtTheNextShowing_data()
    {
        QTest::addColumn<QStringList>("firstSteps");
        QTest::addColumn<int>("secondEntry");
        QTest::addColumn<QStringList>("secondSteps");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<TColor>("expectedColor");

        // Clicking Ok leaves the focus there, so Enter now accepts, where at a first showing it
        // would cancel.
        QTest::newRow("after a click on Ok, Enter is Ok")
            << QStringList{"ok"} << 0 << QStringList{"swatch 9", "enter"} << 9 << Hex(0x281400);
        QTest::newRow("after a click on Cancel, Enter is Cancel")
            << QStringList{"cancel"} << 0 << QStringList{"swatch 9", "enter"} << -1 << TColor{0};
        // The second showing starts from its own entry 40; a leftover 77 would come back through
        // Ok.
        QTest::newRow("a cancelled click is forgotten")
            << QStringList{"swatch 77", "cancel"} << 40 << QStringList{"ok"} << 40 << Hex(0x844804);
    }

    void focusComesBackAtTheNextShowing()
    {
        QFETCH(QStringList, firstSteps);
        QFETCH(int, secondEntry);
        QFETCH(QStringList, secondSteps);
        QFETCH(int, expectedIndex);
        QFETCH(TColor, expectedColor);
        FormsFixture forms;
        // Both runs share this one picker, because the focus being tested is kept between showings
        // of the same object.
        TColorForm picker(nullptr);
        int picked = 0;
        RunPicker(picker, 0, firstSteps, picked);
        // Overwrites the first run's result; only the second is checked.
        RunPicker(picker, secondEntry, secondSteps, picked);
        QCOMPARE(picked, expectedIndex);
        if (expectedIndex != -1)
            QCOMPARE(palette::PaletteColor(picked), expectedColor);
    }

    void swatchAtAPositionReturnsItsIndex_data()
    {
        // Swatches lie 24 pixels apart from (8, 24), sixteen to a row. The last one, at (368,
        // 192), is column 15 of row 7, so 7 * 16 + 15 = 127.
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("expectedIndex");
        QTest::newRow("first") << QPoint(8, 24) << 0;
        QTest::newRow("end of the first row") << QPoint(368, 24) << 15;
        QTest::newRow("start of the second row") << QPoint(8, 48) << 16;
        QTest::newRow("tenth of the first row") << QPoint(224, 24) << 9;
        QTest::newRow("last") << QPoint(368, 192) << 127;
    }

    void swatchAtAPositionReturnsItsIndex()
    {
        QFETCH(QPoint, position);
        QFETCH(int, expectedIndex);
        FormsFixture forms;
        TColorForm picker(nullptr);
        int picked = 0;
        RunPicker(picker, 0, {QString("at %1,%2").arg(position.x()).arg(position.y()), "ok"}, picked);
        QCOMPARE(picked, expectedIndex);
        QCOMPARE(SelectedColorPanel(picker)->Color(), palette::PaletteColor(expectedIndex));
    }

    // The colours a pick names carry a small square in the middle of their swatch, white
    // on a dark colour and black on a light one, and can still be picked; the next pick
    // marks only its own.
    void marksTheColoursItIsGiven()
    {
        FormsFixture forms;
        TColorForm picker(nullptr);
        PaletteMarks marks;
        // One dark and one light colour, to see the mark in both white and black.
        marks.set(9).set(121);
        int picked = 0;
        RunPicker(picker, 0, {"swatch 9", "ok"}, picked, marks);
        QCOMPARE(picked, 9);
        ColorPanel* dark = SwatchOf(picker, 9);
        ColorPanel* light = SwatchOf(picker, 121);
        ColorPanel* unmarked = SwatchOf(picker, 40);
        const QPoint middle(10, 10);
        QCOMPARE(DrawnAt(dark, middle), clWhite);
        // (7, 7) and (12, 12) lie just outside the mark, so a square centred in the 20-pixel
        // swatch can cover at most pixels 8 to 11.
        QCOMPARE(DrawnAt(dark, {7, 7}), palette::PaletteColor(9));
        QCOMPARE(DrawnAt(dark, {12, 12}), palette::PaletteColor(9));
        QCOMPARE(DrawnAt(light, middle), clBlack);
        QCOMPARE(DrawnAt(unmarked, middle), palette::PaletteColor(40));
        // Marking must not move or resize the swatch: 8 + 9 * 24 = 224.
        QCOMPARE(dark->geometry(), QRect(224, 24, 20, 20));
        QCOMPARE(SelectedColorPanel(picker)->Color(), palette::PaletteColor(9));

        // No marks are passed, so the default empty set has to clear those of the first pick from
        // the same swatches.
        RunPicker(picker, 0, {"ok"}, picked);
        QCOMPARE(DrawnAt(dark, middle), palette::PaletteColor(9));
        QCOMPARE(DrawnAt(light, middle), palette::PaletteColor(121));
    }

    void swatchesAreMadeInTheirOldOrder()
    {
        FormsFixture forms;
        const TColorForm picker(nullptr);
        const QList<ColorPanel*> swatches = SwatchesInCreationOrder(picker);
        // Has to come first: a failure here ends the test before tagOf can index past the end of
        // the list.
        QCOMPARE(swatches.size(), 128);
        // The tag of the swatch made `number`th, counting from 1.
        const auto tagOf = [&](int number) { return swatches[number - 1]->Tag(); };
        QCOMPARE(tagOf(1), 0);
        QCOMPARE(tagOf(9), 8);
        // In the first row the swatch with tag 15 is made tenth, ahead of 9 to 14, which follow as
        // 11th to 16th. From the 17th on, the checks expect the tag to be one less than the number
        // again.
        QCOMPARE(tagOf(10), 15);
        QCOMPARE(tagOf(11), 9);
        QCOMPARE(tagOf(16), 14);
        QCOMPARE(tagOf(17), 16);
        QCOMPARE(tagOf(128), 127);
    }

    void layoutMatchesTheFormTable()
    {
        FormsFixture forms;
        // The picker is never shown, so no window manager has moved it and its position can be
        // compared exactly.
        const TColorForm picker(nullptr);
        const auto* okButton = Find<QPushButton>(&picker, "OkButton");
        const auto* cancelButton = Find<QPushButton>(&picker, "CancelButton");
        QCOMPARE(picker.windowTitle(), QString("Color"));
        QCOMPARE(picker.size(), QSize(395, 265));
        QCOMPARE(picker.pos(), QPoint(206, 163));
        QCOMPARE(okButton->geometry(), QRect(232, 232, 75, 25));
        // Cancel ends at 312 + 75 = 387, which leaves a margin of 8 in the width of 395.
        QCOMPARE(cancelButton->geometry(), QRect(312, 232, 75, 25));
        QCOMPARE(SelectedColorPanel(picker)->geometry(), QRect(8, 232, 89, 25));
        QCOMPARE(okButton->text(), QString("Ok"));
        QCOMPARE(cancelButton->text(), QString("Cancel"));
    }
};

// Supplies a main function with a QApplication, which the widgets need before any of them is made.
QTEST_MAIN(ColorPickerTest)
#include "ColorPickerTest.moc"
