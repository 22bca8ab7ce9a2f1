// The File menu's set commands and Open recent, each the set's file command.
#include "main/MainForm.h"

#include "commands/SetFiles.h"
#include "core/charset/StarterFont.h"
#include "platform/RecentMenu.h"
#include "platform/Settings.h"

void TMainForm::ConnectFiles()
{
    connect(ui_.NewAction, &QAction::triggered, this, [this] { setfiles::New(setCommands_, "New", charset::Bytes{}); });
    connect(ui_.NewWithStarterFontAction, &QAction::triggered, this,
            [this] { setfiles::New(setCommands_, "New with starter font", StarterFont()); });
    connect(ui_.OpenAction, &QAction::triggered, this, [this] { setfiles::Open(setCommands_); });
    connect(ui_.SaveAction, &QAction::triggered, this, [this] { setfiles::Save(setCommands_); });
    connect(ui_.SaveAsAction, &QAction::triggered, this, [this] { setfiles::SaveAs(setCommands_); });
    connect(ui_.ImportPrgAction, &QAction::triggered, this, [this] { setfiles::ImportPrg(setCommands_); });
    // Declining to replace unsaved work keeps the file on the list.
    new RecentMenu(ui_.FileMenu, ui_.OpenRecentMenu, settings::RecentSets, [this](const QString& path) {
        return !setfiles::MayReplace(setCommands_) || setfiles::OpenFile(setCommands_, path);
    });
}
