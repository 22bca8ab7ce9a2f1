// Writes the converter's manual page at build time, so that the page lists the options of
// the very table the program reads its command line with.
// Usage: mosaikon_convert_manual SOURCE PAGE VERSION
#include "convert/Help.h"
#include "core/formats/FileFormats.h"
#include "files/FileBytes.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE PAGE VERSION\n", argv[0]);
        return 2;
    }
    try {
        const std::vector<std::uint8_t> source = filebytes::ReadFilePrefix(argv[1], formats::LargestFile);
        const Result<std::string> page = convert::ManualPage(std::string(source.begin(), source.end()), argv[3]);
        if (!page) {
            std::fprintf(stderr, "%s: %s\n", argv[1], page.error().c_str());
            return 1;
        }
        filebytes::WriteFileAtomically(argv[2], std::vector<std::uint8_t>(page->begin(), page->end()));
    } catch (const IoError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.text().c_str());
        return 1;
    }
    return 0;
}
