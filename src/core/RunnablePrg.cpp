#include "core/RunnablePrg.h"

#include "viewer/ViewerProgram.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace runnable {

namespace {

constexpr std::uint8_t SheetInk = 0x00;
constexpr std::uint8_t SheetGround = 0x71;
constexpr std::uint8_t BlankCode = 32;
constexpr int SheetSide = 16;

// Where an address of the loaded program sits in the file, after the load address.
std::size_t FileOffset(std::uint16_t address)
{
    const std::uint16_t loadAddress = std::uint16_t(viewer::Program[0] | viewer::Program[1] << 8);
    return 2 + std::size_t(address - loadAddress);
}

template <typename Bytes>
void Place(std::vector<std::uint8_t>& file, std::uint16_t address, const Bytes& bytes)
{
    std::copy(bytes.begin(), bytes.end(), file.begin() + std::ptrdiff_t(FileOffset(address)));
}

}  // namespace

ModeBits BitsOf(screen::DisplayMode mode)
{
    switch (mode) {
    case screen::DisplayMode::Reverse: return {.Ff06 = 0x00, .Ff07 = 0x00};
    case screen::DisplayMode::Multicolour: return {.Ff06 = 0x00, .Ff07 = 0x90};
    case screen::DisplayMode::ExtendedBackground: return {.Ff06 = 0x40, .Ff07 = 0x80};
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

std::vector<std::uint8_t> BuildRunnablePrg(const charset::Bytes& set, const screen::ScreenData& screen)
{
    std::vector<std::uint8_t> file(viewer::Program.begin(), viewer::Program.end());
    Place(file, viewer::FontAddress, set);
    Place(file, viewer::ColorsAddress, screen.ColorCodes);
    Place(file, viewer::CodesAddress, screen.ScreenCodes);
    file[FileOffset(viewer::BackgroundAddress)] = screen.BackColor;
    const ModeBits bits = BitsOf(screen.Display.Mode);
    Place(file, viewer::DisplayAddress, std::array{bits.Ff06, bits.Ff07});
    const screen::DisplaySettings& display = screen.Display;
    Place(file, viewer::RegistersAddress,
          std::array{display.Multicolour1, display.Multicolour2, display.Background3, display.Border});
    return file;
}

screen::ScreenData CharSetSheetScreen()
{
    screen::ScreenData sheet;
    screen::SetBackColor(sheet, SheetGround);
    std::ranges::fill(sheet.ColorCodes, SheetGround);
    std::ranges::fill(sheet.ScreenCodes, BlankCode);
    const int left = (screen::ColumnCount - SheetSide) / 2;
    const int top = (screen::RowCount - SheetSide) / 2;
    for (int code = 0; code < charset::CharCount; ++code) {
        const auto cell = std::size_t(sheet.Index(left + code % SheetSide, top + code / SheetSide));
        sheet.ScreenCodes[cell] = std::uint8_t(code);
        sheet.ColorCodes[cell] = SheetInk;
    }
    return sheet;
}

}  // namespace runnable
