#include "convert/Conversion.h"

#include "core/AssemblerSource.h"
#include "core/CharSetExport.h"
#include "core/FileFormatError.h"
#include "core/RunnablePrg.h"
#include "core/ScreenFile.h"
#include "core/ScreenPicture.h"
#include "core/SetPicture.h"
#include "picture/Png.h"

#include <optional>

namespace convert {

namespace {

// What an input file holds: a set, or a screen with the set it is drawn with.
struct Document {
    charset::Bytes Set{};
    std::optional<screen::ScreenData> Screen;
};

using Read = Result<Document>;

charset::Bytes SetOfFile(std::span<const std::uint8_t> file)
{
    charset::Bytes set{};
    charsetexport::OverlayFilePrefix(set, file);
    return set;
}

Read ReadPictureAsSet(const pixels::Image& image, const Request& request)
{
    const Result<std::vector<std::uint8_t>> rows =
        setpicture::ImageToCharacters(image, request.ScaleGiven ? request.Scale : 1);
    if (!rows)
        return Read::Failure(rows.error());
    return Document{.Set = SetOfFile(*rows), .Screen = std::nullopt};
}

Read ReadPictureAsScreen(const pixels::Image& image, const Request& request, std::vector<std::string>& notes)
{
    const Result<screenpicture::ImportedScreen> imported = screenpicture::ImageToScreen(image, request.Lossy);
    if (!imported)
        return Read::Failure(imported.error());
    if (imported->ChangedCells > 0)
        notes.push_back(request.Input + ": " + std::to_string(imported->ChangedCells) +
                        " cells kept only their most common colour besides the background");
    return Document{.Set = imported->Set, .Screen = imported->Screen};
}

// A program file holds a screen or a set, as the output asks; either is read as the
// windows' Import prg reads it.
Read ReadProgramFile(const Request& request, std::span<const std::uint8_t> input)
{
    try {
        if (request.To == Format::Scr) {
            screen::ScreenData data = screen::FreshScreen();
            screen::ReadScreenPrg(data, input);
            return Document{.Set = {}, .Screen = data};
        }
        return Document{.Set = SetOfFile(charsetexport::SplitPrg(input).Data), .Screen = std::nullopt};
    } catch (const FileFormatError& error) {
        return Read::Failure(std::string(error.what()) + ".");
    }
}

Read ReadInput(const Request& request, std::span<const std::uint8_t> input, std::span<const std::uint8_t> charset,
               std::vector<std::string>& notes)
{
    switch (request.From) {
    case Format::Chr: return Document{.Set = SetOfFile(input), .Screen = std::nullopt};
    case Format::Scr: {
        screen::ScreenData data = screen::FreshScreen();
        screen::OverlayScreenFile(data, input);
        return Document{.Set = SetOfFile(charset), .Screen = data};
    }
    case Format::Prg: return ReadProgramFile(request, input);
    case Format::Png: {
        const Result<pixels::Image> image = png::DecodePng(input);
        if (!image)
            return Read::Failure(image.error());
        return request.To == Format::Scr ? ReadPictureAsScreen(*image, request, notes)
                                         : ReadPictureAsSet(*image, request);
    }
    case Format::C:
    case Format::Asm:
    case Format::Runnable: break;
    }
    return Read::Failure("this format cannot be read");
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> SetBytes(const charset::Bytes& set) { return {set.begin(), set.end()}; }

std::vector<OutputFile> WriteOutput(const Request& request, const Document& document)
{
    const std::string& path = request.Output;
    if (document.Screen) {
        switch (request.To) {
        case Format::Scr:
            // Only a picture makes a set of its own beside the screen.
            if (request.From == Format::Png)
                return {{request.CharsetOut, SetBytes(document.Set)},
                        {path, screen::BuildScreenFile(*document.Screen)}};
            return {{path, screen::BuildScreenFile(*document.Screen)}};
        case Format::Png:
            return {{path, png::EncodePng(screenpicture::RenderScreen(*document.Screen, document.Set, request.Scale))}};
        case Format::Asm: return {{path, Bytes(asmsource::BuildScreenSource(request.Assembler, *document.Screen))}};
        case Format::Runnable: return {{path, runnable::BuildRunnablePrg(document.Set, *document.Screen)}};
        default: return {{path, screen::BuildScreenPrg(*document.Screen)}};
        }
    }
    switch (request.To) {
    case Format::Prg: return {{path, charsetexport::BuildCharSetPrg(request.Address, document.Set)}};
    case Format::C: return {{path, Bytes(charsetexport::BuildCSource(document.Set))}};
    case Format::Asm:
        return {{path, Bytes(asmsource::BuildCharSetSource(request.Assembler, document.Set, request.Address))}};
    // The main window's runnable program shows the whole set as a sheet.
    case Format::Runnable: return {{path, runnable::BuildRunnablePrg(document.Set, runnable::CharSetSheetScreen())}};
    case Format::Png:
        return {
            {path, png::EncodePng(setpicture::RenderSheet(document.Set, request.Ink, request.Paper, request.Scale))}};
    default: return {{path, SetBytes(document.Set)}};
    }
}

}  // namespace

Result<Converted> Convert(const Request& request, std::span<const std::uint8_t> input,
                          std::span<const std::uint8_t> charset)
{
    Converted converted;
    const Read document = ReadInput(request, input, charset, converted.Notes);
    if (!document)
        return Result<Converted>::Failure(request.Input + ": " + document.error());
    converted.Outputs = WriteOutput(request, *document);
    return converted;
}

}  // namespace convert
