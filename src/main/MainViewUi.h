#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <array>

// The main window's View menu, named by role: the multicolour view, its two middle
// colours, and the four pens the left button paints in it (window shortcuts).
struct MainViewUi {
    QMenu* ViewMenu = nullptr;
    // Checked: the set is drawn and edited as multicolour pixel pairs.
    QAction* MulticolourAction = nullptr;
    QAction* Multicolour1ColorAction = nullptr;
    QAction* Multicolour2ColorAction = nullptr;
    // Pens 00, 01, 10 and 11, on Ctrl+1 .. Ctrl+4.
    std::array<QAction*, 4> PenActions{};

    // The menu goes before `before`, right after the Image menu.
    void SetUpUi(QMainWindow* window, QAction* before);
};
