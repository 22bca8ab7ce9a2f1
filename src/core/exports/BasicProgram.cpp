#include "core/exports/BasicProgram.h"

#include "core/exports/RunnablePrg.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace basic {
namespace {

constexpr std::uint16_t BasicStart = 0x1001;
constexpr int ScreenMemory = 0x0C00;
constexpr int ColourMemory = 0x0800;
constexpr int SetAlignment = 0x800;
// Room for the program's variables (five simple ones and two arrays of nine) above its
// lines, and more, so that the set's place never meets them.
constexpr std::size_t VariableRoom = 256;
constexpr int FirstDataLine = 100;

// The keywords and operators of the program's lines with BASIC's tokens; a keyword that
// begins another comes after it ("FOR" before "OR").
constexpr std::array<std::pair<std::string_view, std::uint8_t>, 22> Tokens = {{
    {"FOR", 0x81},   {"NEXT", 0x82}, {"DATA", 0x83}, {"READ", 0x87}, {"IF", 0x8B}, {"POKE", 0x97},
    {"PRINT", 0x99}, {"GET", 0xA1},  {"TO", 0xA4},   {"THEN", 0xA7}, {"+", 0xAA},  {"-", 0xAB},
    {"*", 0xAC},     {"/", 0xAD},    {"AND", 0xAF},  {"OR", 0xB0},   {">", 0xB1},  {"=", 0xB2},
    {"<", 0xB3},     {"PEEK", 0xC2}, {"CHR$", 0xC7}, {"^", 0xAE},
}};

// A line's text as BASIC keeps it: keywords and operators as tokens, except within quotes
// and after DATA.
std::vector<std::uint8_t> Tokenised(std::string_view text)
{
    std::vector<std::uint8_t> bytes;
    bool quoted = false;
    bool data = false;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"')
            quoted = !quoted;
        if (!quoted && !data) {
            const auto* token = std::find_if(Tokens.begin(), Tokens.end(), [&](const auto& entry) {
                return text.substr(at).starts_with(entry.first);
            });
            if (token != Tokens.end()) {
                bytes.push_back(token->second);
                data = token->second == 0x83;
                at += token->first.size();
                continue;
            }
        }
        bytes.push_back(std::uint8_t(text[at++]));
    }
    return bytes;
}

struct Line {
    int Number;
    std::string Text;
};

// The registers the program sets, as $FF00 plus the offset, each with the bits it keeps
// and the bits it sets.
struct Register {
    int Offset;
    int Keep;
    int Value;
};

std::vector<Register> Registers(const screen::ScreenData& screen, std::optional<int> setAddress)
{
    const runnable::ModeBits bits = runnable::BitsOf(screen.Display.Mode);
    std::vector<Register> registers{{0x06, 0xBF, bits.Ff06}, {0x07, 0x6F, bits.Ff07}};
    // The video chip reads characters from memory, not the ROM, at the set's place.
    if (setAddress) {
        registers.push_back({0x12, 0xFB, 0});
        registers.push_back({0x13, 0x03, (*setAddress >> 8) & 0xFC});
    }
    const screen::DisplaySettings& display = screen.Display;
    for (const auto& [offset, value] : std::array<std::pair<int, int>, 5>{{{0x15, screen.BackColor & 0x7F},
                                                                           {0x16, display.Multicolour1},
                                                                           {0x17, display.Multicolour2},
                                                                           {0x18, display.Background3},
                                                                           {0x19, display.Border}}})
        registers.push_back({offset, 0, value});
    return registers;
}

std::string Loop(int from, int count)
{
    return "FORI=" + std::to_string(from) + "TO" + std::to_string(from + count - 1);
}

// The lines that read and poke, then wait for a key and give the machine back.
std::vector<Line> CodeLines(std::optional<int> setAddress, std::size_t registerCount)
{
    std::vector<Line> lines;
    if (setAddress)
        lines.push_back({10, Loop(*setAddress, int(charset::SetSize)) + ":READA:POKEI,A:NEXT"});
    lines.push_back({20, Loop(ScreenMemory, screen::CellCount) + ":READA:POKEI,A:NEXT"});
    lines.push_back({30, Loop(ColourMemory, screen::CellCount) + ":READA:POKEI,A:NEXT"});
    const std::string registers = "FORI=0TO" + std::to_string(registerCount - 1);
    lines.push_back({40, registers + ":READA,K,V:P(I)=65280+A:R(I)=PEEK(P(I)):POKEP(I),(R(I)ANDK)ORV:NEXT"});
    lines.push_back({50, "GETA$:IFA$=\"\"THEN50"});
    lines.push_back({60, "PRINTCHR$(147);:" + registers + ":POKEP(I),R(I):NEXT"});
    return lines;
}

// The values as DATA lines of at most LongestLine characters, numbered on from `number`.
void AddDataLines(std::vector<Line>& lines, const std::vector<int>& values, int& number)
{
    std::string text;
    for (const int value : values) {
        const std::string item = std::to_string(value);
        const std::size_t prefix = std::to_string(number).size() + 1 + 4;
        if (!text.empty() && prefix + text.size() + 1 + item.size() > LongestLine) {
            lines.push_back({number++, "DATA" + text});
            text.clear();
        }
        text += (text.empty() ? "" : ",") + item;
    }
    if (!text.empty())
        lines.push_back({number++, "DATA" + text});
}

std::vector<Line> ProgramLines(const screen::ScreenData& screen, const charset::Bytes* set,
                               std::optional<int> setAddress)
{
    const std::vector<Register> registers = Registers(screen, setAddress);
    std::vector<Line> lines = CodeLines(setAddress, registers.size());
    int number = FirstDataLine;
    if (set)
        AddDataLines(lines, {set->begin(), set->end()}, number);
    AddDataLines(lines, {screen.ScreenCodes.begin(), screen.ScreenCodes.end()}, number);
    AddDataLines(lines, {screen.ColorCodes.begin(), screen.ColorCodes.end()}, number);
    std::vector<int> triples;
    for (const Register& reg : registers)
        triples.insert(triples.end(), {reg.Offset, reg.Keep, reg.Value});
    AddDataLines(lines, triples, number);
    return lines;
}

Program Assembled(const std::vector<Line>& lines)
{
    Program program{
        .Prg = {std::uint8_t(BasicStart & 0xFF), std::uint8_t(BasicStart >> 8)}, .Listing = {}, .Needed = 0};
    for (const Line& line : lines) {
        const std::vector<std::uint8_t> tokens = Tokenised(line.Text);
        const std::size_t next = BasicStart + (program.Prg.size() - 2) + 4 + tokens.size() + 1;
        program.Prg.insert(program.Prg.end(),
                           {std::uint8_t(next & 0xFF), std::uint8_t(next >> 8), std::uint8_t(line.Number & 0xFF),
                            std::uint8_t(line.Number >> 8)});
        program.Prg.insert(program.Prg.end(), tokens.begin(), tokens.end());
        program.Prg.push_back(0);
        program.Listing += std::to_string(line.Number) + " " + line.Text + "\n";
    }
    program.Prg.insert(program.Prg.end(), {0, 0});
    return program;
}

// The first place on the set's boundary above the program's lines and variables.
int SetPlace(const Program& program)
{
    const std::size_t end = BasicStart + program.Prg.size() - 2 + VariableRoom;
    return int((end + SetAlignment - 1) / SetAlignment * SetAlignment);
}

}  // namespace

Result<Program> BuildBasicProgram(const screen::ScreenData& screen, const charset::Bytes* set)
{
    if (!screen.IsMachineSize())
        return Result<Program>::Failure("A BASIC program shows a screen of 40 × 25 cells, and this one is " +
                                        std::to_string(screen.Width) + " × " + std::to_string(screen.Height) + ".");
    std::optional<int> setAddress;
    Program program = Assembled(ProgramLines(screen, set, setAddress));
    // The set's place follows the program's length, which its digits change a little.
    while (set && setAddress != SetPlace(program)) {
        setAddress = SetPlace(program);
        program = Assembled(ProgramLines(screen, set, setAddress));
    }
    program.Needed = setAddress ? std::size_t(*setAddress) + charset::SetSize - BasicStart + VariableRoom
                                : program.Prg.size() - 2 + VariableRoom;
    if (program.Needed > Plus4Free)
        return Result<Program>::Failure("The BASIC program needs " + std::to_string(program.Needed) +
                                        " bytes of BASIC's memory, more than the Plus/4's " +
                                        std::to_string(Plus4Free) + ".");
    return program;
}

std::string SizeText(const Program& program)
{
    std::string text = "The BASIC program needs " + std::to_string(program.Needed) +
        " bytes of BASIC's memory: the C16 has " + std::to_string(C16Free) + " and the Plus/4 " +
        std::to_string(Plus4Free);
    return text + (program.Needed > C16Free ? ", so it runs on the Plus/4 only." : ", so it runs on either.");
}

}  // namespace basic
