/*
 * Writes an editor snapshot as one run of bytes and reads it back. The order is signature, flag
 * byte, document name, document path, set, screen file and display settings; building and parsing
 * must both keep to it, since only the two texts are stored with a length. Parsing goes through
 * Reader, which remembers an overrun, so the length is checked once after the last part is taken.
 */
#include "core/RecoveryFile.h"

#include "core/ScreenFile.h"

#include <algorithm>
#include <string_view>

namespace recovery {

namespace {

// Version 1 files, written before screens had display settings, end after the screen file;
// version 2 files hold the display settings after it.
constexpr std::string_view FirstSignature = "MOSAIKON RECOVERY 1\n";
// As long as FirstSignature, so one read serves to compare against both.
constexpr std::string_view Signature = "MOSAIKON RECOVERY 2\n";

constexpr std::uint8_t SetSavedFlag = 1;
constexpr std::uint8_t ScreenSavedFlag = 2;

// The length goes first as four bytes, low byte first: a text of 300 bytes starts with 2C 01 00
// 00.
void AppendText(std::vector<std::uint8_t>& file, const std::string& text)
{
    const auto length = static_cast<std::uint32_t>(text.size());
    for (int shift = 0; shift < 32; shift += 8)
        file.push_back(static_cast<std::uint8_t>(length >> shift));
    file.insert(file.end(), text.begin(), text.end());
}

// Reads the file front to back; any read past its end marks it broken.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> file) : rest_(file) {}

    // A request beyond the end takes nothing and leaves broken_ set for good, even if a later,
    // smaller one succeeds.
    std::span<const std::uint8_t> Take(std::size_t count)
    {
        if (count > rest_.size()) {
            broken_ = true;
            return {};
        }
        const std::span<const std::uint8_t> taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    std::string TakeText()
    {
        const std::span<const std::uint8_t> length = Take(4);
        // Without this the loop below could index an empty span.
        if (broken_)
            return {};
        std::uint32_t size = 0;
        for (int i = 0; i < 4; ++i)
            size |= std::uint32_t{length[std::size_t(i)]} << (8 * i);
        const std::span<const std::uint8_t> text = Take(size);
        return {text.begin(), text.end()};
    }

    bool Complete() const { return !broken_ && rest_.empty(); }

private:
    std::span<const std::uint8_t> rest_;
    bool broken_ = false;
};

}  // namespace

bool Snapshot::operator==(const Snapshot& other) const
{
    return CharSet == other.CharSet && DocName == other.DocName && DocPath == other.DocPath &&
        SetSaved == other.SetSaved && Screen == other.Screen && ScreenSaved == other.ScreenSaved;
}

std::vector<std::uint8_t> BuildRecoveryFile(const Snapshot& snapshot)
{
    std::vector<std::uint8_t> file(Signature.begin(), Signature.end());
    file.push_back(static_cast<std::uint8_t>((snapshot.SetSaved ? SetSavedFlag : 0) |
                                             (snapshot.ScreenSaved ? ScreenSavedFlag : 0)));
    AppendText(file, snapshot.DocName);
    AppendText(file, snapshot.DocPath);
    file.insert(file.end(), snapshot.CharSet.begin(), snapshot.CharSet.end());
    const std::vector<std::uint8_t> screenFile = screen::BuildScreenFile(snapshot.Screen);
    // Only the first FileSize bytes go in, as many as ParseRecoveryFile takes back.
    file.insert(file.end(), screenFile.begin(), screenFile.begin() + long(screen::FileSize));
    screen::AppendDisplay(file, snapshot.Screen.Display);
    return file;
}

std::optional<Snapshot> ParseRecoveryFile(std::span<const std::uint8_t> file)
{
    Reader reader(file);
    const std::span<const std::uint8_t> signature = reader.Take(Signature.size());
    // A file shorter than a signature gives an empty span here, which equals neither of them.
    const bool hasDisplay = std::equal(signature.begin(), signature.end(), Signature.begin(), Signature.end());
    if (!hasDisplay && !std::equal(signature.begin(), signature.end(), FirstSignature.begin(), FirstSignature.end()))
        return std::nullopt;
    const std::span<const std::uint8_t> flags = reader.Take(1);
    Snapshot snapshot;
    snapshot.DocName = reader.TakeText();
    snapshot.DocPath = reader.TakeText();
    const std::span<const std::uint8_t> set = reader.Take(charset::SetSize);
    const std::span<const std::uint8_t> screenFile = reader.Take(screen::FileSize);
    const std::span<const std::uint8_t> display =
        hasDisplay ? reader.Take(screen::DisplayBytes) : std::span<const std::uint8_t>{};
    // Complete is tested first because flags is empty when the file ends right after the
    // signature. Bytes left over are refused too, and so is a flag bit other than the two known: 3
    // passes, 4 does not.
    if (!reader.Complete() || (flags[0] & ~(SetSavedFlag | ScreenSavedFlag)) != 0)
        return std::nullopt;
    snapshot.SetSaved = (flags[0] & SetSavedFlag) != 0;
    snapshot.ScreenSaved = (flags[0] & ScreenSavedFlag) != 0;
    std::copy(set.begin(), set.end(), snapshot.CharSet.begin());
    screen::OverlayScreenFile(snapshot.Screen, screenFile);
    // A version 1 file has no settings to read, so its snapshot skips this step.
    if (hasDisplay) {
        const std::optional<screen::DisplaySettings> settings = screen::ReadDisplay(display);
        if (!settings)
            return std::nullopt;
        snapshot.Screen.Display = *settings;
    }
    return snapshot;
}

}  // namespace recovery
