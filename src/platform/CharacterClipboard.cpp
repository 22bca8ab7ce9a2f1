/*
 * Copying offers one character in three forms within a single data object, so the program that
 * pastes can take whichever it understands. Pasting tries the private bytes, then text, then a
 * picture, and moves on when a form is absent or does not parse. The picture is the last resort,
 * and its result is returned even when it is empty.
 */
#include "platform/CharacterClipboard.h"

#include "core/charset/CharacterTransfer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <vector>

namespace {

const QString CharacterMimeType = "application/x-mosaikon-character";

QRgb ToRgb(TColor color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

// Grey levels as the eye weighs them, with a transparent pixel counting as white.
std::vector<std::uint8_t> GreysOf(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint8_t> greys;
    greys.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel);
            // Blends the grey over white: alpha 0 gives 255 whatever the colour, alpha 255 keeps
            // the grey, and black at alpha 128 gives 255 * 127 / 255 = 127.
            greys.push_back(static_cast<std::uint8_t>((qGray(pixel) * alpha + 255 * (255 - alpha)) / 255));
        }
    return greys;
}

std::optional<charset::Rows> FromOwnBytes(const QMimeData& data)
{
    const QByteArray bytes = data.data(CharacterMimeType);
    // The copy below checks no bounds, so only data of exactly this length may reach it.
    if (bytes.size() != charset::RowsPerChar)
        return std::nullopt;
    charset::Rows rows{};
    std::copy(bytes.begin(), bytes.end(), rows.begin());
    return rows;
}

}  // namespace

void PutCharacterOnClipboard(const charset::Rows& rows, TColor ink, TColor background)
{
    // The clipboard takes ownership in setMimeData, so this is not deleted here.
    auto* data = new QMimeData;
    data->setData(CharacterMimeType, QByteArray(reinterpret_cast<const char*>(rows.data()), charset::RowsPerChar));
    data->setText(QString::fromStdString(transfer::FormatRows(rows)));
    QImage picture(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, ToRgb(charset::IsInk(rows[std::size_t(y)], x) ? ink : background));
    data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<charset::Rows> CharacterFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return std::nullopt;
    if (data->hasFormat(CharacterMimeType))
        if (const std::optional<charset::Rows> rows = FromOwnBytes(*data))
            return rows;
    if (data->hasText())
        if (const std::optional<charset::Rows> rows = transfer::ParseRows(data->text().toStdString()))
            return rows;
    if (data->hasImage()) {
        // Data that does not convert gives a null image, which reaches RowsFromGreys as zero sizes
        // and no greys.
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        return transfer::RowsFromGreys(picture.width(), picture.height(), GreysOf(picture));
    }
    return std::nullopt;
}
