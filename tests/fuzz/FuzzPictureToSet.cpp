// PNG files read as characters, as Import image and the converter read them.
#include "PngChecksums.h"
#include "core/render/SetPicture.h"
#include "picture/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int scale = 1 + data[0] % setpicture::LargestScale;
    const std::vector<std::uint8_t> file = WithFixedChecksums(data + 1, size - 1);
    const Result<pixels::Image> image = png::DecodePng(file);
    if (!image)
        return 0;
    const Result<std::vector<std::uint8_t>> rows = setpicture::ImageToCharacters(*image, scale);
    if (rows && rows->size() > charset::SetSize)
        __builtin_trap();
    return 0;
}
