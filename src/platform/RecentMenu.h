#pragma once

#include <QString>

#include <functional>

class QMenu;

// An "Open recent" submenu over a list of files kept in the settings under `key`: the
// list is read each time the menu is filled, so two editors running at once each
// offer what the other last opened or saved.
namespace recentmenu {

// Fills `menu` with the list, newest first; choosing an entry calls `open` with its path.
void Fill(QMenu* menu, const QString& key, const std::function<void(const QString&)>& open);

// Puts `path` first in the list, kept absolute so it is found again from any folder.
void Remember(const QString& key, const QString& path);

// Takes `path` off the list, for a file that could no longer be read.
void Forget(const QString& key, const QString& path);

}  // namespace recentmenu
