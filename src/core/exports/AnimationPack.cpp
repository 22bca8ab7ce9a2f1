/*
 * Turns an animation into the stream of records the player reads, and plays such a stream back in
 * a model of the machine. Packing walks the frames in play order, writes each later one against
 * the screen before it both as pieces and as 6502 code, and keeps one of the two. Playback carries
 * one memory from record to record, so a record depends on those ahead of it. Both directions
 * share the control bytes and the order of header and lists, so they have to change together.
 */
#include "core/exports/AnimationPack.h"

#include "core/exports/RunnablePrg.h"

#include <algorithm>
#include <array>
#include <map>

namespace animationpack {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Plane = std::span<const std::uint8_t>;

constexpr std::uint8_t EndOfPieces = 0;
constexpr std::uint8_t Unchanged = 255;
constexpr int MaxLiteral = 127;
// A run piece takes two bytes and often splits a literal, which costs another control byte, so two
// equal cells stay in the literal.
constexpr int MinRun = 3;
constexpr int MaxRun = 128;
// Runs of 3 to 128 become control bytes 129 to 254, clear of the literals' 1 to 127 and of 255 for
// unchanged cells.
constexpr int RunBase = 126;
constexpr int MaxUnchanged = 255;
// Unchanged cells this close together are cheaper written again than stepped over.
constexpr int MergedGap = 3;
constexpr std::uint8_t LoadImmediate = 0xA9;
constexpr std::uint8_t StoreAbsolute = 0x8D;
constexpr std::uint8_t Return = 0x60;
constexpr std::size_t HeaderSize = 10;
// What the player's reading of pieces costs, in the processor's cycles, and how many of
// them a TV frame leaves it, as measured on the machine with a margin: data that would
// take longer than its frame's time is written as code, which stores a cell in a few
// cycles and so changes a whole screen within a TV frame.
constexpr long PieceCycles = 80;
constexpr long UnchangedCycles = 60;
constexpr long LiteralByteCycles = 18;
constexpr long RunByteCycles = 13;
constexpr long CyclesPerTvFrame = 12000;

struct Span {
    int Begin;
    int End;
};

// The runs of cells of `now` that differ from `before`, or all of them without one.
std::vector<Span> ChangedSpans(Plane now, const Plane* before)
{
    std::vector<Span> spans;
    for (int cell = 0; cell < int(now.size()); ++cell) {
        if (before && (*before)[std::size_t(cell)] == now[std::size_t(cell)])
            continue;
        // End is one past the last changed cell, so the difference counts the unchanged cells
        // between. Changes at 5 and 9 leave three and become one span from 5 to 10; changes at 5
        // and 10 stay apart. With no earlier plane every cell joins one span.
        if (!spans.empty() && cell - spans.back().End <= MergedGap)
            spans.back().End = cell + 1;
        else
            spans.push_back({cell, cell + 1});
    }
    return spans;
}

int RunAt(Plane plane, int at, int end)
{
    int length = 1;
    while (at + length < end && length < MaxRun && plane[std::size_t(at + length)] == plane[std::size_t(at)])
        ++length;
    return length;
}

// Splits a long stretch into pieces of at most 127 bytes, so 300 cells give 127, 127 and 46. An
// empty stretch writes nothing, which matters because a length of 0 would read as the end of the
// list.
void AppendLiteral(Bytes& out, Plane plane, int begin, int end)
{
    for (int at = begin; at < end; at += MaxLiteral) {
        const int length = std::min(MaxLiteral, end - at);
        out.push_back(std::uint8_t(length));
        out.insert(out.end(), plane.begin() + at, plane.begin() + at + length);
    }
}

// `literal` marks the first cell not yet written. Cells collect behind `at` until a run of three
// or more is found; then they are flushed as a literal and the run follows. Cells 7 7 7 7 1 2 give
// 130, 7 for the run and 2, 1, 2 for the rest.
void AppendRunLengths(Bytes& out, Plane plane, Span span)
{
    int literal = span.Begin;
    for (int at = span.Begin; at < span.End;) {
        const int run = RunAt(plane, at, span.End);
        if (run < MinRun) {
            ++at;
            continue;
        }
        AppendLiteral(out, plane, literal, at);
        out.push_back(std::uint8_t(RunBase + run));
        out.push_back(plane[std::size_t(at)]);
        at += run;
        literal = at;
    }
    AppendLiteral(out, plane, literal, span.End);
}

// `cell` is where the player will stand, so a gap counts from the last span's end; a gap of 600
// takes three pairs, with counts 255, 255 and 90. Unchanged cells after the last span are left
// out, and two equal planes give the single byte 0.
void AppendPieces(Bytes& out, Plane now, const Plane* before)
{
    int cell = 0;
    for (const Span& span : ChangedSpans(now, before)) {
        for (int gap = span.Begin - cell; gap > 0; gap -= MaxUnchanged) {
            out.push_back(Unchanged);
            out.push_back(std::uint8_t(std::min(gap, MaxUnchanged)));
        }
        AppendRunLengths(out, now, span);
        cell = span.End;
    }
    out.push_back(EndOfPieces);
}

Bytes ChangesPayload(const screen::ScreenData& now, const screen::ScreenData* before)
{
    Bytes out;
    const Plane beforeColours = before ? Plane(before->ColorCodes) : Plane();
    const Plane beforeCodes = before ? Plane(before->ScreenCodes) : Plane();
    AppendPieces(out, now.ColorCodes, before ? &beforeColours : nullptr);
    AppendPieces(out, now.ScreenCodes, before ? &beforeCodes : nullptr);
    return out;
}

// The cycles the player takes to read the two lists of pieces of `payload`.
long ReadingCycles(const Bytes& payload)
{
    long cycles = 0;
    // The step over each piece has to match the length it was written with, or a data byte would
    // be taken for a control byte. The second end byte stops the loop.
    for (std::size_t at = 0, ends = 0; at < payload.size() && ends < 2;) {
        const std::uint8_t control = payload[at];
        cycles += control == Unchanged ? UnchangedCycles : PieceCycles;
        if (control == EndOfPieces) {
            ++ends;
            at += 1;
        } else if (control == Unchanged) {
            at += 2;
        } else if (control > MaxLiteral) {
            cycles += RunByteCycles * (control - RunBase);
            at += 2;
        } else {
            cycles += LiteralByteCycles * control;
            at += 1 + std::size_t(control);
        }
    }
    return cycles;
}

// Stores of each changed cell, one load for each value they store.
Bytes CodePayload(const screen::ScreenData& now, const screen::ScreenData& before)
{
    std::map<std::uint8_t, std::vector<std::uint16_t>> addressesOf;
    // Keeps the values in the order they are first met, which the map, sorted by value, would
    // lose. A value used by both colours and codes is still loaded once.
    std::vector<std::uint8_t> values;
    const auto note = [&](std::uint8_t value, std::uint16_t address) {
        if (!addressesOf.contains(value))
            values.push_back(value);
        addressesOf[value].push_back(address);
    };
    for (std::size_t cell = 0; cell < now.ColorCodes.size(); ++cell)
        if (now.ColorCodes[cell] != before.ColorCodes[cell])
            note(now.ColorCodes[cell], std::uint16_t(ColourMemory + cell));
    for (std::size_t cell = 0; cell < now.ScreenCodes.size(); ++cell)
        if (now.ScreenCodes[cell] != before.ScreenCodes[cell])
            note(now.ScreenCodes[cell], std::uint16_t(CodeMemory + cell));
    Bytes code;
    for (const std::uint8_t value : values) {
        // Each value costs two bytes and each cell three, so ten cells set to one value take 32
        // bytes, plus the RTS and the length word. Addresses go low byte first, as the 6502
        // expects.
        code.insert(code.end(), {LoadImmediate, value});
        for (const std::uint16_t address : addressesOf[value])
            code.insert(code.end(), {StoreAbsolute, std::uint8_t(address & 0xFF), std::uint8_t(address >> 8)});
    }
    code.push_back(Return);
    Bytes out{std::uint8_t(code.size() & 0xFF), std::uint8_t(code.size() >> 8)};
    out.insert(out.end(), code.begin(), code.end());
    return out;
}

void AppendHeader(Bytes& out, const animation::Frame& frame, RecordKind kind)
{
    const runnable::ModeBits bits = runnable::BitsOf(frame.Screen.Display.Mode);
    const screen::DisplaySettings& display = frame.Screen.Display;
    out.insert(out.end(),
               {std::uint8_t(frame.Time & 0xFF), std::uint8_t(frame.Time >> 8), bits.Ff06, bits.Ff07,
                frame.Screen.BackColor, display.Multicolour1, display.Multicolour2, display.Background3, display.Border,
                std::uint8_t(kind)});
}

}  // namespace

Packed Pack(const animation::Animation& animation)
{
    std::vector<int> order = animation::PlayOrder(animation);
    const bool loops = animation.Loop != animation::Looping::Once;
    if (loops)
        order.push_back(order.front());
    Packed packed;
    const screen::ScreenData* before = nullptr;
    for (const int index : order) {
        const animation::Frame& frame = animation.Frames[std::size_t(index)];
        Bytes payload = ChangesPayload(frame.Screen, before);
        RecordKind kind = RecordKind::Changes;
        if (before) {
            Bytes code = CodePayload(frame.Screen, *before);
            // Slow pieces lose even when they are shorter. One plane changed wholly to a single
            // value is eight runs, 8 * 80 + 13 * 1000 = 13640 cycles, more than the 12000 of a
            // frame lasting one TV frame. Two equal frames stay pieces, 2 bytes against 3.
            const bool slow = ReadingCycles(payload) > CyclesPerTvFrame * frame.Time;
            if (slow || code.size() < payload.size()) {
                payload = std::move(code);
                kind = RecordKind::Code;
            }
        }
        const std::size_t offset = packed.Stream.size();
        AppendHeader(packed.Stream, frame, kind);
        packed.Stream.insert(packed.Stream.end(), payload.begin(), payload.end());
        packed.Records.push_back({index, kind, offset, packed.Stream.size() - offset});
        before = &frame.Screen;
    }
    packed.Stream.insert(packed.Stream.end(), {0, 0, std::uint8_t(loops ? 1 : 0)});
    return packed;
}

namespace {

// The machine as far as the player's routine touches it: its memory and where it reads.
class Player {
public:
    explicit Player(std::span<const std::uint8_t> stream) : stream_(stream) {}

    std::vector<Shown> Run()
    {
        std::vector<Shown> shown;
        std::size_t at = 0;
        std::optional<std::size_t> loopAt;
        for (bool looped = false;;) {
            const std::optional<int> time = Word(at);
            if (!time)
                return shown;
            if (*time == 0) {
                const std::optional<std::uint8_t> loop = Byte(at + 2);
                // `looped` allows one jump back only, without which a looping stream would never
                // finish. The memory is kept over the jump, as the records there are changes.
                if (looped || !loop || *loop != 1 || !loopAt)
                    return shown;
                looped = true;
                at = *loopAt;
                continue;
            }
            std::optional<Shown> next = Record(at, *time);
            if (!next)
                return shown;
            shown.push_back(std::move(*next));
            // Record has moved `at` on by now, so after the first record this is the start of the
            // second, where a loop resumes.
            if (!loopAt)
                loopAt = at;
        }
    }

private:
    std::optional<std::uint8_t> Byte(std::size_t at) const
    {
        return at < stream_.size() ? std::optional(stream_[at]) : std::nullopt;
    }
    std::optional<int> Word(std::size_t at) const
    {
        const std::optional<std::uint8_t> low = Byte(at);
        const std::optional<std::uint8_t> high = Byte(at + 1);
        return low && high ? std::optional(*low | *high << 8) : std::nullopt;
    }

    // Reads the record at `at`, leaving `at` after it.
    std::optional<Shown> Record(std::size_t& at, int time)
    {
        if (at + HeaderSize > stream_.size())
            return std::nullopt;
        const std::span<const std::uint8_t> header = stream_.subspan(at, HeaderSize);
        at += HeaderSize;
        // Both calls move `at`, so the codes' list is read from where the colours' ended. An
        // unknown kind counts as unreadable.
        const bool read = header[9] == std::uint8_t(RecordKind::Changes)
            ? Pieces(at, ColourMemory) && Pieces(at, CodeMemory)
            : header[9] == std::uint8_t(RecordKind::Code) && Call(at);
        if (!read)
            return std::nullopt;
        return Shown{ScreenOf(header), time};
    }

    bool Pieces(std::size_t& at, std::uint16_t plane)
    {
        for (int cell = 0;;) {
            const std::optional<std::uint8_t> control = Byte(at++);
            // A cell equal to the count is allowed here, since a full plane still has its end byte
            // to come; the writes below are held under it.
            if (!control || cell > screen::CellCount)
                return false;
            if (*control == EndOfPieces)
                return true;
            if (*control == Unchanged) {
                const std::optional<std::uint8_t> count = Byte(at++);
                if (!count)
                    return false;
                cell += *count;
                continue;
            }
            const bool run = *control > MaxLiteral;
            const int count = run ? *control - RunBase : *control;
            for (int i = 0; i < count; ++i) {
                const std::optional<std::uint8_t> value = Byte(run ? at : at + std::size_t(i));
                if (!value || cell >= screen::CellCount)
                    return false;
                memory_[std::size_t(plane + cell++)] = *value;
            }
            at += run ? 1 : std::size_t(count);
        }
    }

    // Runs the generated code as the 6502 does: the loads and stores it is made of.
    bool Call(std::size_t& at)
    {
        const std::optional<int> length = Word(at);
        if (!length || at + 2 + std::size_t(*length) > stream_.size())
            return false;
        const std::span<const std::uint8_t> code = stream_.subspan(at + 2, std::size_t(*length));
        // Moved past the code before it runs, so the next record is found from the length word and
        // not from where an RTS stands.
        at += 2 + std::size_t(*length);
        std::uint8_t accumulator = 0;
        for (std::size_t pc = 0; pc < code.size();) {
            switch (code[pc]) {
            case Return: return true;
            case LoadImmediate:
                if (pc + 1 >= code.size())
                    return false;
                accumulator = code[pc + 1];
                pc += 2;
                break;
            case StoreAbsolute:
                if (pc + 2 >= code.size())
                    return false;
                memory_[std::size_t(code[pc + 1] | code[pc + 2] << 8)] = accumulator;
                pc += 3;
                break;
            default: return false;
            }
        }
        // Code that ends without an RTS would run on into other bytes on the machine, so it counts
        // as unreadable.
        return false;
    }

    screen::ScreenData ScreenOf(std::span<const std::uint8_t> header) const
    {
        screen::ScreenData data;
        std::copy_n(memory_.begin() + ColourMemory, screen::CellCount, data.ColorCodes.begin());
        std::copy_n(memory_.begin() + CodeMemory, screen::CellCount, data.ScreenCodes.begin());
        data.BackColor = header[4];
        data.Display = {.Mode = ModeOf(header[2], header[3]),
                        .Multicolour1 = header[5],
                        .Multicolour2 = header[6],
                        .Background3 = header[7],
                        .Border = header[8]};
        return data;
    }

    // Finds the mode by trying BitsOf on each, so the two cannot drift apart. Bits that match none
    // of the four read as Standard.
    static screen::DisplayMode ModeOf(std::uint8_t ff06, std::uint8_t ff07)
    {
        for (const screen::DisplayMode mode :
             {screen::DisplayMode::Standard, screen::DisplayMode::Reverse, screen::DisplayMode::Multicolour,
              screen::DisplayMode::ExtendedBackground}) {
            const runnable::ModeBits bits = runnable::BitsOf(mode);
            if (bits.Ff06 == ff06 && bits.Ff07 == ff07)
                return mode;
        }
        return screen::DisplayMode::Standard;
    }

    std::span<const std::uint8_t> stream_;
    std::vector<std::uint8_t> memory_ = std::vector<std::uint8_t>(0x10000);
};

}  // namespace

std::vector<Shown> Unpack(std::span<const std::uint8_t> stream) { return Player(stream).Run(); }

}  // namespace animationpack
