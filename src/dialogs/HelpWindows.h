#pragma once

#include "dialogs/ShortcutsForm.h"

#include <QObject>

#include <functional>

class ManualForm;
class QMenu;

// The Help menus' Manual and Keyboard shortcuts, for every window that has a Help menu:
// the manual's window and the list of keys, each built the first time it is asked for.
class HelpWindows : public QObject {
    Q_OBJECT
public:
    // `windows` gives the windows whose keys the list shows, built as they are asked for.
    HelpWindows(QWidget* owner, std::function<ShortcutsForm::Windows()> windows);

    // Puts Manual and Keyboard shortcuts at the top of `help`, a menu of `window`.
    void AddTo(QWidget* window, QMenu* help);

    void ShowManual(QWidget* from);
    void ShowShortcuts();

private:
    QWidget* owner_;
    std::function<ShortcutsForm::Windows()> windows_;
    ManualForm* manual_ = nullptr;
    ShortcutsForm* shortcuts_ = nullptr;
};
