// File > Open recent. The list lives in the settings file and is read each time the
// File menu opens, so start-up touches no file for it and two editors running at once
// each offer what the other last opened or saved.
#include "main/MainForm.h"

#include "core/RecentFiles.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

recent::Files StoredRecentSets()
{
    recent::Files files;
    for (const QString& path : settings::ReadList(settings::RecentSets))
        files.push_back(path.toStdString());
    return recent::Cleaned(files);
}

void StoreRecentSets(const recent::Files& files)
{
    QStringList paths;
    for (const std::string& file : files)
        paths << QString::fromStdString(file);
    settings::WriteList(settings::RecentSets, paths);
}

// "&1 font.chr": a menu caption takes '&' for its access key, so the name's own are doubled.
QString RecentCaption(std::size_t number, const QString& path)
{
    return QString("&%1 %2").arg(number).arg(QFileInfo(path).fileName().replace('&', "&&"));
}

}  // namespace

void TMainForm::ConnectRecent() { connect(ui_.FileMenu, &QMenu::aboutToShow, this, &TMainForm::FillRecentMenu); }

void TMainForm::FillRecentMenu()
{
    ui_.OpenRecentMenu->clear();
    const recent::Files files = StoredRecentSets();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString path = QString::fromStdString(files[i]);
        QAction* entry = ui_.OpenRecentMenu->addAction(RecentCaption(i + 1, path));
        entry->setToolTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecentSet(path); });
    }
    ui_.OpenRecentMenu->setEnabled(!files.empty());
}

void TMainForm::OpenRecentSet(const QString& path)
{
    if (!MayReplaceSet())
        return;
    if (!OpenCharSetFile(path))
        StoreRecentSets(recent::Without(StoredRecentSets(), path.toStdString()));
}

// Kept absolute, so a file named on the command line is found again from any folder.
void TMainForm::RememberRecentSet(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    StoreRecentSets(recent::WithFirst(StoredRecentSets(), absolute.toStdString()));
}
