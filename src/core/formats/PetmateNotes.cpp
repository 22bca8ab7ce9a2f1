/*
 * Gathers what a workspace held that cannot be kept and turns it into sentences for the user. The
 * recording methods only store facts, grouped by font, machine or kind of loss, so that Texts can
 * name all the screens a loss touches in one sentence. Texts changes nothing and can be called
 * again; it reflects what was recorded up to then. Screen places stay counted from 0 in the stored
 * lists and become the user's numbers only in ScreensText, which every sentence naming screens
 * goes through.
 */
#include "core/formats/PetmateNotes.h"

namespace petmate {
namespace {

// Puts " and " before the last part and ", " before the others after the first: one part stands
// alone, two give "a and b", three "a, b and c". No parts give an empty text.
std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Capitalised(std::string text)
{
    // Only the ASCII letters a to z change, whatever the locale; an empty text is returned as it
    // is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

// "1 transparent cell of screen 2", "3 cells of screens 1 and 2".
std::string CellsText(std::size_t count, const std::string& kind, const std::vector<std::size_t>& screens)
{
    // The noun follows the count of cells, while ScreensText picks its own singular or plural from
    // the screens. An empty kind leaves out its space too, so no double space appears.
    return std::to_string(count) + (kind.empty() ? "" : " " + kind) + (count == 1 ? " cell" : " cells") + " of " +
        ScreensText(screens);
}

// The verb after screens: "screen 1 is", "screens 1 and 2 are".
std::string Are(const std::vector<std::size_t>& screens) { return screens.size() == 1 ? " is" : " are"; }
std::string Their(const std::vector<std::size_t>& screens) { return screens.size() == 1 ? "its" : "their"; }

}  // namespace

std::string ScreensText(const std::vector<std::size_t>& screens)
{
    // Each entry is either one number or a whole run "a to b", so Joined places commas between
    // runs as between single screens. Places 0, 1, 2, 3, 5 give "1 to 4" and "6", hence "screens 1
    // to 4 and 6".
    std::vector<std::string> runs;
    for (std::size_t first = 0; first < screens.size();) {
        std::size_t last = first;
        // A run grows only while the next place is exactly one higher, so the places must come in
        // ascending order to be joined; a repeated place ends the run and is listed again.
        while (last + 1 < screens.size() && screens[last + 1] == screens[last] + 1)
            ++last;
        // Two neighbours are not joined: places 0 and 1 have a difference of 1 and give "1 and 2".
        if (last - first >= 2) {
            runs.push_back(std::to_string(screens[first] + 1) + " to " + std::to_string(screens[last] + 1));
        } else {
            for (std::size_t i = first; i <= last; ++i)
                runs.push_back(std::to_string(screens[i] + 1));
        }
        first = last + 1;
    }
    // Counted from the screens, not the runs: "1 to 4" is a single run but still needs "screens".
    const bool one = screens.size() == 1;
    return (one ? "screen " : "screens ") + Joined(runs);
}

void Notes::CellCount::Add(std::size_t screen, std::size_t cells)
{
    // A screen without such cells must stay out of the list, or the note would name it.
    if (cells == 0)
        return;
    Cells += cells;
    Screens.push_back(screen);
}

void Notes::NewerVersion(int version) { newerVersion_ = version; }

void Notes::BuiltInFont(const std::string& font, const std::string& words, std::size_t screen)
{
    // The first use of a key creates its empty list. Both texts form the key, so one font given
    // with different words makes separate notes.
    builtInFonts_[{font, words}].push_back(screen);
}

void Notes::MissingFont(const std::string& font, std::size_t screen) { missingFonts_[font].push_back(screen); }

void Notes::SecondFont(const std::string& font, const std::string& first, std::size_t screen)
{
    secondFonts_[{font, first}].push_back(screen);
}

void Notes::UnusedFont(const std::string& font) { unusedFonts_.push_back(font); }

void Notes::MatchedColors(const std::string& machine, std::size_t screen) { matchedColors_[machine].push_back(screen); }

void Notes::Cells(std::size_t screen, std::size_t transparent, std::size_t alternateSet, std::size_t attributes)
{
    transparent_.Add(screen, transparent);
    alternateSet_.Add(screen, alternateSet);
    attributes_.Add(screen, attributes);
}

// Sets the number instead of adding to it, so the caller passes the total.
void Notes::UnopenedFramebufs(std::size_t count) { unopenedFramebufs_ = count; }

void Notes::RepeatedFramebufs(std::size_t count) { repeatedFramebufs_ = count; }

// Merges the names of several calls; the set keeps each once, in sorted order.
void Notes::OtherFields(const std::set<std::string>& fields) { otherFields_.insert(fields.begin(), fields.end()); }

std::vector<std::string> Notes::Texts() const
{
    std::vector<std::string> texts;
    if (newerVersion_)
        texts.push_back("The workspace is of version " + std::to_string(*newerVersion_) + ", newer than the " +
                        "versions this reader knows: it was read as they are");
    // The map yields its notes sorted by font name, not in the order the screens were recorded.
    for (const auto& [font, screens] : builtInFonts_)
        texts.push_back(Capitalised(ScreensText(screens)) + Are(screens) + " drawn in Petmate's own set " +
                        Quoted(font.first) + " (" + font.second + "), which the file does not hold: " + Their(screens) +
                        " codes show in the set that is open");
    for (const auto& [font, screens] : missingFonts_)
        texts.push_back(Capitalised(ScreensText(screens)) + Are(screens) + " drawn in the set " + Quoted(font) +
                        ", which is neither built into Petmate nor in the file: " + Their(screens) +
                        " codes show in the set that is open");
    for (const auto& [fonts, screens] : secondFonts_)
        texts.push_back(Capitalised(ScreensText(screens)) + Are(screens) + " drawn in a second custom font, " +
                        Quoted(fonts.first) + ": only the first, " + Quoted(fonts.second) + ", opens, and " +
                        Their(screens) + " codes show in it");
    for (const std::string& font : unusedFonts_)
        texts.push_back("The custom font " + Quoted(font) + " is used by no screen and is not opened");
    for (const auto& [machine, screens] : matchedColors_)
        texts.push_back("The " + machine + " colours of " + ScreensText(screens) +
                        " became the nearest of the Plus/4's 128 colours");
    // The verb follows the number of cells, not of screens: three cells of one screen "became
    // spaces".
    if (transparent_.Cells > 0)
        texts.push_back(CellsText(transparent_.Cells, "transparent", transparent_.Screens) +
                        (transparent_.Cells == 1 ? " became a space" : " became spaces"));
    if (alternateSet_.Cells > 0)
        texts.push_back(CellsText(alternateSet_.Cells, "", alternateSet_.Screens) +
                        " drawn from the VDC's alternate set show the character of their code less 256 in the " +
                        "set that is open");
    if (attributes_.Cells > 0)
        texts.push_back("The VDC attributes (blink, underline, reverse, alternate set) of " +
                        CellsText(attributes_.Cells, "", attributes_.Screens) + " are not kept");
    if (unopenedFramebufs_ > 0)
        texts.push_back(
            std::to_string(unopenedFramebufs_) + (unopenedFramebufs_ == 1 ? " framebuf belongs" : " framebufs belong") +
            " to no screen of the workspace and " + (unopenedFramebufs_ == 1 ? "is" : "are") + " not opened");
    if (repeatedFramebufs_ > 0)
        texts.push_back(
            std::to_string(repeatedFramebufs_) +
            (repeatedFramebufs_ == 1 ? " entry of the screen list names" : " entries of the screen list name") +
            " a framebuf an earlier entry names, which opens once");
    if (!otherFields_.empty())
        texts.push_back("Petmate's " + Joined({otherFields_.begin(), otherFields_.end()}) + " " +
                        (otherFields_.size() == 1 ? "is" : "are") + " not kept");
    return texts;
}

}  // namespace petmate
