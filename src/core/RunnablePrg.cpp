/*
 * Builds a program by patching a ready-made viewer: the viewer's bytes are copied, lengthened to
 * hold the slides, and then the character set, slide count, slides and per-slide settings are
 * written over them at the addresses the viewer gives. Machine addresses become file positions
 * through one helper, so the layout follows the viewer's own constants. A single screen goes the
 * same way as a slideshow of one. The sheet of a whole set is an ordinary screen that can be built
 * into a program like any other.
 */
#include "core/RunnablePrg.h"

#include "viewer/ViewerProgram.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace runnable {

namespace {

constexpr std::uint8_t SheetInk = 0x00;
// The same value as screen::StartBackColor, 113.
constexpr std::uint8_t SheetGround = 0x71;
constexpr std::uint8_t BlankCode = 32;
constexpr int SheetSide = 16;
// A slide's colours, codes and background in the program, and its mode's bits and
// colours in the viewer's table.
constexpr int SlideSize = 2 * screen::CellCount + 1;
// Must equal the number of bytes BuildSlideshowPrg places per slide: two mode bytes, two
// multicolours, background 3 and the border.
constexpr int SettingsSize = 6;

// Where an address of the loaded program sits in the file, after the load address.
std::size_t FileOffset(std::uint16_t address)
{
    // The load address is stored low byte first, so bytes 0x01 0x10 give 0x1001, and address
    // 0x1001 itself then sits at offset 2.
    const std::uint16_t loadAddress = std::uint16_t(viewer::Program[0] | viewer::Program[1] << 8);
    return 2 + std::size_t(address - loadAddress);
}

// Overwrites bytes that are already there and never grows the file, so the file must have its full
// length before the first call.
template <typename Bytes>
void Place(std::vector<std::uint8_t>& file, std::uint16_t address, const Bytes& bytes)
{
    std::copy(bytes.begin(), bytes.end(), file.begin() + std::ptrdiff_t(FileOffset(address)));
}

// The size of the program file of `count` slides.
std::size_t FileSize(int count) { return FileOffset(viewer::SlidesAddress) + std::size_t(count) * SlideSize; }

}  // namespace

// Every mode but Reverse has 0x80 in Ff07; Multicolour adds 0x10 to that, and ExtendedBackground
// sets 0x40 in Ff06 instead.
ModeBits BitsOf(screen::DisplayMode mode)
{
    switch (mode) {
    case screen::DisplayMode::Reverse: return {.Ff06 = 0x00, .Ff07 = 0x00};
    case screen::DisplayMode::Multicolour: return {.Ff06 = 0x00, .Ff07 = 0x90};
    case screen::DisplayMode::ExtendedBackground: return {.Ff06 = 0x40, .Ff07 = 0x80};
    // Standard leaves the switch, so a value outside the enum also ends up with the Standard bits.
    case screen::DisplayMode::Standard: break;
    }
    return {.Ff06 = 0x00, .Ff07 = 0x80};
}

std::string_view ModeName(screen::DisplayMode mode)
{
    switch (mode) {
    case screen::DisplayMode::Reverse: return "Reverse (128 characters, codes 128-255 reversed)";
    case screen::DisplayMode::Multicolour: return "Multicolour (cells whose colour has bit 3 set)";
    case screen::DisplayMode::ExtendedBackground: return "Extended background (characters 0-63)";
    case screen::DisplayMode::Standard: break;
    }
    return "Standard (256 characters)";
}

// The settings table sets the limit, and the division drops a remainder too small for a whole
// entry: 20 bytes would hold 3 slides.
int MaxSlideCount() { return (viewer::SettingsEndAddress - viewer::SettingsAddress) / SettingsSize; }

// The result is dereferenced without a test, so the screen must be 40 x 25.
std::vector<std::uint8_t> BuildRunnablePrg(const charset::Bytes& set, const screen::ScreenData& screen)
{
    return *BuildSlideshowPrg(set, std::span(&screen, 1));
}

Result<std::vector<std::uint8_t>> BuildSlideshowPrg(const charset::Bytes& set,
                                                    std::span<const screen::ScreenData> screens)
{
    using Program = Result<std::vector<std::uint8_t>>;
    if (screens.empty())
        return Program::Failure("A slideshow needs a screen of 40 x 25.");
    // Slides lie back to back at a fixed size, so a screen with more cells would run into the
    // slide after it.
    for (const screen::ScreenData& screen : screens)
        if (!screen.IsMachineSize())
            return Program::Failure("A slideshow shows screens of 40 x 25, and one is " + std::to_string(screen.Width) +
                                    " x " + std::to_string(screen.Height) + ".");
    const int count = int(screens.size());
    if (count > MaxSlideCount())
        return Program::Failure("A slideshow of " + std::to_string(count) + " screens would be a program of " +
                                std::to_string(FileSize(count)) +
                                " bytes, and the machine's memory holds one of at most " +
                                std::to_string(FileSize(MaxSlideCount())) +
                                " bytes: " + std::to_string(MaxSlideCount()) + " screens of 40 x 25.");
    std::vector<std::uint8_t> file(viewer::Program.begin(), viewer::Program.end());
    file.resize(FileSize(count));
    Place(file, viewer::FontAddress, set);
    file[FileOffset(viewer::SlideCountAddress)] = std::uint8_t(count);
    for (int slide = 0; slide < count; ++slide) {
        const screen::ScreenData& screen = screens[std::size_t(slide)];
        // Slide 2 starts 2 * 2001 = 4002 bytes after SlidesAddress; within a slide the colours are
        // at 0, the codes at 1000 and the background at 2000.
        const auto at = std::uint16_t(viewer::SlidesAddress + slide * SlideSize);
        Place(file, at, screen.ColorCodes);
        Place(file, std::uint16_t(at + screen::CellCount), screen.ScreenCodes);
        file[FileOffset(std::uint16_t(at + 2 * screen::CellCount))] = screen.BackColor;
        const ModeBits bits = BitsOf(screen.Display.Mode);
        const screen::DisplaySettings& display = screen.Display;
        Place(file, std::uint16_t(viewer::SettingsAddress + slide * SettingsSize),
              std::array{bits.Ff06, bits.Ff07, display.Multicolour1, display.Multicolour2, display.Background3,
                         display.Border});
    }
    return file;
}

screen::ScreenData CharSetSheetScreen()
{
    screen::ScreenData sheet;
    screen::SetBackColor(sheet, SheetGround);
    std::ranges::fill(sheet.ColorCodes, SheetGround);
    std::ranges::fill(sheet.ScreenCodes, BlankCode);
    // (40 - 16) / 2 gives column 12; the rows round down to 4, leaving four rows above the sheet
    // and five below.
    const int left = (screen::ColumnCount - SheetSide) / 2;
    const int top = (screen::RowCount - SheetSide) / 2;
    for (int code = 0; code < charset::CharCount; ++code) {
        // Code 65 lands at column 12 + 1 = 13 and row 4 + 4 = 8.
        const auto cell = std::size_t(sheet.Index(left + code % SheetSide, top + code / SheetSide));
        sheet.ScreenCodes[cell] = std::uint8_t(code);
        sheet.ColorCodes[cell] = SheetInk;
    }
    return sheet;
}

}  // namespace runnable
