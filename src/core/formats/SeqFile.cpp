#include "core/formats/SeqFile.h"

#include <algorithm>
#include <array>
#include <optional>

namespace seq {
namespace {

// The colour keys in the order of their colour numbers, 0 to 15, each with the code it
// prints and the luminance the Plus/4's ROM gives it.
constexpr std::array<ColourKey, 16> Keys = {{
    {144, 0x00},
    {5, 0x71},
    {28, 0x32},
    {159, 0x63},
    {156, 0x44},
    {30, 0x35},
    {31, 0x46},
    {158, 0x77},
    {129, 0x48},
    {149, 0x29},
    {150, 0x5A},
    {151, 0x6B},
    {152, 0x5C},
    {153, 0x6D},
    {154, 0x2E},
    {155, 0x5F},
}};

constexpr std::uint8_t Clear = 147;
constexpr std::uint8_t Home = 19;
constexpr std::uint8_t Return = 13;
constexpr std::uint8_t ShiftedReturn = 141;
constexpr std::uint8_t Down = 17;
constexpr std::uint8_t Up = 145;
constexpr std::uint8_t Right = 29;
constexpr std::uint8_t Left = 157;
constexpr std::uint8_t ReverseOn = 18;
constexpr std::uint8_t ReverseOff = 146;
constexpr std::uint8_t FlashOn = 130;
constexpr std::uint8_t FlashOff = 132;
constexpr std::uint8_t Insert = 148;
constexpr std::uint8_t Delete = 20;
constexpr std::uint8_t Space = 32;
constexpr std::uint8_t Quote = 34;
constexpr std::uint8_t FlashBit = 0x80;
constexpr std::uint8_t ReverseBit = 0x80;

// The code that prints a screen code's character, reverse aside.
std::uint8_t PrintedCode(std::uint8_t screenCode)
{
    const std::uint8_t code = screenCode & 0x7F;
    if (code < 32)
        return std::uint8_t(code + 64);
    if (code < 64)
        return code;
    if (code < 96)
        return std::uint8_t(code + 128);
    return std::uint8_t(code + 64);
}

// The screen code a printed code shows, reverse aside; nothing for a control code.
std::optional<std::uint8_t> ShownCode(std::uint8_t printed)
{
    if (printed >= 32 && printed < 64)
        return printed;
    if (printed >= 64 && printed < 96)
        return std::uint8_t(printed - 64);
    if (printed >= 96 && printed < 128)
        return std::uint8_t(printed - 32);
    if (printed >= 160 && printed < 192)
        return std::uint8_t(printed - 64);
    if (printed >= 192 && printed < 255)
        return std::uint8_t(printed - 128);
    if (printed == 255)
        return std::uint8_t(94);
    return std::nullopt;
}

// What the stream has set so far, so that a cell writes only what changes.
struct PrintState {
    std::optional<std::uint8_t> Colour;
    bool Flash = false;
    bool Reverse = false;
};

// The codes that make the cell's colour, flash and reverse those printed next.
void SetAttributes(std::vector<std::uint8_t>& bytes, PrintState& state, std::uint8_t code, std::uint8_t colour)
{
    const ColourKey& key = Keys[colour & 0x0F];
    if (state.Colour != key.Colour) {
        bytes.push_back(key.Code);
        state.Colour = key.Colour;
    }
    const bool flash = (colour & FlashBit) != 0;
    if (flash != state.Flash) {
        bytes.push_back(flash ? FlashOn : FlashOff);
        state.Flash = flash;
    }
    const bool reverse = (code & ReverseBit) != 0;
    if (reverse != state.Reverse) {
        bytes.push_back(reverse ? ReverseOn : ReverseOff);
        state.Reverse = reverse;
    }
}

// A quote would turn the screen editor's quote mode on, in which it shows the control
// codes after it instead of obeying them: a second quote turns it off, and the cursor
// goes back over it for the next cell to overwrite.
void PrintCharacter(std::vector<std::uint8_t>& bytes, std::uint8_t code)
{
    const std::uint8_t printed = PrintedCode(code);
    bytes.push_back(printed);
    if (printed == Quote)
        bytes.insert(bytes.end(), {Quote, Left});
}

// A screen as the screen editor keeps it while it prints.
class Printer {
public:
    explicit Printer(const screen::ScreenData& start) : screen_(start) {}

    void Take(std::uint8_t code)
    {
        if (const std::optional<std::uint8_t> shown = ShownCode(code))
            return Print(*shown);
        if (const auto* key = std::ranges::find(Keys, code, &ColourKey::Code); key != Keys.end())
            colour_ = key->Colour;
        else
            Control(code);
    }

    const screen::ScreenData& Screen() const { return screen_; }

private:
    void Control(std::uint8_t code)
    {
        switch (code) {
        case Clear: ClearScreen(); break;
        case Home: at_ = 0; break;
        case Return:
        case ShiftedReturn:
            reverse_ = false;
            MoveTo(at_ - at_ % screen::ColumnCount + screen::ColumnCount);
            break;
        case Down: MoveTo(at_ + screen::ColumnCount); break;
        case Up: at_ = std::max(at_ - screen::ColumnCount, at_ % screen::ColumnCount); break;
        case Right: MoveTo(at_ + 1); break;
        case Left: at_ = std::max(at_ - 1, 0); break;
        case ReverseOn: reverse_ = true; break;
        case ReverseOff: reverse_ = false; break;
        case FlashOn: flash_ = true; break;
        case FlashOff: flash_ = false; break;
        case Insert: InsertSpace(); break;
        case Delete: DeleteLeft(); break;
        default: break;
        }
    }

    void Print(std::uint8_t shown)
    {
        screen_.ScreenCodes[std::size_t(at_)] = std::uint8_t(shown | (reverse_ ? ReverseBit : 0));
        screen_.ColorCodes[std::size_t(at_)] = std::uint8_t(colour_ | (flash_ ? FlashBit : 0));
        MoveTo(at_ + 1);
    }

    // Past the last row the screen scrolls up a row.
    void MoveTo(int at)
    {
        while (at >= screen::CellCount) {
            ScrollUp();
            at -= screen::ColumnCount;
        }
        at_ = at;
    }

    void ScrollUp()
    {
        for (auto* cells : {&screen_.ScreenCodes, &screen_.ColorCodes})
            std::rotate(cells->begin(), cells->begin() + screen::ColumnCount, cells->end());
        BlankCells(screen::CellCount - screen::ColumnCount, screen::CellCount);
    }

    void ClearScreen()
    {
        BlankCells(0, screen::CellCount);
        at_ = 0;
    }

    void BlankCells(int from, int to)
    {
        std::fill(screen_.ScreenCodes.begin() + from, screen_.ScreenCodes.begin() + to, Space);
        std::fill(screen_.ColorCodes.begin() + from, screen_.ColorCodes.begin() + to, colour_);
    }

    // The row's cells from the cursor on move right, the last one off the row.
    void InsertSpace()
    {
        const int rowEnd = at_ - at_ % screen::ColumnCount + screen::ColumnCount;
        for (auto* cells : {&screen_.ScreenCodes, &screen_.ColorCodes})
            std::rotate(cells->begin() + at_, cells->begin() + rowEnd - 1, cells->begin() + rowEnd);
        screen_.ScreenCodes[std::size_t(at_)] = Space;
    }

    // The character left of the cursor goes, the rest of the row moving left.
    void DeleteLeft()
    {
        const int rowStart = at_ - at_ % screen::ColumnCount;
        if (at_ == rowStart)
            return;
        const int rowEnd = rowStart + screen::ColumnCount;
        --at_;
        for (auto* cells : {&screen_.ScreenCodes, &screen_.ColorCodes})
            std::rotate(cells->begin() + at_, cells->begin() + at_ + 1, cells->begin() + rowEnd);
        screen_.ScreenCodes[std::size_t(rowEnd - 1)] = Space;
    }

    screen::ScreenData screen_;
    int at_ = 0;
    std::uint8_t colour_ = Keys[1].Colour;
    bool reverse_ = false;
    bool flash_ = false;
};

bool HasKey(std::uint8_t colour)
{
    return std::ranges::any_of(Keys, [&](const ColourKey& key) { return key.Colour == (colour & 0x7F); });
}

}  // namespace

Written WriteSeq(const screen::ScreenData& screen)
{
    Written written;
    std::vector<std::uint8_t>& bytes = written.Bytes;
    bytes = {Clear, FlashOff, ReverseOff};
    PrintState state;
    const auto attributes = [&](int at) {
        SetAttributes(bytes, state, screen.ScreenCodes[std::size_t(at)], screen.ColorCodes[std::size_t(at)]);
    };
    const auto character = [&](int at) { PrintCharacter(bytes, screen.ScreenCodes[std::size_t(at)]); };
    const int last = screen.CellCount() - 1;
    for (int at = 0; at < last - 1; ++at) {
        attributes(at);
        character(at);
    }
    // Printing the last cell would scroll the screen: it is printed in the cell before,
    // pushed right by an insert, and the cell before printed again in front of it. After
    // an insert the editor shows control codes rather than obeying them, so the cell
    // before's are given first.
    attributes(last);
    bytes.push_back(PrintedCode(screen.ScreenCodes[std::size_t(last)]));
    attributes(last - 1);
    bytes.insert(bytes.end(), {Left, Insert, PrintedCode(screen.ScreenCodes[std::size_t(last - 1)])});
    for (int at = 0; at <= last; ++at)
        if (!HasKey(screen.ColorCodes[std::size_t(at)]))
            written.Unsaid.push_back(screen.CellAt(at));
    return written;
}

std::string UnsaidText(const Written& written)
{
    if (written.Unsaid.empty())
        return {};
    constexpr std::size_t Named = 5;
    std::string cells;
    for (std::size_t i = 0; i < std::min(Named, written.Unsaid.size()); ++i)
        cells += std::string(i > 0 ? "; " : "") + "row " + std::to_string(written.Unsaid[i].Row + 1) + ", column " +
            std::to_string(written.Unsaid[i].Column + 1);
    if (written.Unsaid.size() > Named)
        cells += " and " + std::to_string(written.Unsaid.size() - Named) + " more";
    const std::size_t count = written.Unsaid.size();
    return "The colours of " + std::to_string(count) + (count == 1 ? " cell have" : " cells have") +
        " no colour key (" + cells + "): they are written in the key of their colour's number, at its luminance";
}

screen::ScreenData ReadSeq(std::span<const std::uint8_t> stream, const screen::ScreenData& start)
{
    Printer printer(start);
    for (const std::uint8_t code : stream)
        printer.Take(code);
    return printer.Screen();
}

}  // namespace seq
