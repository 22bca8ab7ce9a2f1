#pragma once

#include "core/exports/MapExport.h"
#include "platform/Dialogs.h"

#include <optional>

class QWidget;

// The "Export map" dialog: the output (a source for one of the assemblers, C source and
// header, or raw binary files into a folder), how the tiles lie, and the bytes that
// choice makes of `source`; it starts at `start`.
std::optional<MapExportChoice> RunExportMapDialog(QWidget* parent, const mapexport::MapSource& source,
                                                  const MapExportChoice& start);
