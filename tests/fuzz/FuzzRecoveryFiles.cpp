// Recovery files, as the editor reads one after a crash: any file restores a whole
// editor's work or nothing, with a current screen it holds, screens and maps the
// designer can hold; and what is restored is written and restored again the same.
#include "core/formats/ProjectTiles.h"
#include "core/formats/RecoveryFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace {

bool ScreensFit(const recovery::Snapshot& read)
{
    for (const recovery::ScreenWork& screen : read.Screens) {
        const screen::ScreenData& data = screen.Data;
        const auto fits = [](int side) { return side >= 1 && side <= screen::MaxSide; };
        if (!fits(data.Width) || !fits(data.Height) || data.ScreenCodes.size() != std::size_t(data.CellCount()) ||
            data.ColorCodes.size() != std::size_t(data.CellCount()))
            return false;
        if (screen.Map &&
            (!fits(screen.Map->Width) || !fits(screen.Map->Height) ||
             screen.Map->Tiles.size() != std::size_t(screen.Map->TileCount())))
            return false;
    }
    return !read.Screens.empty() && read.Current < read.Screens.size();
}

bool TilesFit(const tiles::TileSet& set)
{
    const auto side = [](int value) { return value >= 1 && value <= tiles::MaxTileSide; };
    if (!side(set.TileWidth) || !side(set.TileHeight) || set.Codes.size() % set.CellsPerTile() != 0 ||
        set.ColorCodes.size() != set.Codes.size() || set.TileCount() > tiles::MaxTileCount)
        return false;
    for (const std::uint8_t material : set.Materials)
        if (material > tiles::MaxMaterial)
            return false;
    return true;
}

// The work as its file is written: a map's screen holds the cells its tiles make.
recovery::Snapshot AsWritten(recovery::Snapshot read)
{
    for (recovery::ScreenWork& screen : read.Screens)
        if (screen.Map)
            screen.Data = project::tilechunks::MapSeenByOlderVersions(read.Tiles, *screen.Map, screen.Data);
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<recovery::Snapshot> read =
        recovery::ParseRecoveryFile(std::span<const std::uint8_t>(data, size));
    if (!read)
        return 0;
    if (!ScreensFit(*read) || !TilesFit(read->Tiles))
        __builtin_trap();
    const std::vector<std::uint8_t> written = recovery::BuildRecoveryFile(*read);
    const std::optional<recovery::Snapshot> again = recovery::ParseRecoveryFile(written);
    if (!again || !(*again == AsWritten(*read)) || recovery::BuildRecoveryFile(*again) != written)
        __builtin_trap();
    return 0;
}
