// Any picture made into a screen and a set within a budget. The first bytes choose the
// picture's size (up to 41 x 27 pixels, edge cells partly outside it), the mode, the
// budget, the dithering and which shared colours are fixed; the rest paint its pixels
// in any colour. Whatever comes in, the result fits its budget, covers the picture and
// is measured as the renderer draws it, and the same input gives the same bytes.
#include "core/reduction/PictureReduction.h"
#include "core/render/ScreenPicture.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return 0;
    const int width = 1 + data[0] % 41;
    const int height = 1 + data[1] % 27;
    reduction::Settings settings;
    settings.Mode = screen::DisplayMode(data[2] % screen::DisplayModeCount);
    settings.Characters = 1 + data[3] % reduction::CharacterLimit(settings.Mode);
    settings.Dithering = dither::Dithering(data[4] % 3);
    for (std::size_t r = 0; r < settings.Fixed.size(); ++r)
        if (data[5] & (1u << r))
            settings.Fixed[r] = std::uint8_t(data[6 + r % 2] & 0x7F);
    pixels::Image image(width, height);
    const std::span<const std::uint8_t> paint(data + 8, size - 8);
    for (std::size_t i = 0; i < image.Colors.size() && !paint.empty(); ++i) {
        const std::size_t at = i * 3;
        image.Colors[i] = RGB(paint[at % paint.size()], paint[(at + 1) % paint.size()], paint[(at + 2) % paint.size()]);
    }
    const Result<reduction::Reduced> first = reduction::ReducePicture(image, settings);
    if (!first)
        __builtin_trap();
    const Result<reduction::Reduced> second = reduction::ReducePicture(image, settings);
    if (first->Screen != second->Screen || first->Set != second->Set)
        __builtin_trap();
    if (first->CharactersUsed > settings.Characters || first->Screen.Width != (width + 7) / 8 ||
        first->Screen.Height != (height + 7) / 8)
        __builtin_trap();
    const reduction::Error measured =
        reduction::MeasureError(image, screenpicture::RenderScreen(first->Screen, first->Set, 1));
    if (measured.Perceptual != first->Measured.Perceptual || measured.Rgb != first->Measured.Rgb)
        __builtin_trap();
    return 0;
}
