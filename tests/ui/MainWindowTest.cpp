// Start-up, drawing and closing of the main window.
#include "Forms.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <utility>

class MainWindowTest : public QObject {
    Q_OBJECT

    static bool AllPixels(const Canvas& canvas, TColor color)
    {
        // A canvas without pixels also gives true, so the result says nothing about the size.
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.Pixel(x, y) != color)
                    return false;
        return true;
    }

    static const Canvas& CanvasOf(const char* picture)
    {
        // as_const selects the const access to the canvas. The result is a reference, so a test
        // can hold it and read later drawing through it, but only while its fixture lives.
        return std::as_const(*Find<Picture>(MainForm(), picture)).canvas();
    }

    static ColorPanel* Panel(const char* name) { return Find<ColorPanel>(MainForm(), name); }

private slots:
    void startsEmptyAndSaved()
    {
        FormsFixture forms;
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - Untitled"));
        QCOMPARE(Find<QLabel>(MainForm(), "EditedLabel")->text(), QString("0"));
        QVERIFY(!TheProject().Set().IsModified());
        QCOMPARE(TheProject().Set().ExportAddress(), QString("2000"));
        QVERIFY(AllPixels(CanvasOf("ZoomedImage"), clWhite));
        QVERIFY(AllPixels(CanvasOf("ChrsetImage"), clWhite));
        QCOMPARE(Panel("InkColorPanel")->Color(), clBlack);
        QCOMPARE(Panel("BackColorPanel")->Color(), clWhite);
        // focusWidget() is null unless a window of the application has the focus, so this also
        // needs the form to be active.
        QCOMPARE(QApplication::focusWidget(), Find(MainForm(), "PreviewButton"));
    }

    void layoutMatchesTheFormTable()
    {
        FormsFixture forms;
        QWidget* client = MainForm()->centralWidget();
        QCOMPARE(client->size(), QSize(428, 292));
        // mapTo gives the position in the central widget whatever containers lie between, where
        // pos() would be relative to the direct parent only.
        QCOMPARE(Find(MainForm(), "ZoomedImage")->mapTo(client, QPoint(0, 0)), QPoint(10, 26));
        QCOMPARE(Find(MainForm(), "ChrsetImage")->mapTo(client, QPoint(0, 0)), QPoint(162, 26));
        // QRect::right() is left + width - 1, so the 1 added gives the first x past the label.
        QCOMPARE(Find(MainForm(), "EditedLabel")->geometry().right() + 1, 420);
        QVERIFY(!(MainForm()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(ActionOf(MainForm(), "ExitAction")->shortcut(), QKeySequence("Alt+F4"));
        QCOMPARE(ActionOf(MainForm(), "FlipYAction")->shortcut(), QKeySequence("Ctrl+Y"));
    }

    void gridLeavesTheRightAndBottomEdge_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<TColor>("expected");
        // Blocks are 16 pixels wide and high, 8 by 8 of them making 128. Pixel (40, 16) lies in
        // the block covering x 32 to 47 and y 16 to 31, on its top row, so it is grey; (31, 20) is
        // the last column of the block covering x 16 to 31, so it keeps the ink.
        QTest::newRow("top row, not the last pixel") << QPoint(126, 0) << clGridGrey;
        QTest::newRow("top right corner") << QPoint(127, 0) << clBlack;
        QTest::newRow("left column, not the last pixel") << QPoint(0, 126) << clGridGrey;
        QTest::newRow("bottom left corner") << QPoint(0, 127) << clBlack;
        QTest::newRow("inside a block") << QPoint(8, 8) << clBlack;
        QTest::newRow("block's own top row") << QPoint(40, 16) << clGridGrey;
        QTest::newRow("block's right edge") << QPoint(31, 20) << clBlack;
    }

    void gridLeavesTheRightAndBottomEdge()
    {
        QFETCH(QPoint, pixel);
        QFETCH(TColor, expected);
        FormsFixture forms;
        // 256 characters of 8 bytes with every bit set: whatever is not grid must then be black.
        LoadIntoEditor(QByteArray(2048, '\xFF'));
        TheView().SetShowGrid(true);
        QCOMPARE(CanvasOf("ZoomedImage").Pixel(pixel.x(), pixel.y()), expected);
    }

    void switchingTheGridOffRemovesIt()
    {
        FormsFixture forms;
        TheView().SetShowGrid(true);
        TheView().SetShowGrid(false);
        QVERIFY(AllPixels(CanvasOf("ZoomedImage"), clWhite));
    }

    void topLeftPixelFillsItsBlock()
    {
        FormsFixture forms;
        // Bit 7 of the first byte is the leftmost pixel of the top row. It fills 0 to 15 both
        // ways, so (16, 15) belongs to the next pixel and (15, 16) to the next row.
        LoadIntoEditor(QByteArray(1, '\x80'));
        const Canvas& zoomed = CanvasOf("ZoomedImage");
        QCOMPARE(zoomed.Pixel(0, 0), clBlack);
        QCOMPARE(zoomed.Pixel(15, 15), clBlack);
        QCOMPARE(zoomed.Pixel(16, 15), clWhite);
        QCOMPARE(zoomed.Pixel(15, 16), clWhite);
    }

    void cellsSitOnTheSheet_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("0") << 0 << QPoint(0, 0);
        // Sixteen cells of 16 pixels make a row: character c sits at x = 16 * (c % 16), y = 16 *
        // (c / 16), which puts 255 at (240, 240).
        QTest::newRow("16 starts row two") << 16 << QPoint(0, 16);
        QTest::newRow("255 bottom right") << 255 << QPoint(240, 240);
    }

    void cellsSitOnTheSheet()
    {
        QFETCH(int, character);
        QFETCH(QPoint, topLeft);
        FormsFixture forms;
        // Only the top-left and bottom-right pixels of the character are ink.
        charset::Bytes set{};
        // A character owns bytes 8c to 8c + 7, top row first; for 255 these are 2040 to 2047, the
        // end of the set.
        set[std::size_t(8 * character)] = 0x80;
        set[std::size_t(8 * character + 7)] = 0x01;
        LoadIntoEditor(set);
        TheView().Select(character);
        const Canvas& sheet = CanvasOf("ChrsetImage");
        const int x = topLeft.x();
        const int y = topLeft.y();
        // Each character pixel covers 2 by 2 on the sheet: the first one x to x + 1, the last one
        // x + 14 to x + 15. The white checks at x + 2 and x + 13 catch ink that spreads to a
        // neighbour.
        QCOMPARE(sheet.Pixel(x, y), clBlack);
        QCOMPARE(sheet.Pixel(x + 1, y + 1), clBlack);
        QCOMPARE(sheet.Pixel(x + 2, y), clWhite);
        QCOMPARE(sheet.Pixel(x + 14, y + 14), clBlack);
        QCOMPARE(sheet.Pixel(x + 15, y + 15), clBlack);
        QCOMPARE(sheet.Pixel(x + 13, y + 15), clWhite);
        // The corner must come out the same when DrawCharSet draws it again.
        MainForm()->DrawCharSet();
        QCOMPARE(sheet.Pixel(x + 15, y + 15), clBlack);
        QCOMPARE(sheet.Pixel(x + 13, y + 15), clWhite);
    }

    void cancelledColourChangesNothing()
    {
        FormsFixture forms;
        forms.dialogs.colorAnswers = {std::nullopt};
        QTest::mouseClick(Panel("InkColorPanel"), Qt::LeftButton);
        // Shows that the click did reach the dialog; otherwise the unchanged colours below would
        // prove nothing.
        QCOMPARE(forms.dialogs.colorDialogStarts.size(), 1);
        QCOMPARE(Panel("InkColorPanel")->Color(), clBlack);
        QVERIFY(AllPixels(CanvasOf("ChrsetImage"), clWhite));
    }

    void oneColourForBothMakesEveryCellSolid()
    {
        FormsFixture forms;
        charset::Bytes set{};
        // Byte 100 is row 4 of character 12 (8 * 12 + 4), and 0x5A sets four of its eight pixels,
        // so the sheet holds both ink and background.
        set[100] = 0x5A;
        LoadIntoEditor(set);
        forms.dialogs.colorAnswers = {clRed};
        QTest::mouseClick(Panel("InkColorPanel"), Qt::LeftButton);
        // This pixel is background, so a new ink colour alone must leave it white.
        QCOMPARE(CanvasOf("ZoomedImage").Pixel(0, 0), clWhite);
        forms.dialogs.colorAnswers = {clRed};
        QTest::mouseClick(Panel("BackColorPanel"), Qt::LeftButton);
        // The shared dialog opened at the colour the ink panel accepted.
        QCOMPARE(forms.dialogs.colorDialogStarts, (QList<TColor>{clBlack, clRed}));
        QVERIFY(AllPixels(CanvasOf("ChrsetImage"), clRed));
        QVERIFY(AllPixels(CanvasOf("ZoomedImage"), clRed));
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - Untitled"));
    }

    void closingAsksOnlyWithUnsavedWork_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        // The answer here is No, which would keep the window open if it were asked for; closing
        // shows that the question was skipped.
        QTest::newRow("saved closes at once") << true << false << false << true;
        QTest::newRow("unsaved, Yes closes") << false << true << true << true;
        QTest::newRow("unsaved, No stays") << false << false << true << false;
    }

    void closingAsksOnlyWithUnsavedWork()
    {
        QFETCH(bool, saved);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        FormsFixture forms;
        if (!saved)
            TheProject().Set().MarkUnsaved();
        // Taken after the unsaved mark, so the comparison at the end covers the exit action alone.
        const QString title = MainForm()->windowTitle();
        forms.dialogs.confirmAnswers = {answer};
        ActionOf(MainForm(), "ExitAction")->trigger();
        // A failed QCOMPARE returns from the test, so first() below is not reached with an empty
        // list.
        QCOMPARE(forms.dialogs.confirmations.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(forms.dialogs.confirmations.first(),
                     QString("Current work is not saved. Do you realy want to quit?"));
        QCOMPARE(MainForm()->isVisible(), !closed);
        QCOMPARE(MainForm()->windowTitle(), title);
    }

    void aboutNamesTheProgram()
    {
        FormsFixture forms;
        ActionOf(MainForm(), "AboutAction")->trigger();
        QCOMPARE(forms.dialogs.informations.size(), 1);
        QCOMPARE(forms.dialogs.informations.first(),
                 QString("Mosaikon V2.0\r\n\r\n"
                         "An editor for hi-res character sets and text screens of the Commodore 16 and Plus/4.\r\n\r\n"
                         "Coded by: the Mosaikon developers\r\n\r\nFree software under the MIT licence."));
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in a .cpp; without
// it the class's meta-object code would be missing at link time.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
