/*
 * Turns one project screen into the text of a Tiled map, the text of its tile set and the picture
 * the tile set cuts its tiles from. WriteTiled first reduces a tile map or a plain screen to the
 * same Grid of numbered blocks, so nothing after it needs to know which it was. The grid is drawn
 * as a sheet, its blocks are described as properties, and both go into Contents, from which either
 * the XML or the JSON writers work. A block's number ties it all together: it is the place in the
 * sheet, the tile's id in the tile set and, plus 1, the number in the map's layer. No file is
 * written here; the caller gets strings and an image.
 */
#include "core/formats/TiledFiles.h"

#include "core/base/MarkupText.h"
#include "core/base/NumberText.h"
#include "core/machine/Palette.h"
#include "core/render/ScreenPicture.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>
#include <vector>

namespace tiled {
namespace {

using Json = nlohmann::ordered_json;

// The Tiled version whose format these files follow: the one Debian ships reads them.
constexpr std::string_view FormatVersion = "1.8";
// One figure serves for width and height, as a cell is drawn square.
constexpr int PixelsPerCell = charset::RowsPerChar;

// The grid as Tiled sees it: blocks of cells, each a Tiled tile, and which block each
// place of the layer shows.
struct Grid {
    // Starts at 1 like BlockHeight, as BlockCount divides by their product.
    int BlockWidth = 1;
    int BlockHeight = 1;
    // Block after block, each BlockWidth x BlockHeight cells row after row.
    std::vector<std::uint8_t> Codes;
    // Runs parallel to Codes: the same index is the same cell, so both must grow together.
    std::vector<std::uint8_t> Colors;
    int Width = 0;
    int Height = 0;
    // Width x Height block numbers, row after row, counted from 0; the writers add 1 as they put
    // them out.
    std::vector<std::size_t> Layer;

    std::size_t CellsPerBlock() const { return std::size_t(BlockWidth) * std::size_t(BlockHeight); }
    std::size_t BlockCount() const { return Codes.size() / CellsPerBlock(); }
};

// A map's blocks are its tiles, each cell in the colour it shows.
Grid GridOfMap(const tiles::TileSet& set, const tiles::TileMap& map)
{
    // The map's tile numbers serve as block numbers unchanged, because the blocks are the whole
    // set in its own order, tiles the map never uses included.
    Grid grid{.BlockWidth = set.TileWidth,
              .BlockHeight = set.TileHeight,
              .Codes = set.Codes,
              .Colors = {},
              .Width = map.Width,
              .Height = map.Height,
              .Layer = {map.Tiles.begin(), map.Tiles.end()}};
    // Colours are asked for cell by cell across the set, which gives Colors the same length and
    // order as Codes.
    for (std::size_t cell = 0; cell < set.Codes.size(); ++cell)
        grid.Colors.push_back(set.ShownColor(cell));
    return grid;
}

// A screen's blocks are the pairs of a code and a colour it holds, in the order they first
// appear.
Grid GridOfScreen(const screen::ScreenData& data)
{
    Grid grid{.BlockWidth = 1,
              .BlockHeight = 1,
              .Codes = {},
              .Colors = {},
              .Width = data.Width,
              .Height = data.Height,
              .Layer = {}};
    // Block number by pair of code and colour; the numbers run from 0 without gaps, so each equals
    // the pair's place in Codes and Colors.
    std::map<std::pair<std::uint8_t, std::uint8_t>, std::size_t> numbers;
    for (int at = 0; at < data.CellCount(); ++at) {
        const std::pair pair{data.ScreenCodes[std::size_t(at)], data.ColorCodes[std::size_t(at)]};
        // The size is taken before the insertion, so a new pair gets the next free number, and a
        // known pair keeps its old one. Cells (1, 5), (2, 5), (1, 5) give the blocks 0 and 1 and
        // the layer 0, 1, 0.
        const auto [found, added] = numbers.try_emplace(pair, numbers.size());
        if (added) {
            grid.Codes.push_back(pair.first);
            grid.Colors.push_back(pair.second);
        }
        grid.Layer.push_back(found->second);
    }
    return grid;
}

// The blocks laid out TilesPerRow to a row as one screen in the grid's look, drawn as the
// machine shows it.
pixels::Image SheetPicture(const Grid& grid, const charset::Bytes& set, const screen::Look& look,
                           const palette::PaletteTable& colors)
{
    // Rounds up to whole rows: 16 blocks take 1 row, 17 take (17 + 15) / 16 = 2. The floor of 1
    // keeps the sheet from having no height when there are no blocks.
    const int rows = std::max(1, int((grid.BlockCount() + TilesPerRow - 1) / TilesPerRow));
    // Starting from a blank screen fills the places after the last block in an unfinished row.
    screen::ScreenData sheet =
        screen::BlankScreen(TilesPerRow * grid.BlockWidth, rows * grid.BlockHeight, tiles::BlankCode, 0, 0);
    screen::TakeLook(sheet, look);
    for (std::size_t block = 0; block < grid.BlockCount(); ++block)
        for (int row = 0; row < grid.BlockHeight; ++row)
            for (int column = 0; column < grid.BlockWidth; ++column) {
                // The cell's place in the block list, then its place on the sheet. For 2 x 2
                // blocks, row 1, column 0 of block 17 is cell 17 * 4 + 2 = 70, and it lands in
                // column 1 * 2 + 0 = 2, row 1 * 2 + 1 = 3.
                const std::size_t from = block * grid.CellsPerBlock() + std::size_t(row * grid.BlockWidth + column);
                const auto at = std::size_t(sheet.Index(int(block % TilesPerRow) * grid.BlockWidth + column,
                                                        int(block / TilesPerRow) * grid.BlockHeight + row));
                sheet.ScreenCodes[at] = grid.Codes[from];
                sheet.ColorCodes[at] = grid.Colors[from];
            }
    return screenpicture::RenderScreen(sheet, set, 1, colors);
}

// A property as both of Tiled's formats write it.
struct Property {
    // The value is kept as text even for a number; IsNumber tells the writers to mark it as an
    // int, and the JSON writer to turn it back into one.
    std::string Name;
    bool IsNumber;
    std::string Value;
};

Property Number(std::string name, int value) { return {std::move(name), true, std::to_string(value)}; }

std::string Listed(std::span<const std::uint8_t> values)
{
    // A comma goes before each value but the first, so 3, 4, 5 become "3,4,5" and no values an
    // empty string.
    std::string listed;
    for (const std::uint8_t value : values)
        listed += (listed.empty() ? "" : ",") + std::to_string(value);
    return listed;
}

// A block of one cell tells its character's code, colour and material as numbers; a
// larger one lists its cells' row after row.
std::vector<Property> BlockProperties(const Grid& grid, std::size_t block, const tiles::TileSet& tiles)
{
    // Blocks lie end to end, so the block's cells are the CellsPerBlock entries from here on, at
    // the same place in both lists.
    const auto first = long(block * grid.CellsPerBlock());
    const std::span codes(grid.Codes.begin() + first, grid.CellsPerBlock());
    const std::span colors(grid.Colors.begin() + first, grid.CellsPerBlock());
    std::vector<std::uint8_t> materials;
    // Materials belong to characters, not to cells: they are looked up by code, so two cells of
    // the same character list the same material.
    for (const std::uint8_t code : codes)
        materials.push_back(tiles.Materials[code]);
    if (grid.CellsPerBlock() == 1)
        return {Number("code", codes[0]), Number("colour", colors[0]), Number("material", materials[0])};
    return {
        {"codes", false, Listed(codes)}, {"colours", false, Listed(colors)}, {"materials", false, Listed(materials)}};
}

std::vector<Property> MapProperties(const screen::Look& look)
{
    return {{"mode", false, std::string(screen::ModeName(look.Display.Mode))},
            Number("background", look.BackColor),
            Number("border", look.Display.Border),
            Number("multicolour1", look.Display.Multicolour1),
            Number("multicolour2", look.Display.Multicolour2),
            Number("background3", look.Display.Background3)};
}

std::string HexColor(std::uint8_t index, const palette::PaletteTable& colors)
{
    // The mask drops bit 7, the flash bit of a colour code, and leaves the hue and luminance to
    // look up.
    const TColor color = palette::PaletteColor(colors, index & 0x7F);
    return "#" + numbertext::FormatHex(RedOf(color), 2) + numbertext::FormatHex(GreenOf(color), 2) +
        numbertext::FormatHex(BlueOf(color), 2);
}

// What the files say, before either format writes it.
struct Contents {
    // Cells and Names are references, so the grid and the names must outlive this object.
    const Grid& Cells;
    const FileNames& Names;
    // One entry per block in block order; the position becomes the tile's id.
    std::vector<std::vector<Property>> Tiles;
    std::vector<Property> MapProperties;
    std::string Background;
    int PictureWidth;
    int PictureHeight;

    // Tiled measures tiles in pixels, the grid in cells: a block 2 cells wide is 2 * PixelsPerCell
    // wide.
    int TileWidth() const { return Cells.BlockWidth * PixelsPerCell; }
    int TileHeight() const { return Cells.BlockHeight * PixelsPerCell; }
};

std::string Attribute(std::string_view name, const std::string& value)
{
    // The leading space lets calls be chained straight after an element's name. Values are escaped
    // here, so callers pass them raw; names go in as they are.
    return " " + std::string(name) + "=\"" + markup::Escaped(value) + "\"";
}

std::string Attribute(std::string_view name, long value) { return Attribute(name, std::to_string(value)); }

std::string XmlProperties(const std::vector<Property>& properties, const std::string& indent)
{
    std::string xml = indent + "<properties>\n";
    // Only numbers carry a type, since Tiled takes a property without one as a string.
    for (const Property& property : properties)
        xml += indent + " <property" + Attribute("name", property.Name) +
            (property.IsNumber ? Attribute("type", std::string("int")) : "") + Attribute("value", property.Value) +
            "/>\n";
    return xml + indent + "</properties>\n";
}

constexpr std::string_view XmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string XmlTileset(const Contents& contents)
{
    std::string xml = std::string(XmlHeader) + "<tileset" + Attribute("version", std::string(FormatVersion)) +
        Attribute("name", contents.Names.Name) + Attribute("tilewidth", contents.TileWidth()) +
        Attribute("tileheight", contents.TileHeight()) + Attribute("tilecount", long(contents.Tiles.size())) +
        Attribute("columns", TilesPerRow) + ">\n";
    xml += " <image" + Attribute("source", contents.Names.Picture) + Attribute("width", contents.PictureWidth) +
        Attribute("height", contents.PictureHeight) + "/>\n";
    // Ids count from 0 within the tile set; the map refers to the same tiles with firstgid added.
    for (std::size_t tile = 0; tile < contents.Tiles.size(); ++tile)
        xml +=
            " <tile" + Attribute("id", long(tile)) + ">\n" + XmlProperties(contents.Tiles[tile], "  ") + " </tile>\n";
    return xml + "</tileset>\n";
}

std::string XmlMap(const Contents& contents)
{
    const Grid& grid = contents.Cells;
    // The next layer id is 2 because the single layer below has id 1, and the next object id is 1
    // as there are no objects.
    std::string xml = std::string(XmlHeader) + "<map" + Attribute("version", std::string(FormatVersion)) +
        Attribute("orientation", std::string("orthogonal")) + Attribute("renderorder", std::string("right-down")) +
        Attribute("width", grid.Width) + Attribute("height", grid.Height) +
        Attribute("tilewidth", contents.TileWidth()) + Attribute("tileheight", contents.TileHeight()) +
        Attribute("infinite", 0) + Attribute("backgroundcolor", contents.Background) + Attribute("nextlayerid", 2) +
        Attribute("nextobjectid", 1) + ">\n";
    xml += XmlProperties(contents.MapProperties, " ");
    // Tiled keeps 0 for an empty cell, so the set's tiles start at 1 and block n is written as n +
    // 1 in the layer. Changing firstgid means changing that addition here and in JsonMap too.
    xml += " <tileset" + Attribute("firstgid", 1) + Attribute("source", contents.Names.Tileset) + "/>\n";
    xml += " <layer" + Attribute("id", 1) + Attribute("name", contents.Names.Name) + Attribute("width", grid.Width) +
        Attribute("height", grid.Height) + ">\n  <data encoding=\"csv\">\n";
    for (int row = 0; row < grid.Height; ++row) {
        // Each number but the layer's very last is followed by a comma, also at a row's end. A 2 x
        // 2 layer 0, 1, 1, 0 becomes "1,2," and "2,1".
        for (int column = 0; column < grid.Width; ++column)
            xml += std::to_string(grid.Layer[std::size_t(row * grid.Width + column)] + 1) +
                (row + 1 < grid.Height || column + 1 < grid.Width ? "," : "");
        xml += "\n";
    }
    return xml + "</data>\n </layer>\n</map>\n";
}

Json JsonProperties(const std::vector<Property>& properties)
{
    // Begun as an array, so that no properties come out as an empty list rather than null.
    Json list = Json::array();
    // Parsing the number back cannot fail, since the properties marked as numbers are made by
    // Number from an int.
    for (const Property& property : properties)
        list.push_back({{"name", property.Name},
                        {"type", property.IsNumber ? "int" : "string"},
                        {"value", property.IsNumber ? Json(std::stoi(property.Value)) : Json(property.Value)}});
    return list;
}

std::string JsonTileset(const Contents& contents)
{
    Json tiles = Json::array();
    for (std::size_t tile = 0; tile < contents.Tiles.size(); ++tile)
        tiles.push_back({{"id", tile}, {"properties", JsonProperties(contents.Tiles[tile])}});
    // The ordered JSON type keeps the keys in the order they are listed here.
    const Json tileset = {{"type", "tileset"},
                          {"version", FormatVersion},
                          {"name", contents.Names.Name},
                          {"tilewidth", contents.TileWidth()},
                          {"tileheight", contents.TileHeight()},
                          {"tilecount", contents.Tiles.size()},
                          {"columns", TilesPerRow},
                          {"margin", 0},
                          {"spacing", 0},
                          {"image", contents.Names.Picture},
                          {"imagewidth", contents.PictureWidth},
                          {"imageheight", contents.PictureHeight},
                          {"tiles", std::move(tiles)}};
    // Indents by one space a level. The library throws if a string, such as a name, is not valid
    // UTF-8.
    return tileset.dump(1) + "\n";
}

std::string JsonMap(const Contents& contents)
{
    const Grid& grid = contents.Cells;
    // One flat list for the whole layer, row after row; the reader splits it by the layer's width.
    // The 1 added to each block matches firstgid below.
    Json data = Json::array();
    for (const std::size_t block : grid.Layer)
        data.push_back(block + 1);
    const Json layer = {{"type", "tilelayer"},
                        {"id", 1},
                        {"name", contents.Names.Name},
                        {"x", 0},
                        {"y", 0},
                        {"width", grid.Width},
                        {"height", grid.Height},
                        {"opacity", 1},
                        {"visible", true},
                        {"data", std::move(data)}};
    // The layer and the tile set are wrapped in explicit arrays, as the format has lists there
    // even for a single entry.
    const Json map = {{"type", "map"},
                      {"version", FormatVersion},
                      {"orientation", "orthogonal"},
                      {"renderorder", "right-down"},
                      {"width", grid.Width},
                      {"height", grid.Height},
                      {"tilewidth", contents.TileWidth()},
                      {"tileheight", contents.TileHeight()},
                      {"infinite", false},
                      {"backgroundcolor", contents.Background},
                      {"nextlayerid", 2},
                      {"nextobjectid", 1},
                      {"properties", JsonProperties(contents.MapProperties)},
                      {"layers", Json::array({layer})},
                      {"tilesets", Json::array({{{"firstgid", 1}, {"source", contents.Names.Tileset}}})}};
    return map.dump(1) + "\n";
}

}  // namespace

Files WriteTiled(const project::Project& project, std::size_t index, const FileNames& names, Encoding encoding,
                 const palette::PaletteTable& colors)
{
    // The index is not checked, so it must be that of an existing screen.
    const project::ProjectScreen& screen = project.Screens[index];
    const screen::Look look = screen::LookOf(screen.Data);
    // A screen with a map is written from the map and the project's tiles; its own cells then
    // matter only for the look taken above, which serves both cases.
    const Grid grid = screen.Map ? GridOfMap(project.Tiles, *screen.Map) : GridOfScreen(screen.Data);
    // The picture comes first because the tile set's text states its width and height.
    Files files{.Map = {}, .Tileset = {}, .Picture = SheetPicture(grid, project::SetOf(project, screen), look, colors)};
    Contents contents{.Cells = grid,
                      .Names = names,
                      .Tiles = {},
                      .MapProperties = MapProperties(look),
                      .Background = HexColor(look.BackColor, colors),
                      .PictureWidth = files.Picture.Width,
                      .PictureHeight = files.Picture.Height};
    // Must run before the writers below, which take the tile count and the ids from this list.
    for (std::size_t block = 0; block < grid.BlockCount(); ++block)
        contents.Tiles.push_back(BlockProperties(grid, block, project.Tiles));
    // Both texts use the same encoding; the picture does not depend on it. The file names are
    // written just as the caller gave them, so the files must be saved under those names to find
    // one another.
    files.Map = encoding == Encoding::Xml ? XmlMap(contents) : JsonMap(contents);
    files.Tileset = encoding == Encoding::Xml ? XmlTileset(contents) : JsonTileset(contents);
    return files;
}

}  // namespace tiled
