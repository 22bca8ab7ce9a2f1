/*
 * Fills a menu with the example projects found in the program's data, afresh each time the menu
 * above it opens. Choosing an entry hands its full path to the `open` function given at
 * construction.
 */
#include "platform/ExampleMenu.h"

#include "platform/ProgramData.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <utility>

namespace {

// "framed-title.mosaikon" as the menu names it: "Framed title".
QString Caption(const QString& fileName)
{
    // A lone "&" would mark a shortcut key in a menu, so it is doubled to show as itself.
    QString words = QFileInfo(fileName).completeBaseName().replace('-', ' ').replace('&', "&&");
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words;
}

}  // namespace

ExampleMenu::ExampleMenu(QMenu* above, QMenu* menu, std::function<void(const QString&)> open)
    : QObject(menu), menu_(menu), open_(std::move(open))
{
    // Listens to the menu above because Fill disables this one when there are no examples, and a
    // disabled submenu could not open to be filled again.
    connect(above, &QMenu::aboutToShow, this, &ExampleMenu::Fill);
}

void ExampleMenu::Fill()
{
    menu_->clear();
    const QString folder = programdata::Find("examples", QStandardPaths::LocateDirectory);
    const QStringList files =
        folder.isEmpty() ? QStringList() : QDir(folder).entryList({"*.mosaikon"}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = QDir(folder).filePath(files[i]);
        QAction* entry = menu_->addAction(QString("&%1 %2").arg(i + 1).arg(Caption(files[i])));
        entry->setToolTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { open_(path); });
    }
    menu_->setEnabled(!files.isEmpty());
}
