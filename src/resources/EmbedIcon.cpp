// Build tool: decodes the window icon's PNG once, at build time, into a header of
// ready pixels, so that the editor's start spends nothing on decoding it.
#include <png.h>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON.png OUTPUT.h\n", argv[0]);
        return 2;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, argv[1])) {
        std::fprintf(stderr, "%s: %s\n", argv[1], image.message);
        return 1;
    }
    // Blue, green, red, alpha in memory is QImage::Format_ARGB32 on little-endian machines.
    image.format = PNG_FORMAT_BGRA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], image.message);
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out)
        return 1;
    std::fprintf(out, "// Generated from %s by EmbedIcon; do not edit.\n#pragma once\n\n", argv[1]);
    std::fprintf(out, "inline constexpr int WindowIconSide = %u;\n", image.width);
    std::fprintf(out, "alignas(4) inline constexpr unsigned char WindowIconPixels[] = {");
    for (std::size_t i = 0; i < pixels.size(); ++i)
        std::fprintf(out, "%s%u,", i % 16 == 0 ? "\n    " : " ", pixels[i]);
    std::fprintf(out, "\n};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
