#pragma once

#include <QString>

#include <vector>

class QMainWindow;

// A window's keys as its menus have them, read from the menus themselves, so that a
// list of them cannot drift from what the keys do.
namespace menukeys {

struct MenuKey {
    // The item's place in the menus, "File ▸ Export ▸ Prg file", or its name alone for
    // an action of the window that no menu holds.
    QString Item;
    // Its shortcuts as text ("Ctrl+O"), or empty.
    QString Shortcut;
    // The keys that reach it through the menus' access keys ("Alt+F, E, P"), or empty
    // where a menu on the way has none.
    QString AccessKeys;
    bool operator==(const MenuKey&) const = default;
};

// Every item of the window's menu bar, in the menus' order, then the window's own
// actions with a shortcut; the entries a menu fills as it opens (recent files,
// examples) are no items of the menu: the menu itself is listed instead.
std::vector<MenuKey> KeysOf(const QMainWindow& window);

}  // namespace menukeys
