/*
 * Shows the menu keys of the given windows as a tree, one bold group for each window with its
 * items beneath. The tree is emptied and rebuilt on each showing, so nothing carries over from the
 * last one.
 */
#include "dialogs/ShortcutsForm.h"

#include "platform/FormStyle.h"
#include "platform/MenuKeys.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

ShortcutsForm::ShortcutsForm(QWidget* parent)
    : QWidget(parent, Qt::Window), list_(formstyle::Named(new QTreeWidget(this), "ShortcutsList"))
{
    setWindowTitle("Keyboard shortcuts");
    list_->setHeaderLabels({"Menu item", "Shortcut", "Access keys"});
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    resize(620, 640);
    formstyle::CenterOnScreen(this);
}

void ShortcutsForm::ShowFor(const Windows& windows)
{
    list_->clear();
    for (const auto& [name, window] : windows) {
        auto* group = new QTreeWidgetItem(list_, {name});
        // Spanning takes effect only for an item already in a tree, which the constructor above
        // saw to.
        group->setFirstColumnSpanned(true);
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        for (const menukeys::MenuKey& key : menukeys::KeysOf(*window))
            new QTreeWidgetItem(group, {key.Item, key.Shortcut, key.AccessKeys});
    }
    list_->expandAll();
    list_->header()->resizeSections(QHeaderView::ResizeToContents);
    // The window may already be open behind others or without focus, so showing it alone would not
    // be enough.
    show();
    raise();
    activateWindow();
}
