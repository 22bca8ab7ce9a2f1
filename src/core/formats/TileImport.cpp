/*
 * Shared steps for importing tile maps: C64 colours and text modes become the Plus/4's,
 * FieldReader walks a file's bytes in order, and the Check functions hold counts and sizes to the
 * limits of the tile types. Failures are thrown as FileFormatError, with the caller's own wording
 * for the source at the front of the message.
 */
#include "core/formats/TileImport.h"

#include "core/machine/ColorCode.h"
#include "core/machine/ForeignPalettes.h"

namespace tileimport {

// The mask drops the high four bits, so $F1 gives the same colour as $01 and the index stays
// within 0 to 15.
std::uint8_t RegisterColorOf(std::uint8_t c64Color) { return foreignpalette::C64ToPlus4[c64Color & 0x0F]; }

std::uint8_t CellColorOf(std::uint8_t c64Color, TextMode mode)
{
    if (mode != TextMode::Multicolour)
        return RegisterColorOf(c64Color);
    // In multicolour mode bit 3 is a flag and only three bits are colour: $0A is colour 2 with the
    // flag set.
    const bool multicolour = (c64Color & 0x08) != 0;
    return colorcode::MulticolourCell(foreignpalette::C64ToPlus4[c64Color & 0x07], multicolour);
}

void SetDisplay(ImportedMap& imported, TextMode mode, std::span<const std::uint8_t> registers)
{
    // Indexed by TextMode's numeric value, so the order here must match that enum's.
    constexpr screen::DisplayMode modes[] = {screen::DisplayMode::Standard, screen::DisplayMode::Multicolour,
                                             screen::DisplayMode::ExtendedBackground};
    imported.BackColor = RegisterColorOf(registers[0]);
    // StartDisplay replaces the whole display, so it comes before the single settings. The caller
    // must pass at least three registers; without a fourth, Background3 keeps its starting value.
    imported.Display = screen::StartDisplay(imported.BackColor);
    imported.Display.Mode = modes[int(mode)];
    imported.Display.Multicolour1 = RegisterColorOf(registers[1]);
    imported.Display.Multicolour2 = RegisterColorOf(registers[2]);
    if (registers.size() > 3)
        imported.Display.Background3 = RegisterColorOf(registers[3]);
}

std::span<const std::uint8_t> FieldReader::Take(std::size_t count, const std::string& field)
{
    // Checked before anything moves, so a failed read leaves the reader in place and the offset
    // named is where the field begins.
    if (count > rest_.size())
        throw FileFormatError(what_ + " ends inside its " + field + ", at byte " + std::to_string(offset_));
    const std::span<const std::uint8_t> taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    offset_ += count;
    return taken;
}

std::uint32_t FieldReader::Word(const std::string& field)
{
    const std::span<const std::uint8_t> bytes = Take(2, field);
    // Low byte first: $34, $12 reads as $1234.
    return bytes[0] | std::uint32_t(bytes[1]) << 8;
}

void CheckCharacterCount(std::size_t count, const std::string& what)
{
    if (count > std::size_t(tiles::CharacterCount))
        throw FileFormatError(what + " holds " + std::to_string(count) + " characters; a set holds at most 256");
}

void CheckTileCount(std::size_t count, const std::string& what)
{
    // Only the upper limit is checked, so a count of zero passes.
    if (count > std::size_t(tiles::MaxTileCount))
        throw FileFormatError(what + " holds " + std::to_string(count) + " tiles; a tile set holds at most 256");
}

void CheckTileSize(std::size_t width, std::size_t height, const std::string& what)
{
    const auto fits = [](std::size_t side) { return side >= 1 && side <= std::size_t(tiles::MaxTileSide); };
    if (!fits(width) || !fits(height))
        throw FileFormatError(what + " has tiles of " + std::to_string(width) + " x " + std::to_string(height) +
                              " cells; each side is 1 to 8 here");
}

void CheckMapSize(std::size_t width, std::size_t height, const std::string& what)
{
    // Each side is tested alone, and zero is refused as well as a side that is too long.
    const auto fits = [](std::size_t side) { return side >= 1 && side <= std::size_t(tiles::MaxMapSide); };
    if (!fits(width) || !fits(height))
        throw FileFormatError(what + " has a map of " + std::to_string(width) + " x " + std::to_string(height) +
                              "; each side is 1 to 1024 here");
}

}  // namespace tileimport
