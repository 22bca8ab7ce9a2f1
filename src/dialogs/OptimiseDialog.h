#pragma once

#include "core/reduction/CharacterOptimise.h"

#include <optional>

class QWidget;

// The "Optimise characters" dialog: the pixels near characters may differ in to be
// merged, the codes to keep whether used or not, and whether to pack the rest.
std::optional<optimise::Request> RunOptimiseDialog(QWidget* parent);
