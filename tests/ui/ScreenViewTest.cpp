// The designer's view of screens larger than the machine's: scrolling, zoom, the cell
// grid and Screen > Resize..., with real mouse and key events.
#include "Forms.h"
#include "core/screen/ScreenResize.h"
#include "dialogs/ResizeScreenDialog.h"
#include "tools/ToolBox.h"

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr std::uint8_t Placed = 1;
constexpr std::uint8_t Marked = 7;

const screen::ScreenData& Screen() { return CurrentScreen().Data(); }

int CodeAt(int column, int row) { return Screen().ScreenCodes[std::size_t(Screen().Index(column, row))]; }

Picture* ScreenImage() { return Find<Picture>(DesignerForm(), "ScreenImage"); }

QScrollBar* Bar(const char* name) { return Find<QScrollBar>(DesignerForm(), name); }

QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }

QString HoveredText() { return Find<QLabel>(DesignerForm(), "StatusPanel0")->text(); }

// A screen of spaces `width` x `height` on which the left button places code 1, a
// character all ink.
void OpenSpaces(int width, int height)
{
    charset::Bytes set{};
    std::fill_n(set.begin() + 8 * Placed, 8, std::uint8_t{0xFF});
    LoadIntoEditor(set);
    SetUpScreen([=](screen::ScreenData& s) { s = screen::BlankScreen(width, height, 32, 0, s.BackColor); });
    ThePlacing().SetLeftChar(Placed);
    OpenDesigner();
}

// A notch of the mouse wheel over the screen picture, down (or with Shift to the right)
// for a negative count.
void Wheel(int notches, Qt::KeyboardModifiers keys = {})
{
    const QPointF at(100, 100);
    QWheelEvent event(at, ScreenImage()->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton, keys, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(ScreenImage(), &event);
}

// A real move to a point of the picture, in two steps so that Qt does not drop it, and a
// click there.
void ClickAt(QPoint point)
{
    QTest::mouseMove(ScreenImage(), point + QPoint(1, 1));
    QTest::mouseMove(ScreenImage(), point);
    QTest::mouseClick(ScreenImage(), Qt::LeftButton, {}, point);
}

}  // namespace

class ScreenViewTest : public QObject {
    Q_OBJECT

private slots:
    void theMachinesScreenFillsTheFrameWithoutBars()
    {
        FormsFixture forms;
        OpenSpaces(screen::ColumnCount, screen::RowCount);
        QCOMPARE(ScreenImage()->size(), QSize(640, 400));
        QVERIFY(!Bar("ScreenAcrossBar")->isVisible());
        QVERIFY(!Bar("ScreenDownBar")->isVisible());
        Wheel(-3);
        QCOMPARE(Bar("ScreenDownBar")->value(), 0);
    }

    void aLargeScreenScrollsAndAClickPlacesOnTheCellUnderThePointer()
    {
        FormsFixture forms;
        OpenSpaces(120, 50);
        QVERIFY(Bar("ScreenAcrossBar")->isVisible());
        QVERIFY(Bar("ScreenDownBar")->isVisible());
        const int bar = Bar("ScreenDownBar")->width();
        QCOMPARE(ScreenImage()->size(), QSize(640 - bar, 400 - bar));
        // Three cells a notch: down six rows, then with Shift right three columns.
        Wheel(-2);
        Wheel(-1, Qt::ShiftModifier);
        QCOMPARE(Bar("ScreenDownBar")->value(), 6 * 16);
        QCOMPARE(Bar("ScreenAcrossBar")->value(), 3 * 16);
        ClickAt({16 * 2 + 8, 16 * 1 + 8});
        QCOMPARE(CodeAt(5, 7), Placed);
        QCOMPARE(HoveredText(), QString("X: 5    Y: 7"));
        // Scrolled to the far corner with the bars, the last cell is at the picture's end.
        Bar("ScreenAcrossBar")->setValue(Bar("ScreenAcrossBar")->maximum());
        Bar("ScreenDownBar")->setValue(Bar("ScreenDownBar")->maximum());
        ClickAt({ScreenImage()->width() - 1, ScreenImage()->height() - 1});
        QCOMPARE(CodeAt(119, 49), Placed);
        QCOMPARE(HoveredText(), QString("X: 119    Y: 49"));
        // The placed cell is drawn where it is shown: its ink at the picture's corner.
        QCOMPARE(ScreenImage()->canvas().Pixel(ScreenImage()->width() - 8, ScreenImage()->height() - 8), clBlack);
        QCOMPARE(ScreenImage()->canvas().Pixel(ScreenImage()->width() - 24, ScreenImage()->height() - 8), clWhite);
        QCOMPARE(TheProject().Screen().History().count(), 2);
    }

    // A drag held beyond the view's right edge scrolls towards the pointer, and the
    // selection follows to the cells that come into view.
    void aDragBeyondTheViewScrollsTowardsThePointer()
    {
        FormsFixture forms;
        OpenSpaces(120, 50);
        ActionOf(DesignerForm(), "SelectToolAction")->trigger();
        QTest::mouseMove(ScreenImage(), {41, 41});
        QTest::mouseMove(ScreenImage(), {40, 40});
        QTest::mousePress(ScreenImage(), Qt::LeftButton, {}, {40, 40});
        const QPoint beyond(ScreenImage()->width() + 30, 100);
        QTest::mouseMove(ScreenImage(), beyond);
        QTRY_VERIFY(Bar("ScreenAcrossBar")->value() >= 10 * 16);
        QTest::mouseRelease(ScreenImage(), Qt::LeftButton, {}, beyond);
        const int scrolled = Bar("ScreenAcrossBar")->value();
        QTest::qWait(100);
        QCOMPARE(Bar("ScreenAcrossBar")->value(), scrolled);
        const std::optional<screentools::Region> selected = TheProject().Screen().Selection();
        QVERIFY(selected);
        QCOMPARE(selected->Column, 2);
        // The selection reaches the last column shown, or the cell beyond it.
        QVERIFY(selected->Column + selected->Width >= (scrolled + ScreenImage()->width()) / 16);
        QCOMPARE(Bar("ScreenDownBar")->value(), 0);
    }

    // Ctrl++ and Ctrl+- step through 1x to 4x; a cell is 8 pixels a step, and the pointer
    // finds the cells at that size.
    void zoomChangesTheCellSizeAndThePointersCell_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("zoom");
        // What the frame's 640 x 400 shows, less the bars when it scrolls.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("out") << "-" << 1 << QSize(320, 200) << false;
        QTest::newRow("out past the smallest") << "--" << 1 << QSize(320, 200) << false;
        QTest::newRow("in") << "+" << 3 << QSize(640, 400) << true;
        QTest::newRow("in past the largest") << "+++" << 4 << QSize(640, 400) << true;
        QTest::newRow("in and back") << "+-" << 2 << QSize(640, 400) << false;
        QTest::newRow("default") << "+0" << 2 << QSize(640, 400) << false;
    }

    void zoomChangesTheCellSizeAndThePointersCell()
    {
        QFETCH(QString, keys);
        QFETCH(int, zoom);
        QFETCH(QSize, picture);
        QFETCH(bool, scrolls);
        FormsFixture forms;
        OpenSpaces(screen::ColumnCount, screen::RowCount);
        FillSetWithPattern();
        SetUpScreen([](screen::ScreenData& s) { s.ScreenCodes[std::size_t(s.Index(1, 1))] = 200; });
        const QImage defaultPicture = ScreenImage()->canvas().image().copy();
        for (const QChar key : keys) {
            const Qt::Key pressed = key == '+' ? Qt::Key_Plus : key == '-' ? Qt::Key_Minus : Qt::Key_0;
            QTest::keyClick(DesignerForm(), pressed, Qt::ControlModifier);
        }
        const int side = 8 * zoom;
        const int bar = scrolls ? Bar("ScreenDownBar")->width() : 0;
        QCOMPARE(ScreenImage()->size(), picture - QSize(bar, bar));
        QCOMPARE(Bar("ScreenDownBar")->isVisible(), scrolls);
        if (scrolls) {
            // The middle of the view stays in the middle.
            QCOMPARE(Bar("ScreenAcrossBar")->value() + ScreenImage()->width() / 2, 320 * zoom / 2);
            QCOMPARE(Bar("ScreenDownBar")->value() + ScreenImage()->height() / 2, 200 * zoom / 2);
            Bar("ScreenAcrossBar")->setValue(0);
            Bar("ScreenDownBar")->setValue(0);
        }
        QCOMPARE(Action("ZoomInAction")->isEnabled(), zoom < 4);
        QCOMPARE(Action("ZoomOutAction")->isEnabled(), zoom > 1);
        // Cell (1, 1) is drawn at the zoom's size: its pixels match the default picture's,
        // each machine pixel a zoom x zoom block.
        const Canvas& shown = ScreenImage()->canvas();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(shown.Pixel(side + zoom * x, side + zoom * y),
                         FromQRgb(defaultPicture.pixel(16 + 2 * x, 16 + 2 * y)));
        ClickAt({side * 3 + side / 2, side * 2 + side / 2});
        QCOMPARE(CodeAt(3, 2), Placed);
        if (zoom == 2) {
            QTest::keyClick(DesignerForm(), Qt::Key_Z, Qt::ControlModifier);
            MoveIntoCell(0, 0);
            MoveIntoCell(0, 1);
            QCOMPARE(ScreenImage()->canvas().image().copy(16, 16, 32, 32), defaultPicture.copy(16, 16, 32, 32));
        }
    }

    // Ctrl+G draws a line of one pixel along each cell's top and left edge, in dashes of
    // black and white that show on ink and on background alike; again, and it is gone.
    void theCellGridDrawsOverTheCells()
    {
        FormsFixture forms;
        charset::Bytes set{};
        std::fill_n(set.begin() + 8, 8, std::uint8_t{0xFF});
        LoadIntoEditor(set);
        OpenSpaces(screen::ColumnCount, screen::RowCount);
        SetUpScreen([](screen::ScreenData& s) {
            s.ScreenCodes[std::size_t(s.Index(5, 3))] = 1;
            s.ColorCodes[std::size_t(s.Index(5, 3))] = 0;
        });
        const QImage plain = ScreenImage()->canvas().image().copy();
        QCOMPARE(ScreenImage()->canvas().Pixel(16 * 5 + 2, 16 * 3), clBlack);
        QTest::keyClick(DesignerForm(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Action("CellGridAction")->isChecked());
        const Canvas& shown = ScreenImage()->canvas();
        // On the black cell, and on the white one beside it.
        QCOMPARE(shown.Pixel(16 * 5, 16 * 3), clBlack);
        QCOMPARE(shown.Pixel(16 * 5 + 2, 16 * 3), clWhite);
        QCOMPARE(shown.Pixel(16 * 5, 16 * 3 + 2), clWhite);
        QCOMPARE(shown.Pixel(16 * 6, 16 * 3), clBlack);
        QCOMPARE(shown.Pixel(16 * 6, 16 * 3 + 1), clBlack);
        // Inside the cells nothing changed.
        QCOMPARE(shown.image().copy(16 * 5 + 1, 16 * 3 + 1, 15, 15), plain.copy(16 * 5 + 1, 16 * 3 + 1, 15, 15));
        QTest::keyClick(DesignerForm(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(ScreenImage()->canvas().image().copy(16, 16, 600, 360), plain.copy(16, 16, 600, 360));
    }

    // Resize asks for the size, keeps the old cells against the anchor as one step, and
    // undo brings back the size and every cell; the view follows each time.
    void resizeIsOneStepThatUndoTakesBackWhole()
    {
        FormsFixture forms;
        OpenSpaces(screen::ColumnCount, screen::RowCount);
        SetUpScreen([](screen::ScreenData& s) {
            s.ScreenCodes[0] = Marked;
            s.ScreenCodes[std::size_t(s.Index(39, 24))] = Marked;
        });
        const screen::ScreenData before = Screen();
        forms.dialogs.resizeAnswers = {ResizeRequest{120, 50, screen::Anchor::BottomRight}};
        Action("ResizeScreenAction")->trigger();
        QCOMPARE(forms.dialogs.resizeQuestions, QStringList{"40 x 25"});
        QCOMPARE(Screen().Width, 120);
        QCOMPARE(Screen().Height, 50);
        QCOMPARE(CodeAt(80, 25), Marked);
        QCOMPARE(CodeAt(119, 49), Marked);
        QCOMPARE(CodeAt(0, 0), 32);
        QCOMPARE(Screen().ColorCodes[0], ThePlacing().PlacedColor());
        QCOMPARE(TheProject().Screen().History().count(), 1);
        QCOMPARE(Action("UndoAction")->text(), QString("&Undo Resize screen"));
        QVERIFY(Bar("ScreenDownBar")->isVisible());
        // The pointer in the far corner, which the screen loses when it shrinks again.
        Bar("ScreenAcrossBar")->setValue(Bar("ScreenAcrossBar")->maximum());
        Bar("ScreenDownBar")->setValue(Bar("ScreenDownBar")->maximum());
        ClickAt({ScreenImage()->width() - 1, ScreenImage()->height() - 1});
        QCOMPARE(HoveredText(), QString("X: 119    Y: 49"));
        TheProject().Screen().History().undo();
        TheProject().Screen().History().undo();
        QCOMPARE(Screen(), before);
        QCOMPARE(ScreenImage()->size(), QSize(640, 400));
        QVERIFY(!Bar("ScreenDownBar")->isVisible());
        QCOMPARE(HoveredText(), QString("X: 39    Y: 24"));
        TheProject().Screen().History().redo();
        QCOMPARE(Screen().Width, 120);
        QCOMPARE(CodeAt(80, 25), Marked);
        QVERIFY(Bar("ScreenAcrossBar")->isVisible());
        // Cancelled, nothing changes.
        forms.dialogs.resizeAnswers = {std::nullopt};
        Action("ResizeScreenAction")->trigger();
        QCOMPARE(Screen().Width, 120);
        QCOMPARE(TheProject().Screen().History().index(), 1);
    }

    // The real dialog: the size it starts at, typed sides kept within 1..1024, the nine
    // anchors with the top left checked, and Enter or Esc.
    void theResizeDialogAsksForTheSizeAndTheAnchor_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("anchored");
        using screen::Anchor;
        QTest::newRow("larger, bottom right")
            << 120 << 50 << "BottomRightAnchorButton" << true << QSize(120, 50) << int(Anchor::BottomRight);
        QTest::newRow("the largest, centred")
            << 1024 << 1024 << "CentreAnchorButton" << true << QSize(1024, 1024) << int(Anchor::Centre);
        // A box takes no digit that would pass the largest side, and keeps its side for 0.
        QTest::newRow("typed past the largest and below the smallest")
            << 2000 << 0 << "TopAnchorButton" << true << QSize(200, 25) << int(Anchor::Top);
        QTest::newRow("anchor left as it was") << 8 << 2 << "" << true << QSize(8, 2) << int(Anchor::TopLeft);
        QTest::newRow("cancelled") << 8 << 2 << "TopAnchorButton" << false << QSize() << 0;
    }

    void theResizeDialogAsksForTheSizeAndTheAnchor()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, anchor);
        QFETCH(bool, accepted);
        QFETCH(QSize, size);
        QFETCH(int, anchored);
        FormsFixture forms;
        QStringList seen;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen << dialog->windowTitle();
            auto* widthBox = dialog->findChild<QSpinBox*>("ScreenWidthBox");
            auto* heightBox = dialog->findChild<QSpinBox*>("ScreenHeightBox");
            seen << QString("%1 x %2").arg(widthBox->value()).arg(heightBox->value());
            const QList<QRadioButton*> anchors = dialog->findChildren<QRadioButton*>();
            seen << QString::number(anchors.size());
            QVERIFY(dialog->findChild<QRadioButton*>("TopLeftAnchorButton")->isChecked());
            for (const auto& [box, typed] : {std::pair{widthBox, width}, std::pair{heightBox, height}}) {
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QString::number(typed));
            }
            if (!anchor.isEmpty()) {
                // On the round button itself, which is all of it that takes a click.
                auto* button = dialog->findChild<QRadioButton*>(anchor);
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect round = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
                QTest::mouseClick(button, Qt::LeftButton, {}, round.center());
            }
            QTest::keyClick(dialog, accepted ? Qt::Key_Return : Qt::Key_Escape);
        });
        const std::optional<ResizeRequest> asked = RunResizeScreenDialog(MainForm(), 40, 25, false);
        QCOMPARE(seen, (QStringList{"Resize screen", "40 x 25", "9"}));
        QCOMPARE(asked.has_value(), accepted);
        if (asked)
            QCOMPARE(*asked, (ResizeRequest{size.width(), size.height(), screen::Anchor(anchored)}));
    }
};

QTEST_MAIN(ScreenViewTest)
#include "ScreenViewTest.moc"
