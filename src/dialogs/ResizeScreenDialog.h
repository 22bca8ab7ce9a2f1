#pragma once

#include "platform/Dialogs.h"

#include <optional>

class QWidget;

// The "Resize screen" dialog: the width and height in cells, and nine buttons in the
// screen's shape for the edge or corner the old cells keep to; "Resize map" in tiles.
std::optional<ResizeRequest> RunResizeScreenDialog(QWidget* parent, int width, int height, bool inTiles);
