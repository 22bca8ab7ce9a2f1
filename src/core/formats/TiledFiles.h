#pragma once

#include "core/formats/Project.h"
#include "core/machine/Palette.h"
#include "core/render/Pixels.h"

#include <cstddef>
#include <string>

// Writing a map or a screen for the map editor Tiled, whose files game engines load: the
// map (.tmx, or Tiled's JSON .tmj), its tile set (.tsx or .tsj) and the tile set's
// picture. A map's Tiled tiles are its tiles, drawn as the map shows them; a plain screen
// is a map of characters, each Tiled tile one character in one colour. Each Tiled tile
// carries its characters' codes, colours and materials as properties, and the map its
// display mode and colour registers.
namespace tiled {

enum class Encoding { Xml, Json };

// The names the files give one another: the map names its tile set's file, the tile set
// its picture's; `Name` is what Tiled shows for the map's layer and the tile set.
struct FileNames {
    std::string Name;
    std::string Tileset;
    std::string Picture;
};

struct Files {
    std::string Map;
    std::string Tileset;
    // One machine pixel a picture pixel, the tiles in rows of TilesPerRow.
    pixels::Image Picture;
};

inline constexpr int TilesPerRow = 16;

// The project's screen `index` in Tiled's files, drawn in the screen's set, its picture
// and background in the colours of `colors`.
Files WriteTiled(const project::Project& project, std::size_t index, const FileNames& names, Encoding encoding,
                 const palette::PaletteTable& colors = palette::Palette);

}  // namespace tiled
