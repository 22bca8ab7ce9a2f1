#pragma once

#include "convert/CommandLine.h"
#include "core/base/Result.h"
#include "core/charset/CharSet.h"
#include "core/formats/Project.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The converter's inputs of many screens: a .mosaikon project, or a Petmate workspace or a
// CharPad or VChar64 map read as one, its screens listed and the one --screen or --map
// names found.
namespace convert {

// The project the input holds, its set replaced by `namedSet` when --charset names one.
// A workspace's set is its custom font, or else the starter font for the screens of
// Petmate's built-in fonts, at the export address --address gives; what could not be
// carried over is added to `notes`, each "INPUT: note". Fails with the reason the file
// is no project or workspace.
Result<project::Project> ReadProjectInput(const Request& request, std::span<const std::uint8_t> input,
                                          const std::optional<charset::Bytes>& namedSet,
                                          std::vector<std::string>& notes);

// --list's lines: "NUMBER\tNAME\tWIDTHxHEIGHT\tMODE\n" for each screen in the project's
// order, numbered from 1, a backslash, tab, line feed or carriage return in a name written
// as \\, \t, \n or \r; a map's line has its size in cells and a fifth field,
// "\tmap of WIDTHxHEIGHT tiles", before the line feed. In a project of several sets each
// line ends with "\tset NAME", the set the screen is shown in, its name written likewise.
// After the screens, "animation NUMBER\tNAME\tWIDTHxHEIGHT\tFRAMES frames\n" for each
// animation, numbered from 1.
std::string ScreenList(const project::Project& project);

// The place of the screen `choice` names, a number from 1 or a name; the first screen
// when it is empty. Fails with "OPTION CHOICE: " and what `input` holds instead.
Result<std::size_t> ChosenScreen(const project::Project& project, const std::string& choice, const std::string& input,
                                 const std::string& option = "--screen");

// The place of the map `choice` names as ChosenScreen does; the first map when it is
// empty. Fails also for a screen that is no map, and for a project without maps.
Result<std::size_t> ChosenMap(const project::Project& project, const std::string& choice, const std::string& input);

// The place of the animation `choice` names, a number from 1 or a name, as ChosenScreen
// finds a screen. Fails for a project without animations too.
Result<std::size_t> ChosenAnimation(const project::Project& project, const std::string& choice,
                                    const std::string& input);

// "screen 2 "level"", for a message about one screen.
std::string ScreenLabel(const project::Project& project, std::size_t index);

// A file's name without its folders and its extension: what the set or the screen read
// from it is called in a project.
std::string NameOfFile(const std::string& path);

}  // namespace convert
