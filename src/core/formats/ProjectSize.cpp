/*
 * Holds a project's counted screens and cells, and its file's size, against the bounds in formats;
 * a value equal to its bound passes.
 */
#include "core/formats/ProjectSize.h"

#include "core/base/FileFormatError.h"
#include "core/formats/FileFormats.h"

namespace project {

namespace {

// Rounds up, so that a size just past a whole number of MiB does not read as that number: 1048576
// bytes give "1 MiB" and 1048577 give "2 MiB".
std::string MiB(std::size_t bytes) { return std::to_string((bytes + (std::size_t{1} << 20) - 1) >> 20) + " MiB"; }

}  // namespace

void ProjectSize::Check(const std::string& holder) const
{
    if (screens_ > formats::MostScreens)
        throw FileFormatError(holder + " holds " + std::to_string(screens_) + " screens, more than the " +
                              std::to_string(formats::MostScreens) + " a project may hold");
    if (cells_ > formats::MostCells)
        throw FileFormatError(holder + "'s screens hold " + std::to_string(cells_) + " cells in all, more than the " +
                              std::to_string(formats::MostCells) + " a project may hold");
}

void CheckFileSize(std::size_t bytes)
{
    if (bytes > formats::LargestFile)
        throw FileFormatError("The project's file would take " + MiB(bytes) + ", more than the " +
                              MiB(formats::LargestFile) + " a project may take");
}

}  // namespace project
