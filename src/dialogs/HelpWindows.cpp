/*
 * Puts two entries at the head of a Help menu and opens the window behind the one chosen. Both
 * windows are kept in members and shared by the menus passed to AddTo, so a second request brings
 * back the same window.
 */
#include "dialogs/HelpWindows.h"

#include "dialogs/ManualForm.h"
#include "platform/Dialogs.h"
#include "platform/FormStyle.h"
#include "platform/ProgramData.h"

#include <QFile>
#include <QMenu>

#include <utility>

HelpWindows::HelpWindows(QWidget* owner, std::function<ShortcutsForm::Windows()> windows)
    : QObject(owner), owner_(owner), windows_(std::move(windows))
{}

void HelpWindows::AddTo(QWidget* window, QMenu* help)
{
    // In an empty menu this is null, and inserting before null appends, so the order stays the
    // same.
    QAction* first = help->actions().value(0);
    auto* manual = formstyle::Named(new QAction("&Manual", help), "ManualAction");
    auto* shortcuts = formstyle::Named(new QAction("&Keyboard shortcuts", help), "ShortcutsAction");
    help->insertActions(first, {manual, shortcuts});
    help->insertSeparator(first);
    connect(manual, &QAction::triggered, this, [this, window] { ShowManual(window); });
    connect(shortcuts, &QAction::triggered, this, &HelpWindows::ShowShortcuts);
}

void HelpWindows::ShowManual(QWidget* from)
{
    if (!manual_) {
        // A failed search or open leaves manual_ null, so the next request tries again.
        QFile file(programdata::Find("manual.html", QStandardPaths::LocateFile));
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
            CurrentDialogs().Error(from,
                                   "The manual was not found: it is installed with the program as "
                                   "share/mosaikon/manual.html.");
            return;
        }
        manual_ = new ManualForm(QString::fromUtf8(file.readAll()), owner_);
    }
    manual_->show();
    manual_->raise();
    manual_->activateWindow();
}

void HelpWindows::ShowShortcuts()
{
    if (!shortcuts_)
        shortcuts_ = new ShortcutsForm(owner_);
    // The window list is fetched anew on each request.
    shortcuts_->ShowFor(windows_());
}
