#include "picture/Png.h"

#include <png.h>

#include <cstring>
#include <new>
#include <string>

namespace png {

namespace {

constexpr std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int BytesPerPixel = 3;

// Frees what libpng holds for the image. The reason is already a string of its own, so it survives
// this even when made from image.message.
Result<pixels::Image> Refused(png_image& image, const std::string& reason)
{
    png_image_free(&image);
    return Result<pixels::Image>::Failure(reason);
}

// Where a file that is no readable PNG goes wrong, in the terms of the format rather
// than the library's own words.
std::string Unreadable(std::span<const std::uint8_t> bytes, bool headerRead)
{
    const std::string start = "The file is not a readable PNG picture: ";
    if (bytes.empty())
        return start + "it is empty.";
    if (!LooksLikePng(bytes))
        return start + "it does not begin with the 8 bytes of a PNG signature.";
    // The signature and the header chunk of its 13 bytes, with its tag, length and checksum.
    constexpr std::size_t HeaderEnd = sizeof Signature + 4 + 4 + 13 + 4;
    if (!headerRead && bytes.size() < HeaderEnd)
        return start + "its header chunk is cut short.";
    if (!headerRead)
        return start + "its chunks are damaged or cut short.";
    return start + "its picture data is damaged or cut short.";
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> bytes)
{
    // The size is tested first, so that an empty or shorter input is never read past its end.
    return bytes.size() >= sizeof Signature && std::memcmp(bytes.data(), Signature, sizeof Signature) == 0;
}

Result<pixels::Image> DecodePng(std::span<const std::uint8_t> bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return Refused(image, Unreadable(bytes, false));
    if (std::uint64_t{image.width} * image.height > LargestPixelCount)
        return Refused(image,
                       "The picture is " + std::to_string(image.width) + " × " + std::to_string(image.height) +
                           " pixels, too large to read.");
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    const png_color paper{255, 255, 255};
    if (!png_image_finish_read(&image, &paper, rgb.data(), 0, nullptr))
        return Refused(image, Unreadable(bytes, true));
    pixels::Image result(int(image.width), int(image.height));
    for (std::size_t i = 0; i < result.Colors.size(); ++i)
        result.Colors[i] = RGB(rgb[BytesPerPixel * i], rgb[BytesPerPixel * i + 1], rgb[BytesPerPixel * i + 2]);
    png_image_free(&image);
    return result;
}

// Colors must hold Width * Height entries, as libpng reads that many pixels from the buffer.
std::vector<std::uint8_t> EncodePng(const pixels::Image& picture)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.Colors.size() * BytesPerPixel);
    for (TColor color : picture.Colors) {
        rgb.push_back(RedOf(color));
        rgb.push_back(GreenOf(color));
        rgb.push_back(BlueOf(color));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.Width);
    image.height = png_uint_32(picture.Height);
    image.format = PNG_FORMAT_RGB;
    // A picture of our own always has a valid size, so only memory can fail here. The
    // first call asks only for the size the file will take.
    png_alloc_size_t size = 0;
    const auto writeTo = [&](void* memory) {
        if (!png_image_write_to_memory(&image, memory, &size, 0, rgb.data(), 0, nullptr))
            throw std::bad_alloc();
    };
    writeTo(nullptr);
    std::vector<std::uint8_t> file(size);
    writeTo(file.data());
    // The second call sets size to the bytes it really wrote, and the file is cut to that.
    file.resize(size);
    return file;
}

}  // namespace png
