/*
 * Copies a region to the system clipboard in several forms at once and reads back the form that
 * suits a paste. The cells become a brush, whose bytes go under a private type with a picture
 * beside them; a screen region adds text when its brush converts. Screens and maps use different
 * types, and OfferOnClipboard looks for the one asked for before falling back to text.
 */
#include "platform/ScreenClipboard.h"

#include "core/render/ScreenPicture.h"
#include "core/screen/ScreenResize.h"
#include "core/screen/ScreenText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

const QString RegionMimeType = "application/x-mosaikon-screen-region";
const QString TilesMimeType = "application/x-mosaikon-map-region";

// A brush in our own bytes under `type`, with its picture beside it.
QMimeData* RegionData(const QString& type, const screentools::Brush& brush, const QImage& picture)
{
    const std::vector<std::uint8_t> bytes = screentools::BrushBytes(brush);
    // Not deleted here: the clipboard takes ownership in setMimeData.
    auto* data = new QMimeData;
    // The byte array makes its own copy, so the vector may end with this function.
    data->setData(type, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    data->setImageData(picture);
    return data;
}

// The region as the machine shows it, one picture pixel a machine pixel.
QImage PictureOf(const screen::ScreenData& screen, const charset::Bytes& set, screentools::Region region,
                 const palette::PaletteTable& colors)
{
    // Only the region is drawn: a whole screen of a million cells would be a quarter of a
    // gigabyte of pixels.
    const pixels::Image part = screenpicture::RenderScreen(
        screen::CutOut(screen, region.Column, region.Row, region.Width, region.Height), set, 1, colors);
    QImage picture(part.Width, part.Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const TColor color = part.At(x, y);
            picture.setPixel(x, y, qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
        }
    return picture;
}

}  // namespace

void PutRegionOnClipboard(const screen::ScreenData& screen, const charset::Bytes& set, screentools::Region region,
                          const palette::PaletteTable& colors)
{
    const screentools::Brush brush = screentools::CopyRegion(screentools::ScreenGrid(screen), region);
    QMimeData* data = RegionData(RegionMimeType, brush, PictureOf(screen, set, region, colors));
    if (const std::optional<std::u32string> text = screentext::TextOfBrush(brush))
        data->setText(QString::fromStdU32String(*text));
    QGuiApplication::clipboard()->setMimeData(data);
}

// The region is given twice, in map tiles for the brush and in screen cells for the picture, so
// both must cover the same area.
void PutTilesOnClipboard(const screentools::CellGrid& grid, screentools::Region tiles, const screen::ScreenData& shown,
                         screentools::Region cells, const charset::Bytes& set, const palette::PaletteTable& colors)
{
    const screentools::Brush brush = screentools::CopyRegion(grid, tiles);
    QGuiApplication::clipboard()->setMimeData(RegionData(TilesMimeType, brush, PictureOf(shown, set, cells, colors)));
}

ClipboardOffer OfferOnClipboard(bool onMap)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    const QString& type = onMap ? TilesMimeType : RegionMimeType;
    if (data->hasFormat(type)) {
        // Kept in a named variable because the pointer passed below leads into it.
        const QByteArray bytes = data->data(type);
        if (const std::optional<screentools::Brush> brush = screentools::BrushFromBytes(
                {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())}))
            return *brush;
    }
    // Reached too when the private bytes are missing or do not parse: a screen region pasted on a
    // map comes back as its text, if it has any, and a picture alone as the empty offer.
    if (data->hasText() && !data->text().isEmpty())
        return data->text();
    return {};
}
