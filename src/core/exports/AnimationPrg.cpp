/*
 * Builds the runnable file of an animation: a copy of the ready-made player gets the set and the
 * cycles' table written into it, then the cycles' shapes and the packed frames are added at its
 * end. The parts lie end to end in memory as in the file, so each address follows from the file's
 * size so far, and the shapes have to be in place before the stream's address is worked out.
 */
#include "core/exports/AnimationPrg.h"

#include "core/exports/AnimationPack.h"
#include "core/formats/FileFormats.h"
#include "viewer/AnimationPlayerProgram.h"

#include <algorithm>

namespace runnable {

namespace {

constexpr std::uint16_t BasicStart = *formats::FormatOf(formats::Format::Runnable).ScreenLoadAddress;
static_assert((player::Program[0] | player::Program[1] << 8) == BasicStart);
// Where a 16 KB C16 keeps BASIC's strings, and where BASIC's memory ends on a Plus/4.
constexpr std::size_t C16Top = 0x3FF6;
constexpr std::size_t Plus4Top = 0xFD00;
constexpr int CycleFields = 6;

// The file starts with its two-byte load address, so the byte for BasicStart is at offset 2.
std::size_t FileOffset(std::size_t address) { return 2 + address - BasicStart; }

std::string Bytes(std::size_t count) { return std::to_string(count) + " bytes"; }

std::string Parts(const AnimationProgram& program)
{
    return "the player " + Bytes(program.Player) + ", the set " + Bytes(program.Font) + ", the cycles' shapes " +
        Bytes(program.Shapes) + " and the frames " + Bytes(program.Frames);
}

std::optional<std::string> CyclesProblem(std::span<const animation::CharacterCycle> cycles)
{
    if (int(cycles.size()) > MaxCycleCount())
        return "The player runs at most " + std::to_string(MaxCycleCount()) + " character cycles, and there are " +
            std::to_string(cycles.size()) + ".";
    for (const animation::CharacterCycle& cycle : cycles)
        if (std::optional<std::string> problem = animation::Problem(cycle))
            return problem;
    return std::nullopt;
}

void PlaceCycles(std::vector<std::uint8_t>& file, std::span<const animation::CharacterCycle> cycles,
                 const charset::Bytes& set)
{
    file[FileOffset(player::CycleCountAddress)] = std::uint8_t(cycles.size());
    const std::size_t table = FileOffset(player::CyclesAddress);
    // The table is kept by field, not by cycle: all first characters, then all lengths, and so on.
    // Were there room for 8 cycles, field 2 of cycle 3 would be byte 2 * 8 + 3 = 19.
    const auto field = [&](int which, std::size_t cycle) -> std::uint8_t& {
        return file[table + std::size_t(which * MaxCycleCount()) + cycle];
    };
    // Shapes are appended to the file while their addresses count up from DataAddress, so the file
    // has to end exactly there when this is called.
    std::size_t shapes = player::DataAddress;
    for (std::size_t cycle = 0; cycle < cycles.size(); ++cycle) {
        const animation::CharacterCycle& each = cycles[cycle];
        const auto length = std::size_t(each.Length());
        field(0, cycle) = each.First;
        field(1, cycle) = std::uint8_t(length);
        field(2, cycle) = std::uint8_t(each.Every);
        field(3, cycle) = std::uint8_t(each.Turn);
        field(4, cycle) = std::uint8_t(shapes & 0xFF);
        field(5, cycle) = std::uint8_t(shapes >> 8);
        const auto from = set.begin() + each.First * charset::RowsPerChar;
        file.insert(file.end(), from, from + std::ptrdiff_t(length * charset::RowsPerChar));
        shapes += length * charset::RowsPerChar;
    }
}

}  // namespace

// Each cycle takes one byte in each of the six fields, so the table's space divided by six is the
// limit.
int MaxCycleCount() { return (player::CyclesEndAddress - player::CyclesAddress) / CycleFields; }

Result<AnimationProgram> BuildAnimationPrg(const charset::Bytes& set, const animation::Animation& animation,
                                           std::span<const animation::CharacterCycle> cycles)
{
    using Built = Result<AnimationProgram>;
    if (std::optional<std::string> problem = animation::Problem(animation))
        return Built::Failure(*problem);
    if (!animation.Frames.front().Screen.IsMachineSize())
        return Built::Failure("The player shows frames of 40 x 25, and these are " +
                              std::to_string(animation.Frames.front().Screen.Width) + " x " +
                              std::to_string(animation.Frames.front().Screen.Height) + ".");
    if (std::optional<std::string> problem = CyclesProblem(cycles))
        return Built::Failure(*problem);

    AnimationProgram program;
    program.File.assign(player::Program.begin(), player::Program.end());
    std::copy(set.begin(), set.end(), program.File.begin() + std::ptrdiff_t(FileOffset(player::FontAddress)));
    PlaceCycles(program.File, cycles, set);
    // FileOffset turned round: the size is the offset of the next byte to be added, less the two
    // bytes of load address. The word written below holds this address for the player.
    const std::size_t streamAddress = BasicStart + program.File.size() - 2;
    program.File[FileOffset(player::StreamAddress)] = std::uint8_t(streamAddress & 0xFF);
    program.File[FileOffset(player::StreamAddress) + 1] = std::uint8_t(streamAddress >> 8);
    const animationpack::Packed packed = animationpack::Pack(animation);
    program.File.insert(program.File.end(), packed.Stream.begin(), packed.Stream.end());

    program.Player = player::FontAddress - BasicStart;
    program.Font = charset::SetSize;
    program.Shapes = streamAddress - player::DataAddress;
    program.Frames = packed.Stream.size();
    // Total leaves out the load address, so this is the address just after the last byte, and a
    // program ending exactly at a limit still fits. Too big for a C16 is only noted; too big for a
    // Plus/4 is refused.
    const std::size_t end = BasicStart + program.Total();
    program.FitsC16 = end <= C16Top;
    if (end > Plus4Top)
        return Built::Failure("The animation's program would be " + Bytes(program.Total()) + ": " + Parts(program) +
                              ". It fits neither a C16 (16 KB), which holds " + Bytes(C16Top - BasicStart) +
                              ", nor a Plus/4 (64 KB), which holds " + Bytes(Plus4Top - BasicStart) + ".");
    return program;
}

std::string SizeReport(const AnimationProgram& program)
{
    return "The program is " + Bytes(program.Total()) + ": " + Parts(program) + ". It runs on " +
        (program.FitsC16 ? "a C16 (16 KB) and a Plus/4 (64 KB)." : "a Plus/4 (64 KB), not on a C16 (16 KB).");
}

}  // namespace runnable
