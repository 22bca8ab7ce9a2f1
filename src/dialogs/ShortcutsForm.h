#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class QMainWindow;
class QTreeWidget;

// The keyboard shortcuts and access keys of the program's windows in a window of its
// own, read from their menus each time it is shown, so that it lists what the menus hold.
class ShortcutsForm : public QWidget {
    Q_OBJECT
public:
    // Each window with the name the list gives it.
    using Windows = std::vector<std::pair<QString, const QMainWindow*>>;

    explicit ShortcutsForm(QWidget* parent);

    // Lists the windows' keys and shows the list.
    void ShowFor(const Windows& windows);

private:
    QTreeWidget* list_;
};
