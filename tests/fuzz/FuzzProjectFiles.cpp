// Project files, as the editor opens them: any file is read whole or refused, its maps
// fit the designer, and what is read is written and read back the same.
#include "core/base/FileFormatError.h"
#include "core/formats/FileFormats.h"
#include "core/formats/ProjectFile.h"
#include "core/formats/ProjectTiles.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

bool ScreensFit(const project::Project& read)
{
    for (const project::ProjectScreen& screen : read.Screens) {
        const screen::ScreenData& data = screen.Data;
        const auto fits = [](int side) { return side >= 1 && side <= screen::MaxSide; };
        if (!fits(data.Width) || !fits(data.Height) || data.ScreenCodes.size() != std::size_t(data.CellCount()) ||
            data.ColorCodes.size() != std::size_t(data.CellCount()))
            return false;
    }
    return !read.Screens.empty() && read.Screens.size() <= formats::MostScreens;
}

// No file builds more cells than a project may hold.
bool WithinBounds(const project::Project& read)
{
    std::size_t cells = 0;
    for (const project::ProjectScreen& screen : read.Screens)
        cells += std::size_t(screen.Data.CellCount()) + (screen.Map ? screen.Map->Tiles.size() : 0);
    return cells <= formats::MostCells;
}

// Every map fits the designer; it may name tiles its set does not hold yet.
bool MapsFit(const project::Project& read)
{
    const tiles::TileSet& set = read.Tiles;
    const auto tileSide = [](int side) { return side >= 1 && side <= tiles::MaxTileSide; };
    if (!tileSide(set.TileWidth) || !tileSide(set.TileHeight) || set.Codes.size() % set.CellsPerTile() != 0 ||
        set.ColorCodes.size() != set.Codes.size() || set.TileCount() > tiles::MaxTileCount)
        return false;
    for (const std::uint8_t material : set.Materials)
        if (material > tiles::MaxMaterial)
            return false;
    for (const project::ProjectScreen& screen : read.Screens) {
        if (!screen.Map)
            continue;
        const tiles::TileMap& map = *screen.Map;
        const auto fits = [](int side) { return side >= 1 && side <= tiles::MaxMapSide; };
        if (!fits(map.Width) || !fits(map.Height) || map.Tiles.size() != std::size_t(map.TileCount()))
            return false;
    }
    return true;
}

// The project as its file is written: the cells an older version is shown in a map's
// place are made anew from the map, whatever the file read held there.
project::Project AsWritten(project::Project read)
{
    for (project::ProjectScreen& screen : read.Screens)
        if (screen.Map)
            screen.Data = project::tilechunks::MapSeenByOlderVersions(read.Tiles, *screen.Map, screen.Data);
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    project::Project read;
    try {
        read = project::ReadProject(std::span<const std::uint8_t>(data, size));
    } catch (const FileFormatError&) {
        return 0;
    }
    if (!ScreensFit(read) || !MapsFit(read) || !WithinBounds(read))
        __builtin_trap();
    // A project survives saving, and its file is saved again byte for byte; only one
    // whose maps are shown to older versions in more cells than the bounds allow is
    // refused, with its reason.
    std::vector<std::uint8_t> written;
    try {
        written = project::WriteProject(read);
    } catch (const FileFormatError&) {
        return 0;
    }
    if (!(project::ReadProject(written) == AsWritten(read)) ||
        project::WriteProject(project::ReadProject(written)) != written)
        __builtin_trap();
    return 0;
}
