// Character bytes drawn into pixels: the set's sheet and the screen as pictures, each
// the very picture the drawing code gave before it became one renderer.
#include "core/Palette.h"
#include "core/ScreenPicture.h"
#include "core/SetPicture.h"

#include <QCryptographicHash>
#include <QTest>

namespace {

constexpr TColor Ink = RGB(0x12, 0x34, 0x56);
constexpr TColor Paper = RGB(0xFE, 0xDC, 0xBA);

// Bytes without a pattern, so that every row pattern turns up in some character.
charset::Bytes ScrambledSet()
{
    charset::Bytes set{};
    std::uint32_t state = 2024;
    for (std::uint8_t& row : set) {
        state = state * 1664525u + 1013904223u;
        row = std::uint8_t(state >> 24);
    }
    return set;
}

// Every code and colour code somewhere, the flash bit included, on a background with
// the flash bit set.
screen::ScreenData VariedScreen()
{
    screen::ScreenData data;
    data.BackColor = 0xF3;
    for (int i = 0; i < screen::CellCount; ++i) {
        data.ColorCodes[std::size_t(i)] = std::uint8_t(i * 13);
        data.ScreenCodes[std::size_t(i)] = std::uint8_t(i * 7 + i / screen::ColumnCount);
    }
    return data;
}

QByteArray Digest(const pixels::Image& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.Colors.data()),
                                qsizetype(image.Colors.size() * sizeof(TColor))));
    return hash.result().toHex();
}

}  // namespace

Q_DECLARE_METATYPE(pixels::Image)

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    // The digests were taken of the pictures the sheet and screen exports drew before
    // the renderer; a picture that differs in any pixel changes its digest.
    void picturesAsBefore_data()
    {
        QTest::addColumn<pixels::Image>("picture");
        QTest::addColumn<int>("side");
        QTest::addColumn<QByteArray>("digest");
        const charset::Bytes set = ScrambledSet();
        const screen::ScreenData data = VariedScreen();
        QTest::newRow("sheet at 1") << setpicture::RenderSheet(set, Ink, Paper, 1) << 128
                                    << QByteArray("0dd40e16c8953b187556dc984570cede513ed6c8");
        QTest::newRow("sheet at 2") << setpicture::RenderSheet(set, Ink, Paper, 2) << 256
                                    << QByteArray("90deac7e4704c663afbc2d782e47bebcd7bd21e4");
        QTest::newRow("sheet at 3") << setpicture::RenderSheet(set, Ink, Paper, 3) << 384
                                    << QByteArray("839bea8c43fe42eb33256197ea207bd2f801fc5a");
        QTest::newRow("screen at 1") << screenpicture::RenderScreen(data, set, 1) << 320
                                     << QByteArray("491975ffdc2d88fce7863f389e0f3114cf81d05d");
        QTest::newRow("screen at 2") << screenpicture::RenderScreen(data, set, 2) << 640
                                     << QByteArray("730b892ff25153a5b7891941bcf4578f64c29e69");
        QTest::newRow("screen at 3") << screenpicture::RenderScreen(data, set, 3) << 960
                                     << QByteArray("858bbeac02a9b44d423b8e2457f8a0ad6650a451");
    }

    void picturesAsBefore()
    {
        QFETCH(pixels::Image, picture);
        QFETCH(int, side);
        QFETCH(QByteArray, digest);
        QCOMPARE(picture.Width, side);
        QCOMPARE(Digest(picture), digest);
    }
};

QTEST_APPLESS_MAIN(RenderTest)
#include "RenderTest.moc"
