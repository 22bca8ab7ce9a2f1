/*
 * Helpers that read and write files on disk, build test bytes and pictures, and spell out expected
 * error messages. They share no state, so a test may call them in any order.
 */
#include "TestFiles.h"

#include "core/machine/Palette.h"

#include <QFile>

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Writes are buffered, so a full disk may show only at the flush; && stops at the first step
    // that fails.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray Pattern(qsizetype size, int seed)
{
    QByteArray bytes(size, '\0');
    // 37 is odd, so 256 bytes in a row all differ before the values repeat: seed 1 gives 1, 38,
    // 75.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 37 + seed);
    return bytes;
}

QImage ScreenPicture(bool thirdColour)
{
    const TColor back = palette::PaletteColor(113);
    const TColor ink = palette::PaletteColor(50);
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(qRgb(RedOf(back), GreenOf(back), BlueOf(back)));
    for (int x = 17; x < 23; ++x)
        picture.setPixel(x, 12, qRgb(RedOf(ink), GreenOf(ink), BlueOf(ink)));
    if (thirdColour)
        picture.setPixel(16, 8, qRgb(0x48, 0xBC, 0x40));
    return picture;
}

pixels::Image PixelsOf(const QImage& picture)
{
    pixels::Image image(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb rgb = picture.pixel(x, y);
            image.At(x, y) = RGB(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
        }
    return image;
}

QString OpenFailure(const QString& path, const QString& reason)
{
    return "Could not open " + path + ": " + reason + ".";
}

QString SaveFailure(const QString& path, const QString& reason)
{
    return "Could not save " + path + ": " + reason +
        ".\nA file already there is as it was, and the work is not saved.";
}
