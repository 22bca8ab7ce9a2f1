/*
 * Finds a format by name or extension in the table `Formats` and builds the file dialogs' filter
 * strings from the same rows. Lookups by path go through FormatNamed, which compares in small
 * letters, as the table's names and extensions are written. The filters are joined from
 * "description|patterns" pairs, with the pair for all files at the end.
 */
#include "core/formats/FileFormats.h"

#include "core/screen/Screen.h"

#include <algorithm>
#include <cctype>

namespace formats {

namespace {

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // The parameter is an unsigned char because tolower is undefined for the negative values a
    // plain char can have.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lowered;
}

bool HasExtension(const FileFormat& format, std::string_view extension)
{
    // Unused slots of Extensions are empty strings, so the empty extension of "name." would
    // otherwise match the first row with a free slot.
    return !extension.empty() && std::ranges::find(format.Extensions, extension) != format.Extensions.end();
}

// "*.asm;*.s;*.a", each pattern joined by `between`.
std::string Patterns(const FileFormat& format, bool capitals, std::string_view between)
{
    std::string patterns;
    for (const std::string_view extension : format.Extensions) {
        if (extension.empty())
            continue;
        if (!patterns.empty())
            patterns += between;
        patterns += "*.";
        for (const char c : extension)
            patterns += capitals ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    }
    return patterns;
}

std::string Entry(std::string_view files, const std::string& shown, const std::string& patterns)
{
    return std::string(files) + " (" + shown + ")|" + patterns;
}

// "Screen files (*.scr)|*.scr": the patterns shown in small letters whatever they match.
std::string FormatEntry(const FileFormat& format, bool capitals)
{
    return Entry(format.Files, Patterns(format, false, ";"), Patterns(format, capitals, ";"));
}

std::string AllFilesEntry(const FileFormat& format) { return std::string(format.AllFiles) + "|*.*"; }

}  // namespace

std::span<const FileFormat> Table() { return Formats; }

std::optional<Format> FormatNamed(std::string_view name, bool asExtension)
{
    const std::string lowered = Lowered(name);
    // With `asExtension` a row's name does not count: "runnable" is found as an option, but not as
    // the ending of a file name.
    for (const FileFormat& format : Formats)
        if (HasExtension(format, lowered) || (!asExtension && format.Name == lowered))
            return format.Kind;
    return std::nullopt;
}

std::optional<Format> FormatOfPath(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a directory: "maps.old/level" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::nullopt;
    return FormatNamed(path.substr(dot + 1), true);
}

bool IsProjectPath(std::string_view path)
{
    const std::optional<Format> format = FormatOfPath(path);
    return format && FormatOf(*format).HoldsScreens;
}

std::string DialogFilter(Format format, bool capitals)
{
    const FileFormat& row = FormatOf(format);
    return FormatEntry(row, capitals) + "|" + AllFilesEntry(row);
}

std::string ProjectsFilter()
{
    std::string shown;
    std::string patterns;
    std::string each;
    // Builds the joint entry and the single ones in one pass. The shown patterns are parted by
    // spaces and the matched ones by semicolons: "*.mosaikon *.petmate" beside
    // "*.mosaikon;*.petmate".
    for (const FileFormat& format : Formats) {
        if (!format.HoldsScreens)
            continue;
        shown += (shown.empty() ? "" : " ") + Patterns(format, false, " ");
        patterns += (patterns.empty() ? "" : ";") + Patterns(format, false, ";");
        each += "|" + FormatEntry(format, false);
    }
    return Entry("Projects", shown, patterns) + each + "|" + AllFilesEntry(FormatOf(Format::Project));
}

std::string HoldsMachineScreen(std::string_view times)
{
    return "holds a screen of " + std::to_string(screen::ColumnCount) + std::string(times) +
        std::to_string(screen::RowCount);
}

}  // namespace formats
