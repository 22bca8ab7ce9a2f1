#pragma once

#include "core/charset/CharSet.h"
#include "core/machine/Palette.h"
#include "core/screen/Screen.h"
#include "core/screen/ScreenTools.h"

#include <QString>

#include <variant>

// A region of the screen on the system clipboard: our own bytes (width, height, codes,
// colours), a picture of it in the screen's colours for image editors, in the palette
// `colors`, and its characters as text where every code has a key.
void PutRegionOnClipboard(const screen::ScreenData& screen, const charset::Bytes& set, screentools::Region region,
                          const palette::PaletteTable& colors);
// A region of a map's tile numbers, `tiles` of `grid`, under a type of its own, so that
// it is pasted on maps alone and a screen's cells never land on a map as tile numbers;
// its picture is of the cells of `shown` the tiles cover, `cells`.
void PutTilesOnClipboard(const screentools::CellGrid& grid, screentools::Region tiles, const screen::ScreenData& shown,
                         screentools::Region cells, const charset::Bytes& set, const palette::PaletteTable& colors);

// What the clipboard offers to paste on a screen, or with `onMap` on a map: a region in
// our own bytes of the same kind, text, or neither (a picture, or nothing at all).
using ClipboardOffer = std::variant<std::monostate, screentools::Brush, QString>;
ClipboardOffer OfferOnClipboard(bool onMap = false);
