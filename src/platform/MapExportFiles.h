#pragma once

#include "core/exports/MapExport.h"
#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

#include <cstddef>

// A map's export written as the Export map dialog chose it: an assembler source, a C
// source beside its header, or the raw files in a folder, with what the choice weighs
// and the choice the user made last.

// The bytes the choice writes: every array and the table of the map rows' addresses
// for a source, the arrays alone for raw files, which hold no table.
std::size_t MapExportBytes(const MapExportChoice& choice, const mapexport::MapSource& source);

// Writes the choice's files: an assembler source at `path`; a C source at `path` and
// its header beside it (the same name with the extension .h), which the source includes
// by its file name; or the raw files into the folder `path`, made when missing. The
// files are written all or none; a failure throws IoError and leaves every file there as
// it was. Returns the paths written, in their order.
QStringList WriteMapExport(const MapExportChoice& choice, const mapexport::MapSource& source, const QString& path);

// The choice accepted last (its assembler the one the user works with), or an ca65
// source of tiles laid tile after tile.
MapExportChoice RememberedMapExport();
void RememberMapExport(const MapExportChoice& choice);
