// A region pasted from the clipboard in our own bytes, as the designer takes it: bytes of
// any other shape are refused, and a region read is those bytes again, stamps and frames
// only cells of the screen it lands on, and travels as text and back unchanged.
#include "core/screen/ScreenText.h"
#include "core/screen/ScreenTools.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using screentools::Brush;

// A grid as large as the widest screen, holding nothing, for text that must not be cut.
class WidestGrid final : public screentools::CellGrid {
public:
    int Columns() const override { return screen::MaxSide; }
    int Rows() const override { return screen::MaxSide; }
    screentools::Content At(screen::Cell) const override { return {0, 0}; }
};

// Each write on the screen, each once and in row-major order.
bool OnTheScreen(const screentools::Patch& patch, const screen::ScreenData& screen)
{
    for (std::size_t i = 0; i < patch.size(); ++i) {
        const screen::Cell at = patch[i].At;
        if (at.Column < 0 || at.Column >= screen.Width || at.Row < 0 || at.Row >= screen.Height)
            return false;
        if (i > 0) {
            const screen::Cell before = patch[i - 1].At;
            if (before.Row > at.Row || (before.Row == at.Row && before.Column >= at.Column))
                return false;
        }
    }
    return true;
}

// Stamped a cell up and to the left of the screen's corner, the brush's cells land where
// they lie in it, and no others.
bool StampsItsCells(const Brush& brush, const screen::ScreenData& screen)
{
    const screen::Cell at{-1, -1};
    const screentools::Patch stamped =
        screentools::Stamped(screentools::ScreenGrid(screen), brush, at, screentools::BrushOptions{});
    for (const screentools::CellWrite& write : stamped) {
        const std::size_t cell = std::size_t((write.At.Row - at.Row) * brush.Width + (write.At.Column - at.Column));
        if (!(write.What == brush.Cells[cell]))
            return false;
    }
    return OnTheScreen(stamped, screen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<Brush> brush = screentools::BrushFromBytes(bytes);
    if (!brush)
        return 0;
    const auto side = [](int value) { return value >= 1 && value <= screen::MaxSide; };
    if (!side(brush->Width) || !side(brush->Height) ||
        brush->Cells.size() != std::size_t(brush->Width) * std::size_t(brush->Height) ||
        screentools::BrushBytes(*brush) != std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
        __builtin_trap();
    const screen::ScreenData screen = screen::FreshScreen();
    if (!StampsItsCells(*brush, screen))
        __builtin_trap();
    if (screentools::IsFrameBrush(*brush) &&
        !OnTheScreen(screentools::Framed(screentools::ScreenGrid(screen), {39, 24}, {1, 2}, *brush, true), screen))
        __builtin_trap();
    if (const std::optional<std::u32string> text = screentext::TextOfBrush(*brush)) {
        const std::uint8_t color = brush->Cells.front().Color;
        const std::optional<Brush> again = screentext::BrushOfText(*text, color, WidestGrid());
        Brush oneColour = *brush;
        for (screentools::Content& cell : oneColour.Cells)
            cell.Color = color;
        if (!again || !(*again == oneColour))
            __builtin_trap();
    }
    return 0;
}
