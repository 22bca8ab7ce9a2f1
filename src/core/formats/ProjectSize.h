#pragma once

#include <cstddef>
#include <string>

// What a project asks to be built, counted before any of it is: its screens, and the
// cells of all of them with a map's tiles counted as cells, held against the bounds of
// the table of formats. Reading a project, importing another editor's and writing one
// all count with it, so that each refuses what the others would.
namespace project {

class ProjectSize {
public:
    void AddScreen(std::size_t cells)
    {
        ++screens_;
        cells_ += cells;
    }
    void AddCells(std::size_t cells) { cells_ += cells; }

    // Throws FileFormatError, naming `holder` ("The project", "The workspace"), when it
    // holds more screens or cells than a project may.
    void Check(const std::string& holder) const;

private:
    std::size_t screens_ = 0;
    std::size_t cells_ = 0;
};

// Throws FileFormatError when a project's file of `bytes` would be larger than any
// file the program reads.
void CheckFileSize(std::size_t bytes);

}  // namespace project
