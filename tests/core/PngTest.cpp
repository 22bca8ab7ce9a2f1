// PNG files through libpng: our pictures come back pixel for pixel, transparency is
// seen over white, and damaged or oversized files are refused with a reason.
#include "picture/Png.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace {

std::vector<std::uint8_t> Bytes(const QByteArray& data) { return {data.begin(), data.end()}; }

// A PNG file written by Qt, an outside writer.
std::vector<std::uint8_t> QtPng(const QImage& image)
{
    // The picture is written to memory through a buffer, so no file on disk is needed.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(data);
}

}  // namespace

class PngTest : public QObject {
    Q_OBJECT

private slots:
    void ourPicturesComeBackUnchanged()
    {
        pixels::Image image(5, 3);
        // The 15 pixels all differ, so swapped channels or a misplaced row would show. The first
        // product passes 255 from i = 7 on and wraps: pixel 14 becomes 48, 241, 196.
        for (std::size_t i = 0; i < image.Colors.size(); ++i)
            image.Colors[i] = RGB(std::uint8_t(i * 40), std::uint8_t(255 - i), std::uint8_t(i * i));
        const std::vector<std::uint8_t> file = png::EncodePng(image);
        QVERIFY(png::LooksLikePng(file));
        const Result<pixels::Image> decoded = png::DecodePng(file);
        QVERIFY(bool(decoded));
        QCOMPARE(decoded->Width, 5);
        QCOMPARE(decoded->Height, 3);
        QVERIFY(decoded->Colors == image.Colors);
        // Another reader sees the same pixels.
        const QImage qt =
            QImage::fromData(QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size())));
        // Column 4 of row 2 is pixel 2 * 5 + 4 = 14, the last one.
        QCOMPARE(qt.pixel(4, 2), qRgb(14 * 40 % 256, 255 - 14, 14 * 14));
    }

    void otherWritersAreRead()
    {
        // Covers a palette picture with transparency, which our own writer is not asked for here.
        // Entry 1 is black but fully transparent, so it must come back as white.
        QImage indexed(2, 1, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(1, 2, 3), qRgba(0, 0, 0, 0)});
        indexed.setPixel(0, 0, 0);
        indexed.setPixel(1, 0, 1);
        const Result<pixels::Image> decoded = png::DecodePng(QtPng(indexed));
        QVERIFY(bool(decoded));
        QCOMPARE(decoded->At(0, 0), RGB(1, 2, 3));
        QCOMPARE(decoded->At(1, 0), RGB(255, 255, 255));
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "it is empty.";
        QTest::newRow("not a PNG") << QByteArray("GIF89a....")
                                   << "it does not begin with the 8 bytes of a PNG signature.";
        const std::vector<std::uint8_t> good = png::EncodePng(pixels::Image(4, 4));
        // Half the file keeps the signature intact, so the reader gets past that check and must
        // fail on the chunks.
        QTest::newRow("cut short") << QByteArray(reinterpret_cast<const char*>(good.data()), qsizetype(good.size() / 2))
                                   << "its chunks are damaged or cut short.";
        // The length is given so that exactly the 8 signature bytes are taken.
        QTest::newRow("only a signature") << QByteArray("\x89PNG\r\n\x1a\n", 8) << "its header chunk is cut short.";
    }

    // The reason is told in the format's terms, never in the library's own words.
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const Result<pixels::Image> decoded = png::DecodePng(Bytes(file));
        QVERIFY(!decoded);
        QCOMPARE(QString::fromStdString(decoded.error()), "The file is not a readable PNG picture: " + reason);
    }

    void hugePicturesAreRefusedBeforeDecoding()
    {
        // One bit per pixel and a single colour keep the file small although it declares 20
        // million pixels. The size in the header alone must be the reason for the refusal.
        QImage wide(5000, 4000, QImage::Format_Mono);
        wide.fill(0);
        const Result<pixels::Image> decoded = png::DecodePng(QtPng(wide));
        QVERIFY(!decoded);
        QCOMPARE(decoded.error(), std::string("The picture is 5000 × 4000 pixels, too large to read."));
    }
};

QTEST_APPLESS_MAIN(PngTest)
#include "PngTest.moc"
