/*
 * Keeps lists of file paths in the settings and offers one as a submenu. Each change reads the
 * stored list, edits it and writes it back, holding nothing in between. The RecentMenu object
 * refills its submenu when the menu above opens, and a chosen entry goes through Open, which
 * forgets it if opening fails.
 */
#include "platform/RecentMenu.h"

#include "core/formats/RecentFiles.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <utility>

namespace recentmenu {

namespace {

recent::Files Stored(const QString& key)
{
    recent::Files files;
    for (const QString& path : settings::ReadList(key))
        files.push_back(path.toStdString());
    return recent::Cleaned(files);
}

void Store(const QString& key, const recent::Files& files)
{
    QStringList paths;
    for (const std::string& file : files)
        paths << QString::fromStdString(file);
    settings::WriteList(key, paths);
}

// "&1 font.chr": a menu caption takes '&' for its access key, so the name's own are doubled.
QString Caption(std::size_t number, const QString& path)
{
    return QString("&%1 %2").arg(number).arg(QFileInfo(path).fileName().replace('&', "&&"));
}

}  // namespace

void Fill(QMenu* menu, const QString& key, const std::function<void(const QString&)>& open)
{
    // Clearing deletes the entries of the last filling with their connections; without it each
    // showing would add the list again.
    menu->clear();
    const recent::Files files = Stored(key);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString path = QString::fromStdString(files[i]);
        QAction* entry = menu->addAction(Caption(i + 1, path));
        entry->setToolTip(path);
        // Captured by copy, since `open` and `path` may be gone by the time an entry is chosen.
        QObject::connect(entry, &QAction::triggered, menu, [open, path] { open(path); });
    }
    menu->setEnabled(!files.empty());
}

void Remember(const QString& key, const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    Store(key, recent::WithFirst(Stored(key), absolute.toStdString()));
}

void Forget(const QString& key, const QString& path) { Store(key, recent::Without(Stored(key), path.toStdString())); }

}  // namespace recentmenu

RecentMenu::RecentMenu(QMenu* above, QMenu* menu, const QString& key, std::function<bool(const QString&)> open)
    : QObject(menu), menu_(menu), key_(key), open_(std::move(open))
{
    // Not the submenu's own signal: an empty list disables the submenu, which then could not open
    // to be filled again.
    connect(above, &QMenu::aboutToShow, this, &RecentMenu::Fill);
}

void RecentMenu::Fill()
{
    recentmenu::Fill(menu_, key_, [this](const QString& path) { Open(path); });
}

void RecentMenu::Open(const QString& path)
{
    if (!open_(path))
        recentmenu::Forget(key_, path);
}
