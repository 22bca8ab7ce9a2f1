#pragma once

#include "core/charset/CharSet.h"
#include "core/machine/TColor.h"

#include <optional>

// One character on the system clipboard: our own 8 bytes, a line of hex bytes for
// assembler sources, and an 8 x 8 picture for image editors.
void PutCharacterOnClipboard(const charset::Rows& rows, TColor ink, TColor background);

// The character the clipboard holds in the first form that reads as one: our own bytes,
// text of exactly eight numbers, or a picture; nothing otherwise.
std::optional<charset::Rows> CharacterFromClipboard();
