#pragma once

#include <QObject>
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

// A window's Open recent as an object of its own: it fills `menu` each time `above`
// (the menu holding it) is about to show, hands a chosen file to `open` and forgets a
// file `open` could not read; the commands that open and save files remember them.
class RecentMenu : public QObject {
    Q_OBJECT
public:
    // `open` opens the chosen file; false only when the file could not be read, not
    // when the user chose to keep the work on show.
    RecentMenu(QMenu* above, QMenu* menu, const QString& key, std::function<bool(const QString&)> open);

private:
    void Fill();
    void Open(const QString& path);

    QMenu* menu_;
    QString key_;
    std::function<bool(const QString&)> open_;
};
