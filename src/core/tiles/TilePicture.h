#pragma once

#include "core/charset/CharSet.h"
#include "core/machine/Palette.h"
#include "core/machine/TColor.h"
#include "core/render/Render.h"
#include "core/screen/Screen.h"
#include "core/tiles/TileSet.h"

// A tile drawn small, as a map shows it, for the pictures that offer tiles to be picked.
namespace tiles {

// Tile `tile` as a map in `display` on `background` shows it in the colours of `colors`, in the `side` x `side`
// square whose top-left corner is at (x, y): its longer side made `side` pixels by
// leaving out or repeating pixels, its shorter one centred between bands of `padding`.
// A tile the set does not hold shows blank cells in colour 0; whatever falls outside the
// target is left out.
void DrawTile(const render::Target& target, int x, int y, int side, const TileSet& tiles, int tile,
              const charset::Bytes& set, const screen::DisplaySettings& display, TColor background, TColor padding,
              const palette::PaletteTable& colors = palette::Palette);

}  // namespace tiles
