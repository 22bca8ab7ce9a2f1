#include "core/RunnablePrg.h"

#include "viewer/ViewerProgram.h"

#include <algorithm>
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

std::vector<std::uint8_t> BuildRunnablePrg(const charset::Bytes& set, const screen::ScreenData& screen)
{
    std::vector<std::uint8_t> file(viewer::Program.begin(), viewer::Program.end());
    Place(file, viewer::FontAddress, set);
    Place(file, viewer::ColorsAddress, screen.ColorCodes);
    Place(file, viewer::CodesAddress, screen.ScreenCodes);
    file[FileOffset(viewer::BackgroundAddress)] = screen.BackColor;
    return file;
}

screen::ScreenData CharSetSheetScreen()
{
    screen::ScreenData sheet;
    screen::SetBackColor(sheet, SheetGround);
    sheet.ColorCodes.fill(SheetGround);
    sheet.ScreenCodes.fill(BlankCode);
    const int left = (screen::ColumnCount - SheetSide) / 2;
    const int top = (screen::RowCount - SheetSide) / 2;
    for (int code = 0; code < charset::CharCount; ++code) {
        const auto cell = std::size_t(screen::CellIndex(left + code % SheetSide, top + code / SheetSide));
        sheet.ScreenCodes[cell] = std::uint8_t(code);
        sheet.ColorCodes[cell] = SheetInk;
    }
    return sheet;
}

}  // namespace runnable
