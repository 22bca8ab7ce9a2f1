#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace petmate {

// The words for what a Petmate workspace held that its screens here cannot keep, each
// thing once for all the screens it touches ("screens 1 to 4"), in a fixed order.
// Screens are given by their place in the workspace's list, counted from 0.
class Notes {
public:
    void NewerVersion(int version);
    void BuiltInFont(const std::string& font, const std::string& words, std::size_t screen);
    void MissingFont(const std::string& font, std::size_t screen);
    void SecondFont(const std::string& font, const std::string& first, std::size_t screen);
    void UnusedFont(const std::string& font);
    void MatchedColors(const std::string& machine, std::size_t screen);
    // What a screen's cells held beside codes and colours this screen shows.
    void Cells(std::size_t screen, std::size_t transparent, std::size_t alternateSet, std::size_t attributes);
    void UnopenedFramebufs(std::size_t count);
    // Entries of the screen list naming a framebuf an earlier entry named.
    void RepeatedFramebufs(std::size_t count);
    void OtherFields(const std::set<std::string>& fields);

    // Each note as a sentence for the user, without its full stop.
    std::vector<std::string> Texts() const;

private:
    // How many cells of which screens.
    struct CellCount {
        std::size_t Cells = 0;
        std::vector<std::size_t> Screens;

        void Add(std::size_t screen, std::size_t cells);
    };

    std::optional<int> newerVersion_;
    std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> builtInFonts_;
    std::map<std::string, std::vector<std::size_t>> missingFonts_;
    std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> secondFonts_;
    std::vector<std::string> unusedFonts_;
    std::map<std::string, std::vector<std::size_t>> matchedColors_;
    CellCount transparent_;
    CellCount alternateSet_;
    CellCount attributes_;
    std::size_t unopenedFramebufs_ = 0;
    std::size_t repeatedFramebufs_ = 0;
    std::set<std::string> otherFields_;
};

// Screens by their numbers as the user counts them, from 1, with runs of three or more
// joined: "screen 2", "screens 1 and 3", "screens 1 to 4 and 6".
std::string ScreensText(const std::vector<std::size_t>& screens);

}  // namespace petmate
