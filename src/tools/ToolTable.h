#pragma once

#include "tools/Tool.h"

#include <Qt>

#include <array>
#include <memory>
#include <span>

namespace tools {

class ToolContext;

// A tool's picture on its tool-bar button: 16 rows of 16 pixels, '#' ink, 'o' the
// shape's fill, '.' clear.
inline constexpr int IconSide = 16;
using IconArt = std::array<const char*, IconSide>;

// One registered tool: everything the Tools menu, the tool bar and the screen need to
// offer it, and how to make it.
struct ToolRow {
    // The menu item's object name, which tests and the tool bar find it by.
    const char* ObjectName;
    const char* MenuText;
    const char* StatusTip;
    Qt::CursorShape Pointer;
    IconArt Icon;
    std::unique_ptr<Tool> (*Make)(ToolContext& context);
};

// Every tool in the order of the Tools menu; the first is the one Esc in the Text tool
// goes back to.
std::span<const ToolRow> ToolTable();

// The row of the tool that Select all chooses.
int SelectToolRow();
// The row of the tool that types characters, which maps do not hold.
int TextToolRow();

}  // namespace tools
