// Pictures read as a screen and its set. Random files are seldom 320 x 200 pictures, so
// the bytes paint one directly: the first picks lossy and the scale, each further byte
// one cell's worth of colour from a small table that holds palette colours and others.
#include "core/machine/Palette.h"
#include "core/render/ScreenPicture.h"

#include <array>

namespace {

constexpr std::array<TColor, 8> Colors = {RGB(0, 0, 0),          RGB(252, 252, 252),   RGB(0x94, 0x24, 0x24),
                                          RGB(0x48, 0xBC, 0x40), RGB(1, 2, 3),         RGB(255, 0, 255),
                                          RGB(0x90, 0x90, 0x90), RGB(0x91, 0x90, 0x90)};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool lossy = data[0] & 1;
    const int scale = 1 + ((data[0] >> 1) & 1);
    pixels::Image image(screenpicture::MachineWidth * scale + ((data[0] >> 2) & 1),
                        screenpicture::MachineHeight * scale);
    const std::size_t count = size - 1;
    for (std::size_t i = 0; i < image.Colors.size(); ++i) {
        const std::uint8_t byte = data[1 + (i / 7) % count];
        image.Colors[i] = Colors[(byte >> (i % 3)) % Colors.size()];
    }
    const Result<screenpicture::ImportedScreen> imported = screenpicture::ImageToScreen(image, lossy);
    if (!imported)
        return 0;
    // A picture taken in without loss renders back to a picture that is taken in as the
    // same screen and set. (A lossy one may not: its kept colours can outnumber the
    // background.)
    if (lossy)
        return 0;
    const pixels::Image rendered = screenpicture::RenderScreen(imported->Screen, imported->Set, 1);
    const Result<screenpicture::ImportedScreen> again = screenpicture::ImageToScreen(rendered, false);
    if (!again || again->Set != imported->Set || again->Screen.ScreenCodes != imported->Screen.ScreenCodes ||
        again->Screen.BackColor != imported->Screen.BackColor)
        __builtin_trap();
    return 0;
}
