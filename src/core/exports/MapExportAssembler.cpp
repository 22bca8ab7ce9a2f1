// The map as assembler source, in the dialect of each assembler.
#include "core/exports/AssemblerDialect.h"
#include "core/exports/MapExport.h"
#include "core/exports/RunnablePrg.h"

#include <algorithm>
#include <span>
#include <string>

namespace mapexport {

namespace {

using asmsource::Dialect;

constexpr std::size_t BytesPerLine = 16;
constexpr std::size_t AddressesPerLine = 8;

// A block's bytes a unit a line (a long unit over several), each unit's first line
// naming it, or 16 bytes a line.
void AppendBlock(std::string& text, const Dialect& dialect, const Block& block)
{
    asmsource::AppendLabel(text, dialect, block.Label);
    const std::span<const std::uint8_t> bytes(block.Bytes);
    // A block without a unit falls back to 16, which also keeps the loop's step above zero.
    const std::size_t unit = block.UnitSize > 0 ? block.UnitSize : BytesPerLine;
    for (std::size_t first = 0; first < bytes.size(); first += unit) {
        const std::span<const std::uint8_t> one = bytes.subspan(first, std::min(unit, bytes.size() - first));
        // Lines start anew with each unit, so a map row of 40 tiles takes lines of 16, 16 and 8
        // bytes and the next row begins on its own line.
        for (std::size_t line = 0; line < one.size(); line += BytesPerLine) {
            // Dividing the offset by the unit gives the number in the name: with tiles of 4 cells,
            // offset 12 is "tile 3".
            const bool named = !block.Unit.empty() && line == 0;
            asmsource::AppendData(text, dialect, one.subspan(line, std::min(BytesPerLine, one.size() - line)),
                                  named ? block.Unit + " " + std::to_string(first / unit) : std::string());
        }
    }
}

// Writes each address as an offset from the label `map`, leaving the assembler to work out where
// that lies. The name must match the label MapBlocks gives the map's array.
void AppendRowAddresses(std::string& text, const Dialect& dialect, const tiles::TileMap& map)
{
    asmsource::AppendLabel(text, dialect, "map_rows");
    for (int row = 0; row < map.Height; row += int(AddressesPerLine)) {
        text += "        ";
        text += dialect.wordDirective;
        text += ' ';
        // The smaller bound ends the last line early: 25 rows make three lines of eight addresses
        // and one of a single address.
        for (int column = row; column < std::min(map.Height, row + int(AddressesPerLine)); ++column) {
            if (column > row)
                text += ',';
            // In a map 40 tiles wide, row 3 becomes map+120.
            text += "map+" + std::to_string(column * map.Width);
        }
        text += '\n';
    }
}

void AppendConstants(std::string& text, const std::vector<SizeConstant>& constants)
{
    for (const SizeConstant& constant : constants) {
        std::string line = constant.Name + " = " + std::to_string(constant.Value);
        // Pads to 32 characters so that the remarks line up; a longer definition still gets one
        // space before its semicolon.
        line.resize(std::max<std::size_t>(line.size() + 1, 32), ' ');
        text += line + "; " + constant.Means + "\n";
    }
}

// The comments hold no colon, which xa65 takes for a statement's end even there.
std::string Description(const MapSource& source, TileLayout layout)
{
    const tiles::TileSet& set = source.Tiles;
    std::string text = "; A map of " + std::to_string(source.Map.Width) + " x " + std::to_string(source.Map.Height) +
        " tiles of " + std::to_string(set.TileWidth) + " x " + std::to_string(set.TileHeight) + " cells, " +
        std::to_string(set.TileCount()) + " tiles, shown in the " + std::string(runnable::ModeName(source.Mode)) +
        " display mode.\n";
    // The Holds sentences go into comments here, so the rule about colons binds their wording in
    // MapBlocks too.
    for (const Block& block : MapBlocks(source, layout))
        text += "; " + block.Label + " holds " + block.Holds + ".\n";
    text += "; map_rows holds the address of each map row, low byte first.\n";
    if (set.Colours == tiles::Colouring::PerCharacter)
        text += "; Each character shows in its own colour, so the tiles hold no colours.\n";
    // The total includes the row table, which the arrays listed above do not cover.
    text += "; " + std::to_string(TotalBytes(source, layout)) + " bytes in all.\n";
    return text;
}

}  // namespace

// Puts the remarks first, then the dialect's prologue, the constants, the arrays in MapBlocks'
// order and last the row table, whose entries refer to the label `map` written before it. The
// layout passed on must be the same throughout, or the constants and remarks would describe other
// arrays than those that follow.
std::string BuildMapSource(asmsource::Assembler assembler, const MapSource& source, TileLayout layout)
{
    const Dialect& dialect = asmsource::DialectOf(assembler);
    std::string text = asmsource::Header(dialect, "Map");
    text += Description(source, layout);
    text += dialect.prologue;
    AppendConstants(text, MapConstants(source, layout));
    for (const Block& block : MapBlocks(source, layout))
        AppendBlock(text, dialect, block);
    AppendRowAddresses(text, dialect, source.Map);
    return text;
}

}  // namespace mapexport
