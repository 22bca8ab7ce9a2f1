// Writes the user's manual at build time as one HTML document, from the README's
// sections on using the editor and the converter and the editor's manual page, which
// the editor's Help > Manual shows.
// Usage: mosaikon_manual README PAGE OUTPUT VERSION
#include "convert/ManualHtml.h"
#include "core/formats/FileFormats.h"
#include "files/FileBytes.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string ReadText(const char* path)
{
    const std::vector<std::uint8_t> bytes = filebytes::ReadFilePrefix(path, formats::LargestFile);
    return {bytes.begin(), bytes.end()};
}

// The page as the build writes it, its version filled in.
std::string Versioned(std::string page, const std::string& version)
{
    const std::string mark = "@PROJECT_VERSION@";
    for (std::size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at))
        page.replace(at, mark.size(), version);
    return page;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s README PAGE OUTPUT VERSION\n", argv[0]);
        return 2;
    }
    try {
        const Result<std::string> use =
            manual::MarkdownSections(ReadText(argv[1]), {"Using Mosaikon", "Converting from the command line"});
        const Result<std::string> page = manual::ManualPage(Versioned(ReadText(argv[2]), argv[4]));
        if (!use || !page) {
            std::fprintf(stderr, "%s: %s\n", !use ? argv[1] : argv[2], (!use ? use : page).error().c_str());
            return 1;
        }
        const std::string html = manual::Document(std::string("Mosaikon ") + argv[4] + " manual", *use + *page);
        filebytes::WriteFileAtomically(argv[3], std::vector<std::uint8_t>(html.begin(), html.end()));
    } catch (const IoError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.text().c_str());
        return 1;
    }
    return 0;
}
