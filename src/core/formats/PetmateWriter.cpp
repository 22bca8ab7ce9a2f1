#include "core/formats/PetmateWriter.h"

#include "core/formats/PetmateFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

namespace petmate {
namespace {

// Kept in the order written, so that the file reads as Petmate's own do.
using Json = nlohmann::ordered_json;

// The set a screen is drawn in and the name Petmate's font picker shows for it.
struct ScreenSet {
    const charset::Bytes& Bytes;
    const std::string& Name;
};

ScreenSet SetOfScreen(const project::Project& project, const project::ProjectScreen& screen)
{
    return {project::SetOf(project, screen), project::SetNameOf(project, screen.SetNumber)};
}

// Petmate tells a C16 screen by its set's name beginning with "c16", its custom fonts
// included, and takes its colours as the TED's.
std::string FontId(std::size_t number) { return "c16_custom_" + std::to_string(number + 1); }

Json FontEntry(const ScreenSet& set)
{
    Json order = Json::array();
    for (int code = 0; code < charset::CharCount; ++code)
        order.push_back(code);
    return {{"name", set.Name}, {"font", {{"bits", set.Bytes}, {"charOrder", std::move(order)}}}};
}

Json Cells(const screen::ScreenData& data)
{
    Json rows = Json::array();
    for (int row = 0; row < data.Height; ++row) {
        Json cells = Json::array();
        for (int column = 0; column < data.Width; ++column) {
            const auto at = std::size_t(data.Index(column, row));
            cells.push_back({{"code", data.ScreenCodes[at]}, {"color", data.ColorCodes[at]}});
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The machine takes no bit 7 of a background, and Petmate's colours are 0 to 127.
Json Framebuf(const project::ProjectScreen& screen, const std::string& font)
{
    const screen::ScreenData& data = screen.Data;
    return {{"width", data.Width},
            {"height", data.Height},
            {"backgroundColor", data.BackColor & 0x7F},
            {"borderColor", data.Display.Border & 0x7F},
            {"charset", font},
            {"name", screen.Name},
            {"framebuf", Cells(data)}};
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// What a workspace cannot hold of the screen, in words; nothing when it holds it.
std::optional<std::string> Unwritable(const project::ProjectScreen& screen)
{
    if (screen.Map)
        return "the map " + Quoted(screen.Name);
    if (screen.Data.Display.Mode != screen::DisplayMode::Standard)
        return "the " + std::string(screen::ModeName(screen.Data.Display.Mode)) + " screen " + Quoted(screen.Name);
    return std::nullopt;
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& names)
{
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            listed += i + 1 == names.size() ? " and " : ", ";
        listed += names[i];
    }
    return listed;
}

constexpr std::string_view HoldsOnly = "A Petmate workspace holds only screens of characters in Standard mode";

}  // namespace

Result<WrittenWorkspace> WriteWorkspace(const project::Project& project)
{
    std::vector<std::string> leftOut;
    Json framebufs = Json::array();
    Json fonts = Json::object();
    // One custom font for each set the screens are drawn in, in the order first used.
    std::vector<std::size_t> fontSets;
    for (const project::ProjectScreen& screen : project.Screens) {
        if (const std::optional<std::string> left = Unwritable(screen)) {
            leftOut.push_back(*left);
            continue;
        }
        const auto known = std::ranges::find(fontSets, screen.SetNumber);
        const std::size_t number = std::size_t(known - fontSets.begin());
        if (known == fontSets.end()) {
            fontSets.push_back(screen.SetNumber);
            fonts[FontId(number)] = FontEntry(SetOfScreen(project, screen));
        }
        framebufs.push_back(Framebuf(screen, FontId(number)));
    }
    for (const project::ProjectAnimation& animation : project.Animations)
        leftOut.push_back("the animation " + Quoted(animation.Animation.Name));
    if (framebufs.empty())
        return Result<WrittenWorkspace>::Failure(std::string(HoldsOnly) + ", and the project has none (" +
                                                 Listed(leftOut) + "); nothing was written.");
    WrittenWorkspace written{.Bytes = {}, .Screens = framebufs.size(), .LeftOut = {}};
    if (!leftOut.empty())
        written.LeftOut = std::string(HoldsOnly) + ", so " + Listed(leftOut) +
            (leftOut.size() == 1 ? " was" : " were") + " not written.";
    Json screens = Json::array();
    for (std::size_t index = 0; index < framebufs.size(); ++index)
        screens.push_back(index);
    const Json workspace = {{"version", NewestVersion},
                            {"screens", std::move(screens)},
                            {"framebufs", std::move(framebufs)},
                            {"customFonts", std::move(fonts)}};
    const std::string text = workspace.dump();
    written.Bytes.assign(text.begin(), text.end());
    return written;
}

}  // namespace petmate
