/*
 * Brings pictures in from files and turns the editor's images into QImages. AskForPicture asks for
 * a path, reads a limited number of bytes and decodes them: PNG files go to the png decoder, other
 * formats through Qt. It gives nothing when the user cancels or when reading or decoding fails.
 */
#include "platform/PictureFile.h"

#include "core/formats/FileFormats.h"
#include "core/render/SetPicture.h"
#include "files/FileBytes.h"
#include "picture/Png.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

const FileDialogSpec ExportPngDialog = FormatDialog(formats::Format::Png, "Export PNG image");

namespace {

const FileDialogSpec ImportPictureDialog{
    "Pictures (*.png;*.bmp;*.gif;*.jpg;*.jpeg)|*.png;*.bmp;*.gif;*.jpg;*.jpeg|All files (*.*)|*.*", "", "Import image"};
constexpr int DefaultScale = 2;

// Transparent pixels are seen over white, as the PNG reader sees them.
Result<pixels::Image> FromQImage(const QImage& picture)
{
    if (picture.isNull())
        return Result<pixels::Image>::Failure("The file is not a picture in a format the editor reads.");
    // Multiplied in 64 bits, since 65536 × 65536 would already overflow an int.
    if (std::uint64_t(picture.width()) * std::uint64_t(picture.height()) > png::LargestPixelCount)
        return Result<pixels::Image>::Failure("The picture is " + std::to_string(picture.width()) + " × " +
                                              std::to_string(picture.height()) + " pixels, too large to read.");
    // RGB32 has no transparency and stores each pixel as a QRgb, which the cast of the rows below
    // relies on.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the rows are read.
    QPainter(&opaque).drawImage(0, 0, picture);
    pixels::Image image(opaque.width(), opaque.height());
    for (int y = 0; y < image.Height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < image.Width; ++x)
            image.At(x, y) = RGB(std::uint8_t(qRed(row[x])), std::uint8_t(qGreen(row[x])), std::uint8_t(qBlue(row[x])));
    }
    return image;
}

Result<pixels::Image> DecodePicture(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() > formats::LargestFile)
        return Result<pixels::Image>::Failure("The file is larger than 64 MiB, too large for a picture.");
    if (png::LooksLikePng(bytes))
        return png::DecodePng(bytes);
    // The check above keeps the size well within an int.
    return FromQImage(QImage::fromData(bytes.data(), int(bytes.size())));
}

}  // namespace

std::optional<pixels::Image> AskForPicture(QWidget* parent)
{
    const std::optional<QString> path = CurrentDialogs().OpenFile(parent, ImportPictureDialog);
    if (!path)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    // One byte more than the limit is read, so that DecodePicture can tell a file that is too
    // large from one exactly at the limit, without reading all of it.
    if (!RunFileCommand(parent, FileStep::Read, *path,
                        [&] { bytes = ReadFilePrefix(*path, formats::LargestFile + 1); }))
        return std::nullopt;
    Result<pixels::Image> picture = DecodePicture(bytes);
    if (!picture) {
        CurrentDialogs().Error(parent, FileFailureText(FileStep::Read, *path, picture.error()));
        return std::nullopt;
    }
    return std::move(*picture);
}

std::optional<int> AskPictureScale(QWidget* parent, const QString& title)
{
    // The prompt spells out the range, so it has to change together with LargestScale.
    return CurrentDialogs().AskNumber(parent, title, "Scale (1-8):", DefaultScale, 1, setpicture::LargestScale);
}

QImage ToQImage(const pixels::Image& picture)
{
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const TColor color = picture.At(x, y);
            // Converted channel by channel, so it does not matter how TColor and QRgb each pack
            // them; qRgb makes the pixel opaque.
            image.setPixel(x, y, qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
        }
    return image;
}
