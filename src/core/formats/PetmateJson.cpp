#include "core/formats/PetmateJson.h"

#include "core/base/FileFormatError.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace petmate {

namespace {

using Json = nlohmann::json;
using Event = Json::parse_event_t;

// The fields of a workspace, a screen, a cell and a custom font the reader takes; a
// cell's VDC attributes are taken to be counted.
constexpr std::array<std::string_view, 4> WorkspaceFields = {"version", "screens", "framebufs", "customFonts"};
constexpr std::array<std::string_view, 7> ScreenFields = {"width",   "height", "backgroundColor", "borderColor",
                                                          "charset", "name",   "framebuf"};
constexpr std::array<std::string_view, 4> CellFields = {"code", "color", "transparent", "attr"};
constexpr std::array<std::string_view, 2> FontFields = {"name", "font"};

// The depths the parser gives the keys of each kind of object, the workspace's at 1.
constexpr std::size_t WorkspaceDepth = 1;
constexpr std::size_t FramebufDepth = 3;
constexpr std::size_t FontDepth = 3;
constexpr std::size_t FontBitsDepth = 4;
constexpr std::size_t CellDepth = 6;

template <std::size_t Size>
bool IsOneOf(const std::array<std::string_view, Size>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Hands the parser each key's verdict, from the keys on the way to it: the parser
// then builds nothing of a field passed over.
class FieldFilter {
public:
    explicit FieldFilter(ParsedWorkspace& parsed) : parsed_(parsed) {}

    bool operator()(int depth, Event event, Json& parsed)
    {
        const auto at = std::size_t(depth);
        const bool element = event == Event::object_start || event == Event::array_start || event == Event::value;
        if (element && at == FramebufDepth - 1 && Under("framebufs"))
            parsed_.FramebufFields.emplace_back();
        if (event != Event::key)
            return true;
        if (keys_.size() <= at)
            keys_.resize(at + 1);
        keys_[at] = parsed.get<std::string>();
        // Of a key given twice the parser keeps the last value, and so the last one's fields.
        if (at == WorkspaceDepth && keys_[at] == "framebufs")
            parsed_.FramebufFields.clear();
        return Keeps(at, keys_[at]);
    }

private:
    bool Under(std::string_view key) const { return keys_.size() > WorkspaceDepth && keys_[WorkspaceDepth] == key; }

    template <std::size_t Size>
    bool Taken(const std::array<std::string_view, Size>& names, const std::string& key, std::set<std::string>& others,
               const std::string& named)
    {
        if (IsOneOf(names, key))
            return true;
        others.insert(named);
        return false;
    }

    bool Keeps(std::size_t at, const std::string& key)
    {
        if (at == WorkspaceDepth)
            return Taken(WorkspaceFields, key, parsed_.WorkspaceFields, key);
        const bool inFramebuf = Under("framebufs") && !parsed_.FramebufFields.empty();
        if (at == FramebufDepth && inFramebuf)
            return Taken(ScreenFields, key, parsed_.FramebufFields.back(), key);
        if (at == CellDepth && inFramebuf && keys_[FramebufDepth] == "framebuf")
            return Taken(CellFields, key, parsed_.FramebufFields.back(), "the cells' " + key);
        if (at == FontDepth && Under("customFonts"))
            return IsOneOf(FontFields, key);
        if (at == FontBitsDepth && Under("customFonts") && keys_[FontDepth] == "font")
            return key == "bits";
        return true;
    }

    ParsedWorkspace& parsed_;
    // The last key met at each depth: those on the way to the key at hand.
    std::vector<std::string> keys_;
};

// "line 3, column 14" of the character at `place` (from 1), counting characters, not bytes.
std::string LineAndColumn(std::span<const std::uint8_t> file, std::size_t place)
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < place && i < file.size(); ++i) {
        if (file[i] == '\n') {
            ++line;
            column = 1;
        } else if ((file[i] & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

ParsedWorkspace ParseWorkspace(std::span<const std::uint8_t> file)
{
    ParsedWorkspace parsed;
    try {
        parsed.Json = Json::parse(file.begin(), file.end(), FieldFilter(parsed));
    } catch (const Json::parse_error& error) {
        const std::string place = LineAndColumn(file, error.byte);
        if (error.byte > file.size())
            throw FileFormatError("This is no Petmate workspace: its JSON text ends too soon, at " + place);
        throw FileFormatError("This is no Petmate workspace: it is not JSON text at " + place);
    }
    return parsed;
}

}  // namespace petmate
