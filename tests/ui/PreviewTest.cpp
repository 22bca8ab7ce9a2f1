// The tiled preview: the selected character copied 20 x 7 times in the main window's colours.
#include "Forms.h"
#include "dialogs/TiledForm.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

// Each test builds a FormsFixture, brings the preview up through the helpers below or the main
// window's button, and checks its canvas pixels or whether it is visible. Helpers look the form up
// through MainForm() when called, so a fixture must exist first.
constexpr TColor Ink = RGB(10, 20, 30);
constexpr TColor Background = RGB(200, 210, 220);

// The first pixel whose colour is not what `expected` says, or nothing when all match.
template <typename Expected>
std::optional<QPoint> FirstMismatch(const Canvas& canvas, Expected expected)
{
    // Scanning goes row by row, so the point returned is the topmost mismatch, and the leftmost
    // within that row.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.Pixel(x, y) != expected(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

TTiledForm* Preview() { return &MainForm()->Preview(); }

const Canvas& PreviewCanvas() { return Find<Picture>(Preview(), "PreviewImage")->canvas(); }

QPushButton* PreviewOkButton() { return Find<QPushButton>(Preview(), "OkButton"); }

void ShowPreviewOf(const charset::Rows& rows)
{
    // Edits a local copy of the whole set, replacing only the selected character's rows, then
    // loads it all into the editor before the form is shown.
    charset::Bytes set = TheProject().Set().Bytes();
    std::copy(rows.begin(), rows.end(), set.begin() + charset::RowsPerChar * TheView().Selected());
    LoadIntoEditor(set);
    Preview()->show();
}

}  // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void tilesFillThePicture_data()
    {
        // `inkInTile` is the part of every 16 x 16 tile that shows ink.
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QRect>("inkInTile");
        QTest::newRow("empty") << QByteArray(8, 0) << QRect();
        QTest::newRow("full") << QByteArray(8, char(0xFF)) << QRect(0, 0, 16, 16);
        // The explicit length 8 keeps the zero bytes, at which a plain literal would end. The top
        // bit is the leftmost column, and each character pixel covers 2 x 2 canvas pixels.
        QTest::newRow("leftmost pixel of row 0") << QByteArray("\x80\0\0\0\0\0\0\0", 8) << QRect(0, 0, 2, 2);
        QTest::newRow("rightmost pixel of row 7") << QByteArray("\0\0\0\0\0\0\0\x01", 8) << QRect(14, 14, 2, 2);
        // 0x18 sets columns 3 and 4, so ink spans x 6 to 9, and row 3 lies at y 6 and 7.
        QTest::newRow("middle columns of row 3") << QByteArray("\0\0\0\x18\0\0\0\0", 8) << QRect(6, 6, 4, 2);
    }

    void tilesFillThePicture()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QRect, inkInTile);
        FormsFixture forms;
        TheView().SetColors(Ink, Background);
        charset::Rows character{};
        std::copy(rows.begin(), rows.end(), character.begin());

        ShowPreviewOf(character);

        const Canvas& preview = PreviewCanvas();
        QCOMPARE(QSize(preview.width(), preview.height()), QSize(320, 112));
        // The remainders fold every tile onto the first: pixel 319,111 is checked as 15,15.
        const std::optional<QPoint> wrong =
            FirstMismatch(preview, [&](int x, int y) { return inkInTile.contains(x % 16, y % 16) ? Ink : Background; });
        QVERIFY2(!wrong, wrong ? qPrintable(QString("pixel %1,%2").arg(wrong->x()).arg(wrong->y())) : "");
    }

    void newInkColourShowsAtTheNextOpening()
    {
        FormsFixture forms;
        // 2048 bytes of 0xFF make every character solid ink, so the sampled corner pixel shows the
        // ink colour whichever character is selected.
        LoadIntoEditor(QByteArray(2048, char(0xFF)));
        const Canvas& preview = PreviewCanvas();
        QList<TColor> seen;
        auto lookAndClose = [&] {
            seen << preview.Pixel(319, 111);
            QTest::mouseClick(PreviewOkButton(), Qt::LeftButton);
        };

        // Armed before the click, lookAndClose runs once events are processed, so it can press OK
        // even if the click does not return while the preview is open.
        QTimer::singleShot(0, Preview(), lookAndClose);
        QTest::mouseClick(Find(MainForm(), "PreviewButton"), Qt::LeftButton);
        // The scripted answer must be queued before the panel is clicked.
        forms.dialogs.colorAnswers = {clRed};
        QTest::mouseClick(Find(MainForm(), "InkColorPanel"), Qt::LeftButton);
        QTimer::singleShot(0, Preview(), lookAndClose);
        QTest::mouseClick(Find(MainForm(), "PreviewButton"), Qt::LeftButton);

        QCOMPARE(seen, (QList<TColor>{clBlack, clRed}));
        QVERIFY(Preview()->isHidden());
    }

    void onlyOkAndEnterClose()
    {
        FormsFixture forms;
        ShowPreviewOf({});
        QTest::keyClick(PreviewOkButton(), Qt::Key_Escape);
        QVERIFY(Preview()->isVisible());
        QTest::keyClick(PreviewOkButton(), Qt::Key_Return);
        QVERIFY(Preview()->isHidden());
        // Loading a set and previewing it must not count as an edit.
        QVERIFY(!TheProject().Set().IsModified());
    }
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
