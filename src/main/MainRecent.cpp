// File > Open recent for sets.
#include "main/MainForm.h"

#include "platform/RecentMenu.h"
#include "platform/Settings.h"

// Filling at each opening, not once at the start, lets the menu show the list as it is then.
void TMainForm::ConnectRecent() { connect(ui_.FileMenu, &QMenu::aboutToShow, this, &TMainForm::FillRecentMenu); }

void TMainForm::FillRecentMenu()
{
    recentmenu::Fill(ui_.OpenRecentMenu, settings::RecentSets, [this](const QString& path) { OpenRecentSet(path); });
}

void TMainForm::OpenRecentSet(const QString& path)
{
    if (!MayReplaceSet())
        return;
    // Only a failed opening drops the path; declining to replace the set returned earlier.
    if (!OpenCharSetFile(path))
        recentmenu::Forget(settings::RecentSets, path);
}

void TMainForm::RememberRecentSet(const QString& path) { recentmenu::Remember(settings::RecentSets, path); }
