/*
 * Writes assembler source text for a character set, one screen or several. Each builder puts
 * together a header comment, notes on using the data, the assembler's prologue and then labelled
 * data lines, taking what differs between assemblers from a Dialect. The two screen builders share
 * AppendScreen, so a screen gets its labels and constants in the same way from either. Text is
 * added at the end of one string, so the order of calls is the order in the source.
 */
#include "core/exports/AssemblerSource.h"

#include "core/exports/AssemblerDialect.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/ScreenFile.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <span>

namespace asmsource {

namespace {

// Each row starts a line, and a wide row goes on over lines of at most forty bytes, so
// no assembler meets a line longer than it reads.
void AppendRows(std::string& text, const Dialect& dialect, const screen::ScreenData& screen, const screen::Codes& codes)
{
    // A row 100 cells wide becomes lines of 40, 40 and 20 bytes; the next row starts a new line
    // even when the last was short.
    for (int row = 0; row < screen.Height; ++row)
        for (int column = 0; column < screen.Width; column += screen::ColumnCount)
            AppendData(text, dialect,
                       std::span(codes).subspan(std::size_t(screen.Index(column, row)),
                                                std::size_t(std::min(screen::ColumnCount, screen.Width - column))));
}

// The comment on placing the set: 1 KB steps are all the character address register
// holds, and in 256-character mode its lowest bit is ignored.
std::string PlacementNote(std::uint16_t address)
{
    const std::string at = Hex(address, 4);
    // The larger step is tested first because its multiples pass both tests. $3000 gets the first
    // note, $3400 the second and $3200 the last.
    if (address % 0x800 == 0)
        return "; " + at + " is on a 2 KB boundary, as 256 characters ($ff07 bit 7 set) need.\n";
    if (address % 0x400 == 0)
        return "; 256 characters ($ff07 bit 7 set) need a 2 KB boundary, and " + at +
            " is not on one:\n; there the machine shows only 128 characters; move the set for all 256.\n";
    return "; The machine takes characters only from a 1 KB boundary and " + at +
        " is not on one,\n; so move the set to a 2 KB boundary before showing it.\n";
}

void AppendConstant(std::string& text, const std::string& name, std::string_view value, std::string_view comment)
{
    std::string line = name + " = " + std::string(value);
    // Pads to column 28 so the comments line up; a longer line still gets one space before its
    // semicolon.
    line.resize(std::max<std::size_t>(line.size() + 1, 28), ' ');
    text += line + "; " + std::string(comment) + "\n";
}

// Takes the register values, written as two hexadecimal digits; sizes go to the other overload as
// decimal text.
void AppendConstant(std::string& text, const std::string& name, std::uint8_t value, std::string_view comment)
{
    AppendConstant(text, name, Hex(value, 2), comment);
}

// Constants rather than bytes, so a program can set the registers with them. The
// comments hold no colon, which xa65 takes for a statement's end even there.
void AppendDisplay(std::string& text, std::string_view label, const screen::DisplaySettings& display)
{
    const runnable::ModeBits bits = runnable::BitsOf(display.Mode);
    const std::string prefix(label);
    text += "; The display mode is " + std::string(runnable::ModeName(display.Mode)) + ".\n";
    text += "; Clear bit 6 of $ff06 and bits 7 and 4 of $ff07, then set the mode's bits there;\n";
    text += "; the colours go to $ff16-$ff19.\n";
    AppendConstant(text, prefix + "_mode_ff06", bits.Ff06, "bit 6 extended background colours");
    AppendConstant(text, prefix + "_mode_ff07", bits.Ff07, "bit 7 256 characters, bit 4 multicolour");
    AppendConstant(text, prefix + "_multicolor1", display.Multicolour1, "$ff16");
    AppendConstant(text, prefix + "_multicolor2", display.Multicolour2, "$ff17");
    AppendConstant(text, prefix + "_background3", display.Background3, "$ff18");
    AppendConstant(text, prefix + "_border", display.Border, "$ff19");
}

void AppendSize(std::string& text, std::string_view label, const screen::ScreenData& screen)
{
    const std::string prefix(label);
    AppendConstant(text, prefix + "_width", std::to_string(screen.Width), "cells a row");
    AppendConstant(text, prefix + "_height", std::to_string(screen.Height), "rows");
}

// A screen's labels and constants, each named from `label`; the size is named only
// where the reader cannot take it for the machine's 40 x 25.
void AppendScreen(std::string& text, const Dialect& dialect, const LabelledScreen& labelled, bool nameSize)
{
    // The label begins every name written here, so two screens in one source need different
    // labels. The pointer is followed without a test and must point to a live screen.
    const screen::ScreenData& screen = *labelled.Screen;
    const std::string& label = labelled.Label;
    if (nameSize)
        AppendSize(text, label, screen);
    AppendLabel(text, dialect, label + "_colors");
    AppendRows(text, dialect, screen, screen.ColorCodes);
    AppendLabel(text, dialect, label + "_codes");
    AppendRows(text, dialect, screen, screen.ScreenCodes);
    AppendLabel(text, dialect, label + "_background");
    // The single colour is passed as a span of length 1, so it is written by the same data line as
    // the cells.
    AppendData(text, dialect, std::span(&screen.BackColor, 1));
    AppendDisplay(text, label, screen.Display);
}

// What a source of screens of any size says of its bytes.
constexpr std::string_view AnySizeNote =
    "; A colour is luminance * 16 + hue, and bit 7 makes the cell flash. The machine\n"
    "; shows 40 x 25 cells, their colours at $0800 and their codes at $0c00.\n";

}  // namespace

std::string_view AssemblerName(Assembler assembler) { return DialectOf(assembler).name; }

std::optional<Assembler> AssemblerNamed(std::string_view name)
{
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        // Unequal lengths compare as different, so the mere start of a name does not match, while
        // a change of case does.
        return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    };
    for (const Assembler assembler : Assemblers)
        if (sameLetters(AssemblerName(assembler), name))
            return assembler;
    return std::nullopt;
}

std::string BuildCharSetSource(Assembler assembler, const charset::Bytes& set, std::uint16_t address)
{
    const Dialect& dialect = DialectOf(assembler);
    std::string text = Header(dialect, "Character set");
    text += "; 256 characters of 8 bytes, top row first; bit 7 is the leftmost pixel.\n;\n";
    // These instructions are written as comments, so they add no code to the source.
    text += "; To show it from " + Hex(address, 4) + ", the export address, with the set there:\n";
    text += ";     lda $ff12\n;     and #$fb        ; characters from RAM\n;     sta $ff12\n";
    // Only bits 7-2 of the address's high byte are taken, as the line before keeps the register's
    // low two bits. $3400 gives $34, and so does $3600, which is why an address off a 1 KB step
    // needs the note below.
    text += ";     lda $ff13\n;     and #$03\n;     ora #" + Hex(unsigned(address >> 8) & 0xFCu, 2) +
        "        ; character address / 1024 in bits 7-2\n;     sta $ff13\n";
    text += PlacementNote(address);
    // Has to come ahead of the first label and its data; the lines above are all comments.
    text += dialect.prologue;
    AppendLabel(text, dialect, "charset");
    // Character n takes the eight bytes from n * 8, so character 65 is bytes 520 to 527.
    for (int character = 0; character < charset::CharCount; ++character)
        AppendData(text, dialect,
                   std::span(set).subspan(std::size_t(character) * charset::RowsPerChar, charset::RowsPerChar),
                   "character " + std::to_string(character));
    return text;
}

std::string BuildScreenSource(Assembler assembler, const screen::ScreenData& screen)
{
    const Dialect& dialect = DialectOf(assembler);
    std::string text = Header(dialect, "Screen");
    if (screen.IsMachineSize()) {
        text += "; 40 x 25 cells, a row a line. A colour is luminance * 16 + hue, and bit 7 makes\n";
        text += "; the cell flash; the machine keeps the colours at $0800 and the codes at $0c00.\n";
    } else {
        text += "; " + std::to_string(screen.Width) + " x " + std::to_string(screen.Height) +
            " cells, each row starting a line of at most 40 bytes.\n";
        text += AnySizeNote;
    }
    text += "; The background colour goes to $ff15.\n";
    text += dialect.prologue;
    // The fixed label gives names such as screen_colors and screen_codes, so two of these sources
    // in one program would clash.
    AppendScreen(text, dialect, {"screen", &screen}, !screen.IsMachineSize());
    return text;
}

std::string BuildScreensSource(Assembler assembler, std::span<const LabelledScreen> screens)
{
    const Dialect& dialect = DialectOf(assembler);
    std::string text = Header(dialect, "Screens");
    text += "; Each screen's cells, each row starting a line of at most 40 bytes.\n";
    text += AnySizeNote;
    text += "; Each background colour goes to $ff15.\n";
    text += dialect.prologue;
    // No screens at all leave just the header, the notes and the prologue.
    for (const LabelledScreen& labelled : screens) {
        text += ";\n; " + labelled.Label + ", " + std::to_string(labelled.Screen->Width) + " x " +
            std::to_string(labelled.Screen->Height) + " cells\n";
        // Sizes are named here even for 40 x 25, so code can use the same constants for each
        // screen.
        AppendScreen(text, dialect, labelled, true);
    }
    return text;
}

}  // namespace asmsource
