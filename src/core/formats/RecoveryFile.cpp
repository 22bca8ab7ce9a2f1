/*
 * Writes a Snapshot of the work as a recovery file and reads it back. BuildRecoveryFile writes the
 * newest layout only, with the screens and sets wrapped in a project file and what a project does
 * not hold around it. ParseRecoveryFile picks a parser by the signature; both parsers take the
 * fields through a Reader in exactly the order they were written. A file that fails any check
 * gives no snapshot, never a partly filled one.
 */
#include "core/formats/RecoveryFile.h"

#include "core/base/FileFormatError.h"
#include "core/formats/ProjectFile.h"
#include "core/formats/ScreenFile.h"
#include "core/machine/Palette.h"

#include <algorithm>
#include <string_view>

namespace recovery {

namespace {

// Version 1 files, written before screens had display settings, end after the screen file;
// version 2 files hold the display settings after it. Both hold one screen of 40 x 25.
// Version 3 files hold every screen, inside a project file, and after it each set's but the
// first's path and whether it was saved, and then what the windows showed.
constexpr std::string_view FirstSignature = "MOSAIKON RECOVERY 1\n";
constexpr std::string_view SecondSignature = "MOSAIKON RECOVERY 2\n";
constexpr std::string_view Signature = "MOSAIKON RECOVERY 3\n";

// Each flag is a bit of its own in one byte, so a saved set in a work with a project gives 1 + 4 =
// 5. Their values are part of the file format.
constexpr std::uint8_t SetSavedFlag = 1;
constexpr std::uint8_t ScreenSavedFlag = 2;
constexpr std::uint8_t HasProjectFlag = 4;
constexpr std::uint8_t ListSavedFlag = 8;
constexpr std::size_t WindowBytes = 2;

// Writes the low 32 bits, lowest byte first: 300 becomes 44, 1, 0, 0. TakeNumber puts them
// together in the same order.
void AppendNumber(std::vector<std::uint8_t>& file, std::size_t number)
{
    const auto value = static_cast<std::uint32_t>(number);
    for (int shift = 0; shift < 32; shift += 8)
        file.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendText(std::vector<std::uint8_t>& file, const std::string& text)
{
    AppendNumber(file, text.size());
    file.insert(file.end(), text.begin(), text.end());
}

// Reads the file front to back; any read past its end marks it broken.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> file) : rest_(file) {}

    std::span<const std::uint8_t> Take(std::size_t count)
    {
        // A read that asks for too much takes nothing and returns an empty span. The mark stays
        // for good, so a parser can go on taking fields and ask Complete() once, but must not
        // index a span before it knows that it was filled.
        if (count > rest_.size()) {
            broken_ = true;
            return {};
        }
        const std::span<const std::uint8_t> taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    std::uint32_t TakeNumber()
    {
        const std::span<const std::uint8_t> bytes = Take(4);
        // Once the file is broken every number is 0, so a text that follows comes out empty.
        if (broken_)
            return 0;
        std::uint32_t number = 0;
        for (int i = 0; i < 4; ++i)
            number |= std::uint32_t{bytes[std::size_t(i)]} << (8 * i);
        return number;
    }

    std::string TakeText()
    {
        const std::span<const std::uint8_t> text = Take(TakeNumber());
        return {text.begin(), text.end()};
    }

    // True only if every read succeeded and no byte is left over.
    bool Complete() const { return !broken_ && rest_.empty(); }
    std::size_t Left() const { return rest_.size(); }

private:
    std::span<const std::uint8_t> rest_;
    bool broken_ = false;
};

}  // namespace

namespace {

// What files of before projects hold: the set and one screen of 40 x 25.
std::optional<Snapshot> ParseOneScreen(Reader& reader, bool hasDisplay)
{
    const std::span<const std::uint8_t> flags = reader.Take(1);
    Snapshot snapshot;
    snapshot.DocName = reader.TakeText();
    snapshot.DocPath = reader.TakeText();
    const std::span<const std::uint8_t> set = reader.Take(charset::SetSize);
    const std::span<const std::uint8_t> screenFile = reader.Take(screen::FileSize);
    const std::span<const std::uint8_t> display =
        hasDisplay ? reader.Take(screen::DisplayBytes) : std::span<const std::uint8_t>{};
    // Complete() comes first for a reason: flags has its byte only if no read failed. Any bit
    // other than the two known to these versions refuses the file.
    if (!reader.Complete() || (flags[0] & ~(SetSavedFlag | ScreenSavedFlag)) != 0)
        return std::nullopt;
    snapshot.SetSaved = (flags[0] & SetSavedFlag) != 0;
    // Relies on a new Snapshot starting with one screen, which is filled in here.
    ScreenWork& screen = snapshot.Screens.front();
    screen.Saved = (flags[0] & ScreenSavedFlag) != 0;
    std::copy(set.begin(), set.end(), snapshot.CharSet.begin());
    screen::OverlayScreenFile(screen.Data, screenFile);
    if (hasDisplay) {
        const std::optional<screen::DisplaySettings> settings = screen::ReadDisplay(display);
        if (!settings)
            return std::nullopt;
        screen.Data.Display = *settings;
    }
    return snapshot;
}

std::optional<Snapshot> ParseScreens(Reader& reader)
{
    const std::span<const std::uint8_t> flags = reader.Take(1);
    Snapshot snapshot;
    snapshot.DocName = reader.TakeText();
    snapshot.DocPath = reader.TakeText();
    snapshot.ExportAddress = reader.TakeText();
    snapshot.ProjectPath = reader.TakeText();
    snapshot.Current = reader.TakeNumber();
    // The project file lies behind its own length, so that the fields after it can be found. If it
    // is cut short the span is empty, and ReadProject throws on it.
    const std::span<const std::uint8_t> projectFile = reader.Take(reader.TakeNumber());
    // ScreenSavedFlag is not among the bits allowed here, because this version keeps a byte for
    // each screen instead. The test for empty must come before flags[0].
    if (flags.empty() || (flags[0] & ~(SetSavedFlag | HasProjectFlag | ListSavedFlag)) != 0)
        return std::nullopt;
    project::Project read;
    try {
        read = project::ReadProject(projectFile);
    } catch (const FileFormatError&) {
        return std::nullopt;
    }
    // One byte for each screen, so it can be taken only once the project has been read. It may
    // come back empty and is not indexed until Complete() has been asked below.
    const std::span<const std::uint8_t> saved = reader.Take(read.Screens.size());
    for (project::OtherSet& set : read.OtherSets) {
        std::string path = reader.TakeText();
        const std::span<const std::uint8_t> setSaved = reader.Take(1);
        // Checked at once, unlike the screens' bytes, because it is used in this same round. Only
        // 0 and 1 are allowed.
        if (setSaved.empty() || setSaved[0] > 1)
            return std::nullopt;
        snapshot.OtherSets.push_back({std::move(set), std::move(path), setSaved[0] == 1});
    }
    // The windows' two bytes end the file; a file of before them ends without.
    if (reader.Left() == WindowBytes) {
        const std::span<const std::uint8_t> windows = reader.Take(WindowBytes);
        if (windows[0] > 1 || windows[1] >= palette::PaletteSize)
            return std::nullopt;
        snapshot.Windows = WindowWork{windows[0] == 1, windows[1]};
    }
    // From here on every span taken is known to be filled, so flags and saved may be indexed.
    // Current counts from 0 and must name a screen that was read.
    if (!reader.Complete() || snapshot.Current >= read.Screens.size())
        return std::nullopt;
    snapshot.SetSaved = (flags[0] & SetSavedFlag) != 0;
    snapshot.HasProject = (flags[0] & HasProjectFlag) != 0;
    snapshot.ListSaved = (flags[0] & ListSavedFlag) != 0;
    snapshot.CharSet = read.Set;
    snapshot.Kept = std::move(read.Unknown);
    snapshot.Tiles = std::move(read.Tiles);
    // Drops the screen a new Snapshot starts with, so that only those read remain.
    snapshot.Screens.clear();
    for (std::size_t i = 0; i < read.Screens.size(); ++i) {
        if (saved[i] > 1)
            return std::nullopt;
        snapshot.Screens.push_back({std::move(read.Screens[i].Name), std::move(read.Screens[i].Data), saved[i] == 1,
                                    std::move(read.Screens[i].Map), read.Screens[i].SetNumber});
    }
    return snapshot;
}

}  // namespace

// The order of the fields is the format: whatever is added or moved here must change in
// ParseScreens as well.
std::vector<std::uint8_t> BuildRecoveryFile(const Snapshot& snapshot)
{
    std::vector<std::uint8_t> file(Signature.begin(), Signature.end());
    file.push_back(static_cast<std::uint8_t>((snapshot.SetSaved ? SetSavedFlag : 0) |
                                             (snapshot.HasProject ? HasProjectFlag : 0) |
                                             (snapshot.ListSaved ? ListSavedFlag : 0)));
    AppendText(file, snapshot.DocName);
    AppendText(file, snapshot.DocPath);
    AppendText(file, snapshot.ExportAddress);
    AppendText(file, snapshot.ProjectPath);
    AppendNumber(file, snapshot.Current);
    // The set's document name travels twice: here as the project's SetName and above as a text of
    // its own, which is the one ParseScreens reads back.
    project::Project work{.Set = snapshot.CharSet,
                          .SetName = snapshot.DocName,
                          .ExportAddress = snapshot.ExportAddress,
                          .Tiles = snapshot.Tiles,
                          .Screens = {},
                          .Unknown = snapshot.Kept};
    for (const ScreenWork& screen : snapshot.Screens)
        work.Screens.push_back({screen.Name, screen.Data, screen.Map, screen.SetNumber});
    for (const SetWork& set : snapshot.OtherSets)
        work.OtherSets.push_back(set.Set);
    // Built in full before anything of it is appended, since its length has to stand in front of
    // it.
    const std::vector<std::uint8_t> projectFile = project::WriteProject(work);
    AppendNumber(file, projectFile.size());
    file.insert(file.end(), projectFile.begin(), projectFile.end());
    // The screens' bytes come first and then a path and a byte for each other set, in the
    // project's own order; the parser matches them by position alone.
    for (const ScreenWork& screen : snapshot.Screens)
        file.push_back(screen.Saved ? 1 : 0);
    for (const SetWork& set : snapshot.OtherSets) {
        AppendText(file, set.Path);
        file.push_back(set.Saved ? 1 : 0);
    }
    // Written last and only if known, because the parser tells that they are there by exactly two
    // bytes being left.
    if (snapshot.Windows) {
        file.push_back(snapshot.Windows->DesignerShown ? 1 : 0);
        file.push_back(snapshot.Windows->CharColor);
    }
    return file;
}

std::optional<Snapshot> ParseRecoveryFile(std::span<const std::uint8_t> file)
{
    Reader reader(file);
    // One read serves for all three signatures because they are equally long. A file shorter than
    // that gives an empty span, which matches none of them.
    const std::span<const std::uint8_t> signature = reader.Take(Signature.size());
    const auto is = [&](std::string_view expected) {
        return std::equal(signature.begin(), signature.end(), expected.begin(), expected.end());
    };
    if (is(Signature))
        return ParseScreens(reader);
    // The two older versions differ only in the display settings at the end, so one parser reads
    // both and is told whether to expect them.
    if (is(SecondSignature) || is(FirstSignature))
        return ParseOneScreen(reader, is(SecondSignature));
    return std::nullopt;
}

}  // namespace recovery
