// Petmate workspaces, as the windows and the converter open them.
#include "core/base/FileFormatError.h"
#include "core/formats/FileFormats.h"
#include "core/formats/PetmateFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    petmate::Workspace read;
    try {
        read = petmate::ReadWorkspace({data, size});
    } catch (const FileFormatError&) {
        return 0;
    }
    // Every screen read is one the designer can hold, in our palette.
    if (read.Screens.empty() || read.Screens.size() > formats::MostScreens)
        __builtin_trap();
    std::size_t cells = 0;
    for (const petmate::Screen& screen : read.Screens) {
        cells += std::size_t(screen.Data.CellCount());
        const screen::ScreenData& cells = screen.Data;
        if (cells.Width < 1 || cells.Width > screen::MaxSide || cells.Height < 1 || cells.Height > screen::MaxSide ||
            cells.ScreenCodes.size() != std::size_t(cells.CellCount()) ||
            cells.ColorCodes.size() != std::size_t(cells.CellCount()) || cells.BackColor > 127 ||
            cells.Display.Border > 127 || cells.Display.Mode != screen::DisplayMode::Standard)
            __builtin_trap();
    }
    if (cells > formats::MostCells)
        __builtin_trap();
    // Each screen is drawn in one set: a built-in one, the custom font, or one a note names.
    std::size_t placed = read.BuiltInFonts.size() + (read.Font ? read.Font->Screens.size() : 0);
    if (placed > read.Screens.size())
        __builtin_trap();
    for (const petmate::BuiltInFontUse& use : read.BuiltInFonts)
        if (use.Screen >= read.Screens.size())
            __builtin_trap();
    if (read.Font)
        for (const std::size_t screen : read.Font->Screens)
            if (screen >= read.Screens.size())
                __builtin_trap();
    return 0;
}
