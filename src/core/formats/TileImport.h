#pragma once

#include "core/base/FileFormatError.h"
#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"
#include "core/tiles/TileMap.h"
#include "core/tiles/TileSet.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What a CharPad or VChar64 file brings: the set, the tiles with the characters' colours
// and materials, one map of them, its display settings in our palette, and a note for
// each thing that was changed on the way, as a sentence without its full stop.
namespace tileimport {

struct ImportedMap {
    charset::Bytes Set{};
    tiles::TileSet Tiles;
    tiles::TileMap Map;
    std::uint8_t BackColor = 0;
    screen::DisplaySettings Display{};
    std::vector<std::string> Notes;
};

// The modes of the VIC-II's text screens that the machine here shows alike.
enum class TextMode { HiRes, Multicolour, ExtendedBackground };

// A colour of the C64's colour memory (its low four bits) as a cell's colour code here:
// in Multicolour mode bit 3 marks a multicolour cell, as it does on both machines.
std::uint8_t CellColorOf(std::uint8_t c64Color, TextMode mode);
// A register colour (background, multicolours) of the C64 as a palette index here.
std::uint8_t RegisterColorOf(std::uint8_t c64Color);
// The display settings and background of a C64 screen of these register colours.
void SetDisplay(ImportedMap& imported, TextMode mode, std::span<const std::uint8_t> registers);

// The note every import carries about its colours.
inline constexpr const char* ColourNote =
    "Its colours are the C64's 16, each shown as the nearest of ours by the fixed table the manual page lists";

// Takes a file's fields front to back; a file that ends inside one throws FileFormatError
// naming the field.
class FieldReader {
public:
    FieldReader(std::span<const std::uint8_t> file, std::string what) : rest_(file), what_(std::move(what)) {}

    std::span<const std::uint8_t> Take(std::size_t count, const std::string& field);
    std::uint32_t Byte(const std::string& field) { return Take(1, field)[0]; }
    std::uint32_t Word(const std::string& field);
    std::size_t Left() const { return rest_.size(); }
    std::size_t Offset() const { return offset_; }

private:
    std::span<const std::uint8_t> rest_;
    std::string what_;
    std::size_t offset_ = 0;
};

// Refusals every reader gives alike.
void CheckCharacterCount(std::size_t count, const std::string& what);
void CheckTileCount(std::size_t count, const std::string& what);
void CheckTileSize(std::size_t width, std::size_t height, const std::string& what);
void CheckMapSize(std::size_t width, std::size_t height, const std::string& what);

// The map's tiles as characters: a file's map of characters without tiles becomes a map
// of 1 x 1 tiles, tile n being character n in the colour `colorOf(n)` gives.
template <typename ColorOf>
void CharactersAsTiles(ImportedMap& imported, std::size_t characterCount, ColorOf colorOf)
{
    imported.Tiles.TileWidth = 1;
    imported.Tiles.TileHeight = 1;
    for (std::size_t character = 0; character < characterCount; ++character) {
        imported.Tiles.Codes.push_back(std::uint8_t(character));
        imported.Tiles.ColorCodes.push_back(colorOf(character));
    }
}

}  // namespace tileimport
