#pragma once

#include "platform/Dialogs.h"

#include <optional>

class QWidget;

// The "New screen" dialog: a name and a size from 1 x 1 to the largest screen; "New map"
// with its size in tiles for a request in tiles.
std::optional<NewScreenRequest> RunNewScreenDialog(QWidget* parent, const NewScreenRequest& offered);
