#pragma once

#include "core/CharSet.h"
#include "core/Screen.h"
#include "core/ScreenTools.h"

#include <QString>

#include <variant>

// A region of the screen on the system clipboard: our own bytes (width, height, codes,
// colours), a picture of it in the screen's colours for image editors, and its
// characters as text where every code has a key.
void PutRegionOnClipboard(const screen::ScreenData& screen, const charset::Bytes& set, screentools::Region region);

// What the clipboard offers to paste on a screen: a region in our own bytes, text, or
// neither (a picture, or nothing at all).
using ClipboardOffer = std::variant<std::monostate, screentools::Brush, QString>;
ClipboardOffer OfferOnClipboard();
