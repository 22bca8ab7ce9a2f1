/*
 * Reads the inputs that hold a single set or screen, and turns each into a Document or a failure
 * with its reason. ReadInput picks the reader by the request's input format, and the output format
 * decides whether a picture or program file is read as a screen or as a set. Exceptions from the
 * format code that signal a bad file are caught in the readers and become failures, while doubts
 * that do not stop the reading go into the notes. OwnDisplay, set here, later tells the converter
 * whether the request's mode and colours may still be applied.
 */
#include "convert/FileInput.h"

#include "core/base/FileFormatError.h"
#include "core/formats/CharSetFile.h"
#include "core/formats/ScreenFile.h"
#include "core/formats/SeqFile.h"
#include "core/reduction/PictureReduction.h"
#include "core/render/ScreenPicture.h"
#include "core/render/SetPicture.h"
#include "picture/Png.h"

#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace convert {

namespace {

// The set starts as zeros and the file is laid over its beginning, so a short file leaves the
// remaining characters blank.
charset::Bytes SetOfFile(std::span<const std::uint8_t> file)
{
    charset::Bytes set{};
    charsetfile::OverlayFilePrefix(set, file);
    return set;
}

// Sizes of 500 and 2048 give "500 bytes of 2048".
std::string SizeText(std::size_t size, std::size_t whole)
{
    return std::to_string(size) + " bytes of " + std::to_string(whole);
}

}  // namespace

// A set file named `name`: more than a set is refused, less is read over an empty set as
// the editor reads it, with a note unless it holds the machine's 128 characters.
Result<charset::Bytes> ReadSetFile(const std::string& name, std::span<const std::uint8_t> file,
                                   std::vector<std::string>& notes)
{
    // The size check reports by throwing; its text has no full stop, so one is added.
    try {
        charsetfile::CheckSetFileSize(file.size());
    } catch (const FileFormatError& error) {
        return Result<charset::Bytes>::Failure(std::string(error.what()) + ".");
    }
    // 128 characters of 8 bytes make 1024 bytes, which pass without a note; 500 bytes are read
    // too, but noted.
    if (charset::IsPartialSetFile(file.size()))
        notes.push_back(name + ": the set has only " + SizeText(file.size(), charset::SetSize) +
                        "; the rest is read as zeros");
    return SetOfFile(file);
}

// A .scr file named `name`.
Read ReadScreenFile(const std::string& name, std::span<const std::uint8_t> file, const charset::Bytes& drawnWith,
                    std::vector<std::string>& notes)
{
    // Only too few bytes are refused; whatever follows the screen is judged as its trailer below.
    if (file.size() < screen::FileSize)
        return Read::Failure("The file is too short for a screen: it has " + SizeText(file.size(), screen::FileSize) +
                             ".");
    // Starting from a new screen gives sensible values to whatever the file does not set.
    screen::ScreenData data = screen::FreshScreen();
    const screen::FileRead read = screen::OverlayScreenFile(data, file);
    // A trailer that makes no sense costs the display mode, not the screen: the cells are kept and
    // the user gets a note.
    switch (read.Trailer) {
    case screen::TrailerRead::Understood: break;
    case screen::TrailerRead::NotUnderstood:
        notes.push_back(name +
                        ": read as a Standard screen; its display mode was written by a newer "
                        "version of Mosaikon or is damaged");
        break;
    case screen::TrailerRead::NotADisplayMode:
        notes.push_back(name + ": " + screen::NotADisplayModeText(read.BytesAfter));
        break;
    }
    // A bare screen with nothing after it has no display of its own, and neither has one whose
    // trailer was not understood, so the request's mode and colours can still apply to both.
    return Document{.Set = drawnWith,
                    .Screen = data,
                    .OwnDisplay = read.Trailer == screen::TrailerRead::Understood && read.BytesAfter > 0};
}

bool GivesDisplay(const Request& request)
{
    // Tests whether each option was given, not its value, so colour 0 counts as given.
    return request.Mode || request.Multicolour1 || request.Multicolour2 || request.Background3 || request.Border;
}

// The command line's mode and colours, the rest as a new screen has them.
screen::DisplaySettings DisplayOf(const Request& request, std::uint8_t backColor)
{
    // Each setting falls back by itself: a request with just a border keeps the new screen's mode
    // and other colours.
    const screen::DisplaySettings start = screen::StartDisplay(backColor);
    return {.Mode = request.Mode.value_or(start.Mode),
            .Multicolour1 = request.Multicolour1.value_or(start.Multicolour1),
            .Multicolour2 = request.Multicolour2.value_or(start.Multicolour2),
            .Background3 = request.Background3.value_or(start.Background3),
            .Border = request.Border.value_or(start.Border)};
}

namespace {

// A picture of more characters than a set is refused, not cut short unsaid, unless the
// command line says which 256 to take.
Read ReadPictureAsSet(const pixels::Image& image, const Request& request)
{
    // Unless a scale was given, one pixel of the picture is one pixel of a character, whatever
    // default the request holds for drawing.
    const int scale = request.ScaleGiven ? request.Scale : 1;
    const Result<std::vector<std::uint8_t>> rows =
        setpicture::ImageToCharacters(image, scale, request.FirstCharacter.value_or(0));
    if (!rows)
        return Read::Failure(rows.error());
    const int count = setpicture::CharactersIn(image, scale);
    // A picture of 300 characters is refused without a first character; with 10 it is read from
    // character 10 on.
    if (count > charset::CharCount && !request.FirstCharacter)
        return Read::Failure("The picture holds " + std::to_string(count) + " characters, more than the " +
                             std::to_string(charset::CharCount) + " of a set; --first-char N takes the " +
                             std::to_string(charset::CharCount) + " from character N on.");
    // Characters are numbered from 0, so with 300 of them 299 is the last that is accepted and 300
    // is refused.
    if (request.FirstCharacter && *request.FirstCharacter >= count)
        return Read::Failure("--first-char " + std::to_string(*request.FirstCharacter) + ": the picture holds " +
                             std::to_string(count) + " characters, numbered 0 to " + std::to_string(count - 1) + ".");
    return Document{.Set = SetOfFile(*rows), .Screen = std::nullopt};
}

reduction::Settings ReductionOf(const Request& request)
{
    reduction::Settings settings;
    settings.Mode = request.Mode.value_or(screen::DisplayMode::Standard);
    // The default limit depends on the mode, so the mode must be set before this line.
    settings.Characters = request.Characters.value_or(reduction::CharacterLimit(settings.Mode));
    settings.Dithering = request.Dithering;
    // Colours that were not given are passed on as not given, rather than filled with a default.
    settings.Fixed = {request.Background, request.Multicolour1, request.Multicolour2, request.Background3};
    settings.Palette = request.Palette;
    return settings;
}

std::string OneDecimal(double value)
{
    std::ostringstream text;
    // Fixed notation keeps the digit after the point even for whole numbers: 3 becomes "3.0".
    text << std::fixed << std::setprecision(1) << value;
    return text.str();
}

// The picture made into a screen for the command line's mode and colours, which it then
// holds as its own.
Read ReadPictureAsScreen(const pixels::Image& image, const Request& request, std::vector<std::string>& notes)
{
    // A .scr holds the machine's screen only, so no other is made just to be refused.
    const reduction::ScreenSize size = reduction::ScreenSizeOf(image);
    if (size.Columns != screen::ColumnCount || size.Rows != screen::RowCount)
        return Read::Failure("The picture makes a screen of " + std::to_string(size.Columns) + " × " +
                             std::to_string(size.Rows) +
                             " cells; a .scr file holds 40 × 25, a picture of 320 × 200 pixels.");
    const Result<reduction::Reduced> reduced = reduction::ReducePicture(image, ReductionOf(request));
    if (!reduced)
        return Read::Failure(reduced.error());
    const screen::ScreenData& made = reduced->Screen;
    // The option is still accepted but changes nothing here beyond this note.
    if (request.Lossy)
        notes.push_back("--lossy is no longer needed: every picture is reduced to fit");
    notes.push_back(request.Input + ": " + std::to_string(reduced->CharactersUsed) +
                    " characters; mean error per pixel " + OneDecimal(reduced->Measured.Perceptual) + " perceptual, " +
                    OneDecimal(reduced->Measured.Rgb) + " RGB");
    Document document{.Set = reduced->Set, .Screen = made, .OwnDisplay = true};
    // The reduction's settings have no place for the border, so it is put on the finished screen.
    // TakeDisplay will not do it later, as the screen counts as having its own display.
    if (request.Border)
        document.Screen->Display.Border = *request.Border;
    return document;
}

// A program file holds a screen or a set, as the output asks; either is read as the
// windows' Import prg reads it.
Read ReadProgramFile(const Request& request, std::span<const std::uint8_t> input)
{
    try {
        // The file itself is not examined to tell a screen from a set: the output format alone
        // decides.
        if (request.To == Format::Scr) {
            screen::ScreenData data = screen::FreshScreen();
            screen::ReadScreenPrg(data, input);
            return Document{.Set = {}, .Screen = data};
        }
        // SplitPrg parts the load address from the data, and just the data is laid into the set.
        return Document{.Set = SetOfFile(charsetfile::SplitPrg(input).Data), .Screen = std::nullopt};
    } catch (const FileFormatError& error) {
        return Read::Failure(std::string(error.what()) + ".");
    }
}

}  // namespace

Read ReadInput(const Request& request, std::span<const std::uint8_t> input, const charset::Bytes& drawnWith,
               std::vector<std::string>& notes)
{
    switch (request.From) {
    case Format::Chr: {
        const Result<charset::Bytes> set = ReadSetFile(request.Input, input, notes);
        if (!set)
            return Read::Failure(set.error());
        // The set named for drawing is not used here, as the input is itself a set.
        return Document{.Set = *set, .Screen = std::nullopt};
    }
    case Format::Scr: return ReadScreenFile(request.Input, input, drawnWith, notes);
    case Format::Prg: return ReadProgramFile(request, input);
    // A stream holds only what it prints: the screen's background and mode are a new one's.
    case Format::Seq: return Document{.Set = drawnWith, .Screen = seq::ReadSeq(input, screen::FreshScreen())};
    case Format::Png: {
        const Result<pixels::Image> image = png::DecodePng(input);
        if (!image)
            return Read::Failure(image.error());
        // Any output other than a .scr file takes the picture as a sheet of characters.
        return request.To == Format::Scr ? ReadPictureAsScreen(*image, request, notes)
                                         : ReadPictureAsSet(*image, request);
    }
    // Listed one by one without a default, so that a compiler can warn when a new format is not
    // handled here. These break out to the failure below.
    case Format::C:
    case Format::Asm:
    case Format::Runnable:
    case Format::Project:
    case Format::Petmate:
    case Format::CharPad:
    case Format::VChar64:
    case Format::Raw:
    case Format::Tiled:
    case Format::Basic:
    case Format::Disk: break;
    }
    return Read::Failure("this format cannot be read");
}

}  // namespace convert
