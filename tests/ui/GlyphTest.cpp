// The speed-button glyphs: at 100 % the very pixels they always had, and at larger
// scales drawn afresh, so that no edge holds a colour blended from glyph and ground.
#include "Forms.h"

#include <QPainter>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb ArrowFill = 0xFFFFFFA0;

// An image's pixels, one character each: '#' black, 'o' the arrow's yellow,
// '.' transparent, '?' anything else; rows separated by spaces.
QString Pattern(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QString rows;
    for (int y = 0; y < image.height(); ++y) {
        if (y > 0)
            rows += ' ';
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            rows += pixel == Black ? '#' : pixel == ArrowFill ? 'o' : qAlpha(pixel) == 0 ? '.' : '?';
        }
    }
    return rows;
}

QString GlyphPattern(const QString& button, qreal ratio)
{
    const QObject* window = button == "ClearSpeedButton" ? static_cast<QObject*>(MainForm()) : DesignerForm();
    const QToolButton* glyphButton = Find<QToolButton>(window, qPrintable(button));
    return Pattern(glyphButton->icon().pixmap(glyphButton->iconSize(), ratio).toImage());
}

// The arrow as it was always made: one 16 x 16 bitmap, the right one its mirror image.
QImage ArrowBitmap(bool right)
{
    QImage glyph(16, 16, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    {
        QPainter painter(&glyph);
        painter.setPen(Qt::black);
        painter.setBrush(QColor(255, 255, 160));
        const QPoint pointingLeft[] = {{1, 7}, {7, 1}, {7, 4}, {14, 4}, {14, 10}, {7, 10}, {7, 13}};
        painter.drawPolygon(pointingLeft, 7);
    }
    return right ? glyph.mirrored(true, false) : glyph;
}

}  // namespace

class GlyphTest : public QObject {
    Q_OBJECT

private slots:
    void atOneHundredPercentAsEver_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("clear cross") << "ClearSpeedButton"
                                     << "#......# .#....#. ..#..#.. ...##... ...##... ..#..#.. .#....#. #......#";
        QTest::newRow("left arrow") << "PreviousKeySetButton" << Pattern(ArrowBitmap(false));
        QTest::newRow("right arrow") << "NextKeySetButton" << Pattern(ArrowBitmap(true));
    }

    void atOneHundredPercentAsEver()
    {
        QFETCH(QString, button);
        QFETCH(QString, pattern);
        FormsFixture forms;
        QCOMPARE(GlyphPattern(button, 1), pattern);
    }

    void largerScalesHoldOnlyTheGlyphsColours_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("colours");
        for (const qreal ratio : {1.5, 2.0, 3.0}) {
            const QByteArray scale = QByteArray::number(ratio * 100) + " %";
            QTest::newRow("clear cross at " + scale) << "ClearSpeedButton" << ratio << "#.";
            QTest::newRow("left arrow at " + scale) << "PreviousKeySetButton" << ratio << "#o.";
            QTest::newRow("right arrow at " + scale) << "NextKeySetButton" << ratio << "#o.";
        }
    }

    void largerScalesHoldOnlyTheGlyphsColours()
    {
        QFETCH(QString, button);
        QFETCH(qreal, ratio);
        QFETCH(QString, colours);
        FormsFixture forms;
        const QString pattern = GlyphPattern(button, ratio);
        const QString base = GlyphPattern(button, 1);
        // Drawn at the ratio's own pixel size, not enlarged later.
        QCOMPARE(pattern.count(' ') + 1, qRound((base.count(' ') + 1) * ratio));
        QString seen;
        for (const QChar pixel : pattern)
            if (pixel != ' ' && !seen.contains(pixel))
                seen += pixel;
        std::sort(seen.begin(), seen.end());
        std::sort(colours.begin(), colours.end());
        QCOMPARE(seen, colours);
    }
};

QTEST_MAIN(GlyphTest)
#include "GlyphTest.moc"
