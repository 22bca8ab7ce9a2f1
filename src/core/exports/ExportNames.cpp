#include "core/exports/ExportNames.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

namespace exportnames {

namespace {

// Long enough to tell screens apart, short enough for every assembler and file system.
constexpr std::size_t LongestName = 40;

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string Lower(std::string text)
{
    std::ranges::transform(text, text.begin(),
                           [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

// `name` with every run of characters `keep` refuses turned into one '_', and no '_' or
// '-' at either end.
std::string Cleaned(const std::string& name, const std::function<bool(char)>& keep)
{
    std::string cleaned;
    for (const char c : name) {
        if (keep(c))
            cleaned += c;
        else if (cleaned.empty() || cleaned.back() != '_')
            cleaned += '_';
    }
    const auto edge = [](char c) { return c == '_' || c == '-'; };
    while (!cleaned.empty() && edge(cleaned.back()))
        cleaned.pop_back();
    const auto first = std::ranges::find_if_not(cleaned, edge);
    cleaned.erase(cleaned.begin(), first);
    cleaned.resize(std::min(cleaned.size(), LongestName));
    return cleaned;
}

// Each base as it is, or with `separator` and the first number from 2 that no earlier
// name took; names are compared in lower case.
std::vector<std::string> Unique(const std::vector<std::string>& bases, char separator)
{
    std::set<std::string> taken;
    std::vector<std::string> unique;
    for (const std::string& base : bases) {
        std::string name = base;
        for (int number = 2; taken.contains(Lower(name)); ++number)
            name = base + separator + std::to_string(number);
        taken.insert(Lower(name));
        unique.push_back(name);
    }
    return unique;
}

}  // namespace

std::vector<std::string> FileStems(const std::vector<std::string>& names)
{
    std::vector<std::string> bases;
    for (const std::string& name : names) {
        const std::string cleaned =
            Cleaned(name, [](char c) { return IsAsciiLetterOrDigit(c) || c == '-' || c == '_'; });
        bases.push_back(cleaned.empty() ? "screen" : cleaned);
    }
    return Unique(bases, '-');
}

std::vector<std::string> Labels(const std::vector<std::string>& names)
{
    std::vector<std::string> bases;
    for (const std::string& name : names) {
        const std::string cleaned = Lower(Cleaned(name, IsAsciiLetterOrDigit));
        if (cleaned.empty())
            bases.push_back("screen");
        else if (!std::isalpha(static_cast<unsigned char>(cleaned.front())))
            bases.push_back("screen_" + cleaned);
        else
            bases.push_back(cleaned);
    }
    return Unique(bases, '_');
}

}  // namespace exportnames
