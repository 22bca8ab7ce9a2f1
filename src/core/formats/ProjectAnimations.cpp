/*
 * Turns animations and character cycles into their chunks of the project file and back. For each
 * kind, the size function counts the bytes after the chunk's head, and the append function puts
 * that count into the head before it writes a field, so the two must change together. The read
 * functions get a chunk without its head and take its fields in the order they were appended,
 * through one cursor that only moves forward. A field that does not fit ends the reading with a
 * FileFormatError, so a caller never gets half an animation.
 */
#include "core/formats/ProjectAnimations.h"

#include "core/base/FileFormatError.h"
#include "core/formats/ScreenFile.h"

namespace project::animationchunks {

namespace {

using namespace chunks;
using Fields = ChunkFields<const Where&>;

// An animation's fields around its name: version; loop, set, width, height, frame count.
constexpr std::size_t AnimationFieldsSize = 1 + 4 + 1 + 2 + 2 + 2 + 4;
// A frame's fields before its cells: time, display settings, background.
constexpr std::size_t FrameFieldsSize = 2 + 1 + screen::DisplayBytes;
// A cycle's fields around its name: version; first, last, direction, every.
constexpr std::size_t CycleFieldsSize = 1 + 4 + 1 + 1 + 1 + 1;
// How many values of the loop byte are accepted, here 0 to 2. The byte is compared with this
// before it is cast to the enum, so a new way of looping needs a higher count or files that use it
// are refused.
constexpr int LoopingCount = 3;
constexpr int DirectionCount = 3;

// Each cell takes two bytes, a code and a colour, so a 40 x 25 frame takes FrameFieldsSize + 2000.
// The sides are widened before they are multiplied.
std::size_t FrameSize(int width, int height) { return FrameFieldsSize + 2 * std::size_t(width) * std::size_t(height); }

// Must be the first taking from a chunk: the layout of what follows holds only for a version from
// 1 to ChunkVersion.
void TakeVersion(Fields& fields)
{
    const std::uint32_t version = fields.Number(1, "version");
    if (version == 0 || version > ChunkVersion)
        throw FileFormatError(
            fields.Where() + " is of version " + std::to_string(version) +
            (version == 0 ? ", which no Mosaikon writes" : ", which a newer Mosaikon wrote; this one reads version 1"));
}

// The length goes before the text in four bytes and there is no terminator: "Walk" becomes 4, 0,
// 0, 0 and its four letters. Those four bytes are the 4 in AnimationFieldsSize and
// CycleFieldsSize.
void AppendText(std::vector<std::uint8_t>& file, const std::string& text)
{
    AppendNumber(file, std::uint32_t(text.size()), 4);
    file.insert(file.end(), text.begin(), text.end());
}

// Takes one frame off the cursor and leaves it at the next. A frame holds no size of its own, so
// the sides come from the animation's fields, which ReadAnimation has checked by then.
animation::Frame ReadFrame(Fields& fields, int width, int height)
{
    animation::Frame frame;
    frame.Time = int(fields.Number(2, "frame's time"));
    if (frame.Time < animation::MinFrameTime)
        throw FileFormatError(fields.Where() + " has a frame of no time; a frame stays 1 to " +
                              std::to_string(animation::MaxFrameTime) + " TV frames");
    frame.Screen = screen::BlankScreen(width, height, 0, 0, 0);
    const std::span<const std::uint8_t> display = fields.Take(screen::DisplayBytes, "frame's display settings");
    const std::optional<screen::DisplaySettings> settings = screen::ReadDisplay(display);
    if (!settings)
        throw FileFormatError(fields.Where() + " has a frame whose display settings are no mode and colours");
    frame.Screen.Display = *settings;
    frame.Screen.BackColor = fields.Take(1, "frame's background")[0];
    // The blank screen made above tells how many cells to take. In the file all codes come before
    // all colours, as AppendAnimation writes them.
    const std::size_t cells = frame.Screen.ColorCodes.size();
    const std::span<const std::uint8_t> codes = fields.Take(cells, "frame's codes");
    const std::span<const std::uint8_t> colours = fields.Take(cells, "frame's colours");
    frame.Screen.ColorCodes.assign(colours.begin(), colours.end());
    frame.Screen.ScreenCodes.assign(codes.begin(), codes.end());
    return frame;
}

}  // namespace

// The first frame's sides stand for every frame's, so all frames must be of one size or the count
// in the head is wrong. Three frames of 40 x 25 take 16 bytes of fields, the name, and 3 *
// (FrameFieldsSize + 2000). Without frames only the fields and the name count.
std::size_t AnimationChunkSize(const ProjectAnimation& animation)
{
    const std::vector<animation::Frame>& frames = animation.Animation.Frames;
    const std::size_t frameSize =
        frames.empty() ? 0 : FrameSize(frames.front().Screen.Width, frames.front().Screen.Height);
    return AnimationFieldsSize + animation.Animation.Name.size() + frames.size() * frameSize;
}

void AppendAnimation(std::vector<std::uint8_t>& file, const ProjectAnimation& animation)
{
    const std::vector<animation::Frame>& frames = animation.Animation.Frames;
    AppendChunkHead(file, AnimationTag, AnimationChunkSize(animation));
    file.push_back(ChunkVersion);
    AppendText(file, animation.Animation.Name);
    file.push_back(std::uint8_t(animation.Animation.Loop));
    AppendNumber(file, std::uint32_t(animation.SetNumber), 2);
    AppendNumber(file, std::uint32_t(frames.empty() ? 0 : frames.front().Screen.Width), 2);
    AppendNumber(file, std::uint32_t(frames.empty() ? 0 : frames.front().Screen.Height), 2);
    AppendNumber(file, std::uint32_t(frames.size()), 4);
    for (const animation::Frame& frame : frames) {
        AppendNumber(file, std::uint32_t(frame.Time), 2);
        screen::AppendDisplay(file, frame.Screen.Display);
        file.push_back(frame.Screen.BackColor);
        file.insert(file.end(), frame.Screen.ScreenCodes.begin(), frame.Screen.ScreenCodes.end());
        file.insert(file.end(), frame.Screen.ColorCodes.begin(), frame.Screen.ColorCodes.end());
    }
}

ProjectAnimation ReadAnimation(std::span<const std::uint8_t> chunk, const Where& where)
{
    Fields fields(chunk, where);
    TakeVersion(fields);
    ProjectAnimation read;
    read.Animation.Name = fields.Text("name's length", "name");
    const std::uint32_t loop = fields.Number(1, "looping");
    if (loop >= LoopingCount)
        throw FileFormatError(where() + " loops in way " + std::to_string(loop) + ", of ways 0 to " +
                              std::to_string(LoopingCount - 1));
    read.Animation.Loop = animation::Looping(loop);
    // Only the chunk is seen here, so whether the project has a set of this number cannot be told
    // in this function.
    read.SetNumber = fields.Number(2, "set");
    const int width = int(fields.Number(2, "width"));
    const int height = int(fields.Number(2, "height"));
    const std::size_t count = fields.Number(4, "frame count");
    const auto fits = [](int side) { return side >= 1 && side <= screen::MaxSide; };
    if (!fits(width) || !fits(height))
        throw FileFormatError(where() + " has frames of " + std::to_string(width) + " x " + std::to_string(height) +
                              " cells; each side is 1 to " + std::to_string(screen::MaxSide));
    // The frames must fill the rest of the chunk exactly, which is settled before any is read. The
    // count comes from the file, so the bytes left are divided rather than the count multiplied,
    // which could overflow. With two frames of 40 x 25, one byte too many still gives the quotient
    // 2 but leaves a remainder of 1, and is refused.
    if (count == 0 || fields.Left() / FrameSize(width, height) != count ||
        fields.Left() % FrameSize(width, height) != 0)
        throw FileFormatError(where() + " holds " + ByteCount(fields.Left()) + " of frames, but " +
                              std::to_string(count) + " frames of " + std::to_string(width) + " x " +
                              std::to_string(height) + " cells take " + ByteCount(count * FrameSize(width, height)) +
                              (count == 0 ? "; an animation has a frame" : ""));
    for (std::size_t frame = 0; frame < count; ++frame)
        read.Animation.Frames.push_back(ReadFrame(fields, width, height));
    return read;
}

std::size_t CycleChunkSize(const animation::CharacterCycle& cycle) { return CycleFieldsSize + cycle.Name.size(); }

void AppendCycle(std::vector<std::uint8_t>& file, const animation::CharacterCycle& cycle)
{
    AppendChunkHead(file, CycleTag, CycleChunkSize(cycle));
    file.push_back(ChunkVersion);
    AppendText(file, cycle.Name);
    // In the order ReadCycle takes them. Every is an int cut to one byte here, so only values up
    // to 255 come back as they were.
    file.insert(file.end(), {cycle.First, cycle.Last, std::uint8_t(cycle.Turn), std::uint8_t(cycle.Every)});
}

animation::CharacterCycle ReadCycle(std::span<const std::uint8_t> chunk, const Where& where)
{
    Fields fields(chunk, where);
    TakeVersion(fields);
    animation::CharacterCycle cycle;
    cycle.Name = fields.Text("name's length", "name");
    cycle.First = std::uint8_t(fields.Number(1, "first code"));
    cycle.Last = std::uint8_t(fields.Number(1, "last code"));
    const std::uint32_t turn = fields.Number(1, "direction");
    cycle.Every = int(fields.Number(1, "step"));
    // A cycle's chunk has a fixed end, so bytes after the last field mean that its name's length
    // or its size is wrong.
    if (fields.Left() != 0)
        throw FileFormatError(where() + " goes on for " + ByteCount(fields.Left()) + " after its fields");
    if (turn >= DirectionCount)
        throw FileFormatError(where() + " turns in direction " + std::to_string(turn) + ", of directions 0 to " +
                              std::to_string(DirectionCount - 1));
    cycle.Turn = animation::Direction(turn);
    // Judges the codes, direction and step together, so it has to wait until every field is filled
    // in.
    if (const std::optional<std::string> problem = animation::Problem(cycle))
        throw FileFormatError(where() + ": " + *problem);
    return cycle;
}

}  // namespace project::animationchunks
