#include "platform/MenuKeys.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace menukeys {

namespace {

// A caption as shown: its single '&'s gone, each "&&" one '&'.
QString Shown(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The letter after a single '&', in capitals, or nothing.
QString AccessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

QString ShortcutsOf(const QAction& action)
{
    QStringList keys;
    for (const QKeySequence& key : action.shortcuts())
        keys << key.toString(QKeySequence::PortableText);
    return keys.join(", ");
}

// An item the program made, which has the name of its role; the entries a menu fills
// as it opens have none.
bool IsOwnItem(const QAction& action) { return !action.isSeparator() && !action.objectName().isEmpty(); }

// A submenu that only fills itself as it opens, as Open recent does.
bool IsFilledAsItOpens(const QMenu& menu)
{
    const QList<QAction*> items = menu.actions();
    return std::none_of(items.begin(), items.end(), [](const QAction* item) { return IsOwnItem(*item); });
}

void AddMenu(std::vector<MenuKey>& keys, const QMenu& menu, const QString& place, const QString& access)
{
    for (const QAction* action : menu.actions()) {
        const QString item = place + " ▸ " + Shown(action->text());
        const QString letter = AccessKey(action->text());
        const QString reach = access.isEmpty() || letter.isEmpty() ? QString() : access + ", " + letter;
        if (action->menu() && IsFilledAsItOpens(*action->menu()))
            keys.push_back({item, {}, reach});
        else if (action->menu())
            AddMenu(keys, *action->menu(), item, reach);
        else if (IsOwnItem(*action))
            keys.push_back({item, ShortcutsOf(*action), reach});
    }
}

}  // namespace

std::vector<MenuKey> KeysOf(const QMainWindow& window)
{
    std::vector<MenuKey> keys;
    for (const QAction* title : window.menuBar()->actions()) {
        if (!title->menu())
            continue;
        const QString letter = AccessKey(title->text());
        AddMenu(keys, *title->menu(), Shown(title->text()), letter.isEmpty() ? QString() : "Alt+" + letter);
    }
    for (const QAction* action : window.actions())
        if (!action->shortcuts().isEmpty() && !action->text().isEmpty())
            keys.push_back({Shown(action->text()), ShortcutsOf(*action), {}});
    return keys;
}

}  // namespace menukeys
