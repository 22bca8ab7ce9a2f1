// The windows' controls measure and draw some things themselves, for a quicker start:
// labels take the size Qt would give them, and the sunken panels draw pixel for pixel
// what a QFrame of that shape draws, at every size they are made in and in any palette.
#include "platform/ColorPanel.h"
#include "platform/FormStyle.h"
#include "platform/SunkenFrame.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QTest>

namespace {

// What a QFrame of `style` draws.
QImage QtFrame(int style, int lineWidth, QSize size, const QPalette& palette)
{
    // The frame is never shown: grab() draws a hidden widget into a pixmap. The tests take their
    // own widgets by grab() too, so both images come about in the same way.
    QFrame frame;
    frame.setFrameStyle(style);
    frame.setLineWidth(lineWidth);
    frame.setPalette(palette);
    frame.resize(size);
    return frame.grab().toImage();
}

QPalette Shades(bool ownColours)
{
    QPalette palette;
    if (ownColours) {
        // Dark and Light are the shades of a sunken edge. A strong red and a strong green show it
        // if a frame draws with fixed colours or swaps the two.
        palette.setColor(QPalette::Dark, QColor(200, 10, 10));
        palette.setColor(QPalette::Light, QColor(10, 200, 10));
    }
    return palette;
}

}  // namespace

class FormStyleTest : public QObject {
    Q_OBJECT

private slots:
    // The designer's frame beside the main window's on a screen of 1280 x 1000: to the
    // right where it fits, the main window moved over where both fit side by side, else
    // below, else nowhere.
    void aWindowIsPlacedBesideItsAnchor_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<QRect>("anchorAfter");
        QTest::addColumn<bool>("fits");
        // The anchor ends at 10 + 430 = 440, and 440 + 600 = 1040 is within 1280, so nothing moves
        // but the window.
        QTest::newRow("room on the right") << QRect(0, 0, 600, 500) << QRect(10, 20, 430, 320)
                                           << QRect(440, 20, 600, 500) << QRect(10, 20, 430, 320) << true;
        // 855 + 680 passes 1280, but 430 + 680 = 1110 fits. The anchor moves left to 1280 - 1110 =
        // 170, and the window takes 600 to 1280.
        QTest::newRow("centred, both fit side by side")
            << QRect(0, 0, 680, 540) << QRect(425, 340, 430, 320) << QRect(600, 340, 680, 540)
            << QRect(170, 340, 430, 320) << true;
        // A top at 900 would put the bottom at 1400, so the window moves up to 1000 - 500 = 500
        // while the anchor stays.
        QTest::newRow("kept on the screen at the bottom")
            << QRect(0, 0, 600, 500) << QRect(10, 900, 430, 100) << QRect(440, 500, 600, 500)
            << QRect(10, 900, 430, 100) << true;
        // 430 + 1000 is wider than 1280, but 320 + 500 = 820 fits the height. The anchor rises
        // from 300 to 1000 - 820 = 180, and the window starts at its lower edge, 500.
        QTest::newRow("too wide for both, below") << QRect(0, 0, 1000, 500) << QRect(100, 300, 430, 320)
                                                  << QRect(100, 500, 1000, 500) << QRect(100, 180, 430, 320) << true;
        // 430 + 1000 is too wide and 320 + 800 = 1120 too high, so both rectangles come back as
        // they were.
        QTest::newRow("no room") << QRect(0, 0, 1000, 800) << QRect(0, 0, 430, 320) << QRect(0, 0, 1000, 800)
                                 << QRect(0, 0, 430, 320) << false;
    }

    void aWindowIsPlacedBesideItsAnchor()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, anchor);
        QFETCH(QRect, placed);
        QFETCH(QRect, anchorAfter);
        QFETCH(bool, fits);
        const formstyle::Beside beside = formstyle::PlacedBeside(window, anchor, QRect(0, 0, 1280, 1000));
        QCOMPARE(beside.Fits, fits);
        QCOMPARE(beside.Window, placed);
        QCOMPARE(beside.Anchor, anchorAfter);
    }

    void labelTakesItsTextsSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a word") << "Selected:";
        QTest::newRow("words") << "Current character";
        QTest::newRow("spaces alone") << "  ";
        QTest::newRow("signs and digits") << "$2000 -> POKE 65299,33";
        QTest::newRow("two lines") << "Hint for\nC16/Plus users:";
    }

    void labelTakesItsTextsSize()
    {
        QFETCH(QString, text);
        QWidget parent;
        const QLabel* label = formstyle::Label(&parent, text, 3, 4);
        const QLabel measured(text);
        QCOMPARE(label->geometry(), QRect(QPoint(3, 4), measured.sizeHint()));
        const QLabel* rightAligned = formstyle::RightAlignedLabel(&parent, text, 300, 4, 120);
        // 300 is the right edge here: with a width of 120 the label starts at 180. Only its height
        // comes from the text.
        QCOMPARE(rightAligned->geometry(), QRect(180, 4, 120, measured.sizeHint().height()));
    }

    void bevelIsQtsPanel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("ownColours");
        // The bevel takes 2 pixels on each side, which leaves 5 - 4 = 1 pixel for the middle.
        QTest::newRow("the smallest with a middle") << QSize(5, 5) << false;
        QTest::newRow("wider than high") << QSize(9, 5) << false;
        QTest::newRow("higher than wide") << QSize(5, 9) << false;
        QTest::newRow("the zoomed character") << QSize(132, 132) << false;
        QTest::newRow("the screen designer's") << QSize(644, 404) << false;
        QTest::newRow("another palette") << QSize(41, 33) << true;
    }

    void bevelIsQtsPanel()
    {
        QFETCH(QSize, size);
        QFETCH(bool, ownColours);
        SunkenFrame frame(QFrame::Panel);
        frame.setPalette(Shades(ownColours));
        frame.resize(size);
        QCOMPARE(frame.grab().toImage(), QtFrame(QFrame::Panel | QFrame::Sunken, 2, size, Shades(ownColours)));
    }

    void ruleIsQtsLine_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("ownColours");
        QTest::newRow("the main window's") << QSize(428, 2) << false;
        QTest::newRow("the designer's") << QSize(659, 2) << false;
        // A sunken line of width 1 is two rows high. Five rows are left over here, so the row the
        // line starts on has to match QFrame's as well.
        QTest::newRow("higher than its rows") << QSize(30, 7) << false;
        QTest::newRow("another palette") << QSize(40, 2) << true;
    }

    void ruleIsQtsLine()
    {
        QFETCH(QSize, size);
        QFETCH(bool, ownColours);
        SunkenFrame rule(QFrame::HLine);
        rule.setPalette(Shades(ownColours));
        rule.resize(size);
        QCOMPARE(rule.grab().toImage(), QtFrame(QFrame::HLine | QFrame::Sunken, 1, size, Shades(ownColours)));
    }

    // The colour panel fills its middle and keeps the same bevel around it.
    void colourPanelKeepsQtsBevel()
    {
        ColorPanel panel(ColorPanel::Border::Sunken);
        panel.setPalette(Shades(true));
        panel.resize(41, 33);
        QImage drawn = panel.grab().toImage();
        QImage expected = QtFrame(QFrame::Panel | QFrame::Sunken, 2, panel.size(), Shades(true));
        // Only the bevel is compared: the middle is the panel's colour.
        const QRect middle = panel.contentsRect();
        // Both middles are blanked to the same value, so only pixels outside contentsRect() can
        // differ. bottom() and right() are the last pixels inside, hence the <=. The rectangle
        // counts widget units and setPixel image pixels, which agree at a device pixel ratio of 1.
        for (QImage* image : {&drawn, &expected})
            for (int y = middle.top(); y <= middle.bottom(); ++y)
                for (int x = middle.left(); x <= middle.right(); ++x)
                    image->setPixel(x, y, 0);
        QCOMPARE(drawn, expected);
    }
};

QTEST_MAIN(FormStyleTest)
#include "FormStyleTest.moc"
