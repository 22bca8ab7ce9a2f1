/*
 * Builds the View menu before a given action of the menu bar, and with it four pen actions that
 * belong to the window instead of a menu. The pens are set up by index from parallel arrays, so
 * the entries of one pen must keep the same position in each.
 */
#include "main/MainViewUi.h"

#include "platform/FormStyle.h"

#include <QMenuBar>

using namespace formstyle;

void MainViewUi::SetUpUi(QMainWindow* window, QAction* before)
{
    ViewMenu = Named(new QMenu("&View", window), "ViewMenu");
    window->menuBar()->insertMenu(before, ViewMenu);
    MulticolourAction = MenuItem(ViewMenu, "MulticolourAction", "&Multicolour", QKeySequence(Qt::CTRL | Qt::Key_M));
    MulticolourAction->setCheckable(true);
    Multicolour1ColorAction = MenuItem(ViewMenu, "Multicolour1ColorAction", "Multicolour &1 colour...");
    Multicolour2ColorAction = MenuItem(ViewMenu, "Multicolour2ColorAction", "Multicolour &2 colour...");
    const std::array<const char*, 4> penNames{"Pen00Action", "Pen01Action", "Pen10Action", "Pen11Action"};
    const std::array<Qt::Key, 4> penKeys{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    // No menu shows them; the list of keyboard shortcuts names them so.
    const std::array<const char*, 4> penCaptions{"Multicolour pen 00", "Multicolour pen 01", "Multicolour pen 10",
                                                 "Multicolour pen 11"};
    for (std::size_t pen = 0; pen < PenActions.size(); ++pen) {
        PenActions[pen] = Named(new QAction(penCaptions[pen], window), penNames[pen]);
        // The key is one more than the index: pen 0 gets Ctrl+1 and pen 3 gets Ctrl+4.
        PenActions[pen]->setShortcut(QKeySequence(Qt::CTRL | penKeys[pen]));
        // A shortcut works only once its action belongs to a widget; being in no menu, these are
        // added to the window itself.
        window->addAction(PenActions[pen]);
    }
}
